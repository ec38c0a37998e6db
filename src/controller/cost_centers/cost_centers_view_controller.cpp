#include "controller/cost_centers/cost_centers_view_controller.h"

#include "controller/cost_centers/cost_center_tree.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include <QPointer>

CostCentersViewController::CostCentersViewController(bool online, QObject* parent) : Controller(parent), m_online(online) {}

void CostCentersViewController::search(const QString& text) {
    m_search = text;
    buildTree();
    Q_EMIT changed();
}

void CostCentersViewController::toggleShowInactive() {
    m_showInactive = !m_showInactive;
    buildTree();
    Q_EMIT changed();
}

void CostCentersViewController::buildTree() {
    m_roots = m_online ? CostCenterTree::buildOnline(m_centers, m_search, m_showInactive)
                       : CostCenterTree::buildLocal(m_centers, m_search, m_showInactive, &m_positions);
}

void CostCentersViewController::setCenters(QList<CostCenterModel> centers) {
    m_centers = std::move(centers);
    if (!m_online) m_positions = CostCenterTree::positionsOf(m_centers);
}

void CostCentersViewController::clearLists() {
    m_positions.clear();
    m_centers.clear();
    m_roots.clear();
}

void CostCentersViewController::dropDeleted(const QString& id) {
    m_centers.removeIf([&id](const CostCenterModel& c) { return c.id && QString::number(*c.id) == id; });
    if (!m_online) m_positions = CostCenterTree::positionsOf(m_centers);
    buildTree();
}

QString CostCentersViewController::viewRoute() const {
    return m_online ? QStringLiteral("/online-cost-centers-view") : QStringLiteral("/local-cost-centers-view");
}
QString CostCentersViewController::addRoute() const {
    return m_online ? QStringLiteral("/online-cost-centers-add") : QStringLiteral("/local-cost-centers-add");
}
QString CostCentersViewController::editRoute() const {
    return m_online ? QStringLiteral("/online-cost-centers-edit") : QStringLiteral("/local-cost-centers-edit");
}
QString CostCentersViewController::reportRoute() const {
    return m_online ? QStringLiteral("/online-cost-center-report") : QStringLiteral("/local-cost-center-report");
}
QString CostCentersViewController::performanceRoute() const {
    return m_online ? QStringLiteral("/online-cost-center-performance") : QStringLiteral("/local-cost-center-performance");
}

void CostCentersViewController::goToAddCostCenter() {
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}

void CostCentersViewController::goToEditCostCenter(const CostCenterModel& center) {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{QStringLiteral("costCenter"), center.toJson()}});
}

void CostCentersViewController::goToReport(const CostCenterModel& center) {
    if (Navigator* nav = Navigator::get()) nav->to(reportRoute(), QVariantMap{{QStringLiteral("costCenter"), center.toJson()}});
}

void CostCentersViewController::goToPerformance() {
    if (Navigator* nav = Navigator::get()) nav->to(performanceRoute());
}

void CostCentersViewController::deleteCostCenter(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = m_online ? translateDatabase("تأكيد الحذف", "Confirm Deletion") : translateDatabase("تأكيد الحذف", "Confirm Delete");
    r.message = translateDatabase("هل تريد حذف هذا المركز التكاليفي؟", "Do you want to delete this cost center?");
    r.confirmText = translateDatabase("حذف", "Delete");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.destructive = true;
    r.id = QStringLiteral("deleteCostCenter");
    QPointer<CostCentersViewController> guard(this);
    presenter->show(r, [guard, id](bool yes) {
        if (yes && guard) guard->performDelete(id);
    });
}
