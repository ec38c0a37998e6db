#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"

#include "core/functions/kill_points.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "data/domain/document_time/document_time.h"
#include "data/domain/posting/local_cashier_closure_journal_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cmath>

namespace {

QString& fixedNow() {
    static QString now;
    return now;
}

void passPoint(const char* point) {
    KillPoints::pass(KillPoints::Store::CashierClosures, point);
}

QString nowText() { return fixedNow().isEmpty() ? LocalClock::nowText() : fixedNow(); }

// A user id as SQLite compares it with the integer column.
QVariant userValue(const QString& userId) {
    bool ok = false;
    const qint64 id = userId.trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(userId);
}

// Statements are prepared once per connection (the summary runs on every
// visit of the closure screen); read the shared statement at once and finish it.
QSqlQuery& runQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    return PostingSql::run(db, sql, values);
}

QVariant scalarOf(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = runQuery(db, sql, values);
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

// A shift is a window of instants: its documents' and closures' times are
// read as the shop's wall times (DocumentTime), so a time stored with a zone
// falls where its instant does.
// The shift's bounds as two scalars, the user's placeholder four times: the
// last closure's end (a wall number) and the lowest text of the user's open
// documents' times, which the index gives at once.
QString boundsSql(const QSqlDatabase& db) {
    return DocumentTime::latestWallSql(db, QStringLiteral("cashier_closures"), QStringLiteral("shift_end_date"),
                                       QStringLiteral("user_id = ?")) +
           QStringLiteral(", (SELECT MIN(t) FROM (SELECT MIN(created_at) AS t FROM sales_invoices WHERE user_id = ? "
                          "AND %1 UNION ALL SELECT MIN(created_at) FROM returns_sales_invoices WHERE user_id = ? AND %1))")
               .arg(LocalCashierClosureData::openCondition());
}

// A bound read by those (a wall time's number) as the window's text.
QVariant boundText(const QVariant& wall) {
    return wall.isNull() ? QVariant() : QVariant(DocumentTime::wallTextOfWall(wall.toLongLong()));
}

// The window after the last closure's end `lastEnd` (a wall number or null),
// given the lowest text of the open documents' times `lowest`. Only an open
// document from before the start that end gives can move the start, and
// only one whose text is below two days after the start's day can be
// before it: those alone are read as instants, and none when the lowest
// text is not below that (an open shift's own documents are read once).
ShiftWindow windowAfter(const QSqlDatabase& db, const QVariant& user, const QVariant& lastEnd, const QVariant& lowest,
                        const QString& now) {
    const QString start = LocalCashierClosureData::_windowOf({}, boundText(lastEnd), now).start;
    const QVariant before = DocumentTime::beforeValue(start);
    if (lowest.isNull() || lowest.toString() >= before.toString()) return {start, now};
    const QString open = QStringLiteral("user_id = ? AND ") + LocalCashierClosureData::openCondition();
    const QVariant earliest = scalarOf(
        db,
        QStringLiteral("SELECT MIN(t) FROM (SELECT %1 AS t UNION ALL SELECT %2)")
            .arg(DocumentTime::earliestWallBeforeSql(db, QStringLiteral("sales_invoices"), QStringLiteral("created_at"),
                                                     open),
                 DocumentTime::earliestWallBeforeSql(db, QStringLiteral("returns_sales_invoices"),
                                                     QStringLiteral("created_at"), open)),
        {user, before, user, before});
    return LocalCashierClosureData::_windowOf(boundText(earliest), start, now);
}

// The window's bounds on `column` (created_at), bound to windowValues.
QString closureWindowSql(const QSqlDatabase& db) { return DocumentTime::inWindowSql(db, QStringLiteral("created_at")); }

QVariantList closureWindowValues(QVariantList values, const ShiftWindow& window) {
    return values + DocumentTime::windowValues(window.start, window.end);
}

QString causeOf(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    if (const auto* p = dynamic_cast<const PostingError*>(&e)) return p->message();
    if (const auto* c = dynamic_cast<const ClosureError*>(&e)) return c->message();
    return QString::fromUtf8(e.what());
}

// A request amount: a number written as text; anything else fails the closing.
double requestAmount(const QVariantMap& request, const QString& key) {
    const QVariant v = request.value(key);
    const std::optional<double> d = JsonRead::finiteOrNull(v);
    if (!d) throw ClosureError(QStringLiteral("Invalid number for %1: \"%2\"").arg(key, v.toString()));
    return *d;
}

}  // namespace

QString LocalCashierClosureData::openCondition(const QString& table) {
    const QString c = table.isEmpty() ? QStringLiteral("closure_id") : table + QStringLiteral(".closure_id");
    return QStringLiteral("(%1 IS NULL OR %1 = 0 OR %1 = '')").arg(c);
}

void LocalCashierClosureData::setNowForTesting(const QString& now) { fixedNow() = now; }


qint64 LocalCashierClosureData::safeToInt(const QVariant& value) {
    return static_cast<qint64>(std::trunc(JsonRead::finiteDouble(value)));
}

QString LocalCashierClosureData::_formatDate(const QString& text) {
    const QDate day = DocumentTime::day(text);
    return day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : text;
}

ShiftWindow LocalCashierClosureData::_windowOf(const QVariant& earliestOpen, const QVariant& lastEnd, const QString& now) {
    // A shift starts where the user's last closure ended; a first closure
    // covers the 30 days before it. A document still open from before that
    // start (saved while the clock was wrong, or older than 30 days) moves
    // the start back to it: nothing a cashier sold is ever left outside
    // every window.
    QString start = lastEnd.toString();
    if (lastEnd.isNull() || start.isEmpty()) {
        const QDateTime at = QDateTime::fromString(now, Qt::ISODateWithMs);
        start = at.isValid() ? at.addSecs(-30LL * 24 * 3600).toString(Qt::ISODateWithMs) : now;
    }
    const QString earliest = earliestOpen.toString();
    if (!earliestOpen.isNull() && !earliest.isEmpty() && earliest < start) start = earliest;
    return {start, now};
}

ShiftWindow LocalCashierClosureData::_shiftWindow(const QSqlDatabase& db, const QString& userId, const QString& now) {
    const QVariant user = userValue(userId);
    QSqlQuery& q = runQuery(db, QStringLiteral("SELECT ") + boundsSql(db), {user, user, user, user});
    const QVariantList bounds = q.next() ? QVariantList{q.value(0), q.value(1)} : QVariantList{QVariant(), QVariant()};
    q.finish();
    return windowAfter(db, user, bounds.at(0), bounds.at(1), now);
}

ShiftTotals LocalCashierClosureData::_calculateSalesData(const QSqlDatabase& db, const QString& userId,
                                                         const ShiftWindow& window) {
    const QVariant user = userValue(userId);
    const QString open = openCondition();
    ShiftTotals t;
    // One pass per table: each kind is a conditional sum over the window.
    QSqlQuery& s = runQuery(
        db,
        QStringLiteral(
            "SELECT "
            "TOTAL(CASE WHEN selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'cash_payment' "
            "THEN final_amount END), "
            "COUNT(CASE WHEN selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'cash_payment' "
            "THEN 1 END), "
            "TOTAL(CASE WHEN selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'network_payment' "
            "THEN final_amount END), "
            "COUNT(CASE WHEN selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'network_payment' "
            "THEN 1 END), "
            "TOTAL(CASE WHEN selected_payment_method = 'deferred' THEN final_amount END), "
            "COUNT(CASE WHEN selected_payment_method = 'deferred' THEN 1 END), "
            "TOTAL(CASE WHEN selected_network_or_cash_payment = 'exchange_payment' THEN final_amount END), "
            "COUNT(CASE WHEN selected_network_or_cash_payment = 'exchange_payment' THEN 1 END), "
            "COUNT(*), TOTAL(discount_amount) "
            "FROM sales_invoices WHERE user_id = ? AND %1 AND %2")
            .arg(open, closureWindowSql(db)),
        closureWindowValues({user}, window));
    if (s.next()) {
        t.cashSales = JsonRead::finiteDouble(s.value(0));
        t.cashCount = safeToInt(s.value(1));
        t.networkSales = JsonRead::finiteDouble(s.value(2));
        t.networkCount = safeToInt(s.value(3));
        t.deferredSales = JsonRead::finiteDouble(s.value(4));
        t.deferredCount = safeToInt(s.value(5));
        t.exchangeSales = JsonRead::finiteDouble(s.value(6));
        t.exchangeCount = safeToInt(s.value(7));
        t.salesCount = safeToInt(s.value(8));
        t.discount = JsonRead::finiteDouble(s.value(9));
    }
    s.finish();
    // The two kinds of refund handed out of the drawer (ReturnSettlement::
    // paidFromDrawer), whatever their sale was paid by: a credit sale
    // refunded in cash pays out of the drawer as a cash sale's refund does.
    // Each return's refund kind is read once, a row per kind (1 cash, 2 exchange).
    QSqlQuery& r = runQuery(
        db,
        QStringLiteral("SELECT CASE WHEN %2 THEN 1 WHEN %3 THEN 2 ELSE 0 END, TOTAL(final_return_amount), COUNT(*) "
                       "FROM returns_sales_invoices WHERE user_id = ? AND %1 AND %4 "
                       "GROUP BY 1")
            .arg(open,
                 ReturnSettlement::isRefundSql(ReturnSettlement::Refund::Cash, QStringLiteral("refund_method")),
                 ReturnSettlement::isRefundSql(ReturnSettlement::Refund::Exchange, QStringLiteral("refund_method")),
                 closureWindowSql(db)),
        closureWindowValues({user}, window));
    while (r.next()) {
        const int kind = r.value(0).toInt();
        if (kind == 1) {
            t.cashReturns = JsonRead::finiteDouble(r.value(1));
            t.cashReturnsCount = safeToInt(r.value(2));
        } else if (kind == 2) {
            t.exchangeReturns = JsonRead::finiteDouble(r.value(1));
            t.exchangeReturnsCount = safeToInt(r.value(2));
        }
    }
    r.finish();
    return t;
}

QVariantMap LocalCashierClosureData::_calculateCurrentSalesData(const ShiftTotals& t) {
    const auto kind = [](double total, qint64 count) {
        return QVariantMap{{QStringLiteral("total"), total}, {QStringLiteral("count"), count}};
    };
    return {
        {QStringLiteral("cash_sales"), kind(t.cashSales, t.cashCount)},
        {QStringLiteral("network_sales"), kind(t.networkSales, t.networkCount)},
        {QStringLiteral("deferred_sales"), kind(t.deferredSales, t.deferredCount)},
        {QStringLiteral("exchange_sales"), kind(t.exchangeSales, t.exchangeCount)},
        {QStringLiteral("cash_returns"), kind(t.cashReturns, t.cashReturnsCount)},
        {QStringLiteral("exchange_returns"), kind(t.exchangeReturns, t.exchangeReturnsCount)},
        {QStringLiteral("total_returns"),
         kind(t.cashReturns + t.exchangeReturns, t.cashReturnsCount + t.exchangeReturnsCount)},
    };
}

QVariantMap LocalCashierClosureData::getCashierSummaryByUser(const QString& userId) const {
    try {
        const QSqlDatabase db = SqliteService::db();
        const QVariant user = userValue(userId);
        // The user, the last closure's balance and the shift's bounds in one read.
        QSqlQuery& head = runQuery(
            db,
            QStringLiteral(
                "SELECT (SELECT id FROM myadmin WHERE id = ?), "
                "(SELECT cashier_closing_balance FROM cashier_closures WHERE user_id = ? "
                "ORDER BY created_at DESC, id DESC LIMIT 1), %1")
                .arg(boundsSql(db)),
            {user, user, user, user, user, user});
        QVariantList bounds;
        if (head.next())
            for (int i = 0; i < 4; ++i) bounds.append(head.value(i));
        head.finish();
        if (bounds.isEmpty() || bounds.at(0).isNull()) throw ClosureError(QStringLiteral("المستخدم غير موجود"));
        const double last = JsonRead::finiteDouble(bounds.at(1));
        const QString now = nowText();
        const ShiftWindow window = windowAfter(db, user, bounds.at(2), bounds.at(3), now);
        ShiftTotals totals;
        try {
            totals = _calculateSalesData(db, userId, window);
        } catch (const std::exception& e) {
            // A failing totals query leaves the figures at 0; the summary still shows.
            Console::print(QStringLiteral("Error calculating sales data: ") + causeOf(e));
        }
        totals = totals.inHalalas();
        QVariantMap summary = _calculateCurrentSalesData(totals);
        summary.insert(QStringLiteral("last_closure_balance"), last);
        summary.insert(QStringLiteral("current_cash_balance"),
                       Money::round(last + totals.cashSales + totals.exchangeSales -
                                    (totals.cashReturns + totals.exchangeReturns)));
        summary.insert(QStringLiteral("period_info"), txt("271") + u' ' + _formatDate(window.start) + u' ' + txt("272") +
                                                          u' ' + _formatDate(window.end));
        return summary;
    } catch (const std::exception& e) {
        const QString cause = causeOf(e);
        Console::print(QStringLiteral("Error retrieving cashier summary: ") + cause);
        throw ClosureError(txt("693") + u' ' + cause);
    }
}

qint64 LocalCashierClosureData::closeCashierAccount(const QVariantMap& request) const {
    return closeShift(request, false).closureId;
}

ClosingOutcome LocalCashierClosureData::closeShift(const QVariantMap& request, bool postJournal) const {
    ClosingOutcome outcome;
    outcome.journalAsked = postJournal;
    try {
        const QSqlDatabase db = SqliteService::db();
        const QString userId = request.value(QStringLiteral("user_id")).toString();
        // Counted and typed amounts are kept in halalas, as every figure of the closure.
        const double opening = Money::round(requestAmount(request, QStringLiteral("opening_balance")));
        const double actual = Money::round(requestAmount(request, QStringLiteral("actual_cash")));

        UnitOfWork work(db);
        if (!work.isOpen()) throw ClosureError(work.lastError());
        const QString now = nowText();
        QString notes = request.value(QStringLiteral("notes")).toString();
        if (notes.isNull()) notes = QStringLiteral("");  // NOT NULL-safe: never bound as NULL
        const ShiftWindow window = _shiftWindow(db, userId, now);
        const ShiftTotals t = _calculateSalesData(db, userId, window).inHalalas();
        const QVariant taxPercent = scalarOf(
            db,
            QStringLiteral("SELECT tax_percent FROM sales_invoices WHERE user_id = ? AND %1 AND tax_percent > 0 "
                           "ORDER BY created_at LIMIT 1")
                .arg(closureWindowSql(db)),
            closureWindowValues({userValue(userId)}, window));

        const double returns = Money::round(t.cashReturns + t.exchangeReturns);
        const double expected = Money::round(opening + t.cashSales + t.exchangeSales - returns);
        const QVariantList values{
            request.value(QStringLiteral("cashier_name")).toString(),
            userValue(userId),
            window.start,
            window.end,
            t.cashSales,
            t.networkSales,
            t.deferredSales,
            t.exchangeSales,
            returns,
            t.salesCount,
            t.cashReturnsCount + t.exchangeReturnsCount,
            t.exchangeCount,
            opening,
            expected,
            t.networkSales,
            Money::round(expected + t.networkSales),
            actual,
            Money::round(actual - expected),
            expected,
            t.cashReturns,
            t.exchangeReturns,
            t.cashReturnsCount,
            t.exchangeReturnsCount,
            notes,
            QStringLiteral("closed"),
            now,
            now,
            JsonRead::finiteDouble(taxPercent),
            t.discount,
        };
        QSqlQuery& insert = runQuery(
            db,
            QStringLiteral(
                "INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, "
                "total_cash_sales, total_network_sales, total_deferred_sales, total_exchange_sales, total_returns, "
                "total_sales_count, total_returns_count, total_exchange_count, opening_balance, expected_cash, "
                "expected_network, expected_cash_and_network, actual_cash, cash_difference, cashier_closing_balance, "
                "total_cash_returns, total_exchange_returns, total_cash_returns_count, total_exchange_returns_count, "
                "notes, status, created_at, updated_at, tax_percent, total_discount) "
                "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            values);
        const qint64 closureId = insert.lastInsertId().toLongLong();
        insert.finish();
        if (closureId < 1) throw ClosureError(QStringLiteral("no closure id"));
        passPoint("closure_row");

        _updateInvoicesWithClosureId(db, userId, window, closureId);

        if (postJournal) {
            // The journal stands or falls alone: its savepoint's failure
            // leaves the closure and its stamps, and no document marked.
            const std::optional<QVariantMap> record = [&]() -> std::optional<QVariantMap> {
                QSqlQuery& q = runQuery(db, QStringLiteral("SELECT * FROM cashier_closures WHERE id = ?"), {closureId});
                std::optional<QVariantMap> row;
                if (q.next()) row = SqlRunner::row(q);
                q.finish();
                return row;
            }();
            try {
                UnitOfWork journal(db);
                if (!journal.isOpen()) throw PostingError(journal.lastError());
                const ClosureJournalResult r = LocalCashierClosureJournalHelper::writeClosureJournal(
                    db, closureId, record.value_or(QVariantMap{}), userId);
                passPoint("journal_written");
                if (!journal.commit()) throw PostingError(journal.lastError());
                outcome.journalPosted = r.posted;
                outcome.journalNotes = r.notes;
            } catch (const std::exception& e) {
                outcome.journalError = causeOf(e);
                ErrorLogService::logError(QStringLiteral("LocalCashierClosureJournalHelper"),
                                          QStringLiteral("closure %1: ").arg(closureId) + outcome.journalError);
                Console::print(QStringLiteral("Closure journal failed for closure %1: ").arg(closureId) +
                               outcome.journalError);
            }
        }
        passPoint("before_commit");
        if (!work.commit()) throw ClosureError(work.lastError());
        outcome.closureId = closureId;
        return outcome;
    } catch (const std::exception& e) {
        const QString cause = causeOf(e);
        Console::print(QStringLiteral("Error closing account: ") + cause);
        throw ClosureError(txt("694") + u' ' + cause);
    }
}

void LocalCashierClosureData::_updateInvoicesWithClosureId(const QSqlDatabase& db, const QString& userId,
                                                           const ShiftWindow& window, qint64 closureId) {
    const QVariant user = userValue(userId);
    const QString open = openCondition();
    runQuery(db,
             QStringLiteral("UPDATE sales_invoices SET closure_id = ? WHERE user_id = ? AND %1 AND %2").arg(open, closureWindowSql(db)),
             closureWindowValues({closureId, user}, window))
        .finish();
    passPoint("sales_stamped");
    runQuery(db,
             QStringLiteral("UPDATE returns_sales_invoices SET closure_id = ? WHERE user_id = ? AND %1 AND %2")
                 .arg(open, closureWindowSql(db)),
             closureWindowValues({closureId, user}, window))
        .finish();
    passPoint("returns_stamped");
}

QVariantMap LocalCashierClosureData::getClosureDetails(qint64 closureId) const {
    try {
        const QSqlDatabase db = SqliteService::db();
        QSqlQuery& q = runQuery(db, QStringLiteral("SELECT * FROM cashier_closures WHERE id = ?"), {closureId});
        if (!q.next()) {
            q.finish();
            throw ClosureError(txt("698"));
        }
        const QVariantMap row = SqlRunner::row(q);
        q.finish();
        return {{QStringLiteral("closure_info"), row}};
    } catch (const std::exception& e) {
        const QString cause = causeOf(e);
        Console::print(QStringLiteral("Error retrieving closure details: ") + cause);
        throw ClosureError(txt("699") + u' ' + cause);
    }
}
