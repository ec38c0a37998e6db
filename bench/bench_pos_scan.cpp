// The barcode cart at shop scale: 100,000 items with 3 units each, the
// point-of-sale browser loaded, the barcode cart shown offscreen in
// fixed-price mode, beside the bare SQL on the same file in the same run:
//  - scan_to_paint: one scan from the Enter key to the new line and total
//    painted; p95 over 1,000 scans (target under 16 ms);
//  - scan_lookup: the scan's lookup (the item by its barcode, first in load
//    order, and its units) against a bare indexed SQLite lookup of the item
//    and its units (target 2x).
// Prints "ratio <target>: X" (ours / bare) and the p95.

#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/model/item_unit.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"

#include "bench_scan.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kScanItems = 100000;
constexpr int kScans = 1000;
// A cart is sold and emptied after this many scans (not measured).
constexpr int kLinesPerSale = 25;

QString scanBarcodeOf(int i) { return QStringLiteral("62900%1").arg(i, 8, 10, QLatin1Char('0')); }

bool fillScanItems() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery cat(db), item(db), unit(db);
    cat.prepare(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('عام', 'General')"));
    if (!cat.exec()) return false;
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', 1, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                "VALUES (?, ?, ?, ?, 1000)"));
    static const char* unitsAr[] = {"حبة", "علبة", "كرتون"};
    static const char* unitsEn[] = {"Piece", "Pack", "Box"};
    for (int i = 1; i <= kScanItems; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("صنف %1").arg(i));
        item.addBindValue(QStringLiteral("Item %1").arg(i));
        item.addBindValue(scanBarcodeOf(i));
        if (!item.exec()) return false;
        for (int u = 0; u < 3; ++u) {
            unit.addBindValue(i);
            unit.addBindValue(QString::fromUtf8(unitsAr[u]));
            unit.addBindValue(QString::fromLatin1(unitsEn[u]));
            unit.addBindValue(2.5 * u);  // the first unit has no fixed price
            if (!unit.exec()) return false;
        }
    }
    QSqlQuery index(db);
    // The bare lookup's own index; the program finds codes in memory.
    if (!index.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS bench_items_barcode ON items(barcode)"))) return false;
    return db.commit();
}

struct ScanScreen {
    std::unique_ptr<SalesCartController> cart;
    std::unique_ptr<SalesInvoiceAddControllerImp> browser;
    std::unique_ptr<CustomSalesInvoiceCartBarcodeMode> view;
};

ScanScreen& screen() {
    static ScanScreen s;
    if (!s.view) {
        prefs().setBool(QStringLiteral("use_barcode"), true);
        s.cart = std::make_unique<SalesCartController>(std::make_unique<LocalSalesCartStore>());
        s.cart->onInit();
        s.browser = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<LocalItemPages>());
        s.browser->onInit();
        s.view = std::make_unique<CustomSalesInvoiceCartBarcodeMode>(s.cart.get(), s.browser.get());
        s.view->resize(1280, 720);
        s.view->show();
        QApplication::processEvents();
    }
    return s;
}

// Spread over the catalogue, the same for both sides.
int scanPick(int n) { return 1 + int((quint64(n) * 7919u) % kScanItems); }

std::vector<double> g_scanMs;

void BM_ScanToPaint_Ours(benchmark::State& state) {
    ScanScreen& s = screen();
    benchScanToPaint(state, *s.view, *s.cart, [](int n) { return scanBarcodeOf(scanPick(n)); }, kLinesPerSale, g_scanMs);
}

void BM_Lookup_Ours(benchmark::State& state) {
    ScanScreen& s = screen();
    int n = 0;
    for (auto _ : state) {
        const ItemsModel* item = s.view->findByBarcode(scanBarcodeOf(scanPick(n++)));
        if (!item) {
            state.SkipWithError("no item");
            break;
        }
        const std::optional<QList<ItemUnit>> units = s.view->unitsFor(*item);
        if (!units || units->size() != 3) state.SkipWithError("no units");
        benchmark::DoNotOptimize(units);
    }
}

void BM_Lookup_Bare(benchmark::State& state) {
    QSqlQuery item(SqliteService::db());
    QSqlQuery units(SqliteService::db());
    item.prepare(QStringLiteral("SELECT id, name_ar, name_en, description_ar, description_en, image, categories_id, "
                                "barcode FROM items WHERE barcode = ? ORDER BY id LIMIT 1"));
    units.prepare(QStringLiteral("SELECT * FROM items_units WHERE items_id = ? ORDER BY id"));
    int n = 0;
    for (auto _ : state) {
        item.addBindValue(scanBarcodeOf(scanPick(n++)));
        bareExec(state, item);
        if (!item.next()) {
            state.SkipWithError("no item");
            break;
        }
        for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(item.value(c));
        units.addBindValue(item.value(0));
        bareExec(state, units);
        const int columns = units.record().count();
        int rows = 0;
        while (units.next()) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(units.value(c));
            ++rows;
        }
        if (rows != 3) state.SkipWithError("no units");
    }
}

BENCHMARK(BM_ScanToPaint_Ours)->Unit(benchmark::kMillisecond)->Iterations(kScans);
BENCHMARK(BM_Lookup_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const bool ok = startBenchmarks(&argc, argv, [] {
        Services::put<MyServices>((new MyServices)->init(), true);
        MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
        return fillScanItems();
    }, "the items");
    if (!ok) return 1;
    {
        // Not measured: the screen's first load and the index of its codes.
        QuietStdout quiet;
        screen().view->findByBarcode(scanBarcodeOf(1));
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("scan_lookup", "BM_Lookup_Ours", "BM_Lookup_Bare");
    printScanP95("scan_to_paint", g_scanMs);
    benchmark::Shutdown();
    screen() = ScanScreen{};
    Services::reset();
    SqliteService::close();
    return 0;
}
