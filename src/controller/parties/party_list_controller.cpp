#include "controller/parties/party_list_controller.h"

#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "documents/report_docs/party_list_print.h"

QList<PartyListPrintRow> PartyListController::printRows() const {
    QList<PartyListPrintRow> rows;
    const int n = shownCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const PartyModel& p = shownAt(i);
        rows.append({p.id.value_or(QString()), p.name.value_or(QString()), p.phone.value_or(QString()),
                     p.taxNumber.value_or(QString()), PartyBalance::read(p.balance.value_or(QString()))});
    }
    return rows;
}

void PartyListController::printLocalList() const {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_export_data")))) return;
    PartyListPrint::printLocal(kind(), printRows());
}

void PartyListController::applyNameFilter(const QString& text) {
    m_nameFilter = text;
    applyAllFilters();
}

void PartyListController::applyBalanceFilter(const QString& value) {
    m_balanceFilter = value;
    applyAllFilters();
}

void PartyListController::applyBranchFilter(const QString& value) {
    m_branchFilter = value;
    applyAllFilters();
}

void PartyListController::applyAllFilters() {
    const QString name = m_nameFilter.toLower();
    const bool byBranch = m_online && m_branchFilter != QLatin1String("all");
    QVector<int> shown;
    const int n = allCount();
    shown.reserve(n);
    for (int i = 0; i < n; ++i) {
        const PartyModel& p = allAt(i);
        if (!name.isEmpty() && !p.name.value_or(QString()).toLower().contains(name)) continue;
        if (byBranch && (!p.branchId || *p.branchId != m_branchFilter)) continue;
        if (!PartyBalance::keeps(m_kind, m_balanceFilter, PartyBalance::read(p.balance.value_or(QString())))) continue;
        shown.append(i);
    }
    m_shown = std::move(shown);
    Q_EMIT changed();
}

void PartyListController::resetFilterValues() {
    m_nameFilter.clear();
    m_balanceFilter = QStringLiteral("all");
    m_branchFilter = QStringLiteral("all");
}

void PartyListController::clearFilters() {
    resetFilterValues();
    m_shown.resize(allCount());
    for (int i = 0; i < m_shown.size(); ++i) m_shown[i] = i;
    Q_EMIT changed();
}

void PartyListController::search(const QString& text) {
    const QString q = text.toLower();
    QVector<int> shown;
    const int n = allCount();
    for (int i = 0; i < n; ++i) {
        const PartyModel& p = allAt(i);
        if (q.isEmpty() || p.name.value_or(QString()).toLower().contains(q) ||
            p.id.value_or(QString()).toLower().contains(q))
            shown.append(i);
    }
    m_shown = std::move(shown);
    Q_EMIT changed();
}

void PartyListController::fullListReplaced() {
    ++m_generation;
    m_shown.resize(allCount());
    for (int i = 0; i < m_shown.size(); ++i) m_shown[i] = i;
}

QString PartyListController::addRoute() const {
    if (m_kind == PartyKind::Customer) return m_online ? QStringLiteral("/onlineCustomersAdd") : QStringLiteral("/localCustomersAdd");
    return m_online ? QStringLiteral("/onlineSupplierAdd") : QStringLiteral("/localSupplierAdd");
}

QString PartyListController::editRoute() const {
    if (m_kind == PartyKind::Customer) return m_online ? QStringLiteral("/onlineCustomersEdit") : QStringLiteral("/localCustomersEdit");
    return m_online ? QStringLiteral("/onlineSupplierEdit") : QStringLiteral("/localSupplierEdit");
}

QString PartyListController::listRoute() const {
    if (m_kind == PartyKind::Customer) return m_online ? QStringLiteral("/onlineCustomersView") : QStringLiteral("/localCustomersView");
    return m_online ? QStringLiteral("/onlineSupplierView") : QStringLiteral("/localSupplierView");
}

QString PartyListController::editArgumentKey() const {
    return m_kind == PartyKind::Customer ? QStringLiteral("customersModel") : QStringLiteral("supplierModel");
}

namespace {
bool partyManageAllowed(PartyKind kind) {
    return PermissionService::guard(kind == PartyKind::Customer ? PermissionService::can(QStringLiteral("can_manage_customers"))
                                                                : PermissionService::can(QStringLiteral("can_manage_suppliers")));
}
}  // namespace

void PartyListController::goToAdd() {
    if (!partyManageAllowed(m_kind)) return;
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}

void PartyListController::goToEdit(int row) {
    if (row < 0 || row >= shownCount()) return;
    if (!partyManageAllowed(m_kind)) return;
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{editArgumentKey(), recordJson(row)}});
}

QString PartyListController::getBranchName(const std::optional<QString>& branchId) const {
    if (!branchId || branchId->isEmpty()) return txt("457");
    return *branchId;
}
