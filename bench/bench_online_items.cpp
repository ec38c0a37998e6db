// The online items list at 100,000 items: a viewitems reply (two units and
// one add-on per item) read into records, filtered and put in the list
// model, beside a bare QJsonDocument::fromJson of the same bytes; and one
// search keystroke beside a bare SQLite LIKE over the same names. Prints
// "ratio <target>: X" (ours / bare). BM_Reply_Records shows the items alone,
// read from the bytes by OnlineItemsRows.

#include "controller/items/items_view_controller.h"
#include "data/data_source/remote/items_data/online_items_store.h"
#include "core/table/table_rows_model.h"
#include "data/data_source/remote/items_data/online_items_rows.h"

#include "bench_read.h"
#include "bench_support.h"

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

// Builds one synthetic reply in memory before the benchmarks run, and the reply benchmarks and the
// loaded search list read those same bytes, so our path and the bare parse work on identical
// input. The reply benchmarks start from the bytes in every iteration, while the search benchmark
// loads one controller once and times the keystroke alone. The bare search makes its names from
// the item number with the same patterns as the reply. After the run, main pairs the results by
// benchmark name to print the ratios.
constexpr int kOnlineItems = 100000;

// Holds the reply for the whole run. It is empty until the setup step in main assigns it, so
// nothing may read it as input before then.
QByteArray& replyBytes() {
    static QByteArray bytes;
    return bytes;
}

QByteArray buildReply() {
    QJsonArray data;
    for (int i = 1; i <= kOnlineItems; ++i) {
        // Categories cycle through 1 to 40: item 39 gets 40, item 40 gets 1.
        const int category = 1 + i % 40;
        // Numbers arrive in both JSON forms, as in 2.5 beside "24" for the unit prices, so the
        // record reader has both to handle. The barcode pads the item number to ten digits: item 1
        // gives 6280000000001.
        data.append(QJsonObject{
            {"items_id", i},
            {"items_name_ar", QStringLiteral("صنف رقم %1").arg(i)},
            {"items_name_en", QStringLiteral("Item number %1").arg(i)},
            {"items_description_ar", ""},
            {"items_description_en", ""},
            {"items_image", QStringLiteral("item%1.png").arg(i)},
            {"items_categories_id", QString::number(category)},
            {"categories_id", category},
            {"categories_name_ar", QStringLiteral("قسم %1").arg(category)},
            {"categories_name_en", QStringLiteral("Category %1").arg(category)},
            {"branch_id", QString::number(1 + i % 3)},
            {"branches_name_ar", "فرع"},
            {"branches_name_en", "Branch"},
            {"items_barcode", QStringLiteral("628%1").arg(i, 10, 10, QLatin1Char('0'))},
            {"units", QJsonArray{QJsonObject{{"unit_name_ar", "حبة"}, {"unit_name_en", "Piece"}, {"unit_price", 2.5}},
                                 QJsonObject{{"unit_name_ar", "كرتون"}, {"unit_name_en", "Box"}, {"unit_price", "24"}}}},
            {"addons", QJsonArray{QJsonObject{{"addons_name_ar", "سكر"}, {"addons_name_en", "Sugar"}, {"addons_price", 0.5}}}},
        });
    }
    // Compact output keeps indentation out of the bytes, so neither side spends time skipping it.
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// The id serves as both the row's key and its first cell; a field with no value becomes an empty
// cell.
QList<TableRow> onlineItemRows(const QList<ItemsModel>& items) {
    QList<TableRow> rows;
    rows.reserve(items.size());
    for (const ItemsModel& m : items)
        rows.append(TableRow{m.itemsId.value_or(QString()),
                             {m.itemsId.value_or(QString()), m.itemsNameAr.value_or(QString()),
                              m.categoriesNameAr.value_or(QString()), m.itemsBarcode.value_or(QString())}});
    return rows;
}

void BM_Reply_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(replyBytes());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_Reply_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // A new controller and store in each iteration keep one load from building on the last;
        // making them is part of the measured time.
        ItemsViewController c{std::make_unique<OnlineItemsStore>()};
        // The list's own path: the reply's bytes as Crud::postListData keeps them.
        c.takeLoaded(OnlineItemsStore::readList(replyBytes()));
        TableRowsModel model;
        model.setRows(onlineItemRows(c.filteredItems()));
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// Where the time goes: the items alone, read from the reply's bytes.
void BM_Reply_Records(benchmark::State& state) {
    for (auto _ : state) {
        const QList<ItemsModel> items = OnlineItemsRows::fromReply(replyBytes());
        benchmark::DoNotOptimize(items.size());
    }
}

// The first call parses the reply and fills the controller, and later calls return the same one.
// The reply must therefore be built before the first call.
ItemsViewController* loadedList() {
    static std::unique_ptr<ItemsViewController> c;
    if (!c) {
        c = std::make_unique<ItemsViewController>(std::make_unique<OnlineItemsStore>());
        c->takeLoaded(StoreAnswer<QList<ItemsModel>>::done(
            OnlineItemsRows::fromArray(QJsonDocument::fromJson(replyBytes()).object().value(QStringLiteral("data")).toArray())));
    }
    return c.get();
}

void BM_Search_Bare(benchmark::State& state) {
    bareNameSearch(state, kOnlineItems, [](int id) {
        return std::pair{QStringLiteral("صنف رقم %1").arg(id), QStringLiteral("Item number %1").arg(id)};
    });
}

void BM_Search_Ours(benchmark::State& state) {
    // Fetched ahead of the timed loop, so loading the items does not count towards the keystroke.
    ItemsViewController* c = loadedList();
    for (auto _ : state) {
        // Of the generated names, 20 contain this text: item 1234, items 12340 to 12349, and
        // 11234, 21234 and so on up to 91234.
        c->search(QStringLiteral("1234"));
        benchmark::DoNotOptimize(c->filteredItems().size());
    }
}

// Each benchmark is registered under its function's name, which the ratio lines in main repeat as
// text; rename both together.
BENCHMARK(BM_Reply_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reply_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reply_Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    // An empty reply makes the setup step return false.
    if (!startBenchmarks(&argc, argv, [] {
            replyBytes() = buildReply();
            return !replyBytes().isEmpty();
        }, "the items reply"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("reply_to_list", "BM_Reply_Ours", "BM_Reply_Bare");
    reporter.printRatio("search_keystroke", "BM_Search_Ours", "BM_Search_Bare");
    return 0;
}
