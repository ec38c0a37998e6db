// The movement screen of one cash box at scale: 1,000,000 movements, 500,000
// of them in the box shown (or the movements of a file given with --db FILE,
// box 1), beside the bare SQL on the same file in the same run:
//  - movement_load: the screen's load (count, totals, the list-kit model with
//    its first screenful of rows) against a bare query returning the same
//    rows in order, which the screen read before it read what it shows
//    (target 1.5x);
//  - day_filter: the same load for one calendar day against the bare query
//    of that day (target 2x).
// Prints "ratio <target>: X" (ours / bare).

#include "controller/treasury/cash_movements_controller.h"
#include "data/data_source/local/treasury/local_cash_store.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/local_cash_data.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kMovements = 1000000;
constexpr int kBoxes = 5;
constexpr int kScreenRows = 30;
const QString kDay = QStringLiteral("2021-06-15");

bool fillMovements(QSqlDatabase db) {
    if (!db.transaction()) return false;
    QSqlQuery q(db);
    for (int b = 1; b <= kBoxes; ++b)
        if (!q.exec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en) VALUES ('خزنة %1', 'Box %1')").arg(b))) return false;
    if (!q.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                  "reference_id, balance_before, balance_after, description, created_at) "
                                  "VALUES (?, ?, ?, 'receipt_voucher', ?, ?, ?, ?, ?)")))
        return false;
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0));
    double balance[kBoxes + 1] = {};
    for (int i = 0; i < kMovements; ++i) {
        // Every other movement is box 1's; the rest go round the other boxes.
        const int box = i % 2 == 0 ? 1 : 2 + (i / 2) % (kBoxes - 1);
        const bool in = (i * 7) % 10 < 6;
        const double amount = double((i * 37) % 1000) + 0.25;
        const double before = balance[box];
        balance[box] += in ? amount : -amount;
        q.bindValue(0, box);
        q.bindValue(1, in ? QStringLiteral("in") : QStringLiteral("out"));
        q.bindValue(2, amount);
        q.bindValue(3, i);
        q.bindValue(4, before);
        q.bindValue(5, balance[box]);
        q.bindValue(6, QStringLiteral("سند قبض رقم %1").arg(i));
        q.bindValue(7, start.addSecs(qint64(i) * 150).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000")));
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return db.commit();
}

void oursLoad(benchmark::State& state, const QString& day) {
    qint64 rows = 0;
    for (auto _ : state) {
        // Each opening of the screen makes its controller afresh; the rows it
        // held go when the route closes, which is not part of the opening.
        auto c = std::make_unique<TreasuryTransactionsControllerImp>(std::make_unique<LocalCashStore>());
        c->setRecord({{QStringLiteral("id"), QStringLiteral("1")}});
        if (day.isEmpty()) {
            c->getData();
        } else {
            const QDate d = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
            c->applyDateFilter(d, d);
        }
        auto model = std::make_unique<CashMovementsTableModel>();
        CashMovementsController* shown = c.get();
        model->setMovements(int(c->shownCount()), [shown](int row) { return shown->shownAt(row); });
        for (int r = 0; r < kScreenRows; ++r) benchmark::DoNotOptimize(model->rowAt(r));
        benchmark::DoNotOptimize(c->statistics());
        rows = c->shownCount();
        state.PauseTiming();
        model.reset();
        c.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

void bareLoad(benchmark::State& state, const QString& day) {
    const QString sql =
        day.isEmpty()
            ? QStringLiteral("SELECT id, transaction_type, amount, reference_type, reference_id, balance_before, balance_after, "
                             "description, created_at FROM treasury_transactions WHERE treasury_id = ? ORDER BY created_at DESC")
            : QStringLiteral("SELECT id, transaction_type, amount, reference_type, reference_id, balance_before, balance_after, "
                             "description, created_at FROM treasury_transactions WHERE treasury_id = ? AND created_at >= ? "
                             "AND created_at < ? ORDER BY created_at DESC");
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        q.prepare(sql);
        q.addBindValue(1);
        if (!day.isEmpty()) {
            q.addBindValue(day);
            q.addBindValue(QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
        }
        q.exec();
        rows = 0;
        while (q.next()) {
            for (int i = 0; i < 9; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

void BM_MovementLoad_Ours(benchmark::State& s) { oursLoad(s, {}); }
void BM_MovementLoad_Bare(benchmark::State& s) { bareLoad(s, {}); }
void BM_DayFilter_Ours(benchmark::State& s) { oursLoad(s, kDay); }
void BM_DayFilter_Bare(benchmark::State& s) { bareLoad(s, kDay); }

}  // namespace

BENCHMARK(BM_MovementLoad_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MovementLoad_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DayFilter_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_DayFilter_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] { return BenchFill::openOrFill(given, [] { return fillMovements(SqliteService::db()); }); },
                         "the movements"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("movement_load", "BM_MovementLoad_Ours", "BM_MovementLoad_Bare");
    reporter.printRatio("day_filter", "BM_DayFilter_Ours", "BM_DayFilter_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
