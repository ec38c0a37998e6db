// The online stock list at 100,000 rows (5 branches × 20,000): a list reply
// read from its bytes (CrudListReader, no JSON document in between) into
// records, scoped, filtered and counted, beside a bare
// QJsonDocument::fromJson of the same bytes; and one search keystroke beside
// a bare SQLite LIKE over the same names. Prints "ratio <target>: X"
// (ours / bare). The two Reply benchmarks run for a while each: the heap's
// state after many lists, not the first one, is what a user lives with.

#include "controller/stock/stock_view_controller.h"

#include "data/data_source/remote/stock_data/online_stock_rows.h"

#include "bench_read.h"
#include "bench_support.h"
#include "data/data_source/remote/stock_data/online_stock_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kBranches = 5;
constexpr int kPerBranch = 20000;

QByteArray& stockReply() {
    static QByteArray bytes;
    return bytes;
}

QString stockItemAr(int item) { return QStringLiteral("صنف رقم %1").arg(item); }
QString stockItemEn(int item) { return QStringLiteral("Item number %1").arg(item); }

QByteArray buildStockReply() {
    QJsonArray data;
    int id = 0;
    for (int b = 1; b <= kBranches; ++b)
        for (int i = 1; i <= kPerBranch; ++i) {
            ++id;
            data.append(QJsonObject{
                {"id", id},
                {"branch_id", b % 2 ? QJsonValue(b) : QJsonValue(QString::number(b))},
                {"items_id", QString::number(i)},
                {"unit_name", i % 3 ? "حبة" : "كرتون"},
                {"quantity", i % 4 ? QJsonValue(double(i % 40)) : QJsonValue(QString::number(i % 9) + ".5")},
                {"last_updated", "2025-03-05 09:07:00"},
                {"branch_name_ar", QStringLiteral("فرع %1").arg(b)},
                {"branch_name_en", QStringLiteral("Branch %1").arg(b)},
                {"item_name_ar", stockItemAr(i)},
                {"item_name_en", stockItemEn(i)},
                {"barcode", QStringLiteral("628%1").arg(i, 10, 10, QLatin1Char('0'))},
                {"unit_price", "2.50"},
            });
        }
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

void BM_Reply_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(stockReply());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_Reply_Ours(benchmark::State& state) {
    for (auto _ : state) {
        StockViewController c{std::make_unique<OnlineStockStore>()};
        c.takeAnswer(OnlineStockStore::readRows(stockReply()));
        c.filterByLowStock();
        benchmark::DoNotOptimize(c.lowStockCount());
    }
}

// Where the time of BM_Reply_Ours goes: the scan alone, then the records.
void BM_Reply_ScanOnly(benchmark::State& state) {
    for (auto _ : state) {
        const CrudListReader::Outcome o = CrudListReader::read(stockReply(), {});
        benchmark::DoNotOptimize(o.rows);
    }
}

void BM_Reply_Records(benchmark::State& state) {
    for (auto _ : state) {
        const QList<StockModel> rows = OnlineStockRows::fromReply(QByteArrayView(stockReply()));
        benchmark::DoNotOptimize(rows.size());
    }
}

StockViewController* loadedStock() {
    static std::unique_ptr<StockViewController> c;
    if (!c) {
        c = std::make_unique<StockViewController>(std::make_unique<OnlineStockStore>());
        c->takeAnswer(OnlineStockStore::readRows(stockReply()));
    }
    return c.get();
}

// Every branch's rows, the names of one catalogue in each.
void BM_Search_Bare(benchmark::State& state) {
    bareNameSearch(state, kBranches * kPerBranch, [](int id) {
        const int item = 1 + (id - 1) % kPerBranch;
        return std::pair{stockItemAr(item), stockItemEn(item)};
    });
}

void BM_Search_Ours(benchmark::State& state) {
    StockViewController* c = loadedStock();
    for (auto _ : state) {
        c->search(QStringLiteral("1234"));
        benchmark::DoNotOptimize(c->displayedStock().size());
    }
}

BENCHMARK(BM_Reply_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.5);
BENCHMARK(BM_Reply_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.5);
BENCHMARK(BM_Reply_ScanOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reply_Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, [] {
            stockReply() = buildStockReply();
            return !stockReply().isEmpty();
        }, "the stock reply"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("reply_to_list", "BM_Reply_Ours", "BM_Reply_Bare");
    reporter.printRatio("search_keystroke", "BM_Search_Ours", "BM_Search_Bare");
    return 0;
}
