#include "controller/statement/statement_view_controller.h"
#include "core/localization/my_translation.h"

#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/services/permission_service.h"
#include "data/domain/statement/statement_helper.h"

namespace {

std::optional<QString> boundOf(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text->trimmed();
}

}  // namespace

void StatementViewController::onInit() {
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    m_entityType = EntityTypes::from(args.value(QStringLiteral("type"))).value_or(EntityType::customer);
    const QVariant id = args.value(QStringLiteral("id"));
    bool ok = false;
    m_entityId = id.toString().trimmed().toLongLong(&ok);
    if (!ok) m_entityId = 0;
    Console::print(logTag() + QStringLiteral(" entityType=") + EntityTypes::text(m_entityType) + QStringLiteral("  entityId=") +
                   QString::number(m_entityId));
    getData();
}

void StatementViewController::setEntity(EntityType type, qint64 id) {
    m_entityType = type;
    m_entityId = id;
}

void StatementViewController::setStatus(StatusRequest s) {
    m_status = s;
    emit changed();
}

void StatementViewController::setLoaded(const QVariantMap& statement) {
    m_statement = statement;
    ++m_generation;
    m_status = StatusRequest::success;
    emit changed();
}

QVariantList StatementViewController::filteredMovements() const {
    const QVariantList all = m_statement.value(QStringLiteral("movements")).toList();
    if (m_filter == QLatin1String("all")) return all;
    QVariantList out;
    for (const QVariant& m : all)
        if (m.toMap().value(QStringLiteral("type")).toString() == m_filter) out.append(m);
    return out;
}

QString StatementViewController::getMovementTypeLabel(const QString& type) const {
    const bool c = isCustomer();
    if (type == QLatin1String("opening")) return translateDatabase("رصيد افتتاحي", "Opening Balance");
    if (type == QLatin1String("invoice"))
        return c ? translateDatabase("فاتورة مبيعات", "Sales Invoice") : translateDatabase("فاتورة مشتريات", "Purchase Invoice");
    if (type == QLatin1String("payment"))
        return c ? translateDatabase("سند قبض", "Receipt Voucher") : translateDatabase("سند صرف", "Payment Voucher");
    if (type == QLatin1String("writeoff")) return translateDatabase("شطب", "Write-off");
    if (type == QLatin1String("return"))
        return c ? translateDatabase("مرتجع مبيعات", "Sales Return") : translateDatabase("مرتجع مشتريات", "Purchase Return");
    return type;
}

double StatementViewController::finalBalance() const {
    return StatementHelper::_d(m_statement.value(QStringLiteral("final_balance")));
}

QVariantMap StatementViewController::_entity() const {
    return m_statement.value(isCustomer() ? QStringLiteral("customer") : QStringLiteral("supplier")).toMap();
}

QString StatementViewController::getEntityName() const { return _entity().value(QStringLiteral("name")).toString(); }
QString StatementViewController::getEntityPhone() const { return _entity().value(QStringLiteral("phone")).toString(); }
QString StatementViewController::getEntityAddress() const { return _entity().value(QStringLiteral("address")).toString(); }

void StatementViewController::setMovementFilter(const QString& value) {
    m_filter = value;
    emit changed();
}

void StatementViewController::applyFilters(const std::optional<QString>& from, const std::optional<QString>& to) {
    m_from = boundOf(from);
    m_to = boundOf(to);
    getData();
}

void StatementViewController::clearFilters() {
    m_from.reset();
    m_to.reset();
    getData();
}

bool StatementViewController::mayManageParties() {
    return PermissionService::guard(PermissionService::can(QStringLiteral("can_manage_customers")));
}

StatementPrintData StatementViewController::printDataFromStatement() const {
    StatementPrintData d;
    const QVariantMap party = _entity();
    d.isCustomer = isCustomer();
    d.entityName = party.value(QStringLiteral("name")).toString();
    d.entityPhone = party.value(QStringLiteral("phone")).toString();
    d.entityAddress = party.value(QStringLiteral("address")).toString();
    d.entityTaxNumber = party.value(QStringLiteral("tax_number")).toString();
    d.fromDate = m_from;
    d.toDate = m_to;
    d.openingBalance = StatementHelper::_d(m_statement.value(QStringLiteral("opening_balance")));
    const QVariantMap totals = m_statement.value(QStringLiteral("totals")).toMap();
    d.totalDebit = StatementHelper::_d(totals.value(QStringLiteral("debit")));
    d.totalCredit = StatementHelper::_d(totals.value(QStringLiteral("credit")));
    d.finalBalance = finalBalance();
    d.movements = m_statement.value(QStringLiteral("movements")).toList();
    return d;
}
