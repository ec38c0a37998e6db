/*
 * Closes, reopens and locks accounting periods in the local database, and reads their summaries
 * and log. Each change runs as closeInUnit, reopenInUnit or lockInUnit inside guarded, which turns
 * a refusal or an exception into a failure map. PeriodChange opens the unit of work and loads the
 * period's row for all three. The status goes from open to closed, then back to open or on to
 * locked, and nothing here leaves locked. A reopen gives back the amounts that the close stored in
 * temporary_account_closings, so both must share one sign rule, which closingSides holds.
 */
#include "data/domain/period_closing/local_period_closing_helper.h"

#include "core/services/sqlite/closed_period_guard.h"
#include "core/functions/kill_points.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"

#include <QSqlQuery>

#include <cmath>
#include <exception>

namespace {

// Marks a step under the PeriodClosing store. The changes call it between their writes, so the
// order of the points follows the order of the writes.
void passPoint(const char* point) {
    KillPoints::pass(KillPoints::Store::PeriodClosing, point);
}

// A refusal of the rules: its message goes to the caller as it stands.
struct PeriodRefusal {
    // Not derived from std::exception, so guarded needs a separate catch for it and can leave
    // refusals out of the console.
    QString message;
};

// The shape of every failed change: a false success and the text to show, with no other keys.
QVariantMap failure(const QString& message) {
    return {{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
}

// Statements kept prepared by the posting core's cache: a close and a
// reopen run the same few every time.
QList<QVariantMap> periodRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    // The reference is to a statement the cache keeps, so the rows are copied out before finish()
    // resets it for the next run of the same SQL.
    QSqlQuery& q = PostingSql::run(db, sql, values);
    QList<QVariantMap> rows = SqlRunner::rows(q);
    q.finish();
    return rows;
}

// Nullopt stands for an unknown id; PeriodChange turns it into a refusal and getPeriodSummary into
// an empty map.
std::optional<QVariantMap> periodRow(const QSqlDatabase& db, qint64 id) {
    const QList<QVariantMap> rows = periodRows(db, QStringLiteral("SELECT * FROM accounting_periods WHERE id = ?"), {id});
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

// The signed-in user as a number; null when the preference holds none.
QVariant actingUser() {
    // A stored "12" gives 12. Text that is no number gives a null typed as LongLong, which goes
    // into closed_by, reopened_by or created_by as NULL instead of a made-up id.
    bool ok = false;
    const qint64 id = LocalJournalEntryHelper::_getUserId().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(QMetaType(QMetaType::LongLong));
}
// The log's performed_by cannot be empty: 0 stands for an unknown user.
QVariant performerOf(const QVariant& user) {
    // Used for the log only; the period and the entry keep the null itself.
    return user.isNull() ? QVariant(qint64(0)) : user;
}

// Totals reported to the user are shown to the cent.
double cents(double v) {
    // For example 33.333 becomes 3333.3, rounds to 3333 and gives 33.33. Use it for what is
    // reported, not for what is posted: rounded lines would no longer empty their accounts.
    return std::round(v * 100.0) / 100.0;
}

// A sum of two-decimal amounts that is zero but for the binary noise of the
// addition (1e-13): far below any fraction of money an account can hold.
bool isNoise(double v) { return std::fabs(v) < 1e-9; }

// One account to be closed. The amount is signed: positive on the type's usual side, negative for
// a contra balance, and closingSides turns that sign into a column.
struct ClosedAccount {
    qint64 id = 0;
    QString name;
    double amount = 0;
};

// The active leaf accounts of a type with a non-zero amount in the period,
// by code. Revenue: credit - debit; expense: debit - credit.
QList<ClosedAccount> accountsToClose(const QSqlDatabase& db, const QString& type, const QString& from,
                                     const QString& to) {
    // Puts the usual side of the type first, so a revenue account with credit 500 and debit 30
    // gives 470, and an expense account with debit 200 gives 200.
    const QString sign = type == QLatin1String("revenue") ? QStringLiteral("SUM(t.credit) - SUM(t.debit)")
                                                           : QStringLiteral("SUM(t.debit) - SUM(t.credit)");
    // Rows with is_closing set are left out, so an earlier closing entry, reversed or not, does
    // not reduce what a new close finds. BETWEEN takes in both the first and the last day. The
    // order by code becomes the order of the entry's lines.
    const QString sql =
        QStringLiteral("SELECT a.id, a.name_ar, %1 AS amount FROM %2 t JOIN accounts a ON a.id = t.account_id "
                       "WHERE t.is_closing = 0 AND t.entry_date BETWEEN ? AND ? AND a.account_type = ? "
                       "AND a.is_active = 1 AND a.is_parent = 0 GROUP BY a.id ORDER BY a.code")
            .arg(sign, QLatin1String(SchemaAdditions::kDailyTotalsTable));
    // An account can have movements and still end at nothing: 0.1 + 0.2 - 0.3 leaves about 5.6e-17
    // in binary, which isNoise drops, so no closing line is written for it.
    QList<ClosedAccount> out;
    for (const QVariantMap& r : periodRows(db, sql, {from, to, type})) {
        // Each account is closed by exactly what it holds, so the closing
        // empties it; rounding here would leave the fraction behind.
        const double amount = JsonRead::safeDouble(r.value(QStringLiteral("amount")));
        if (isNoise(amount)) continue;
        out.append({r.value(QStringLiteral("id")).toLongLong(), r.value(QStringLiteral("name_ar")).toString(), amount});
    }
    return out;
}

// Runs in the caller's unit of work, so a log row stands or falls with the change it records. The
// action is one of "close", "reopen" and "lock".
void writeLog(const QSqlDatabase& db, qint64 periodId, const char* action, const QVariant& user, const QString& reason) {
    PostingSql::run(db,
                    QStringLiteral("INSERT INTO period_closing_log (period_id, action, performed_by, action_date, reason) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {periodId, QString::fromLatin1(action), performerOf(user), PostingSql::today(), reason})
        .finish();
}

// The closing line of an account that held `amount` in the period: a
// revenue account is closed on the debit side, an expense on the credit
// side; a contra balance (returns, discounts) goes to the other column, as
// no line is negative.
struct ClosingSides {
    // At most one of the two is non-zero.
    double debit = 0;
    double credit = 0;
};
// The amount goes to the wanted side when it is not negative and to the other side when it is.
// Revenue 500 with onDebit true gives debit 500; revenue -30 gives credit 30. Expense 200 with
// onDebit false gives credit 200; expense -20 gives debit 20. A reopen calls this with the same
// arguments and swaps the result, so a change here must also suit closings already stored.
ClosingSides closingSides(double amount, bool onDebit) {
    const bool usual = (amount >= 0) == onDebit;
    return {usual ? std::fabs(amount) : 0, usual ? 0 : std::fabs(amount)};
}

// An SqlRunner::Error carries its message as a QString, which is taken directly; other exceptions
// only offer what(), read as UTF-8.
QString errorText(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

// The boundary between the throwing code inside and the callers, who get a map. By the time a
// catch block runs, the work's PeriodChange has been destroyed along with its uncommitted unit of
// work. A refusal is an expected answer and is only returned; any other exception is also written
// to the console under the operation's name.
template <class Work>
QVariantMap guarded(const char* operation, Work work) {
    try {
        return work();
    } catch (const PeriodRefusal& r) {
        return failure(r.message);
    } catch (const std::exception& e) {
        const QString message = errorText(e);
        JsonRead::console(QStringLiteral("❌ ") + QLatin1String(operation) + QStringLiteral(": ") + message);
        return failure(message);
    }
}

// One change of a period in one unit of work: the unit open, the acting
// user read once (the preferences are a file), the period's row found.
struct PeriodChange {
    // The members are built in the order they are declared, so db must stay above work, which is
    // opened on it. If the constructor throws, the members already built are destroyed, the unit
    // of work among them.
    explicit PeriodChange(qint64 periodId) : db(PostingSql::db()), work(db) {
        if (!work.isOpen()) throw PostingError(work.lastError());
        user = actingUser();
        std::optional<QVariantMap> row = periodRow(db, periodId);
        if (!row) throw PeriodRefusal{translateDatabase("الفترة غير موجودة", "Period not found")};
        period = std::move(*row);
    }

    // A missing status reads as empty text, which equals none of the known states, so require()
    // refuses it.
    QString status() const { return JsonRead::textOrNull(period, QStringLiteral("status")).value_or(QString()); }
    // Refuses the change, with refusal, unless the period stands in that status.
    void require(const char* wanted, const QString& refusal) const {
        if (status() != QLatin1String(wanted)) throw PeriodRefusal{refusal};
    }

    const QSqlDatabase db;
    UnitOfWork work;
    QVariant user;
    QVariantMap period;
};

// Moves the period's revenue and expense to retained earnings. The checks come first, then the
// entry, the stored closings, the status, the log row and the commit. Take revenue 500 and expense
// 200: the entry debits the revenue 500, credits the expense 200 and credits retained earnings
// 300.
QVariantMap closeInUnit(qint64 periodId) {
    PeriodChange change(periodId);
    const QSqlDatabase& db = change.db;
    const QVariant& user = change.user;
    const QVariantMap& period = change.period;
    // Refuses closed and locked periods alike, which keeps a period from being closed twice.
    change.require("open", translateDatabase("الفترة مقفلة بالفعل", "The period is already closed"));
    // Looked up before anything is written, as both the entry and the closing rows need the id.
    const std::optional<qint64> retained = LocalPeriodClosingHelper::_getRetainedEarningsId(db);
    if (!retained) throw PeriodRefusal{translateDatabase("حساب الأرباح المحتجزة (3200) غير موجود", "The retained earnings account (3200) does not exist")};

    const QString from = period.value(QStringLiteral("start_date")).toString();
    const QString to = period.value(QStringLiteral("end_date")).toString();
    const QString name = period.value(QStringLiteral("period_name")).toString();
    const QList<ClosedAccount> revenues = accountsToClose(db, QStringLiteral("revenue"), from, to);
    const QList<ClosedAccount> expenses = accountsToClose(db, QStringLiteral("expense"), from, to);
    // Accounts whose movements cancel out are not in the lists, so a period with entries but no
    // remaining revenue or expense is refused here too.
    if (revenues.isEmpty() && expenses.isEmpty())
        throw PeriodRefusal{translateDatabase("لا توجد حركات في هذه الفترة للإقفال", "There are no transactions in this period to close")};

    double totalRevenue = 0;
    double totalExpense = 0;
    for (const ClosedAccount& a : revenues) totalRevenue += a.amount;
    for (const ClosedAccount& a : expenses) totalExpense += a.amount;
    // The retained earnings line takes the exact net, so the entry balances
    // to the last fraction the closed accounts held.
    const double net = totalRevenue - totalExpense;

    // The number is taken before the balance check because the refusal text names it.
    const QString number = LocalJournalEntryHelper::_generateEntryNumber();
    // The net is added to the smaller side. With revenue 500 and expense 200, net 300 goes to the
    // credit: 500 against 500. With revenue 100 and expense 150, net -50 goes to the debit as 50:
    // 150 against 150. Contra balances are netted within these totals, so they can be lower than
    // the column sums of the entry's lines, by the same amount on both sides.
    const double debitTotal = totalRevenue + (net < 0 ? -net : 0);
    const double creditTotal = totalExpense + (net > 0 ? net : 0);
    const double difference = std::fabs(debitTotal - creditTotal);
    if (!LedgerRules::balances(debitTotal, creditTotal))
        throw PeriodRefusal{QStringLiteral("قيد إقفال الفترة غير متوازن (") + number + QStringLiteral(" / ") + name +
                            QStringLiteral("): مدين=") + QString::number(debitTotal, 'f', 2) +
                            QStringLiteral(" دائن=") + QString::number(creditTotal, 'f', 2) +
                            QStringLiteral(" فرق=") + QString::number(difference, 'f', 4) +
                            QStringLiteral(" | local_period_closing_helper.closePeriod")};

    // Revenue lines first, then expenses, then retained earnings; no cost center.
    LocalJournalEntryHelper::Lines lines;
    // Raised before use, so the first line is number 1. The lambda captures it by reference, which
    // lets one numbering run through all three groups.
    int lineNumber = 0;
    const auto closingLine = [&lineNumber](qint64 account, double amount, bool onDebit, const QString& text) {
        const ClosingSides sides = closingSides(amount, onDebit);
        return PostingSql::line(account, sides.debit, sides.credit, std::nullopt, text, ++lineNumber);
    };
    // Revenue is emptied on the debit side and expense on the credit side, hence true here and
    // false below.
    for (const ClosedAccount& a : revenues) lines.append(closingLine(a.id, a.amount, true, QStringLiteral("إقفال ") + a.name));
    for (const ClosedAccount& a : expenses) lines.append(closingLine(a.id, a.amount, false, QStringLiteral("إقفال ") + a.name));
    // At break-even, say revenue 200 and expense 200, the closed accounts already balance each
    // other and no retained earnings line is written. Otherwise a profit goes to the credit and a
    // loss, being negative, to the debit.
    if (!isNoise(net))
        lines.append(closingLine(*retained, net, false,
                                 (net > 0 ? QStringLiteral("صافي ربح الفترة: ") : QStringLiteral("صافي خسارة الفترة: ")) + name));

    // Dated on the period's last day, so the entry falls inside the period it closes. The
    // reference type "period_closing" is what the entry counts below exclude, and reference_id
    // leads back to the period.
    const QVariantMap entry{{QStringLiteral("entry_number"), number},
                            {QStringLiteral("entry_date"), to},
                            {QStringLiteral("description"), QStringLiteral("قيد إقفال الفترة: ") + name},
                            {QStringLiteral("reference_type"), QStringLiteral("period_closing")},
                            {QStringLiteral("reference_id"), periodId},
                            {QStringLiteral("is_posted"), 1},
                            {QStringLiteral("created_by"), user}};
    // The posting core writes the entry, its lines and each line's move of
    // its account's stored balance; the hook points sit around it.
    const qint64 entryId = LocalJournalEntryHelper::_writeJournalEntry(db, entry, lines);
    // The entry must be written while the period is still open, because it is dated inside it and
    // a closed period takes no change of its entries. Its id is also needed by the closing rows
    // and the period's row.
    passPoint("entry");

    // These rows are the reopen's only record of what each account was closed by. The amount is
    // stored signed and unrounded, so the same columns can be worked out again. The retained
    // earnings share is not among them; a reopen reads it from the entry's own line.
    const QString insertClosing = QStringLiteral(
        "INSERT INTO temporary_account_closings (period_id, account_id, closing_balance, transferred_to_account_id, "
        "journal_entry_id) VALUES (?, ?, ?, ?, ?)");
    // Pointers spare a copy of the two lists.
    for (const QList<ClosedAccount>* group : {&revenues, &expenses})
        for (const ClosedAccount& a : *group)
            PostingSql::run(db, insertClosing, {periodId, a.id, a.amount, *retained, entryId}).finish();
    passPoint("lines");

    // Storing the entry's id here is what lets a reopen find the entry it has to mark reversed.
    PostingSql::run(db,
                    QStringLiteral("UPDATE accounting_periods SET status = 'closed', closed_by = ?, closed_date = ?, "
                                   "closing_journal_entry_id = ?, updated_at = ? WHERE id = ?"),
                    {user, PostingSql::today(), entryId, PostingSql::nowText(), periodId})
        .finish();
    // The log tells the net to the cent, as the answer does; the posted lines keep the full
    // fraction.
    writeLog(db, periodId, "close", user, QStringLiteral("إقفال الفترة - صافي الدخل: ") + JsonRead::realText(cents(net)));
    // From now on this connection's refusals name the period.
    ClosedPeriodGuard::install(db);
    passPoint("before_commit");
    // Until this succeeds nothing is final. A failed commit is thrown, so guarded answers with a
    // failure and not with the totals below.
    if (!change.work.commit()) throw PostingError(change.work.lastError());
    return {{QStringLiteral("success"), true},         {QStringLiteral("netIncome"), cents(net)},
            {QStringLiteral("totalRevenue"), cents(totalRevenue)}, {QStringLiteral("totalExpense"), cents(totalExpense)},
            {QStringLiteral("journalEntryId"), entryId}, {QStringLiteral("retainedId"), *retained}};
}

// Undoes a close: opens the period, moves each balance back, marks the entry reversed and drops
// the stored closings. All of it shares one unit of work, so balances cannot be moved back while
// the period stays closed.
QVariantMap reopenInUnit(qint64 periodId, const QString& reason) {
    PeriodChange change(periodId);
    const QSqlDatabase& db = change.db;
    const QVariant& user = change.user;
    const QVariantMap& period = change.period;
    // Read once and compared twice, as the two refusals carry different messages.
    const QString status = change.status();
    if (status == QLatin1String("locked")) throw PeriodRefusal{translateDatabase("الفترة مقفلة نهائياً ولا يمكن إعادة فتحها", "The period is finally locked and cannot be reopened")};
    if (status == QLatin1String("open")) throw PeriodRefusal{translateDatabase("الفترة مفتوحة بالفعل", "The period is already open")};

    // Sorted by id, the order in which the close stored them. The account type comes from the
    // accounts table, since the closing row does not hold it, and it decides the side to reverse.
    const QList<QVariantMap> closings = periodRows(
        db,
        QStringLiteral("SELECT t.account_id, t.closing_balance, a.account_type "
                       "FROM temporary_account_closings t LEFT JOIN accounts a ON a.id = t.account_id "
                       "WHERE t.period_id = ? ORDER BY t.id"),
        {periodId});
    // Checked before the first write: without these rows there would be no amounts to give back.
    if (closings.isEmpty()) throw PeriodRefusal{translateDatabase("لا توجد بيانات إقفال لهذه الفترة", "There is no closing data for this period")};

    // Open first: the closing entry dated inside the period is marked
    // reversed below, and a closed period takes no change of its entries.
    PostingSql::run(db,
                    QStringLiteral("UPDATE accounting_periods SET status = 'open', reopened_by = ?, reopened_date = ?, "
                                   "closing_journal_entry_id = NULL, updated_at = ? WHERE id = ?"),
                    {user, PostingSql::today(), PostingSql::nowText(), periodId})
        .finish();

    // Each closed account gets back what its closing line took: the line
    // taken off again, its debit and credit swapped.
    for (const QVariantMap& c : closings) {
        const bool revenue = c.value(QStringLiteral("account_type")).toString() == QLatin1String("revenue");
        // A revenue account closed by 500 was debited 500, so it now gets debit 0 and credit 500.
        // One closed by -30 was credited 30 and gets debit 30. An expense closed by 200 was
        // credited 200 and gets debit 200.
        const ClosingSides sides = closingSides(JsonRead::safeDouble(c.value(QStringLiteral("closing_balance"))), revenue);
        LedgerRules::moveBalance(db, c.value(QStringLiteral("account_id")).toLongLong(), sides.credit, sides.debit);
    }

    // Taken from the row that PeriodChange read at the start. The update above has since set the
    // column to NULL, so reading the period again here would lose the id.
    const QVariant entryId = period.value(QStringLiteral("closing_journal_entry_id"));
    if (!entryId.isNull()) {
        if (const std::optional<qint64> retained = LocalPeriodClosingHelper::_getRetainedEarningsId(db)) {
            // Finds what the close posted to retained earnings. A break-even close wrote no such
            // line, the result is then empty and there is nothing to move back.
            const QList<QVariantMap> line = periodRows(
                db,
                QStringLiteral("SELECT COALESCE(debit, 0) AS debit, COALESCE(credit, 0) AS credit FROM journal_entry_lines "
                               "WHERE journal_entry_id = ? AND account_id = ? ORDER BY id LIMIT 1"),
                {entryId, *retained});
            // The opposite of the line's move: its debit and credit swapped.
            if (!line.isEmpty())
                LedgerRules::moveBalance(db, *retained, JsonRead::safeDouble(line.first().value(QStringLiteral("credit"))),
                                         JsonRead::safeDouble(line.first().value(QStringLiteral("debit"))));
        }
        // The entry and its lines stay in the ledger; only the flag changes. The balances were
        // moved by hand above, as no opposite entry is posted.
        PostingSql::run(db, QStringLiteral("UPDATE journal_entries SET is_reversed = 1 WHERE id = ?"), {entryId}).finish();
    }
    passPoint("balances");

    // Without this, a later close and reopen of the same period would find the old rows next to
    // the new ones and give the old amounts back a second time.
    PostingSql::run(db, QStringLiteral("DELETE FROM temporary_account_closings WHERE period_id = ?"), {periodId}).finish();
    // An empty reason is replaced by a fixed text saying that none was given.
    writeLog(db, periodId, "reopen", user, reason.isEmpty() ? QStringLiteral("إعادة فتح بدون سبب محدد") : reason);
    passPoint("before_commit");
    if (!change.work.commit()) throw PostingError(change.work.lastError());
    return {{QStringLiteral("success"), true}};
}

// Changes the status and the log only; balances and the closing entry stay as the close left them.
// Afterwards closeInUnit and reopenInUnit both refuse the period.
QVariantMap lockInUnit(qint64 periodId) {
    PeriodChange change(periodId);
    const QSqlDatabase& db = change.db;
    const QVariant& user = change.user;
    // An open period is refused because it has not been closed yet, and a locked one because it is
    // no longer "closed".
    change.require("closed", translateDatabase("يجب إقفال الفترة أولاً قبل القفل النهائي", "The period must be closed before it is finally locked"));
    PostingSql::run(db, QStringLiteral("UPDATE accounting_periods SET status = 'locked', updated_at = ? WHERE id = ?"),
                    {PostingSql::nowText(), periodId})
        .finish();
    writeLog(db, periodId, "lock", user, QStringLiteral("قفل نهائي للفترة المحاسبية"));
    if (!change.work.commit()) throw PostingError(change.work.lastError());
    return {{QStringLiteral("success"), true}};
}

// Counted entries of a date range: posted, not a closing.
const char* kCountedEntries =
    "SELECT COUNT(*) AS entries_count, COALESCE(SUM(total_debit), 0) AS total_movements FROM journal_entries "
    "WHERE entry_date BETWEEN ? AND ? AND is_posted = 1 AND COALESCE(reference_type, '') <> 'period_closing'";

}  // namespace

// Used by close and reopen alike, so a change to the order of choice also changes which line a
// reopen looks for in an entry already posted.
std::optional<qint64> LocalPeriodClosingHelper::_getRetainedEarningsId(const QSqlDatabase& db) {
    // Gives the id in the first row, or nullopt when there is no row or the id is NULL. The value
    // is copied before finish(), which runs on both paths to release the cached statement.
    const auto first = [&db](const QString& sql, const QVariantList& values) -> std::optional<qint64> {
        QSqlQuery& q = PostingSql::run(db, sql, values);
        std::optional<qint64> id;
        if (q.next() && !q.value(0).isNull()) id = q.value(0).toLongLong();
        q.finish();
        return id;
    };
    // The order of the list is the order of preference; the capital account is tried only when no
    // retained earnings account is found.
    for (const QString& code : {SeedCode::retainedEarnings(), SeedCode::capital()})
        if (const auto id = first(QStringLiteral("SELECT id FROM accounts WHERE code = ? LIMIT 1"), {code}))
            return id;
    return first(QStringLiteral("SELECT id FROM accounts WHERE account_type = 'equity' AND is_parent = 0 AND is_active = 1 "
                                "ORDER BY code ASC LIMIT 1"),
                 {});
}

// The lambda may capture by reference because guarded runs it before returning.
QVariantMap LocalPeriodClosingHelper::closePeriod(qint64 periodId) {
    return guarded("local_period_closing_helper.closePeriod", [&] { return closeInUnit(periodId); });
}

QVariantMap LocalPeriodClosingHelper::reopenPeriod(qint64 periodId, const QString& reason) {
    return guarded("local_period_closing_helper.reopenPeriod", [&] { return reopenInUnit(periodId, reason); });
}

QVariantMap LocalPeriodClosingHelper::lockPeriod(qint64 periodId) {
    return guarded("local_period_closing_helper.lockPeriod", [&] { return lockInUnit(periodId); });
}

// Only reads, without a unit of work and without guarded, so database errors reach the caller as
// exceptions.
QVariantMap LocalPeriodClosingHelper::getPeriodSummary(qint64 periodId) {
    const QSqlDatabase db = PostingSql::db();
    const std::optional<QVariantMap> period = periodRow(db, periodId);
    if (!period) return {};
    const QString from = period->value(QStringLiteral("start_date")).toString();
    const QString to = period->value(QStringLiteral("end_date")).toString();
    // Both lists share this query and differ in the type and the sign expression. The sign is put
    // into the SQL text, which is fine for the two literals below; the dates and the type are
    // bound as values.
    const auto accounts = [&](const char* type, const char* sign) {
        const QString sql =
            QStringLiteral("SELECT a.code, a.name_ar, %1 AS total FROM %2 t JOIN accounts a ON a.id = t.account_id "
                           "WHERE t.is_closing = 0 AND t.entry_date BETWEEN ? AND ? AND a.account_type = ? "
                           "AND a.is_parent = 0 GROUP BY a.id HAVING total > 0 ORDER BY a.code")
                .arg(QLatin1String(sign), QLatin1String(SchemaAdditions::kDailyTotalsTable));
        return periodRows(db, sql, {from, to, QString::fromLatin1(type)});
    };
    const QList<QVariantMap> revenues = accounts("revenue", "SUM(t.credit) - SUM(t.debit)");
    const QList<QVariantMap> expenses = accounts("expense", "SUM(t.debit) - SUM(t.credit)");
    double totalRevenue = 0;
    double totalExpenses = 0;
    QVariantList revenueList;
    QVariantList expenseList;
    for (const QVariantMap& r : revenues) {
        // The total is the sum of the rows listed, so the list and its total agree. It is not
        // rounded, unlike the figures closePeriod reports.
        totalRevenue += JsonRead::safeDouble(r.value(QStringLiteral("total")));
        revenueList.append(r);
    }
    for (const QVariantMap& e : expenses) {
        totalExpenses += JsonRead::safeDouble(e.value(QStringLiteral("total")));
        expenseList.append(e);
    }
    const QList<QVariantMap> counted = periodRows(db, QString::fromLatin1(kCountedEntries), {from, to});
    // An aggregate without GROUP BY gives one row even for no entries, and value(0) on an empty
    // list would give an empty map, so the two counts come out as 0 either way.
    return {{QStringLiteral("period"), *period},
            {QStringLiteral("revenues"), revenueList},
            {QStringLiteral("expenses"), expenseList},
            {QStringLiteral("total_revenue"), totalRevenue},
            {QStringLiteral("total_expenses"), totalExpenses},
            {QStringLiteral("net_income"), totalRevenue - totalExpenses},
            {QStringLiteral("entries_count"), counted.value(0).value(QStringLiteral("entries_count")).toLongLong()},
            {QStringLiteral("total_movements"),
             JsonRead::safeDouble(counted.value(0).value(QStringLiteral("total_movements")))}};
}

// One query for the whole year in place of a summary per period. A period without movements still
// gets its row: SUM over no rows is NULL, and COALESCE makes it 0. Both %1 marks are filled by the
// single arg(). The reference type is coalesced to empty text because NULL <> 'period_closing' is
// not true in SQL and would drop entries without a type.
QList<QVariantMap> LocalPeriodClosingHelper::getFiscalYearSummary(int fiscalYear) {
    const QSqlDatabase db = PostingSql::db();
    // Each period's sums over the daily totals of its days, and its count of
    // counted entries through the entry-date index.
    const QString sql = QStringLiteral(
        "SELECT p.id, p.period_name, p.period_number, p.start_date, p.end_date, p.status, "
        "COALESCE((SELECT SUM(t.credit) - SUM(t.debit) FROM %1 t JOIN accounts a ON a.id = t.account_id "
        "  WHERE t.is_closing = 0 AND t.entry_date BETWEEN p.start_date AND p.end_date AND a.account_type = 'revenue'), 0) "
        "  AS total_revenue, "
        "COALESCE((SELECT SUM(t.debit) - SUM(t.credit) FROM %1 t JOIN accounts a ON a.id = t.account_id "
        "  WHERE t.is_closing = 0 AND t.entry_date BETWEEN p.start_date AND p.end_date AND a.account_type = 'expense'), 0) "
        "  AS total_expenses, "
        "(SELECT COUNT(*) FROM journal_entries e WHERE e.entry_date BETWEEN p.start_date AND p.end_date "
        "  AND e.is_posted = 1 AND COALESCE(e.reference_type, '') <> 'period_closing') AS entries_count "
        "FROM accounting_periods p WHERE p.fiscal_year = ? ORDER BY p.period_number")
                            .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable));
    return periodRows(db, sql, {fiscalYear});
}

// The id settles the order of rows with the same created_at, so the later one still comes first.
QList<QVariantMap> LocalPeriodClosingHelper::getClosingLog(qint64 periodId) {
    return periodRows(PostingSql::db(),
                      QStringLiteral("SELECT * FROM period_closing_log WHERE period_id = ? ORDER BY created_at DESC, id DESC"),
                      {periodId});
}
