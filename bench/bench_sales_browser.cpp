// The point of sale's item browser at shop scale: 100,000 items in 50
// categories with 3 units and 1 add-on each, beside the bare SQL on the same
// file in the same run:
//  - show_all_items: "All" chosen (the count and the page on screen read),
//    against the bare SQLite read of every row with the same columns (target 2x);
//  - browser_search: one search once typing paused, its count and first page
//    read on the worker and shown, against the bare LIKE query over both names
//    and the barcode (target 3x: the count and the page are two passes where
//    the bare query is one, as for the items list's search).
// Prints "ratio <target>: X" (ours / bare).

#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"

#include "bench_fill.h"
#include "bench_read.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kItems = 100000;

bool fillSalesItems() {
    QSqlDatabase db = SqliteService::db();
    return db.isOpen() && db.transaction() && BenchFill::fillShelvedItems(db) && db.commit();
}

SalesInvoiceAddControllerImp& browser() {
    static std::unique_ptr<SalesInvoiceAddControllerImp> b;
    if (!b) {
        b = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<LocalItemPages>());
        b->setSearchPauseForTesting(0);
        b->onInit();
    }
    return *b;
}

void BM_ShowAll_Bare(benchmark::State& state) {
    for (auto _ : state)
        bareRead(QStringLiteral(
            "SELECT i.id, i.name_ar, i.name_en, i.description_ar, i.description_en, i.image, i.categories_id, "
            "i.barcode, c.id, c.name_ar, c.name_en FROM items i LEFT JOIN categories c ON i.categories_id = c.id"));
}

void BM_ShowAll_Ours(benchmark::State& state) {
    SalesInvoiceAddControllerImp& b = browser();
    for (auto _ : state) {
        b.showAllItems();
        if (b.filteredCount() != kItems)
            state.SkipWithError("\"All\" did not load every item");
    }
}

// Keystrokes taking turns, each a fragment that about one item in a hundred
// matches: an Arabic name, an English name in other letter case, a barcode.
const QString kSalesKeys[] = {QStringLiteral("تمر 77"), QStringLiteral("dATES 45"), QStringLiteral("0000123")};

void BM_Search_Bare(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const QString like = QLatin1Char('%') + kSalesKeys[n++ % 3] + QLatin1Char('%');
        bareRead(QStringLiteral("SELECT id, name_ar, name_en, barcode FROM items "
                                      "WHERE name_ar LIKE ? OR name_en LIKE ? OR barcode LIKE ?"),
                       {like, like, like});
    }
}

void BM_Search_Ours(benchmark::State& state) {
    SalesInvoiceAddControllerImp& b = browser();
    int n = 0;
    for (auto _ : state) {
        searchAnswered(b, kSalesKeys[n++ % 3]);
        if (b.filteredCount() == 0 || b.filteredCount() > kItems / 50)
            state.SkipWithError("the search did not narrow the list");
    }
    searchAnswered(b, QString());
}

BENCHMARK(BM_ShowAll_Bare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ShowAll_Ours)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    const bool ok = startBenchmarks(&argc, argv, [] {
        Services::put<MyServices>((new MyServices)->init(), true);
        MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
        return fillSalesItems();
    }, "the items");
    if (!ok) return 1;
    {
        // Not measured: the screen's first load (categories and items) and
        // the first "All"; the bare read is warmed the same way by SQLite's
        // page cache.
        QuietStdout quiet;
        browser().showAllItems();
        bareRead(QStringLiteral("SELECT i.id, i.name_ar, i.name_en, i.description_ar, i.description_en, i.image, "
                                      "i.categories_id, i.barcode, c.id, c.name_ar, c.name_en FROM items i "
                                      "LEFT JOIN categories c ON i.categories_id = c.id"));
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("show_all_items", "BM_ShowAll_Ours/iterations:5", "BM_ShowAll_Bare/iterations:5");
    reporter.printRatio("browser_search", "BM_Search_Ours", "BM_Search_Bare");
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
