// Closing and reopening a month, and the fiscal-year summary, on a large
// journal: LocalPeriodClosingHelper beside bare SQL doing the same work.
// With --db FILE it works on a copy of that database (its periods of 2024
// are generated when missing); otherwise it fills 1,000,000 journal lines
// (250,000 four-line entries over 2024) on 200 revenue and expense
// accounts. The bare close runs the same sums over the daily totals, then
// writes the entry, its lines with their balance moves, the temporary rows,
// the period and the log row in one transaction; the bare reopen moves the
// same balances back. Prints "ratio close: X", "ratio reopen: X" and
// "ratio year_summary: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/periods/local_periods_data.h"
#include "data/domain/period_closing/local_period_closing_helper.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Four lines per entry make the 1,000,000 journal lines; dates cycle through 2024, so a single
// month holds about a twelfth of them.
constexpr int kEntries = 250000;
constexpr int kAccounts = 200;
// The month is counted from 1, so preparePeriods takes index 5 of the year's list.
constexpr int kMonth = 6;

// Id of the one period that the close and reopen benchmarks work on. preparePeriods sets it before
// any benchmark runs; each loop closes and reopens this same row, so it has to be open again when
// a loop ends.
qint64 g_period = 0;

// Inserts the accounts first, because the journal lines need their ids, then the entries with
// their lines. It returns false at the first statement that fails, and otherwise the result of the
// commit.
bool fillPeriodJournal(QSqlDatabase db) {
    // One transaction around all the inserts; without it SQLite would commit each of the
    // million-odd rows on its own.
    if (!db.transaction()) return false;
    QSqlQuery account(db);
    account.prepare(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, level, account_type, account_nature, "
                                   "is_parent, is_active) VALUES (?, ?, ?, 1, ?, ?, 0, 1)"));
    // Ids are kept apart by type so that an entry can pick one account of each. Even values of i
    // become revenue with credit nature and odd ones expense with debit nature, 100 of each.
    QList<qint64> revenue, expense;
    for (int i = 0; i < kAccounts; ++i) {
        const bool isRevenue = i % 2 == 0;
        account.bindValue(0, QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
        account.bindValue(1, QStringLiteral("حساب %1").arg(i));
        account.bindValue(2, QStringLiteral("Account %1").arg(i));
        account.bindValue(3, isRevenue ? QStringLiteral("revenue") : QStringLiteral("expense"));
        account.bindValue(4, isRevenue ? QStringLiteral("credit") : QStringLiteral("debit"));
        if (!BenchFill::run(account)) return false;
        (isRevenue ? revenue : expense).append(account.lastInsertId().toLongLong());
    }
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    QSqlQuery entry(db), line(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                 "reference_id, total_debit, total_credit, is_posted) VALUES (?, ?, 'قيد', 'sales_invoice', ?, ?, ?, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    // 2024 has 366 days, so e % 366 reaches every day of it and no day outside: e = 1 falls on
    // January 2, e = 365 on December 31 and e = 366 on January 1.
    const QDate first(2024, 1, 1);
    for (int e = 1; e <= kEntries; ++e) {
        // Amounts run from 10 to 309 for the sale and from 5 to 74 for the expense. They are whole
        // numbers, so their sums stay exact in a double.
        const double a = 10.0 + e % 300;
        const double b = 5.0 + e % 70;
        entry.bindValue(0, QStringLiteral("JE-%1").arg(e, 6, 10, QLatin1Char('0')));
        entry.bindValue(1, first.addDays(e % 366).toString(Qt::ISODate));
        entry.bindValue(2, e);
        // Debit and credit totals are both a + b, since the sale and the expense each balance by
        // themselves. Entry 1 has a = 11 and b = 6, so both totals are 17.
        entry.bindValue(3, a + b);
        entry.bindValue(4, a + b);
        if (!BenchFill::run(entry)) return false;
        const qint64 id = entry.lastInsertId().toLongLong();
        // A sale to cash and an expense paid from cash.
        const struct {
            // For e = 1 the rows are cash 11 debit, revenue account 1 credit 11, expense account 1
            // debit 6 and cash credit 6. The index e % size moves to the next account with each
            // entry, spreading the journal evenly over all of them.
            qint64 account;
            double debit, credit;
        } lines[] = {{cash, a, 0}, {revenue.at(e % revenue.size()), 0, a}, {expense.at(e % expense.size()), b, 0}, {cash, 0, b}};
        int n = 0;
        for (const auto& l : lines) {
            line.bindValue(0, id);
            line.bindValue(1, l.account);
            line.bindValue(2, l.debit);
            line.bindValue(3, l.credit);
            // Line numbers start at 1 within each entry.
            line.bindValue(4, ++n);
            if (!BenchFill::run(line)) return false;
        }
    }
    return db.commit();
}

// Generates the periods only when the year has none, so a given database keeps its own. The list
// is read again afterwards because the id is needed from the stored rows. At least kMonth periods
// must exist; a row without an id converts to 0 and makes the result false.
bool preparePeriods() {
    LocalPeriodsData periods;
    if (periods.getPeriodsByYear(2024).isEmpty()) periods.generateFiscalYearPeriods(2024);
    g_period = periods.getPeriodsByYear(2024).at(kMonth - 1).value(QStringLiteral("id")).toLongLong();
    return g_period > 0;
}

// Gives one prepared statement per SQL text, so the bare side pays for preparing only on first
// use. The map holds pointers, and a reference handed out earlier stays valid while more
// statements are added. Statements are shared between calls: a caller that reads rows should call
// finish() when done, so that the statement isn't left active in the cache.
QSqlQuery& prepared(const QString& sql) {
    static std::map<QString, std::unique_ptr<QSqlQuery>> cache;
    auto& q = cache[sql];
    if (!q) {
        q = std::make_unique<QSqlQuery>(SqliteService::db());
        q->prepare(sql);
    }
    return *q;
}

// Called with the clock running: the library aborts on an error reported while it is paused.
bool failed(benchmark::State& state, const QVariantMap& r) {
    // A true result means the caller must break: SkipWithError only marks the run as failed and
    // does not leave a range-based loop by itself.
    if (r.value(QStringLiteral("success")).toBool()) return false;
    state.SkipWithError(qPrintable(QStringLiteral("period operation failed: ") + r.value(QStringLiteral("message")).toString()));
    return true;
}

// Times the close alone. The reopen runs with the clock paused and puts the period back to open,
// which the next iteration needs; its result is checked only after timing resumes.
void BM_Close_Ours(benchmark::State& state) {
    for (auto _ : state) {
        if (failed(state, LocalPeriodClosingHelper::closePeriod(g_period))) break;
        state.PauseTiming();
        const QVariantMap reopened = LocalPeriodClosingHelper::reopenPeriod(g_period, QStringLiteral("bench"));
        state.ResumeTiming();
        if (failed(state, reopened)) break;
    }
}

// The mirror of BM_Close_Ours: the close is the untimed preparation and the reopen is measured.
void BM_Reopen_Ours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QVariantMap closed = LocalPeriodClosingHelper::closePeriod(g_period);
        state.ResumeTiming();
        // The close is judged first, and the short circuit below keeps a reopen from running on a
        // period that failed to close.
        const bool bad = failed(state, closed);
        if (bad || failed(state, LocalPeriodClosingHelper::reopenPeriod(g_period, QStringLiteral("bench")))) break;
    }
}

// One account to be closed. The amount is rounded to two decimals and signed by account type:
// positive for revenue with more credit than debit, and for expense with more debit than credit.
struct BareAccount {
    qint64 id;
    QString name;
    double amount;
};

// The close written by hand: the same reads and rows as ours.
bool bareClose(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // Everything up to the final commit belongs to one transaction, so the entry, the balances and
    // the period status become visible together.
    if (!db.transaction()) return false;
    QSqlQuery& period = prepared(QStringLiteral("SELECT * FROM accounting_periods WHERE id = ?"));
    if (!bareExec(state, period, {g_period}) || !period.next()) return false;
    const QString from = period.value(QStringLiteral("start_date")).toString();
    const QString to = period.value(QStringLiteral("end_date")).toString();
    const QString name = period.value(QStringLiteral("period_name")).toString();
    // The values are copied out above, because finish() discards the row.
    period.finish();
    QSqlQuery& retained = prepared(QStringLiteral("SELECT id FROM accounts WHERE code = '3200' LIMIT 1"));
    if (!bareExec(state, retained) || !retained.next()) return false;
    const qint64 retainedId = retained.value(0).toLongLong();
    retained.finish();
    // Index 0 is revenue and index 1 is expense throughout this function; accounts, totals, sums
    // and types all rely on that order.
    QList<BareAccount> accounts[2];
    double totals[2] = {0, 0};
    // The subtraction is turned around for expenses so that both types normally give positive
    // amounts.
    const char* sums[2] = {"SUM(t.credit) - SUM(t.debit)", "SUM(t.debit) - SUM(t.credit)"};
    const char* types[2] = {"revenue", "expense"};
    for (int k = 0; k < 2; ++k) {
        // The sum expression is part of the SQL text, so the two types get separate cached
        // statements. Rows with is_closing set are left out, or the result of an earlier closing
        // entry would count as movement of the month.
        QSqlQuery& q = prepared(QStringLiteral("SELECT a.id, a.name_ar, %1 AS amount FROM %2 t JOIN accounts a ON a.id = t.account_id "
                                               "WHERE t.is_closing = 0 AND t.entry_date BETWEEN ? AND ? AND a.account_type = ? "
                                               "AND a.is_active = 1 AND a.is_parent = 0 GROUP BY a.id ORDER BY a.code")
                                    .arg(QLatin1String(sums[k]), QLatin1String(SchemaAdditions::kDailyTotalsTable)));
        if (!bareExec(state, q, {from, to, QString::fromLatin1(types[k])})) return false;
        while (q.next()) {
            // Rounds to two decimals before the zero test, so a floating-point remainder such as
            // 0.000001 becomes 0 and gets no closing line. The totals add up the rounded amounts,
            // which keeps them equal to the lines written later.
            const double amount = std::round(q.value(2).toDouble() * 100) / 100;
            if (amount == 0) continue;
            accounts[k].append({q.value(0).toLongLong(), q.value(1).toString(), amount});
            totals[k] += amount;
        }
        q.finish();
    }
    // Profit is positive and loss negative. Rounding again removes the drift that adding many
    // doubles can leave, so a balanced month gives exactly 0.
    const double net = std::round((totals[0] - totals[1]) * 100) / 100;
    // The digits after "JE-" are compared as integers, not text, so 1000000 sorts above 999999. An
    // empty result starts the numbering at 1; after the generated fill the first closing entry is
    // JE-250001.
    QSqlQuery& number = prepared(QStringLiteral("SELECT CAST(substr(entry_number, 4) AS INTEGER) FROM journal_entries WHERE "
                                                "entry_number LIKE 'JE-%' ORDER BY CAST(substr(entry_number, 4) AS INTEGER) DESC LIMIT 1"));
    if (!bareExec(state, number)) return false;
    const qint64 next = (number.next() ? number.value(0).toLongLong() : 0) + 1;
    number.finish();
    // The net goes on the smaller side, which makes the entry balance. Revenue 1000 and expenses
    // 700 give net 300: debit 1000, credit 700 + 300. Revenue 700 and expenses 1000 give net -300:
    // debit 700 + 300, credit 1000.
    const double debit = totals[0] + (net < 0 ? -net : 0);
    const double credit = totals[1] + (net > 0 ? net : 0);
    QSqlQuery& header = prepared(QStringLiteral("INSERT INTO journal_entries (created_by, description, entry_date, entry_number, "
                                                "is_posted, reference_id, reference_type, total_credit, total_debit) "
                                                "VALUES (?, ?, ?, ?, 1, ?, 'period_closing', ?, ?)"));
    // Values follow the column order of the statement, in which total_credit comes before
    // total_debit. The entry is dated on the last day of the period.
    if (!bareExec(state, header, {1, QStringLiteral("قيد إقفال الفترة: ") + name, to,
                                  QStringLiteral("JE-%1").arg(next, 6, 10, QLatin1Char('0')), g_period, credit, debit}))
        return false;
    const qint64 entryId = header.lastInsertId().toLongLong();
    QSqlQuery& line = prepared(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                              "description, line_number, cost_center_id) VALUES (?, ?, ?, ?, ?, ?, NULL)"));
    // A debit raises accounts of debit nature and lowers the others; a missing nature counts as
    // debit. The amounts are therefore bound twice, as debit, credit, credit, debit.
    QSqlQuery& balance = prepared(QStringLiteral("UPDATE accounts SET current_balance = COALESCE(CAST(current_balance AS REAL), 0) "
                                                 "+ CASE WHEN COALESCE(account_nature, 'debit') = 'debit' THEN ? - ? ELSE ? - ? END WHERE id = ?"));
    QSqlQuery& temp = prepared(QStringLiteral("INSERT INTO temporary_account_closings (period_id, account_id, closing_balance, "
                                              "transferred_to_account_id, journal_entry_id) VALUES (?, ?, ?, ?, ?)"));
    int n = 0;
    // Writes a journal line and moves the account's balance by the same amounts, so the two can't
    // drift apart. The balance is left alone when the line fails. Debiting 500 on a revenue
    // account of credit nature adds 0 - 500 to its balance.
    const auto writeLine = [&](qint64 account, double d, double c, const QString& text) {
        return bareExec(state, line, {entryId, account, d, c, text, ++n}) && bareExec(state, balance, {d, c, c, d, account});
    };
    // Each account is posted on the side opposite to its movement: revenue is debited and expense
    // credited by its amount, which takes the month's movement out of the balance.
    for (int k = 0; k < 2; ++k)
        for (const BareAccount& a : accounts[k])
            if (!writeLine(a.id, k == 0 ? a.amount : 0, k == 0 ? 0 : a.amount, QStringLiteral("إقفال ") + a.name)) return false;
    // Retained earnings takes the difference, as a credit for a profit and a debit for a loss.
    // With a net of 0 neither line is written, and the entry already balances.
    if (net > 0 && !writeLine(retainedId, 0, net, QStringLiteral("صافي ربح الفترة: ") + name)) return false;
    if (net < 0 && !writeLine(retainedId, -net, 0, QStringLiteral("صافي خسارة الفترة: ") + name)) return false;
    // These rows record what was taken from each account. A reopen needs them to give the balances
    // back, including the helper's reopen that BM_Close_Bare runs after this function.
    for (int k = 0; k < 2; ++k)
        for (const BareAccount& a : accounts[k])
            if (!bareExec(state, temp, {g_period, a.id, a.amount, retainedId, entryId})) return false;
    // Closing comes after the entry and its lines, since a closed period takes no change of its
    // entries. The stored entry id is how a reopen finds the closing entry.
    QSqlQuery& mark = prepared(QStringLiteral("UPDATE accounting_periods SET status = 'closed', closed_by = ?, closed_date = ?, "
                                              "closing_journal_entry_id = ?, updated_at = ? WHERE id = ?"));
    if (!bareExec(state, mark, {1, AppClock::today().toString(Qt::ISODate), entryId,
                                AppClock::now().toString(Qt::ISODateWithMs), g_period}))
        return false;
    QSqlQuery& log = prepared(QStringLiteral("INSERT INTO period_closing_log (period_id, action, performed_by, action_date, reason) "
                                             "VALUES (?, 'close', ?, ?, ?)"));
    if (!bareExec(state, log, {g_period, 1, AppClock::today().toString(Qt::ISODate), QString::number(net)})) return false;
    return db.commit();
}

// Undoes a close from the rows it left behind: the temporary rows for the revenue and expense
// accounts, and the closing entry's own line for retained earnings. The period must be closed when
// this is called.
bool bareReopen(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    if (!db.transaction()) return false;
    QSqlQuery& period = prepared(QStringLiteral("SELECT * FROM accounting_periods WHERE id = ?"));
    if (!bareExec(state, period, {g_period}) || !period.next()) return false;
    // Has to be read before the update below, which sets the column to NULL.
    const QVariant entryId = period.value(QStringLiteral("closing_journal_entry_id"));
    period.finish();
    // Open first, as the program does: a closed period takes no change of
    // its entries, and the closing entry is marked reversed below.
    QSqlQuery& mark = prepared(QStringLiteral("UPDATE accounting_periods SET status = 'open', reopened_by = ?, reopened_date = ?, "
                                              "closing_journal_entry_id = NULL, updated_at = ? WHERE id = ?"));
    const QString today = AppClock::today().toString(Qt::ISODate);
    if (!bareExec(state, mark, {1, today, AppClock::now().toString(Qt::ISODateWithMs), g_period})) return false;
    QSqlQuery& rows = prepared(QStringLiteral("SELECT t.account_id, t.closing_balance, a.account_type, a.account_nature FROM "
                                              "temporary_account_closings t LEFT JOIN accounts a ON a.id = t.account_id "
                                              "WHERE t.period_id = ? ORDER BY t.id"));
    if (!bareExec(state, rows, {g_period})) return false;
    // The moves are gathered first and applied after rows is finished, so accounts isn't updated
    // while a query that joins it is still being read.
    QList<std::pair<qint64, double>> moves;
    while (rows.next()) {
        const QString type = rows.value(2).toString();
        const QString nature = rows.value(3).toString();
        // For the usual pairing of type and nature the close lowered the balance, so the amount is
        // added back. With the opposite nature the close raised it, and the sign is turned: a
        // revenue account of debit nature closed with 500 gets -500.
        const bool usual = (type == QLatin1String("revenue") && nature == QLatin1String("credit")) ||
                           (type == QLatin1String("expense") && nature == QLatin1String("debit"));
        moves.append({rows.value(0).toLongLong(), usual ? rows.value(1).toDouble() : -rows.value(1).toDouble()});
    }
    rows.finish();
    QSqlQuery& add = prepared(QStringLiteral("UPDATE accounts SET current_balance = COALESCE(CAST(current_balance AS REAL), 0) + ? WHERE id = ?"));
    for (const auto& [account, amount] : moves)
        if (!bareExec(state, add, {amount, account})) return false;
    QSqlQuery& retained = prepared(QStringLiteral("SELECT id FROM accounts WHERE code = '3200' LIMIT 1"));
    if (!bareExec(state, retained) || !retained.next()) return false;
    const qint64 retainedId = retained.value(0).toLongLong();
    retained.finish();
    QSqlQuery& line = prepared(QStringLiteral("SELECT COALESCE(debit, 0), COALESCE(credit, 0) FROM journal_entry_lines "
                                              "WHERE journal_entry_id = ? AND account_id = ? ORDER BY id LIMIT 1"));
    if (!bareExec(state, line, {entryId, retainedId})) return false;
    // Adds debit minus credit, the reverse of the move on an account of credit nature: a profit of
    // 300 was posted as credit 300 and gives -300. A close with net 0 wrote no such line, and the
    // balance then stays as it is.
    if (line.next() && !bareExec(state, add, {line.value(0).toDouble() - line.value(1).toDouble(), retainedId})) return false;
    line.finish();
    // The closing entry is kept and only marked as reversed, so each round of close and reopen
    // leaves one more entry in the journal and the numbering goes on rising.
    QSqlQuery& reversed = prepared(QStringLiteral("UPDATE journal_entries SET is_reversed = 1 WHERE id = ?"));
    // The rows are selected by period alone, so any left here would be applied a second time by
    // the next reopen.
    QSqlQuery& drop = prepared(QStringLiteral("DELETE FROM temporary_account_closings WHERE period_id = ?"));
    QSqlQuery& log = prepared(QStringLiteral("INSERT INTO period_closing_log (period_id, action, performed_by, action_date, reason) "
                                             "VALUES (?, 'reopen', ?, ?, ?)"));
    if (!bareExec(state, reversed, {entryId}) || !bareExec(state, drop, {g_period}) ||
        !bareExec(state, log, {g_period, 1, today, QStringLiteral("bench")}))
        return false;
    return db.commit();
}

// Only the bare close is timed; the helper does the reopening, as in BM_Close_Ours, so both sides
// start each iteration from a period reopened in the same way.
void BM_Close_Bare(benchmark::State& state) {
    for (auto _ : state) {
        if (!bareClose(state)) break;
        state.PauseTiming();
        const QVariantMap reopened = LocalPeriodClosingHelper::reopenPeriod(g_period, QStringLiteral("bench"));
        state.ResumeTiming();
        if (failed(state, reopened)) break;
    }
}

// The helper closes here too, so bareReopen undoes the same rows that the helper's own reopen is
// measured on.
void BM_Reopen_Bare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QVariantMap closed = LocalPeriodClosingHelper::closePeriod(g_period);
        state.ResumeTiming();
        const bool bad = failed(state, closed);
        if (bad || !bareReopen(state)) break;
    }
}

// The size is handed to DoNotOptimize so that the result counts as used.
void BM_YearSummary_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LocalPeriodClosingHelper::getFiscalYearSummary(2024).size());
}

// One statement computes every period of the year through correlated subqueries. A single arg()
// fills both places of %1. COALESCE turns months without movement into 0, and keeps entries with a
// NULL reference_type in the count, since NULL <> 'period_closing' is not true. The statement is
// prepared before the loop, outside the measurement.
void BM_YearSummary_Bare(benchmark::State& state) {
    QSqlQuery& q = prepared(QStringLiteral(
        "SELECT p.id, p.period_name, p.period_number, p.start_date, p.end_date, p.status, "
        "COALESCE((SELECT SUM(t.credit) - SUM(t.debit) FROM %1 t JOIN accounts a ON a.id = t.account_id "
        "  WHERE t.is_closing = 0 AND t.entry_date BETWEEN p.start_date AND p.end_date AND a.account_type = 'revenue'), 0), "
        "COALESCE((SELECT SUM(t.debit) - SUM(t.credit) FROM %1 t JOIN accounts a ON a.id = t.account_id "
        "  WHERE t.is_closing = 0 AND t.entry_date BETWEEN p.start_date AND p.end_date AND a.account_type = 'expense'), 0), "
        "(SELECT COUNT(*) FROM journal_entries e WHERE e.entry_date BETWEEN p.start_date AND p.end_date "
        "  AND e.is_posted = 1 AND COALESCE(e.reference_type, '') <> 'period_closing') "
        "FROM accounting_periods p WHERE p.fiscal_year = ? ORDER BY p.period_number")
                                .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable)));
    for (auto _ : state) {
        if (!bareExec(state, q, {2024})) break;
        // Walking all rows makes SQLite compute them, because it produces each row only when it is
        // stepped to.
        int rows = 0;
        while (q.next()) rows += q.value(0).toInt() > 0;
        benchmark::DoNotOptimize(rows);
    }
}

// The iteration count is fixed, so the library doesn't choose its own and both sides do equal
// work: 20 rounds in 5 repetitions, 100 closes and reopens per benchmark.
BENCHMARK(BM_Close_Ours)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);
BENCHMARK(BM_Close_Bare)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);
BENCHMARK(BM_Reopen_Ours)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);
BENCHMARK(BM_Reopen_Bare)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);
// The summaries only read, so they need no preparation between iterations.
BENCHMARK(BM_YearSummary_Ours)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_YearSummary_Bare)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The database is opened or filled before anything that uses it. The
                             // periods are prepared last, and only when the fill succeeded.
                             const bool ok = BenchFill::openOrFill(given, [] { return fillPeriodJournal(SqliteService::db()); });
                             Services::put<MyServices>((new MyServices)->init(), true);
                             // The same id that the bare statements bind as created_by, closed_by,
                             // reopened_by and performed_by.
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             return ok && preparePeriods();
                         },
                         "the journal of 2024"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The strings must match the registered function names, with ours first and bare second,
    // because the ratio is ours divided by bare.
    reporter.printRatio("close", "BM_Close_Ours", "BM_Close_Bare");
    reporter.printRatio("reopen", "BM_Reopen_Ours", "BM_Reopen_Bare");
    reporter.printRatio("year_summary", "BM_YearSummary_Ours", "BM_YearSummary_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
