// The financial reports screen over a decade of a shop's data (the fill of
// bench_financial_reports, or --db FILE):
// - a complete load of the thirteen month reports through the local
//   controller (its worker) and the build of all four tabs' cards, beside the
//   thirteen reports' bare statements (every value of every row read):
//   "ratio complete_load_and_tabs: X" (target 1.3); the tabs' build alone is
//   timed as BM_BuildTabs;
// - rebuilding tab 0 and tab 1 cards holding 500 cash-flow rows and 300
//   departments, laid out, beside laying out as many plain labels:
//   "ratio rebuild_long_tab: X" (target 2).

#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "core/services/my_services.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "widget/financial_reports/report_cards.h"

#include "bench_fill.h"
#include "bench_reports_decade.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QSqlRecord>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// The controllers' clock and the range that main works out both come from this one value, so the
// timed loads and the recorded statements are set to the same month on any day the benchmark runs.
const QDateTime kNow(QDate(2024, 6, 15), QTime(12, 0));

// Lays a column of widgets out at a fixed width, as the tab body does.
void layOut(const QList<QWidget*>& items) {
    // Adding a widget to the layout makes it a child of this local column, which deletes it on
    // return. Callers must therefore pass freshly built widgets and not touch them afterwards.
    QWidget column;
    auto* v = new QVBoxLayout(&column);
    v->setSpacing(14);
    for (QWidget* w : items) v->addWidget(w);
    column.resize(1200, column.sizeHint().height());
    // The column is never shown, so the layout is forced here, inside the timed call, instead of
    // waiting for an event.
    v->activate();
    benchmark::DoNotOptimize(column.sizeHint());
}

void buildAllTabs(const FinancialReportsController& c) {
    for (int tab = 0; tab < 4; ++tab) layOut(FinReportCards::tabCards(tab, c));
}

// Filled once in main before the benchmarks run, since BM_BuildTabs dereferences it without a
// check.
std::unique_ptr<FinancialReportsController> g_loaded;

void BM_Ours_Complete(benchmark::State& state) {
    for (auto _ : state) {
        // A new controller and store on each pass keep one load's results out of the next; making
        // and destroying them counts in the time.
        FinancialReportsController c(std::make_unique<LocalFinancialReportsStore>());
        c.setClock([] { return kNow; });
        QEventLoop loop;
        // Connected before the load starts, so the signal can't be missed. It has to arrive while
        // exec is running, because a quit sent earlier has no effect and exec would go on waiting.
        QObject::connect(&c, &FinancialReportsController::sequenceFinished, &loop, &QEventLoop::quit);
        c.setPeriod(QStringLiteral("month"));
        c.loadCompleteReports();
        loop.exec();
        buildAllTabs(c);
    }
}

// Each statement's SQL with its bound values, in the order the reports ran them; BM_Bare_Complete
// replays the list.
std::vector<std::pair<QString, QVariantList>> g_statements;

void BM_Bare_Complete(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        for (const auto& [sql, values] : g_statements) {
            QSqlQuery q(db);
            // Forward-only spares the driver from caching rows that are read once.
            q.setForwardOnly(true);
            q.prepare(sql);
            for (const QVariant& v : values) q.addBindValue(v);
            if (!q.exec()) state.SkipWithError("bare statement failed");
            // Taken once per statement, because record() builds a whole description of the columns
            // and would weigh on every row.
            const int columns = q.record().count();
            while (q.next())
                for (int col = 0; col < columns; ++col) benchmark::DoNotOptimize(q.value(col));
        }
    }
}

void BM_BuildTabs(benchmark::State& state) {
    for (auto _ : state) buildAllTabs(*g_loaded);
}

// Amounts run from 10.5 to 509.5 and add up to 130,000. The net and closing figures are fixed and
// not derived from them, so this map suits timing, not checking totals.
QVariantMap longCashFlow() {
    QVariantList out;
    for (int i = 0; i < 500; ++i) out << QVariantMap{{"description", QStringLiteral("دفعة %1").arg(i)}, {"amount", 10.5 + i}};
    return {{"net_cash_flow", -20}, {"closing_balance", 100}, {"cash_outflows", out}};
}
QVariantMap longSalaries() {
    QVariantList deps;
    for (int i = 0; i < 300; ++i)
        deps << QVariantMap{{"department_name", QStringLiteral("قسم %1").arg(i)}, {"department_total", 1000 + i}, {"department_count", 3},
                            {"department_average", 333}};
    return {{"total_paid", 5}, {"departments", deps}};
}

void BM_Ours_Rebuild(benchmark::State& state) {
    // Both maps are made outside the loop, leaving only card building, layout and deletion in the
    // time.
    const QVariantMap cash = longCashFlow(), salaries = longSalaries();
    for (auto _ : state) layOut({FinReportCards::cashFlow(cash), FinReportCards::salaries(salaries)});
}

void BM_Bare_Labels(benchmark::State& state) {
    for (auto _ : state) {
        QList<QWidget*> labels;
        // 800 labels match the 500 cash-flow rows plus the 300 departments; the first one ends in
        // "0  10.50".
        for (int i = 0; i < 800; ++i) labels << new QLabel(QStringLiteral("سطر %1  %2").arg(i).arg(10.5 + i, 0, 'f', 2));
        layOut(labels);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // As the program sets it at start-up.
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString dbFile = takeDbArgument(argc, argv);
    const auto fill = [&dbFile] {
        if (!dbFile.isEmpty()) return BenchFill::openCopyOf(dbFile);
        return SqliteService::db().isOpen() && fillDecade(SqliteService::db());
    };
    if (!startBenchmarks(&argc, argv, fill, "the decade")) return 1;
    // For the 15th this adds 1 - 15 = -14 days, giving 2024-06-01; the line below gives
    // 2024-06-30.
    const QString from = kNow.date().addDays(1 - kNow.date().day()).toString(Qt::ISODate);
    const QString to = QDate(kNow.date().year(), kNow.date().month(), kNow.date().daysInMonth()).toString(Qt::ISODate);
    ReportSql::setStatementObserverForTesting([](const QString& sql, const QVariantList& v) { g_statements.push_back({sql, v}); });
    for (const auto& [name, report] : allReports()) report(LocalFinancialReportsData(), from, to);
    // Cleared before any controller loads; otherwise their statements would join the list too and
    // the bare side would replay more than one set of reports.
    ReportSql::setStatementObserverForTesting({});
    {
        g_loaded = std::make_unique<FinancialReportsController>(std::make_unique<LocalFinancialReportsStore>());
        g_loaded->setClock([] { return kNow; });
        QEventLoop loop;
        QObject::connect(g_loaded.get(), &FinancialReportsController::sequenceFinished, &loop, &QEventLoop::quit);
        g_loaded->setPeriod(QStringLiteral("month"));
        g_loaded->loadCompleteReports();
        loop.exec();
    }
    // Registering the whole set three times interleaves the two sides of each ratio, so a slow
    // spell of the machine is less likely to fall on one side only.
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_Ours_Complete", BM_Ours_Complete)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Bare_Complete", BM_Bare_Complete)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_BuildTabs", BM_BuildTabs)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Ours_Rebuild", BM_Ours_Rebuild)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Bare_Labels", BM_Bare_Labels)->Unit(benchmark::kMillisecond)->MinTime(0.3);
    }
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("complete_load_and_tabs", "BM_Ours_Complete", "BM_Bare_Complete");
    reporter.printRatio("rebuild_long_tab", "BM_Ours_Rebuild", "BM_Bare_Labels");
    // Destroyed while the application and the database are still there; left to static
    // destruction, the controller would outlive both.
    g_loaded.reset();
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
