/*
 * Keeps the loaded centers as a flat list and rebuilds the drawn tree from it whenever the list,
 * the search or the inactive switch changes. Loads and deletes go to the store and finish in
 * callbacks, which update the lists first, then the status, then signal the page. The position
 * index describes the flat list, so it has to be renewed after each change to that list and before
 * the tree is built. Navigation passes a center to the next screen as JSON in the route arguments.
 */
#include "controller/cost_centers/cost_centers_view_controller.h"

#include "controller/cost_centers/cost_center_tree.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include <QPointer>

// The branch mixin is created from what the store reports, so the store must not be null and
// m_store has to be initialized before m_branches. The check reads the member because the
// parameter has already been moved from.
CostCentersViewControllerImp::CostCentersViewControllerImp(std::unique_ptr<CostCentersStore> store, QObject* parent)
    : Controller(parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

void CostCentersViewControllerImp::onInit() {
    if (!hasBranches()) {
        getData();
        return;
    }
    // The first load waits for the branches so that it can use the selected one. The controller
    // may be closed before they arrive, hence the guard.
    QPointer<CostCentersViewControllerImp> guard(this);
    m_branches->ensureBranchesInitialized([guard] {
        if (guard) guard->getData();
    });
}

void CostCentersViewControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    if (!m_branches) return;
    // "all" is a choice of the filter, not a branch id, so it is stored as no selection and
    // getData passes nullopt to the store.
    if (!branchId || *branchId == BranchesMixin::kAll)
        m_branches->setSelectedBranchId(std::nullopt);
    else
        m_branches->setSelectedBranchId(branchId);
    getData();
}

void CostCentersViewControllerImp::getData(std::function<void()> done) {
    // The old tree is emptied before the request, so centers of the previous branch are not shown
    // while the new ones load.
    clearLists();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const quint64 serial = m_loads.start();
    m_store->centers(m_branches ? m_branches->selectedBranchId() : std::nullopt,
                     {this, [this, serial, done](StoreAnswer<QList<CostCenterModel>> a) {
                          // With two loads running, the answer to the first changes neither the
                          // lists nor the status, whichever order they arrive in.
                          if (m_loads.isNewest(serial)) {
                              if (a.ok()) {
                                  setCenters(std::move(a.value));
                                  buildTree();
                                  setStatus(StatusRequest::success);
                              } else {
                                  if (a.outcome == StoreOutcome::refused) clearLists();
                                  setStatus(a.status());
                              }
                              Q_EMIT changed();
                          }
                          // Outside the newest check on purpose: a caller waiting on a load that
                          // was overtaken still gets its callback, as it does after a failure.
                          if (done) done();
                      }});
}

void CostCentersViewControllerImp::search(const QString& text) {
    m_search = text;
    buildTree();
    Q_EMIT changed();
}

void CostCentersViewControllerImp::toggleShowInactive() {
    m_showInactive = !m_showInactive;
    buildTree();
    Q_EMIT changed();
}

// Works only from the held list, so a keystroke costs no request. The local builder gets the kept
// index and need not make one for each search.
void CostCentersViewControllerImp::buildTree() {
    m_roots = m_store->searchWithAncestors() ? CostCenterTree::buildLocal(m_centers, m_search, m_showInactive, &m_positions)
                                             : CostCenterTree::buildOnline(m_centers, m_search, m_showInactive);
}

void CostCentersViewControllerImp::setCenters(QList<CostCenterModel> centers) {
    m_centers = std::move(centers);
    // Only the ancestor walk reads the index, so a store without it leaves the index empty.
    if (m_store->searchWithAncestors()) m_positions = CostCenterTree::positionsOf(m_centers);
}

void CostCentersViewControllerImp::clearLists() {
    m_positions.clear();
    m_centers.clear();
    m_roots.clear();
}

void CostCentersViewControllerImp::dropDeleted(const QString& id) {
    // Every entry with this id goes, duplicates included; a center without an id never matches.
    m_centers.removeIf([&id](const CostCenterModel& c) { return c.id && QString::number(*c.id) == id; });
    // Removal shifts the later entries: with place 2 gone, the center at 3 now sits at 2. Old
    // positions would lead the ancestor walk to the wrong center or past the end of the list.
    if (m_store->searchWithAncestors()) m_positions = CostCenterTree::positionsOf(m_centers);
    buildTree();
}

QString CostCentersViewControllerImp::viewRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-centers-view") : QStringLiteral("/local-cost-centers-view");
}
QString CostCentersViewControllerImp::addRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-centers-add") : QStringLiteral("/local-cost-centers-add");
}
QString CostCentersViewControllerImp::editRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-centers-edit") : QStringLiteral("/local-cost-centers-edit");
}
QString CostCentersViewControllerImp::reportRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-center-report") : QStringLiteral("/local-cost-center-report");
}
QString CostCentersViewControllerImp::performanceRoute() const {
    return isOnline() ? QStringLiteral("/online-cost-center-performance") : QStringLiteral("/local-cost-center-performance");
}

void CostCentersViewControllerImp::goToAddCostCenter() {
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}

void CostCentersViewControllerImp::goToEditCostCenter(const CostCenterModel& center) {
    // Checked before navigating, so a user who is not an administrator never gets the edit route
    // opened from here.
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{QStringLiteral("costCenter"), center.toJson()}});
}

void CostCentersViewControllerImp::goToReport(const CostCenterModel& center) {
    if (Navigator* nav = Navigator::get()) nav->to(reportRoute(), QVariantMap{{QStringLiteral("costCenter"), center.toJson()}});
}

void CostCentersViewControllerImp::goToPerformance() {
    if (Navigator* nav = Navigator::get()) nav->to(performanceRoute());
}

// Returns once the question is shown; the delete starts only from a yes. The id is captured by
// value because the answer comes later, and without a presenter nothing is deleted.
void CostCentersViewControllerImp::deleteCostCenter(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = isOnline() ? translateDatabase("تأكيد الحذف", "Confirm Deletion") : translateDatabase("تأكيد الحذف", "Confirm Delete");
    r.message = translateDatabase("هل تريد حذف هذا المركز التكاليفي؟", "Do you want to delete this cost center?");
    r.confirmText = translateDatabase("حذف", "Delete");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.destructive = true;
    r.id = QStringLiteral("deleteCostCenter");
    QPointer<CostCentersViewControllerImp> guard(this);
    presenter->show(r, [guard, id](bool yes) {
        if (yes && guard) guard->performDelete(id);
    });
}

void CostCentersViewControllerImp::performDelete(const QString& id) {
    // Kept so that a failed delete can put back the status the page had, such as empty or success.
    const StatusRequest before = statusRequest();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_store->remove(id, {this, [this, id, before](const StoreAnswer<>& a) {
                             if (a.ok()) {
                                 // The list is corrected locally instead of being loaded again, so
                                 // the search and the switch still apply to what remains.
                                 dropDeleted(id);
                                 setStatus(StatusRequest::success);
                                 Q_EMIT changed();
                                 CustomDefaultDialogs::success(
                                     translateDatabase("نجاح", "Success"),
                                     translateDatabase("تم حذف المركز بنجاح", "Cost center deleted successfully"));
                                 return;
                             }
                             // The tree stays as it was and usable; the dialog says why.
                             setStatus(before == StatusRequest::loading ? StatusRequest::success : before);
                             Q_EMIT changed();
                             CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
                         }});
}
