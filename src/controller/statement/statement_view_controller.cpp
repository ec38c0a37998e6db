/*
 * Loads one party's statement from the store and derives the screen's rows, labels, balance and
 * print record from the map it keeps. The party and the date bounds travel with each statement,
 * list and change request through asked(), while the movement filter works only in memory. Reads
 * end in load(), which either takes the new map in or sets the failure status. Changes to links
 * and write-offs end in reloadThen(), so the caller hears of success only after the statement has
 * been read again.
 */
#include "controller/statement/statement_view_controller.h"
#include "core/localization/my_translation.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/services/permission_service.h"
#include "data/domain/statement/statement_helper.h"

#include <QPointer>
#include <QTimer>

namespace {

// Blank text counts as no bound: "  " gives none, and " 2024-01-05 " gives "2024-01-05". Whether
// the text is a date is not checked here.
std::optional<QString> boundOf(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text->trimmed();
}

}  // namespace

StatementViewControllerImp::StatementViewControllerImp(std::unique_ptr<StatementStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

void StatementViewControllerImp::onInit() {
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    // A missing route argument, or one that names no entity type, opens the screen as a
    // customer's.
    m_entityType = EntityTypes::from(args.value(QStringLiteral("type"))).value_or(EntityType::customer);
    const QVariant id = args.value(QStringLiteral("id"));
    bool ok = false;
    // Going through text accepts an id passed as a number or as a string: 42 and " 42 " both give
    // 42. A missing id or one like "12a" gives 0, and the load still runs with it.
    m_entityId = id.toString().trimmed().toLongLong(&ok);
    if (!ok) m_entityId = 0;
    Console::print((m_store->online() ? QStringLiteral("[StatementOnline]") : QStringLiteral("[StatementLocal]")) +
                   QStringLiteral(" entityType=") + EntityTypes::text(m_entityType) + QStringLiteral("  entityId=") +
                   QString::number(m_entityId));
    getData();
}

void StatementViewControllerImp::setEntity(EntityType type, qint64 id) {
    m_entityType = type;
    m_entityId = id;
}

void StatementViewControllerImp::getData() {
    setStatus(StatusRequest::loading);
    // A store that answers later leaves the event loop free to draw the loading layer, so its read
    // needs no delay.
    if (!m_store->answersAtOnce()) return load({});
    // Only the newest deferred read runs. Two quick calls take tickets 1 and 2: the first timer
    // finds m_pending at 2 and does nothing, the second matches and loads, which moves the counter
    // to 3.
    const int ticket = ++m_pending;
    QPointer<StatementViewControllerImp> self(this);
    QTimer::singleShot(0, this, [self, ticket] {
        if (self && ticket == self->m_pending) self->loadNow();
    });
}

void StatementViewControllerImp::loadNow() { load({}); }

void StatementViewControllerImp::load(std::function<void()> done) {
    setStatus(StatusRequest::loading);
    ++m_pending;  // a deferred read still waiting is not needed any more
    // On failure the previous statement and its generation stay as they were; only the status
    // changes. done runs after either result and is not told which one it was, and it runs after
    // the state is set, so it can read the new statement.
    m_store->statement(asked(), {this, [this, done](StoreAnswer<QVariantMap> a) {
                           if (a.ok())
                               setLoaded(a.value);
                           else
                               setStatus(StatusRequest::failure);
                           if (done) done();
                       }});
}

// Goes straight to the callback without touching the status or the loaded statement, so asking for
// the list does not send the screen back to loading. getUnlinkedPayments() works the same way.
void StatementViewControllerImp::getUnpaidInvoices(ListDone done) {
    m_store->unpaidInvoices(asked(), {this, [done](StoreAnswer<QVariantList> a) {
                                if (done) done(a.value);
                            }});
}

void StatementViewControllerImp::getUnlinkedPayments(ListDone done) {
    m_store->unlinkedPayments(asked(), {this, [done](StoreAnswer<QVariantList> a) {
                                  if (done) done(a.value);
                              }});
}

void StatementViewControllerImp::reloadThen(const StoreAnswer<>& answer, BoolDone done) {
    if (!answer.ok()) {
        if (done) done(false);
        return;
    }
    // done(true) reports that the change itself was made. It also comes when the reload after it
    // fails; that failure shows in the status.
    load([done] {
        if (done) done(true);
    });
}

void StatementViewControllerImp::linkPayment(qint64 paymentId, qint64 invoiceId, BoolDone done) {
    // The right is checked before the store is asked, and a refusal calls done(false) before this
    // method returns.
    if (!mayManageParties()) {
        if (done) done(false);
        return;
    }
    m_store->link(asked(), paymentId, invoiceId, {this, [this, done](StoreAnswer<> a) { reloadThen(a, done); }});
}

void StatementViewControllerImp::writeOffBadDebt(const std::optional<QString>& reason, double amount, BoolDone done) {
    // The party is tested first, so for a supplier the permission check is not reached and no
    // denial is shown.
    if (!isCustomer() || !mayManageParties()) {
        if (done) done(false);
        return;
    }
    m_store->writeOff(asked(), reason, amount, {this, [this, done](StoreAnswer<> a) {
                          // A write-off whose reply was lost says so; the next one asks first.
                          if (a.outcome == StoreOutcome::unreachable)
                              CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
                          reloadThen(a, done);
                      }});
}

void StatementViewControllerImp::buildStatementPrintData(PrintDataDone done) {
    // Copied before the company is asked for, so a reload, a new date filter or another party set
    // while the answer is on its way cannot mix into this record.
    const StatementPrintData base = printDataFromStatement();
    m_store->company({this, [base, done](StoreAnswer<StatementCompany> a) {
                          // Without the company's details there is no record at all, rather than
                          // one with an empty heading.
                          if (!a.ok()) {
                              if (done) done(std::nullopt);
                              return;
                          }
                          StatementPrintData d = base;
                          d.companyName = a.value.name;
                          d.companyPhone = a.value.phone;
                          d.companyAddress = a.value.address;
                          d.companyTaxNumber = a.value.taxNumber;
                          d.logoPath = a.value.logoPath;
                          d.logoBytes = a.value.logoBytes;
                          if (done) done(d);
                      }});
}

void StatementViewControllerImp::setStatus(StatusRequest s) {
    m_status = s;
    emit changed();
}

void StatementViewControllerImp::setLoaded(const QVariantMap& statement) {
    m_statement = statement;
    // Raised before changed() goes out, so a listener comparing generations already sees the new
    // one. The status is set directly instead of through setStatus(), which keeps it to a single
    // signal for the whole load.
    ++m_generation;
    m_status = StatusRequest::success;
    emit changed();
}

// Keeps the statement's own order and compares the type exactly, so a filter value that no
// movement carries gives an empty list.
QVariantList StatementViewControllerImp::filteredMovements() const {
    const QVariantList all = m_statement.value(QStringLiteral("movements")).toList();
    if (m_filter == QLatin1String("all")) return all;
    QVariantList out;
    for (const QVariant& m : all)
        if (m.toMap().value(QStringLiteral("type")).toString() == m_filter) out.append(m);
    return out;
}

// Invoices, payments and returns are named from the party's side: "payment" is a receipt voucher
// for a customer and a payment voucher for a supplier. A type not listed here is shown as its raw
// key.
QString StatementViewControllerImp::getMovementTypeLabel(const QString& type) const {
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

double StatementViewControllerImp::finalBalance() const {
    return StatementHelper::_d(m_statement.value(QStringLiteral("final_balance")));
}

QVariantMap StatementViewControllerImp::_entity() const {
    // The party's record sits under a key named after its kind. If the key is missing, as before
    // the first load, the map is empty and name, phone and address read as empty texts.
    return m_statement.value(isCustomer() ? QStringLiteral("customer") : QStringLiteral("supplier")).toMap();
}

QString StatementViewControllerImp::getEntityName() const { return _entity().value(QStringLiteral("name")).toString(); }
QString StatementViewControllerImp::getEntityPhone() const { return _entity().value(QStringLiteral("phone")).toString(); }
QString StatementViewControllerImp::getEntityAddress() const { return _entity().value(QStringLiteral("address")).toString(); }

// Only redraws: the rows are picked from the loaded statement, whereas a change of the date bounds
// has to read the store again.
void StatementViewControllerImp::setMovementFilter(const QString& value) {
    m_filter = value;
    emit changed();
}

void StatementViewControllerImp::applyFilters(const std::optional<QString>& from, const std::optional<QString>& to) {
    m_from = boundOf(from);
    m_to = boundOf(to);
    getData();
}

// Clears the date bounds only; the chosen movement filter stays.
void StatementViewControllerImp::clearFilters() {
    m_from.reset();
    m_to.reset();
    getData();
}

bool StatementViewControllerImp::mayManageParties() {
    // The one right "can_manage_customers" covers both kinds of party, so linking a supplier's
    // payment needs it too.
    return PermissionService::guard(PermissionService::can(QStringLiteral("can_manage_customers")));
}

StatementPrintData StatementViewControllerImp::printDataFromStatement() const {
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
    // The full list, not filteredMovements(): the opening balance, totals and final balance above
    // belong to the whole statement, so a filter chosen on screen must not thin out the printed
    // rows.
    d.movements = m_statement.value(QStringLiteral("movements")).toList();
    return d;
}
