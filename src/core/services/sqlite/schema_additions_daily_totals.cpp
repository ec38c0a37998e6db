/*
 * Keeps debit, credit and line count for each account, date and closing mark, counting the lines
 * of posted journal entries only. Triggers on the lines add or subtract single lines, while
 * triggers on the entries move all of an entry's lines at once when it is posted, unposted,
 * redated or deleted. ensureDailyTotals() creates the table and triggers and recounts from the
 * lines if any of them was missing. The monthly totals are built from these days, so they are
 * always brought up after them.
 */
#include "core/services/sqlite/schema_additions_daily_totals.h"

#include "core/services/sqlite/monthly_totals.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/schema_additions_savepoint.h"
#include "core/services/sqlite/sql_runner.h"

namespace SchemaAdditions {

namespace {

// Whether an entry's lines count towards the totals as a closing (1) or not.
QString closingOf(const char* entry) {
    // COALESCE makes an entry without a reference type 0 and not NULL; is_closing is NOT NULL and
    // part of the key.
    return QStringLiteral("(COALESCE(%1.reference_type, '') = 'period_closing')").arg(QLatin1String(entry));
}

// Adds one line (NEW) at its entry's date when the entry is posted.
QString addLineSql() {
    // An unposted entry yields no row from the SELECT, so nothing is added until the entry trigger
    // brings its lines in on posting. Adding 0.0 makes whole amounts real before they are summed.
    // The WHERE also keeps SQLite from reading ON CONFLICT as the ON of a join.
    return QStringLiteral(
               "INSERT INTO %1 (account_id, entry_date, is_closing, debit, credit, line_count) "
               "SELECT NEW.account_id, e.entry_date, %2, COALESCE(NEW.debit, 0) + 0.0, COALESCE(NEW.credit, 0) + 0.0, 1 "
               "FROM journal_entries e WHERE e.id = NEW.journal_entry_id AND e.is_posted = 1 "
               "ON CONFLICT (account_id, entry_date, is_closing) DO UPDATE SET debit = debit + excluded.debit, "
               "credit = credit + excluded.credit, line_count = line_count + 1;")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("e"));
}

// Takes one line (OLD) back out while its entry is still there and posted;
// lines that go with their entry were taken out by the entry's trigger.
QString removeLineSql() {
    // If the entry is gone or not posted, the subquery is empty and neither statement touches a
    // row, so nothing is subtracted twice. An emptied row is recognised by line_count and not by
    // its amounts: lines can cancel out to zero, and real sums can keep a tiny remainder after the
    // last one leaves.
    return QStringLiteral(
               "UPDATE %1 SET debit = debit - (COALESCE(OLD.debit, 0) + 0.0), credit = credit - (COALESCE(OLD.credit, 0) "
               "+ 0.0), line_count = line_count - 1 WHERE account_id = OLD.account_id AND (entry_date, is_closing) IN "
               "(SELECT e.entry_date, %2 FROM journal_entries e WHERE e.id = OLD.journal_entry_id AND e.is_posted = 1); "
               "DELETE FROM %1 WHERE account_id = OLD.account_id AND (entry_date, is_closing) IN "
               "(SELECT e.entry_date, %2 FROM journal_entries e WHERE e.id = OLD.journal_entry_id AND e.is_posted = 1) "
               "AND line_count <= 0;")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("e"));
}

// Takes every line of entry OLD out of its date.
QString removeEntrySql() {
    // The amounts are read from the entry's lines, so these must still exist when this runs. An
    // entry with two lines on one account, debits of 50 and 20, lowers that account's debit by 70
    // and its line_count by 2. The delete then clears rows left without lines, looking only at the
    // accounts the entry used.
    return QStringLiteral(
               "UPDATE %1 SET "
               "debit = debit - (SELECT COALESCE(SUM(l.debit), 0) FROM journal_entry_lines l "
               "WHERE l.journal_entry_id = OLD.id AND l.account_id = %1.account_id), "
               "credit = credit - (SELECT COALESCE(SUM(l.credit), 0) FROM journal_entry_lines l "
               "WHERE l.journal_entry_id = OLD.id AND l.account_id = %1.account_id), "
               "line_count = line_count - (SELECT COUNT(*) FROM journal_entry_lines l "
               "WHERE l.journal_entry_id = OLD.id AND l.account_id = %1.account_id) "
               "WHERE entry_date = OLD.entry_date AND is_closing = %2 AND account_id IN "
               "(SELECT account_id FROM journal_entry_lines WHERE journal_entry_id = OLD.id); "
               "DELETE FROM %1 WHERE entry_date = OLD.entry_date AND is_closing = %2 AND line_count <= 0 AND account_id IN "
               "(SELECT account_id FROM journal_entry_lines WHERE journal_entry_id = OLD.id);")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("OLD"));
}

// Adds every line of entry NEW at its date.
QString addEntrySql() {
    // Grouping by account sends one row an account into the insert, with its own COUNT(*) added on
    // conflict, unlike the single line of addLineSql.
    return QStringLiteral(
               "INSERT INTO %1 (account_id, entry_date, is_closing, debit, credit, line_count) "
               "SELECT l.account_id, NEW.entry_date, %2, SUM(COALESCE(l.debit, 0) + 0.0), SUM(COALESCE(l.credit, 0) + 0.0), "
               "COUNT(*) FROM journal_entry_lines l WHERE l.journal_entry_id = NEW.id GROUP BY l.account_id "
               "ON CONFLICT (account_id, entry_date, is_closing) DO UPDATE SET debit = debit + excluded.debit, "
               "credit = credit + excluded.credit, line_count = line_count + excluded.line_count;")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("NEW"));
}

// An entry update that moves its lines in or out of the totals.
QString entryMovedSql() {
    // IS NOT compares NULLs as values, where <> would give NULL and miss the change. Comparing
    // closing marks instead of reference types means a change between two types that are not
    // closings moves nothing.
    return QStringLiteral("(OLD.is_posted IS NOT NEW.is_posted OR OLD.entry_date IS NOT NEW.entry_date OR %1 IS NOT %2)")
        .arg(closingOf("OLD"), closingOf("NEW"));
}

}  // namespace

QList<AddedTrigger> dailyTotalsTriggerList() {
    // Posting an entry fires only the "in" trigger and unposting only the "out" one. Redating a
    // posted entry fires both, and SQLite promises no order between them; they then work on
    // different dates or closing marks, so either order ends the same.
    return {
        {QStringLiteral("ext_trg_daily_totals_line_insert"),
         QStringLiteral("AFTER INSERT ON journal_entry_lines BEGIN %1 END").arg(addLineSql())},
        {QStringLiteral("ext_trg_daily_totals_line_delete"),
         QStringLiteral("AFTER DELETE ON journal_entry_lines BEGIN %1 END").arg(removeLineSql())},
        {QStringLiteral("ext_trg_daily_totals_line_update"),
         QStringLiteral("AFTER UPDATE OF journal_entry_id, account_id, debit, credit ON journal_entry_lines "
                        "BEGIN %1 %2 END")
             .arg(removeLineSql(), addLineSql())},
        // BEFORE: the lines that go with the entry are still there to be summed.
        {QStringLiteral("ext_trg_daily_totals_entry_delete"),
         QStringLiteral("BEFORE DELETE ON journal_entries WHEN OLD.is_posted = 1 BEGIN %1 END").arg(removeEntrySql())},
        {QStringLiteral("ext_trg_daily_totals_entry_out"),
         QStringLiteral("AFTER UPDATE OF is_posted, entry_date, reference_type ON journal_entries "
                        "WHEN OLD.is_posted = 1 AND %1 BEGIN %2 END")
             .arg(entryMovedSql(), removeEntrySql())},
        {QStringLiteral("ext_trg_daily_totals_entry_in"),
         QStringLiteral("AFTER UPDATE OF is_posted, entry_date, reference_type ON journal_entries "
                        "WHEN NEW.is_posted = 1 AND %1 BEGIN %2 END")
             .arg(entryMovedSql(), addEntrySql())},
    };
}

QString ensureDailyTotals(const QSqlDatabase& db) {
    try {
        AdditionsSavepoint work(db);
        // Asked before the CREATE, after which the table would always be there.
        bool stale = !SqlRunner::tableExists(db, QString::fromLatin1(kDailyTotalsTable));
        SqlRunner::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (account_id INTEGER NOT NULL, entry_date TEXT "
                                           "NOT NULL, is_closing INTEGER NOT NULL, debit REAL NOT NULL DEFAULT 0, "
                                           "credit REAL NOT NULL DEFAULT 0, line_count INTEGER NOT NULL DEFAULT 0, "
                                           "PRIMARY KEY (account_id, entry_date, is_closing)) WITHOUT ROWID")
                                .arg(QLatin1String(kDailyTotalsTable)));
        // The loop goes on after the first trigger made, so that all of them are in place. A
        // trigger that was missing may have let lines go by uncounted, hence the full recount.
        for (const AddedTrigger& t : dailyTotalsTriggerList())
            if (madeTrigger(db, t)) stale = true;
        if (stale) rebuildDailyTotals(db);
        // The months follow the days: made (and filled from them) where missing.
        MonthlyTotals::ensure(db);
        // Reached only when every step has passed. An SqlRunner::Error on the way goes back to the
        // caller as its message; an empty result means success.
        work.commit();
        return {};
    } catch (const SqlRunner::Error& e) {
        return e.message();
    }
}

QStringList dailyTotalsTriggers() {
    QStringList out;
    // Names are taken from the list that creates the triggers, so the two cannot drift apart.
    for (const AddedTrigger& t : dailyTotalsTriggerList()) out.append(t.name);
    return out;
}

QString dailyTotalsFromLinesSql() {
    // The same figures the triggers keep, counted afresh from the lines. Posting, the closing mark
    // and the treatment of NULL amounts must match the trigger SQL, or a recount would change
    // totals that were right.
    return QStringLiteral("SELECT l.account_id AS account_id, e.entry_date AS entry_date, %1 AS is_closing, "
                          "SUM(COALESCE(l.debit, 0) + 0.0) AS debit, SUM(COALESCE(l.credit, 0) + 0.0) AS credit, "
                          "COUNT(*) AS line_count FROM journal_entry_lines l "
                          "JOIN journal_entries e ON e.id = l.journal_entry_id WHERE e.is_posted = 1 "
                          "GROUP BY l.account_id, e.entry_date, %1")
        .arg(closingOf("e"));
}

void rebuildDailyTotals(const QSqlDatabase& db) {
    // The delete and the refill share one savepoint, opened inside the caller's when
    // ensureDailyTotals calls this. Errors are not caught here but passed on to the caller.
    AdditionsSavepoint work(db);
    SqlRunner::exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(kDailyTotalsTable)));
    SqlRunner::exec(db, QStringLiteral("INSERT INTO %1 (account_id, entry_date, is_closing, debit, credit, line_count) %2")
                            .arg(QLatin1String(kDailyTotalsTable), dailyTotalsFromLinesSql()));
    // Months kept before the days were counted again may hold what the old
    // days held: counted again from the new ones.
    if (SqlRunner::tableExists(db, QString::fromLatin1(MonthlyTotals::kTable))) MonthlyTotals::rebuild(db);
    work.commit();
}

}  // namespace SchemaAdditions
