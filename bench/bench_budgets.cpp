// Budgets over a journal of 1,000,000 lines on 200 accounts, a tenth of the
// centers' lines and the rest without (or the database given with
// --db FILE, which must hold accounts coded B000-B199). A budget of
// 12 months × 200 accounts, half of its lines with a center. Prints:
//   ratio budgets_recompute: recomputing the 2,400 actual amounts against
//     bare SQL computing the same sums plus a bare transaction writing them;
//   ratio budgets_load_period: the analysis loading one month against bare
//     SQL reading the same lines, keeping them and adding them up;
//   ratio budgets_save: saving the 2,400-line budget against a bare
//     transaction writing the same rows.

#include "data/data_source/local/budgets/local_budgets_store.h"
#include "controller/budgets/budget_analysis_controller.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/budgets/local_budgets_data.h"
#include "data/model/budget_model.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// One budget line per account and month gives 12 × 200 = 2,400 lines. readIds insists on exactly
// this many accounts, so a database given with --db must match it.
constexpr int kAccounts = 200;
constexpr int kCenters = 10;
// Written as entries of four lines, so 1,000,000 lines mean 250,000 entries.
constexpr int kJournalLines = 1000000;

// The budget main saves before the benchmarks start; the recompute and load pairs both work on it.
// The save pair creates budgets of its own and deletes those by their own ids.
qint64 g_budget = 0;
// Ordered by code, so index i is account B followed by i in three digits. readIds must fill this
// and g_centers before fillJournal or budgetLines index into them.
QList<qint64> g_accounts;
QList<qint64> g_centers;

// Hands the analysis its budget as the route would.
class BenchNavigator : public Navigator {
public:
    // Navigation is a no-op here; arguments() is the one override that hands anything back.
    void to(const QString&, const QVariant& = {}, ResultCallback = {}) override {}
    void off(const QString&, const QVariant& = {}) override {}
    void offAllNamed(const QString&, const QVariant& = {}) override {}
    void back(const QVariant& = {}) override {}
    QString currentRoute() const override { return {}; }
    QVariant arguments() const override { return args; }
    QStringList stack() const override { return {}; }
    QVariant args;
};

// Accounts alternate: even ones are revenue with a credit nature, odd ones expense with a debit
// nature, so the recompute takes both signs of its sum. Stops at the first row that cannot be
// written.
bool fillAccountsAndCenters(const QSqlDatabase& db) {
    QSqlQuery a(db);
    a.prepare(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, level, account_type, account_nature, is_parent, "
                             "is_active) VALUES (?, ?, ?, 2, ?, ?, 0, 1)"));
    for (int i = 0; i < kAccounts; ++i) {
        // Padding to three digits (7 becomes B007) makes the text order of the codes equal their
        // numeric order, which readIds relies on when it sorts by code.
        const QString code = QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'));
        a.bindValue(0, code);
        a.bindValue(1, QStringLiteral("حساب ") + code);
        a.bindValue(2, QStringLiteral("Account ") + code);
        a.bindValue(3, i % 2 ? QStringLiteral("expense") : QStringLiteral("revenue"));
        a.bindValue(4, i % 2 ? QStringLiteral("debit") : QStringLiteral("credit"));
        if (!BenchFill::run(a)) return false;
    }
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en, level, is_active) VALUES (?, ?, ?, 0, 1)"));
    for (int i = 0; i < kCenters; ++i) {
        c.bindValue(0, QStringLiteral("BC-%1").arg(i));
        c.bindValue(1, QStringLiteral("مركز %1").arg(i));
        c.bindValue(2, QStringLiteral("Center %1").arg(i));
        if (!BenchFill::run(c)) return false;
    }
    return true;
}

// An entry balances: two lines debit 100 and two credit 100, matching the 200 and 200 in its
// header. Entries are posted and of type 'manual', so the bare recompute's filters on posting and
// period closing let them through. Needs g_accounts and g_centers filled.
bool fillJournal(const QSqlDatabase& db) {
    QSqlQuery header(db), line(db);
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "total_debit, total_credit, is_posted, created_by) VALUES (?, ?, 'e', 'manual', 200, 200, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, cost_center_id, debit, credit, "
                                "description, line_number) VALUES (?, ?, ?, ?, ?, 'l', ?)"));
    for (int e = 0; e < kJournalLines / 4; ++e) {
        header.bindValue(0, QStringLiteral("JE-%1").arg(e + 1, 6, 10, QLatin1Char('0')));
        // The day stops at 28 so that the date exists in February too. Entry e = 30 gets month 1 +
        // 30 % 12 = 7 and day 1 + 30 % 28 = 3, which is 2026-07-03.
        header.bindValue(1, QStringLiteral("2026-%1-%2").arg(1 + e % 12, 2, 10, QLatin1Char('0')).arg(1 + e % 28, 2, 10, QLatin1Char('0')));
        if (!BenchFill::run(header)) return false;
        const qint64 id = header.lastInsertId().toLongLong();
        for (int l = 0; l < 4; ++l) {
            line.bindValue(0, id);
            // Consecutive lines walk round the accounts: entry 0 takes accounts 0-3, entry 49
            // takes 196-199 and entry 50 starts again at 0. As 200 is a multiple of 4, an account
            // keeps the same place in its entries and so stays on the debit side or on the credit
            // side.
            line.bindValue(1, g_accounts[(e * 4 + l) % kAccounts]);
            // One line in ten gets a center, and the center changes every ten entries: e = 9, l =
            // 1 gives center 0, while e = 10, l = 0 gives center 1. The typed but empty QVariant
            // is bound as SQL NULL, meaning no center.
            line.bindValue(2, (e + l) % 10 == 0 ? QVariant(g_centers[(e / 10) % kCenters]) : QVariant(QMetaType(QMetaType::LongLong)));
            line.bindValue(3, l < 2 ? 100.0 : 0.0);
            line.bindValue(4, l < 2 ? 0.0 : 100.0);
            line.bindValue(5, l + 1);
            if (!BenchFill::run(line)) return false;
        }
    }
    return true;
}

// Runs inside fill, between writing the accounts and the journal, and again from main for
// whichever database was opened. Clearing first keeps the second call from doubling the lists.
bool readIds(const QSqlDatabase& db) {
    g_accounts.clear();
    g_centers.clear();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT id FROM accounts WHERE code LIKE 'B%' ORDER BY code"));
    while (q.next()) g_accounts.append(q.value(0).toLongLong());
    q.exec(QStringLiteral("SELECT id FROM cost_centers ORDER BY id"));
    while (q.next() && g_centers.size() < kCenters) g_centers.append(q.value(0).toLongLong());
    // The accounts must match exactly, so one more code beginning with B makes this false. Centers
    // beyond the tenth are merely ignored by the loop above, while fewer than ten fail.
    return g_accounts.size() == kAccounts && g_centers.size() == kCenters;
}

// Even accounts carry a center and odd ones none. For account 14 that is center index 14 % 10 = 4
// and an amount of 1014; account 13 has a null center and 1013. Readers must have called readIds
// first.
QList<QVariantMap> budgetLines() {
    QList<QVariantMap> lines;
    for (int m = 1; m <= 12; ++m)
        for (int a = 0; a < kAccounts; ++a)
            lines.append({{QStringLiteral("account_id"), g_accounts[a]},
                          {QStringLiteral("cost_center_id"),
                           a % 2 == 0 ? QVariant(g_centers[a % kCenters]) : QVariant(QMetaType(QMetaType::LongLong))},
                          {QStringLiteral("period"), QStringLiteral("2026-%1").arg(m, 2, 10, QLatin1Char('0'))},
                          {QStringLiteral("budgeted_amount"), 1000.0 + a}});
    return lines;
}

// The keys double as column names: BM_BudgetSave_Bare looks its values up by them. main also adds
// the id to this map to build the analysis' argument.
QVariantMap budgetHeader() {
    return {{QStringLiteral("budget_name"), QStringLiteral("Bench")}, {QStringLiteral("budget_year"), 2026},
            {QStringLiteral("start_date"), QStringLiteral("2026-01-01")}, {QStringLiteral("end_date"), QStringLiteral("2026-12-31")},
            {QStringLiteral("budget_type"), QStringLiteral("monthly")}, {QStringLiteral("status"), QStringLiteral("draft")}};
}

bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    // A single transaction spares a commit per row. readIds, on the same connection, already sees
    // the accounts written in it, and the order of the three calls below matters because the
    // journal needs those ids.
    db.transaction();
    if (!fillAccountsAndCenters(db) || !readIds(db) || !fillJournal(db)) {
        std::fprintf(stderr, "journal not written\n");
        return false;
    }
    return db.commit();
}

// SkipWithError marks the benchmark as failed and ends its loop at the next round, but it does not
// return from the caller: the rest of the current iteration still runs.
void bareExecOrStop(benchmark::State& state, QSqlQuery& q) {
    if (!q.exec()) state.SkipWithError(qPrintable(q.lastError().text()));
}

void BM_BudgetRecompute_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        db.transaction();
        // The statements are prepared once per iteration and only rebound for the 2,400 lines, so
        // SQL parsing is not paid per line.
        QSqlQuery lines(db), whole(db), byCenter(db), update(db);
        lines.setForwardOnly(true);
        lines.prepare(QStringLiteral("SELECT bl.id, bl.account_id, bl.cost_center_id, bl.period, bl.budgeted_amount, "
                                     "a.account_nature FROM budget_lines bl JOIN accounts a ON a.id = bl.account_id "
                                     "WHERE bl.budget_id = ?"));
        lines.addBindValue(g_budget);
        // Has no condition on the center: a budget line without one is measured against the
        // account as a whole, from totals already summed by day rather than from the journal's
        // lines.
        whole.prepare(QStringLiteral("SELECT COALESCE(SUM(debit), 0), COALESCE(SUM(credit), 0) FROM %1 WHERE account_id = ? "
                                     "AND entry_date BETWEEN ? AND ? AND is_closing = 0")
                          .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable)));
        // COALESCE on reference_type matters: NULL <> 'period_closing' yields NULL, which would
        // drop entries without a type from the sum.
        byCenter.prepare(QStringLiteral(
            "SELECT COALESCE(SUM(l.debit), 0), COALESCE(SUM(l.credit), 0) FROM journal_entry_lines l JOIN journal_entries e "
            "ON e.id = l.journal_entry_id WHERE l.cost_center_id = ? AND l.account_id = ? AND e.is_posted = 1 AND "
            "e.entry_date BETWEEN ? AND ? AND COALESCE(e.reference_type, '') <> 'period_closing'"));
        // Writes none of the columns that the SELECT on budget_lines, still open while this runs,
        // reads or filters by.
        update.prepare(QStringLiteral("UPDATE budget_lines SET actual_amount = ?, variance = ?, variance_percentage = ?, "
                                      "updated_at = ? WHERE id = ?"));
        bareExecOrStop(state, lines);
        while (lines.next()) {
            const QString period = lines.value(3).toString();
            // Dates are ISO text, so comparing them as strings follows the calendar, and BETWEEN
            // includes both the first and the last day.
            const QString first = period + QStringLiteral("-01");
            const QString last = LocalBudgetsData::_lastDayOfMonth(period);
            QSqlQuery& q = lines.value(2).isNull() ? whole : byCenter;
            // The center is the first placeholder in byCenter and absent from whole, so the
            // running index shifts the account and the two dates by one when a center is bound.
            int i = 0;
            if (!lines.value(2).isNull()) q.bindValue(i++, lines.value(2));
            q.bindValue(i++, lines.value(1));
            q.bindValue(i++, first);
            q.bindValue(i++, last);
            bareExecOrStop(state, q);
            // An aggregate without GROUP BY returns one row even when nothing matches, and
            // COALESCE turns its NULL sums into 0, so an account without movements gets 0.
            q.next();
            const double d = q.value(0).toDouble(), c = q.value(1).toDouble();
            // Ends the read on this statement before the update below, and leaves it ready to be
            // bound again for a later line.
            q.finish();
            // The sign follows the account's nature. With debits of 300 and credits of 800, a
            // credit account has an actual of 500 and a debit account -500.
            const double actual = lines.value(5).toString() == QLatin1String("credit") ? c - d : d - c;
            const double budgeted = lines.value(4).toDouble();
            update.bindValue(0, actual);
            update.bindValue(1, actual - budgeted);
            // A budget of 1000 with an actual of 800 gives a variance of -200 and -20 percent. A
            // zero budget is stored as 0 percent instead of dividing by zero.
            update.bindValue(2, budgeted != 0 ? (actual - budgeted) / budgeted * 100 : 0);
            update.bindValue(3, QStringLiteral("2026-12-31T00:00:00.000"));
            update.bindValue(4, lines.value(0));
            bareExecOrStop(state, update);
        }
        db.commit();
    }
}

void BM_BudgetRecompute_Ours(benchmark::State& state) {
    for (auto _ : state) LocalBudgetsData().updateActualAmounts(g_budget);
}

void BM_BudgetLoadPeriod_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        // The LEFT JOIN keeps the lines without a center, which are half of the month's 200; an
        // inner join would lose them.
        q.prepare(QStringLiteral("SELECT a.code, a.name_ar, cc.name_ar, bl.budgeted_amount, bl.actual_amount "
                                 "FROM budget_lines bl "
                                 "JOIN accounts a ON a.id = bl.account_id LEFT JOIN cost_centers cc ON cc.id = bl.cost_center_id "
                                 "WHERE bl.budget_id = ? AND bl.period = ? ORDER BY a.code"));
        q.addBindValue(g_budget);
        q.addBindValue(QStringLiteral("2026-06"));
        bareExecOrStop(state, q);
        // The period's lines are kept for the table and the printout, as the
        // analysis keeps them.
        const int columns = q.record().count();
        QList<QVariantList> lines;
        double budgeted = 0, actual = 0;
        while (q.next()) {
            QVariantList line;
            line.reserve(columns);
            for (int i = 0; i < columns; ++i) line.append(q.value(i));
            // Positions 3 and 4 are the budgeted and actual amounts in the SELECT above;
            // reordering its columns means changing these too.
            budgeted += line.at(3).toDouble();
            actual += line.at(4).toDouble();
            lines.append(std::move(line));
        }
        const double variance = actual - budgeted;
        const double percentage = budgeted != 0 ? variance / budgeted * 100.0 : 0.0;
        // Without a visible use of the results, the compiler could drop the sums and the
        // comparison would flatter the bare side.
        benchmark::DoNotOptimize(variance + percentage + lines.size());
    }
}

void BM_BudgetLoadPeriod_Ours(benchmark::State& state) {
    // The cast holds because main registers a BenchNavigator, with its arguments already set,
    // before the benchmarks run.
    auto* nav = static_cast<BenchNavigator*>(Services::find<Navigator>());
    BudgetAnalysisControllerImp c{std::make_unique<LocalBudgetsStore>()};
    // Runs before the timed loop, so the measurement covers changing the period and reading the
    // totals, not the controller's start.
    c.onInit();
    Q_UNUSED(nav);
    for (auto _ : state) {
        c.changePeriod(QStringLiteral("2026-06"));
        benchmark::DoNotOptimize(c.totals().actual);
    }
    // Checked after the loop so that a load which brought no lines is reported as an error instead
    // of as a very fast result. The month has one line per account, hence 200.
    if (c.lines().size() != kAccounts) state.SkipWithError("the period's lines were not loaded");
}

// Takes a saved budget out again with the clock stopped, so that every save
// of either side writes into the same tables: left in, each run's 2,400
// lines would make the indexes the next side writes into larger.
void dropSavedBudget(benchmark::State& state, qint64 id) {
    state.PauseTiming();
    QSqlDatabase db = SqliteService::db();
    db.transaction();
    // The lines go first, as they refer to the budget row by its id.
    for (const char* sql : {"DELETE FROM budget_lines WHERE budget_id = ?", "DELETE FROM budgets WHERE id = ?"}) {
        QSqlQuery q(db);
        q.prepare(QString::fromLatin1(sql));
        q.addBindValue(id);
        bareExecOrStop(state, q);
    }
    db.commit();
    state.ResumeTiming();
}

void BM_BudgetSave_Bare(benchmark::State& state) {
    // Built outside the loop, as on the other side, so that neither is timed for making the maps.
    const QList<QVariantMap> lines = budgetLines();
    const QVariantMap header = budgetHeader();
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        db.transaction();
        QSqlQuery h(db), l(db);
        h.prepare(QStringLiteral("INSERT INTO budgets (budget_name, budget_year, start_date, end_date, budget_type, status, "
                                 "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // The order must follow the column list of the INSERT, since values are bound by position;
        // created_at comes last, below.
        for (const char* k : {"budget_name", "budget_year", "start_date", "end_date", "budget_type", "status"})
            h.addBindValue(header.value(QString::fromLatin1(k)));
        h.addBindValue(QStringLiteral("2026-12-31T00:00:00.000"));
        bareExecOrStop(state, h);
        // Read before the lines are inserted, because each of them stores this id as its budget.
        const qint64 id = h.lastInsertId().toLongLong();
        l.prepare(QStringLiteral("INSERT INTO budget_lines (budget_id, account_id, cost_center_id, period, budgeted_amount, "
                                 "actual_amount, variance, variance_percentage, notes, created_at) "
                                 "VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?, ?)"));
        for (const QVariantMap& line : lines) {
            l.bindValue(0, id);
            l.bindValue(1, line.value(QStringLiteral("account_id")));
            l.bindValue(2, line.value(QStringLiteral("cost_center_id")));
            l.bindValue(3, line.value(QStringLiteral("period")));
            l.bindValue(4, line.value(QStringLiteral("budgeted_amount")));
            l.bindValue(5, QVariant(QMetaType(QMetaType::QString)));
            l.bindValue(6, QStringLiteral("2026-12-31T00:00:00.000"));
            bareExecOrStop(state, l);
        }
        db.commit();
        // Comes after the commit because it opens a transaction of its own, and SQLite does not
        // nest them.
        dropSavedBudget(state, id);
    }
}

void BM_BudgetSave_Ours(benchmark::State& state) {
    const QList<QVariantMap> lines = budgetLines();
    QVariantMap header = budgetHeader();
    // saveBudget is evaluated as an argument, while the clock still runs; the timer is paused only
    // once dropSavedBudget is entered. The save is therefore timed and the removal is not.
    for (auto _ : state) dropSavedBudget(state, LocalBudgetsData().saveBudget(header, lines));
}

// Benchmarks run in the order registered here, so the recompute has filled in the actual amounts
// before the load reads them, unless a filter leaves it out. The function names become the
// benchmark names that main passes to printRatio as text, so a rename has to be made in both
// places.
BENCHMARK(BM_BudgetRecompute_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetRecompute_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetLoadPeriod_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BudgetLoadPeriod_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BudgetSave_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetSave_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString dbFile = takeDbArgument(argc, argv);
    const auto open = [&dbFile] { return BenchFill::openOrFill(dbFile, fill); };
    if (!startBenchmarks(&argc, argv, open, "the budgets")) return 1;
    // Needed even after fill has run its own readIds, since a database opened from an existing
    // file has not necessarily gone through fill.
    if (!readIds(SqliteService::db())) {
        std::fprintf(stderr, "the database holds no accounts B000-B199\n");
        return 1;
    }
    try {
        // Saved outside the benchmarks, and after readIds because budgetLines indexes its lists. A
        // failure arrives as an exception and ends the program with 1 before anything is measured.
        g_budget = LocalBudgetsData().saveBudget(budgetHeader(), budgetLines());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "budget not written: %s\n", e.what());
        return 1;
    }
    auto* nav = new BenchNavigator;
    QVariantMap budget = budgetHeader();
    budget.insert(QStringLiteral("id"), g_budget);
    // The budget passes through BudgetModel and back so that the argument has the keys the model
    // writes. The id was added above because the header alone does not say which saved budget is
    // meant.
    nav->args = QVariantMap{{QStringLiteral("budget"), BudgetModel::fromJson(budget).toJson()}};
    Services::put<Navigator>(nav, true);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The first name is divided by the second, ours by bare, so a value above 1 means the
    // application's code is slower than the plain SQL.
    reporter.printRatio("budgets_recompute", "BM_BudgetRecompute_Ours", "BM_BudgetRecompute_Bare");
    reporter.printRatio("budgets_load_period", "BM_BudgetLoadPeriod_Ours", "BM_BudgetLoadPeriod_Bare");
    reporter.printRatio("budgets_save", "BM_BudgetSave_Ours", "BM_BudgetSave_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
