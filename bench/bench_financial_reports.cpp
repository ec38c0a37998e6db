// The thirteen local financial reports over a decade of a shop's data, each
// for a month and for a year, beside its bare SQL: the very statements the
// report runs (recorded once), executed and every value of every row read,
// without building a map. Also each month report beside a bare indexed count of the period's
// rows it reads. Without --db FILE it generates the decade: 1,000,000 journal
// lines (250,000 entries), 200,000 sales invoices with a line each, and the
// purchases, returns, payments, expenses and salaries of ten years. Prints
// "ratio <kind>_<month|year>: X" (ours / bare, target 1.3) and
// "ratio <kind>_month_vs_count: X" (target 5).

#include "core/services/sqlite_service.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"

#include "bench_fill.h"
#include "bench_reports_decade.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {


// The statements a report runs for a period, recorded once.
std::vector<std::pair<QString, QVariantList>> statementsOf(const Report& report, const QString& from, const QString& to) {
    std::vector<std::pair<QString, QVariantList>> out;
    ReportSql::setStatementObserverForTesting([&out](const QString& sql, const QVariantList& v) { out.push_back({sql, v}); });
    report(LocalFinancialReportsData(), from, to);
    ReportSql::setStatementObserverForTesting({});
    return out;
}

// The rows a month report reads, counted through the date indexes.
const char* kMonthCount =
    "SELECT (SELECT COUNT(*) FROM sales_invoices WHERE created_at >= ? AND created_at < ?) + "
    "(SELECT COUNT(*) FROM journal_entry_lines l JOIN journal_entries e ON e.id = l.journal_entry_id "
    "WHERE e.entry_date >= ? AND e.entry_date < ?)";

void registerRound() {
    for (const auto& [name, report] : allReports()) {
        for (const auto& [period, from, to] : {std::tuple{"month", g_monthFrom, g_monthTo}, std::tuple{"year", g_yearFrom, g_yearTo}}) {
            const std::string label = name + "_" + period;
            const Report r = report;
            const QString f = from, t = to;
            benchmark::RegisterBenchmark(("BM_Ours_" + label).c_str(), [r, f, t](benchmark::State& state) {
                const LocalFinancialReportsData data;
                for (auto _ : state) benchmark::DoNotOptimize(r(data, f, t).size());
            })->Unit(benchmark::kMillisecond)->MinTime(0.3);
            const auto statements = statementsOf(report, from, to);
            benchmark::RegisterBenchmark(("BM_Bare_" + label).c_str(), [statements](benchmark::State& state) {
                QSqlDatabase db = SqliteService::db();
                for (auto _ : state) {
                    for (const auto& [sql, values] : statements) {
                        QSqlQuery q(db);
                        q.setForwardOnly(true);
                        q.prepare(sql);
                        for (const QVariant& v : values) q.addBindValue(v);
                        if (!q.exec()) state.SkipWithError("bare statement failed");
                        // Every value of every row is read, as any caller must.
                        const int columns = q.record().count();
                        while (q.next())
                            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
                    }
                }
            })->Unit(benchmark::kMillisecond)->MinTime(0.3);
        }
    }
    const QString next = QDate::fromString(g_monthTo, Qt::ISODate).addDays(1).toString(Qt::ISODate);
    benchmark::RegisterBenchmark("BM_Count_month", [next](benchmark::State& state) {
        QSqlDatabase db = SqliteService::db();
        for (auto _ : state) {
            QSqlQuery q(db);
            q.prepare(QString::fromLatin1(kMonthCount));
            for (const QString& v : {g_monthFrom, next, g_monthFrom, next}) q.addBindValue(v);
            if (!q.exec() || !q.next()) state.SkipWithError("count failed");
            benchmark::DoNotOptimize(q.value(0));
        }
    })->Unit(benchmark::kMillisecond)->MinTime(0.3);
}

// Three rounds of every pair, ours and bare side by side; the best run of
// each counts (the machine is shared, single runs are jumpy).
void registerAll() {
    for (int round = 0; round < 3; ++round) registerRound();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString dbFile = takeDbArgument(argc, argv);
    const auto fill = [&dbFile] {
        if (!dbFile.isEmpty()) return BenchFill::openCopyOf(dbFile);
        return SqliteService::db().isOpen() && fillDecade(SqliteService::db());
    };
    if (!startBenchmarks(&argc, argv, fill, "the decade")) return 1;
    // NAVO_BENCH_STATEMENTS=kind: each statement of that month report with its
    // best time of five and its plan (NAVO_BENCH_FULL_SQL: the whole statement).
    if (const QByteArray kind = qgetenv("NAVO_BENCH_STATEMENTS"); !kind.isEmpty()) {
        for (const auto& [name, report] : allReports()) {
            if (name != kind.toStdString()) continue;
            for (const auto& [sql, values] : statementsOf(report, g_monthFrom, g_monthTo)) {
                // The best of five runs: the first one also warms the cache.
                qint64 best = -1;
                for (int run = 0; run < 5; ++run) {
                    QElapsedTimer t;
                    t.start();
                    QSqlQuery q(SqliteService::db());
                    q.prepare(sql);
                    for (const QVariant& v : values) q.addBindValue(v);
                    q.exec();
                    while (q.next()) {
                    }
                    const qint64 took = t.nsecsElapsed();
                    if (best < 0 || took < best) best = took;
                }
                std::printf("%8.2f ms  %s\n", double(best) / 1e6, qPrintable(qEnvironmentVariableIsSet("NAVO_BENCH_FULL_SQL") ? sql : sql.left(160)));
                QSqlQuery plan(SqliteService::db());
                plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
                for (const QVariant& v : values) plan.addBindValue(v);
                plan.exec();
                while (plan.next()) std::printf("      %s\n", qPrintable(plan.value(3).toString()));
            }
        }
    }
    registerAll();
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, report] : allReports()) {
        for (const char* period : {"month", "year"}) {
            const std::string label = name + "_" + period;
            reporter.printRatio(label.c_str(), "BM_Ours_" + label, "BM_Bare_" + label);
        }
        const std::string vsCount = name + "_month_vs_count";
        reporter.printRatio(vsCount.c_str(), "BM_Ours_" + name + "_month", "BM_Count_month");
    }
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
