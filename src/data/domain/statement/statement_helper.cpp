/*
 * Builds the account statement of a customer or supplier from the SQLite tables, and keeps the
 * lists and updates that settle credit invoices. getStatement reads the party and its opening
 * balance, gathers movements from several tables into one vector, and _assemble sorts them,
 * carries the earlier ones forward and works out the running balance. A customer's balance is
 * debit minus credit and a supplier's is credit minus debit, so a positive figure is a debt still
 * owed in both cases. Times are held as milliseconds of local wall time, which makes period checks
 * a comparison of whole day numbers. The other methods list unpaid invoices and unlinked payments,
 * link the two, and write off a customer's debt.
 */
#include "data/domain/statement/statement_helper.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/domain/document_time/document_time.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/services/sqlite/party_documents_sql.h"
#include "core/services/sqlite/return_settlement.h"
#include "data/domain/posting/posting_error.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTimeZone>

#include <algorithm>

namespace {

constexpr qint64 kDayMs = 86400000;
// QDate::toJulianDay() of 1970-01-01.
constexpr qint64 kEpochJulian = 2440588;

// Counts wall-clock milliseconds from 1970-01-01 00:00 with no time zone involved: 1970-01-02
// 01:00 gives 86400000 + 3600000 = 90000000.
qint64 wallOf(const QDate& d, const QTime& t) {
    return (d.toJulianDay() - kEpochJulian) * kDayMs + t.msecsSinceStartOfDay();
}

// 1970-01-01 00:00 UTC as a local wall time.
qint64 epochWall() {
    // Worked out once and kept for the life of the process. It is the date of the opening balance
    // and of any movement whose own date is missing or unreadable.
    static const qint64 value = [] {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc()).toLocalTime();
        return wallOf(local.date(), local.time());
    }();
    return value;
}

// Null and blank ids both become nullopt, which _assemble turns into a null invoice_id in the row.
std::optional<QString> idText(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    const QString s = v.toString().trimmed();
    if (s.isEmpty()) return std::nullopt;
    return s;
}

// The index must be 0 to 6. The keys stand in alphabetical order because _assemble inserts them at
// the map's end in this order; a new key has to take its sorted place, and the indexes there must
// follow.
const QString& keyOf(int i) {
    static const QString keys[] = {QStringLiteral("credit"),    QStringLiteral("date"),
                                   QStringLiteral("debit"),     QStringLiteral("invoice_id"),
                                   QStringLiteral("reference"), QStringLiteral("running_balance"),
                                   QStringLiteral("type")};
    return keys[i];
}

// Fills what every movement needs; the caller adds the reference, the invoice and one of the two
// amounts. The ranks order movements of the same moment: 0 opening, 1 invoice, 2 payment, 3
// write-off, 4 return.
StatementHelper::_Mvt movement(const QVariant& date, int sortRank, const QString& type) {
    StatementHelper::_Mvt m;
    m.date = StatementHelper::_parseDate(date);
    m.sortRank = sortRank;
    m.type = type;
    return m;
}

// The party's credit invoices: owed by a customer, owed to a supplier.
void readInvoices(const QSqlDatabase& db, qint64 id, bool customer, std::vector<StatementHelper::_Mvt>& out) {
    // Only deferred invoices are read, as the others leave no debt on the account. The cast
    // compares the party's id as a number even where the column holds it as text.
    const QString sql = customer ? QStringLiteral("SELECT id, final_amount, created_at FROM sales_invoices "
                                                  "WHERE CAST(customer_id AS INTEGER) = ? AND selected_payment_method = 'deferred'")
                                 : QStringLiteral("SELECT id, final_amount, created_at FROM purchases_invoices "
                                                  "WHERE CAST(supplier_id AS INTEGER) = ? AND selected_payment_method = 'deferred'");
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {id});
    while (q.next()) {
        StatementHelper::_Mvt m = movement(q.value(2), 1, QStringLiteral("invoice"));
        m.reference = q.value(0).toString();
        m.invoiceId = m.reference;
        (customer ? m.debit : m.credit) = StatementHelper::_d(q.value(1));
        out.push_back(std::move(m));
    }
    // The purchased assets below concern suppliers alone.
    if (customer) return;
    // Fixed assets bought from the supplier on credit are owed as a credit
    // purchase is; the asset's number (its own "FA-…") stands for the invoice's.
    QSqlQuery a = SqlRunner::forwardQuery(
        db, QStringLiteral("SELECT asset_number, amount, entry_date FROM (") + PartyDocumentsSql::assetsOnCredit() +
                QStringLiteral(") WHERE supplier_id = ?"),
        {id});
    while (a.next()) {
        // Rank and type are those of an invoice, so an asset sorts and shows among the credit
        // purchases. Where both have the same time, the invoices come first, as they were read
        // first.
        StatementHelper::_Mvt m = movement(a.value(2), 1, QStringLiteral("invoice"));
        m.reference = a.value(0).toString();
        m.invoiceId = QString(QLatin1String(""));
        m.credit = StatementHelper::_d(a.value(1));
        out.push_back(std::move(m));
    }
}

// The party's payment rows (p) with their vouchers (v), the party bound.
QString partyPayments(bool customer) {
    // The text ends inside a WHERE clause with one bound value, the party's id, so a caller can
    // add further conditions with AND, as getUnlinkedPayments does.
    return DocumentTime::partyPaymentsFrom(customer) +
           (customer ? QStringLiteral(" WHERE p.customer_id = ?") : QStringLiteral(" WHERE p.supplier_id = ?"));
}
// The aliases p and v must be the ones the FROM text of partyPayments uses.
QString paymentTime() { return DocumentTime::partyPaymentSql(QStringLiteral("p"), QStringLiteral("v")); }

// The party's payments, with their voucher's number as the reference.
void readPayments(const QSqlDatabase& db, qint64 id, bool customer, std::vector<StatementHelper::_Mvt>& out) {
    // Both fragments go in through a single arg call, so a percent sign followed by a digit inside
    // the first one is not mistaken for a place to fill.
    const QString sql = QStringLiteral("SELECT %1, v.voucher_number, p.invoice_id, p.paid_amount FROM %2")
                            .arg(paymentTime(), partyPayments(customer));
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {id});
    while (q.next()) {
        StatementHelper::_Mvt m = movement(q.value(0), 2, QStringLiteral("payment"));
        m.reference = q.value(1).isNull() ? QString(QLatin1String("")) : q.value(1).toString();
        // A payment on account has no invoice yet, so this stays empty until linkPaymentToInvoice
        // sets one.
        m.invoiceId = idText(q.value(2));
        (customer ? m.credit : m.debit) = StatementHelper::_d(q.value(3));
        out.push_back(std::move(m));
    }
}

// A customer's written-off debts.
void readWriteOffs(const QSqlDatabase& db, qint64 id, std::vector<StatementHelper::_Mvt>& out) {
    QSqlQuery q = SqlRunner::forwardQuery(db,
                                 QStringLiteral("SELECT write_off_date, invoice_id, amount FROM customer_write_offs "
                                                "WHERE customer_id = ?"),
                                 {id});
    while (q.next()) {
        // A write-off stands on the credit side, lowering what the customer owes as a payment
        // does. Those made by writeOffBadDebt name no invoice, so their invoice_id is null.
        StatementHelper::_Mvt m = movement(q.value(0), 3, QStringLiteral("writeoff"));
        m.reference = QString(QLatin1String(""));
        m.invoiceId = idText(q.value(1));
        m.credit = StatementHelper::_d(q.value(2));
        out.push_back(std::move(m));
    }
}

// Returns that settle against the party's account: reference the return's id,
// the invoice it returns, the amount.
void readReturns(const QSqlDatabase& db, qint64 id, bool customer, std::vector<StatementHelper::_Mvt>& out) {
    // The party is found through the original invoice, so a return whose invoice no longer exists
    // is not listed. The condition from ReturnSettlement is added last and relies on the aliases r
    // and s.
    const QString sql = customer
                            ? QStringLiteral("SELECT r.id, r.created_at, r.original_invoice_id, r.final_return_amount "
                                             "FROM returns_sales_invoices r JOIN sales_invoices s ON s.id = r.original_invoice_id "
                                             "WHERE CAST(s.customer_id AS INTEGER) = ? AND ") +
                                  ReturnSettlement::onAccountSql(ReturnSettlement::Side::Sales, QStringLiteral("r"), QStringLiteral("s"))
                            : QStringLiteral("SELECT r.id, r.created_at, r.original_invoice_id, r.final_return_amount "
                                             "FROM returns_purchases_invoices r JOIN purchases_invoices s ON s.id = r.original_invoice_id "
                                             "WHERE CAST(s.supplier_id AS INTEGER) = ? AND ") +
                                  ReturnSettlement::onAccountSql(ReturnSettlement::Side::Purchases, QStringLiteral("r"), QStringLiteral("s"));
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {id});
    while (q.next()) {
        StatementHelper::_Mvt m = movement(q.value(1), 4, QStringLiteral("return"));
        m.reference = q.value(0).toString();
        m.invoiceId = idText(q.value(2));
        (customer ? m.credit : m.debit) = StatementHelper::_d(q.value(3));
        out.push_back(std::move(m));
    }
}

}  // namespace

double StatementHelper::_d(const QVariant& v) { return JsonRead::safeDouble(v); }

// A missing or unreadable date does not drop the movement: it falls back to the epoch, so the
// amount still counts in the balance and sorts among the oldest.
qint64 StatementHelper::_parseDate(const QVariant& stored) {
    if (stored.isNull()) return epochWall();
    return DocumentTime::wallMs(stored.toString()).value_or(epochWall());
}

// Rounds down for times before 1970 too: -1 gives day -1, where plain division would give 0 and
// put the last millisecond of 1969 into 1970-01-01.
qint64 StatementHelper::_day(qint64 wallMs) {
    return wallMs >= 0 ? wallMs / kDayMs : -((-wallMs + kDayMs - 1) / kDayMs);
}

// Uses the same day numbers as _day, so a period's limits compare directly with movements:
// 1970-01-02 is day 1 in both.
qint64 StatementHelper::_dayOf(const QDate& d) { return d.toJulianDay() - kEpochJulian; }

QString StatementHelper::_fmt(qint64 wallMs) { return DocumentTime::textOfWall(wallMs); }

// An unknown id is not an error: the map still has all its keys, with a null id, and the opening
// balance is 0.
QVariantMap StatementHelper::_entityInfo(const QSqlDatabase& db, qint64 id, EntityType type, double* opening) {
    const QString sql = type == EntityType::customer
                            ? QStringLiteral("SELECT id, name, phone, address, tax_number, opening_balance FROM customers WHERE id = ? LIMIT 1")
                            : QStringLiteral("SELECT id, name, phone, address, tax_number, opening_balance FROM supplier WHERE id = ? LIMIT 1");
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {id});
    QVariantMap party;
    const auto text = [&q](int i) { return q.isValid() && !q.value(i).isNull() ? q.value(i).toString() : QString(QLatin1String("")); };
    // The query has to step onto its row before the text lambda reads from it, since the lambda
    // holds the query by reference.
    const bool found = q.next();
    party.insert(QStringLiteral("address"), found ? text(3) : QString(QLatin1String("")));
    party.insert(QStringLiteral("id"), found ? q.value(0) : QVariant());
    party.insert(QStringLiteral("name"), found ? text(1) : QString(QLatin1String("")));
    party.insert(QStringLiteral("phone"), found ? text(2) : QString(QLatin1String("")));
    party.insert(QStringLiteral("tax_number"), found ? text(4) : QString(QLatin1String("")));
    *opening = found ? _d(q.value(5)) : 0;
    return party;
}

// The order of these reads does not decide the order of the statement. Each reader gives its own
// rank, and _assemble sorts by time and then rank.
void StatementHelper::_buildCustomerStatement(const QSqlDatabase& db, qint64 id, std::vector<_Mvt>& out) {
    readInvoices(db, id, true, out);
    readPayments(db, id, true, out);
    readWriteOffs(db, id, out);
    readReturns(db, id, true, out);
}

// Suppliers have no write-offs; their assets bought on credit come in through readInvoices.
void StatementHelper::_buildSupplierStatement(const QSqlDatabase& db, qint64 id, std::vector<_Mvt>& out) {
    readInvoices(db, id, false, out);
    readPayments(db, id, false, out);
    readReturns(db, id, false, out);
}

QVariantMap StatementHelper::getStatement(const std::optional<QDate>& from, qint64 entityId,
                                          const std::optional<QDate>& to, EntityType type) {
    const QSqlDatabase db = SqliteService::db();
    double opening = 0;
    const QVariantMap party = _entityInfo(db, entityId, type, &opening);
    std::vector<_Mvt> movements;
    movements.reserve(1024);
    // A zero opening balance makes no row. Otherwise it becomes a movement like the rest, so that
    // _assemble needs no separate sum for it.
    if (opening != 0) {
        _Mvt m;
        m.date = epochWall();
        m.sortRank = 0;
        m.type = QStringLiteral("opening");
        m.reference = QString(QLatin1String(""));
        m.isOpening = true;
        // The sign picks the column and the amount is stored positive. For a customer, 500 becomes
        // a debit of 500 and -200 a credit of 200; for a supplier the columns are swapped.
        const bool positive = opening > 0;
        if (type == EntityType::customer)
            (positive ? m.debit : m.credit) = positive ? opening : -opening;
        else
            (positive ? m.credit : m.debit) = positive ? opening : -opening;
        movements.push_back(std::move(m));
    }
    if (type == EntityType::customer)
        _buildCustomerStatement(db, entityId, movements);
    else
        _buildSupplierStatement(db, entityId, movements);
    return _assemble(movements, from, to, type, party, opening);
}

QVariantMap StatementHelper::_assemble(const std::vector<_Mvt>& movements, const std::optional<QDate>& from,
                                       const std::optional<QDate>& to, EntityType type, const QVariantMap& party,
                                       double openingBalance) {
    // Sorted as pointers: moving the records themselves costs more than comparing them.
    std::vector<const _Mvt*> order;
    // The pointers refer to the caller's vector, which must stay unchanged until the rows are
    // built.
    order.reserve(movements.size());
    for (const _Mvt& m : movements) order.push_back(&m);
    // The stable sort keeps the order in which rows were read when both time and rank are equal,
    // so lines of one kind do not change places here.
    std::stable_sort(order.begin(), order.end(), [](const _Mvt* a, const _Mvt* b) {
        return a->date != b->date ? a->date < b->date : a->sortRank < b->sortRank;
    });
    const bool customer = type == EntityType::customer;
    const bool hasFrom = from.has_value(), hasTo = to.has_value();
    const qint64 fromDay = hasFrom ? _dayOf(*from) : 0;
    const qint64 toDay = hasTo ? _dayOf(*to) : 0;
    double carried = 0;
    std::vector<const _Mvt*> listed;
    listed.reserve(movements.size());
    // With a start date, the opening balance and all earlier movements go into the carried sum.
    // Take a customer with an opening of 500, an invoice of 300 on 5 March and a payment of 200 on
    // 12 March: from 10 March, 800 is carried and only the payment is listed, ending at 600.
    // Movements after the end date that were not carried are left out altogether, so the final
    // balance is the one at the end of the period. Both limits are inclusive.
    for (const _Mvt* m : order) {
        const double signedAmount = customer ? m->debit - m->credit : m->credit - m->debit;
        const qint64 day = _day(m->date);
        if (hasFrom && m->isOpening)
            carried += signedAmount;
        else if (hasFrom && day < fromDay)
            carried += signedAmount;
        else if (!hasTo || day <= toDay)
            listed.push_back(m);
    }
    QVariantList rows;
    rows.resize(qsizetype(listed.size()));
    // The running balance starts from the carried sum, but the debit and credit totals cover the
    // listed movements only.
    double running = carried, totalDebit = 0, totalCredit = 0;
    // The balance must be worked out from oldest to newest, while the rows are wanted the other
    // way round. Filling from the back does both in one pass: three movements land in slots 2, 1
    // and 0.
    qsizetype slot = qsizetype(listed.size());
    for (const _Mvt* m : listed) {
        running += customer ? m->debit - m->credit : m->credit - m->debit;
        totalDebit += m->debit;
        totalCredit += m->credit;
        QVariantMap row;
        // Keys in their sorted order: each insert appends at the end.
        row.insert(row.cend(), keyOf(0), m->credit);
        // The opening row gets no date text, because its epoch time serves for sorting only.
        row.insert(row.cend(), keyOf(1), m->isOpening ? QString(QLatin1String("")) : _fmt(m->date));
        row.insert(row.cend(), keyOf(2), m->debit);
        row.insert(row.cend(), keyOf(3), m->invoiceId ? QVariant(*m->invoiceId) : QVariant());
        row.insert(row.cend(), keyOf(4), m->reference);
        row.insert(row.cend(), keyOf(5), running);
        row.insert(row.cend(), keyOf(6), m->type);
        rows[--slot] = std::move(row);  // newest first
    }
    QVariantMap out;
    out.insert(customer ? QStringLiteral("customer") : QStringLiteral("supplier"), party);
    // This is the balance stored with the party, whatever the period; carried_balance also
    // includes the movements before the start date, and is 0 when there is none.
    out.insert(QStringLiteral("opening_balance"), openingBalance);
    out.insert(QStringLiteral("carried_balance"), carried);
    out.insert(QStringLiteral("movements"), rows);
    out.insert(QStringLiteral("totals"), QVariantMap{{QStringLiteral("debit"), totalDebit}, {QStringLiteral("credit"), totalCredit}});
    // With nothing listed this equals the carried balance.
    out.insert(QStringLiteral("final_balance"), running);
    return out;
}

// Payments and write-offs count here only when they name the invoice. Money paid on account, or a
// debt written off by writeOffBadDebt, lowers the statement's balance but no single invoice in
// this list.
QVariantList StatementHelper::getUnpaidInvoices(qint64 entityId, EntityType type) {
    const bool customer = type == EntityType::customer;
    // Only what the settlement rule takes off a credit invoice is no longer owed on it.
    const QString returned =
        QStringLiteral("(SELECT TOTAL(x.amount) FROM (") +
        ReturnSettlement::offInvoiceReturnsSql(customer ? ReturnSettlement::Side::Sales : ReturnSettlement::Side::Purchases) +
        QStringLiteral(") x WHERE x.invoice_id = s.id) ");
    // TOTAL gives 0.0 rather than null when no row matches, so the subtraction below needs no null
    // check. The supplier query selects a plain 0 in place of write-offs, which keeps the column
    // numbers the same for both kinds.
    const QString sql =
        customer
            ? QStringLiteral("SELECT s.id, s.final_amount, s.created_at, "
                             "(SELECT TOTAL(p.paid_amount) FROM customers_payments p WHERE p.invoice_id = s.id), "
                             "(SELECT TOTAL(w.amount) FROM customer_write_offs w WHERE w.invoice_id = s.id), ") +
                  returned +
                  QStringLiteral("FROM sales_invoices s WHERE CAST(s.customer_id AS INTEGER) = ? "
                                 "AND s.selected_payment_method = 'deferred' ORDER BY s.created_at DESC, s.id DESC")
            : QStringLiteral("SELECT s.id, s.final_amount, s.created_at, "
                             "(SELECT TOTAL(p.paid_amount) FROM supplier_payments p WHERE p.invoice_id = s.id), 0, ") +
                  returned +
                  QStringLiteral("FROM purchases_invoices s WHERE CAST(s.supplier_id AS INTEGER) = ? "
                                 "AND s.selected_payment_method = 'deferred' ORDER BY s.created_at DESC, s.id DESC");
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, {entityId});
    static const QString kCreatedAt = QStringLiteral("created_at"), kFinal = QStringLiteral("final_amount"),
                         kId = QStringLiteral("id"), kPaid = QStringLiteral("paid"), kRemaining = QStringLiteral("remaining");
    QVariantList out;
    while (q.next()) {
        const double total = _d(q.value(1));
        const double paid = _d(q.value(3));
        // An invoice of 1000 with 400 paid, 100 written off and 200 returned leaves 300.
        const double remaining = total - paid - _d(q.value(4)) - _d(q.value(5));
        // Skips settled and overpaid invoices, and the tiny remainders that subtracting doubles
        // can leave.
        if (remaining <= 0.001) continue;
        // Keys in their sorted order: each insert appends at the end.
        QVariantMap row;
        row.insert(row.cend(), kCreatedAt, q.value(2));
        row.insert(row.cend(), kFinal, total);
        row.insert(row.cend(), kId, q.value(0));
        row.insert(row.cend(), kPaid, paid);
        row.insert(row.cend(), kRemaining, remaining);
        out.append(std::move(row));
    }
    return out;
}

QVariantList StatementHelper::getUnlinkedPayments(qint64 entityId, EntityType type) {
    // A payment must both be marked as on account and have no invoice. linkPaymentToInvoice
    // changes both, so a linked payment leaves this list. ORDER BY 3 means the third column, the
    // payment's date.
    const bool customer = type == EntityType::customer;
    // Dated as the statement dates them: by the payment's voucher.
    const QString sql = QStringLiteral("SELECT p.id, p.paid_amount, %1 AS payment_date, p.notes FROM %2 "
                                       "AND p.under_account = 1 AND p.invoice_id IS NULL ORDER BY 3 DESC, p.id DESC")
                            .arg(paymentTime(), partyPayments(customer));
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, {entityId});
    return SqlRunner::rowList(q);
}

bool StatementHelper::linkPaymentToInvoice(qint64 entityId, qint64 invoiceId, qint64 paymentId, EntityType type) {
    // Only the party's own payment, and only to one of the party's own credit invoices.
    const QString sql =
        type == EntityType::customer
            ? QStringLiteral("UPDATE customers_payments SET invoice_id = ?, under_account = 0 WHERE id = ? AND customer_id = ? "
                             "AND EXISTS (SELECT 1 FROM sales_invoices s WHERE s.id = ? AND CAST(s.customer_id AS INTEGER) = ? "
                             "AND s.selected_payment_method = 'deferred')")
            : QStringLiteral("UPDATE supplier_payments SET invoice_id = ?, under_account = 0 WHERE id = ? AND supplier_id = ? "
                             "AND EXISTS (SELECT 1 FROM purchases_invoices s WHERE s.id = ? AND CAST(s.supplier_id AS INTEGER) = ? "
                             "AND s.selected_payment_method = 'deferred')");
    // The invoice and the party are bound twice, first for the update and its owner check and
    // again for the EXISTS test, so the order of the values must follow the placeholders.
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, {invoiceId, paymentId, entityId, invoiceId, entityId});
    // False means that nothing changed: the payment or the invoice is not this party's, or the
    // invoice is not a deferred one. Linking touches no amount and no stored balance.
    return q.numRowsAffected() > 0;
}

// The journal entry, the write-off row and the customer's balance belong to one unit of work,
// committed last. Each failure throws, so an id is returned only after the commit. A null stored
// balance counts as 0.
qint64 StatementHelper::writeOffBadDebt(qint64 customerId, const std::optional<QString>& reason, double amount,
                                        bool postEntry) {
    const QSqlDatabase db = SqliteService::db();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    std::optional<qint64> entryId;
    // The entry comes first because its id is stored in the write-off row. Without posting, that
    // column stays null.
    if (postEntry) {
        entryId = LocalJournalEntryHelper::createBadDebtEntry(customerId, reason.value_or(QString()), amount);
        if (!entryId) throw PostingError(QStringLiteral("لم يُسجَّل قيد الديون المعدومة"));
    }
    // Six columns take five bound values, as the invoice is a literal NULL. A missing reason is
    // stored as null, though the journal entry was given an empty text for it.
    QSqlQuery q = SqlRunner::forwardQuery(db,
                                 QStringLiteral("INSERT INTO customer_write_offs (customer_id, invoice_id, amount, reason, "
                                                "write_off_date, journal_entry_id) VALUES (?, NULL, ?, ?, ?, ?)"),
                                 {customerId, amount, reason ? QVariant(*reason) : QVariant(QMetaType::fromType<QString>()),
                                  LocalClock::todayText(), entryId ? QVariant(*entryId) : QVariant(QMetaType::fromType<qint64>())});
    // Read before finish, which makes the query inactive, and before any other insert on this
    // connection could replace the last row id.
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    // The written-off amount is no longer owed: the stored balance follows.
    SqlRunner::forwardQuery(db, QStringLiteral("UPDATE customers SET balance = COALESCE(balance, 0) - ? WHERE id = ?"),
                   {amount, customerId})
        .finish();
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    return id;
}
