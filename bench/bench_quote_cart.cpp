// The quotation cart at shop scale (100,000 items with three units each,
// 20,000 customers), beside the bare work on the same data in the same run:
//  - quote_catalogue: the local grid's catalogue (the item browser's "All")
//    against a bare read of the same items (target 1.5x);
//  - quote_add_line: on a 200-line cart, one line merged and the stored cart
//    written, against a bare QJsonDocument encode of the same lines and the
//    same preference write (target 2x);
//  - quote_tax_keystroke: a tax keystroke repainting the bottom bar's boxes
//    against a bare setText of the same amounts on the bar's amount labels (target 2x; its p95 is
//    printed too, which must stay under 16 ms);
//  - quote_save: 200 lines with 100 add-ons saved through saveQuote against
//    one bare transaction writing the same rows (target 1.3x);
//  - quote_online_items: the online browser's 100,000-item reply read
//    against a bare QJsonDocument parse of the same bytes (target 1.5x).
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_quote_cart [--db FILE] [benchmark flags]
// With --db the data is a copy of FILE; it must hold the items and customers.

#include "core/functions/app_clock.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "controller/sales/online_till_items.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "widget/general/amount_label.h"
#include "widget/quote_cart/quote_cart_bottom_bar.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The catalogue and online benchmarks compare their row counts with this exact number, so a
// database given with --db must hold exactly 100,000 items; one more or fewer ends in "the items
// are missing".
constexpr int kItems = 100000;
constexpr int kCustomers = 20000;
constexpr int kCartLines = 200;
// Must stay below kCartLines: the add-on lines come first, and BM_AddLine_Ours relies on the last
// line having none.
constexpr int kAddonLines = 100;

const BenchFill::Catalogue& quoteCatalogue() {
    static const BenchFill::Catalogue c = BenchFill::shopCatalogue(false);
    return c;
}

// Handed to openShopAsAdmin as the step that fills the shop. One transaction spans the company,
// the catalogue and the customers, since SQLite would otherwise commit each of the 20,000 customer
// inserts by itself. It returns true only once the commit has succeeded.
bool fillQuoteShop() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    if (!BenchFill::addCompany(db, QStringLiteral("الرياض"), QStringLiteral("300000000000003")) ||
        !BenchFill::fillCatalogue(db, quoteCatalogue()))
        return false;
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, balance) VALUES "
                             "(?, '', ?, '', '', '', '', '', '', '', '', 0)"));
    for (int i = 1; i <= kCustomers; ++i) {
        c.bindValue(0, QStringLiteral("عميل %1").arg(i));
        // The number is padded with zeros to eight digits, so each customer gets a different
        // ten-digit phone: customer 1 has 0500000001 and customer 20000 has 0500020000.
        c.bindValue(1, QStringLiteral("05%1").arg(i, 8, 10, QLatin1Char('0')));
        if (!c.exec()) return false;
    }
    return db.commit();
}

// Answers each dialog request with false at once, because nobody is there to press a button and a
// waiting dialog would stall the run. A request may carry no callback, hence the check before the
// call.
class QuoteBenchDialogs : public DialogPresenter {
public:
    void show(const Request&, Answer answer) override {
        if (answer) answer(false);
    }
};

// Builds the one line shape that both sides of the cart benchmarks use, so that ours and bare
// handle the same data. The item number serves as the id and as the suffix of both names;
// quantity, price and unit are the same on each line.
CartItemsModel lineOf(int item, bool withAddon) {
    CartItemsModel line;
    line.items.itemsId = QString::number(item);
    line.items.itemsNameAr = QStringLiteral("تمر %1").arg(item);
    line.items.itemsNameEn = QStringLiteral("Dates %1").arg(item);
    line.quantity = 2;
    line.price = 2.5;
    line.unit = QStringLiteral("حبة");
    if (withAddon) {
        InvoiceAddonsModel a;
        a.addonsName = QStringLiteral("تغليف");
        a.addonsPrice = 1;
        a.addonsQuantity = 1;
        line.selectedAddons = {a};
        // Set by hand to match the add-on above: price 1 times quantity 1. Change it together with
        // those two.
        line.addonsTotal = 1;
    }
    return line;
}

// One cart is shared by the add, keystroke and save benchmarks, so each of them refills it before
// use and must not count on what the run before left. The stored cart is removed before onInit
// runs, so a cart kept by an earlier run cannot be there when the controller starts.
QuoteCartController& benchCart() {
    static std::unique_ptr<QuoteCartController> cart;
    if (!cart) {
        prefs().remove(LocalQuoteCartStore::kCartKey);
        cart = std::make_unique<QuoteCartController>(std::make_unique<LocalQuoteCartStore>());
        cart->onInit();
    }
    return *cart;
}

// Clears first, so that repeated calls leave exactly 200 lines instead of piling up. Items 1 to
// 100 carry an add-on and items 101 to 200 do not. The list is written directly and nobody is
// told; a caller that needs the change shown must call lineChanged afterwards.
void fillCart(QuoteCartController& cart) {
    cart.cartItems.clear();
    for (int l = 0; l < kCartLines; ++l) cart.cartItems.append(lineOf(1 + l, l < kAddonLines));
}

// ---- the catalogue ----

void BM_Catalogue_Ours(benchmark::State& state) {
    // Static because the library calls this function again for each repetition; the browser is
    // built once, before the timed loop, and only showAllItems is measured.
    static SalesInvoiceAddControllerImp browser{std::make_unique<LocalItemPages>()};
    for (auto _ : state) {
        browser.showAllItems();
        if (browser.filteredCount() != kItems) state.SkipWithError("the items are missing");
    }
}

// Reads the whole result column by column without building any item objects. The LEFT JOIN keeps
// items that have no category, so the row count can still be checked against kItems.
void BM_Catalogue_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        // Lets Qt drop each row once it has been passed, instead of caching the whole result for
        // moving backwards.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT i.id, i.name_ar, i.name_en, i.description_ar, i.description_en, i.image, "
                              "i.categories_id, i.barcode, c.id, c.name_ar, c.name_en FROM items i "
                              "LEFT JOIN categories c ON i.categories_id = c.id"));
        // Taken once before the loop, since record() builds a record object on each call. The
        // eleven columns make 1,100,000 values read per iteration.
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            ++rows;
            // Without DoNotOptimize the compiler would be free to discard values that nobody uses.
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        }
        if (rows != kItems) state.SkipWithError("the items are missing");
    }
}

// ---- a line added to 200 ----

void BM_AddLine_Ours(benchmark::State& state) {
    QuoteCartController& cart = benchCart();
    fillCart(cart);
    // The item of the last line, number 200. That line sits at index 199, past the 100 add-on
    // lines, so the call below matches it in item, unit, price and empty add-ons. That match is
    // what lets it merge, and the cart stays at 200 lines however many iterations run.
    const ItemsModel item = lineOf(kCartLines, false).items;
    for (auto _ : state) cart.addToCart(item, {}, QStringLiteral("حبة"), 1, 2.5);
}

void BM_AddLine_Bare(benchmark::State& state) {
    QList<CartItemsModel> lines;
    for (int l = 0; l < kCartLines; ++l) lines.append(lineOf(1 + l, l < kAddonLines));
    for (auto _ : state) {
        // The last line changes on each pass, as in the cart's own benchmark, so the text written
        // differs from the one before.
        lines.last().quantity += 1;
        QJsonArray array;
        for (const CartItemsModel& line : lines) {
            QJsonArray addons;
            for (const InvoiceAddonsModel& a : line.selectedAddons)
                addons.append(QJsonObject{{"addons_name", a.addonsName}, {"addons_price", a.addonsPrice},
                                          {"addons_quantity", a.addonsQuantity}});
            // The starred fields are the ones lineOf fills on each line. Barcode, image and
            // category are left unset there and are written here as empty strings, so do not
            // dereference them without setting them in lineOf first.
            array.append(QJsonObject{{"items_id", *line.items.itemsId}, {"items_name_ar", *line.items.itemsNameAr},
                                     {"items_name_en", *line.items.itemsNameEn}, {"items_barcode", ""},
                                     {"items_image", ""}, {"items_categories_id", ""}, {"quantity", line.quantity},
                                     {"price", line.price}, {"unit", *line.unit}, {"addons_total", line.addonsTotal},
                                     {"addons", addons}});
        }
        prefs().setString(QStringLiteral("bench_bare_cart"),
                          QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    }
}

// ---- a tax keystroke ----

std::unique_ptr<QuoteCartBottomBar>& barHolder() {
    static std::unique_ptr<QuoteCartBottomBar> bar;
    return bar;
}

// Built on first use and shared by both keystroke benchmarks, so they paint the same widgets at
// the same size. It must be shown, because repaint() does nothing on a hidden widget.
QuoteCartBottomBar& benchBar() {
    std::unique_ptr<QuoteCartBottomBar>& bar = barHolder();
    if (!bar) {
        bar = std::make_unique<QuoteCartBottomBar>(&benchCart(), false);
        bar->resize(1366, 110);
        bar->show();
    }
    return *bar;
}

// Milliseconds per keystroke, gathered over all repetitions for the p95 in main. The short trial
// runs the library makes to find an iteration count for MinTime are in here too.
std::vector<double>& keystrokeTimes() {
    static std::vector<double> t;
    return t;
}

void BM_TaxKeystroke_Ours(benchmark::State& state) {
    QuoteCartController& cart = benchCart();
    QuoteCartBottomBar& bar = benchBar();
    fillCart(cart);
    // The lines are told as the screen tells them, so the bar shows them.
    cart.lineChanged();
    int n = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        // The percentage runs from 10 to 19 and starts over, so within a run no keystroke repeats
        // the text before it.
        cart.taxController.setText(QString::number(10 + (n++ % 10)));
        cart.percentEdited();
        // Paints at once instead of queuing a paint event, so that the painting falls inside the
        // measured time.
        bar.repaint();
        // The elapsed time is read before push_back runs, so a growing vector does not count
        // towards the keystroke. Nanoseconds divided by 1e6 give milliseconds: 16,000,000 becomes
        // 16.0.
        keystrokeTimes().push_back(clock.nsecsElapsed() / 1e6);
    }
}

void BM_TaxKeystroke_Bare(benchmark::State& state) {
    QuoteCartBottomBar& bar = benchBar();
    // The bar's own amount labels, so the bare loop sets and paints the same
    // widgets the cart's refresh does.
    QList<AmountLabel*> labels = bar.findChildren<AmountLabel*>(QStringLiteral("amountValue"));
    if (labels.size() < 4) {
        state.SkipWithError("the bar shows no amount labels");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        // Four amounts that change on each pass: the first gives 500.00, 75.00, 0.00 and 575.00,
        // and after ten passes the total is back at 500. Any labels beyond the fourth are left as
        // they are.
        const double total = 500 + (n++ % 10);
        const double values[4] = {total, total * 0.15, 0, total * 1.15};
        for (int i = 0; i < labels.size() && i < 4; ++i) labels[i]->setText(QString::number(values[i], 'f', 2));
        bar.repaint();
    }
}

// ---- saving ----

void BM_Save_Ours(benchmark::State& state) {
    QuoteCartController& cart = benchCart();
    for (auto _ : state) {
        state.PauseTiming();
        // Refilled with the timer paused, because a successful save leaves the cart empty; the
        // check after saveQuote uses that emptiness as its sign of success.
        fillCart(cart);
        // The keystroke benchmark leaves some other percentage in this shared field, so it is set
        // back to the 15 that the bare insert also writes.
        cart.taxController.setText(QStringLiteral("15"));
        state.ResumeTiming();
        cart.saveQuote();
        if (!cart.cartItems.isEmpty()) {
            state.SkipWithError("the quotation was refused");
            break;
        }
    }
}

// The statements are prepared once and only bound and run in the loop. Each iteration is one
// transaction of 301 rows: one header, 200 details and 100 add-ons.
void BM_Save_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery header(db), detail(db), addon(db);
    header.prepare(QStringLiteral("INSERT INTO quote_invoices (customer_id, customer_name, delivery_number, total_amount, "
                                  "tax_percent, discount_percent, tax_amount, discount_amount, final_amount, notes, "
                                  "created_at, converted_to_invoice) VALUES (NULL, '', NULL, ?, 15, 0, ?, 0, ?, '', ?, 0)"));
    detail.prepare(QStringLiteral("INSERT INTO quote_invoice_details (quote_id, product_id, product_name, quantity, "
                                  "unit_price, total_price, unit, addons_price) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO quote_invoice_addons (quote_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, ?, ?, ?)"));
    for (auto _ : state) {
        db.transaction();
        // Fixed amounts that agree at 15 percent: 600 × 0.15 = 90 and 600 + 90 = 690. No summing
        // is timed here.
        header.bindValue(0, 600.0);
        header.bindValue(1, 90.0);
        header.bindValue(2, 690.0);
        header.bindValue(3, AppClock::now().toString(Qt::ISODateWithMs));
        header.exec();
        const qint64 id = header.lastInsertId().toLongLong();
        for (int l = 0; l < kCartLines; ++l) {
            const CartItemsModel line = lineOf(1 + l, l < kAddonLines);
            detail.bindValue(0, id);
            detail.bindValue(1, *line.items.itemsId);
            detail.bindValue(2, *line.items.itemsNameAr);
            detail.bindValue(3, line.quantity);
            detail.bindValue(4, line.price);
            detail.bindValue(5, line.total());
            detail.bindValue(6, *line.unit);
            detail.bindValue(7, line.addonsTotal);
            detail.exec();
            // The new detail's id must be read before its add-ons go in, as each add-on row points
            // to it.
            const qint64 d = detail.lastInsertId().toLongLong();
            for (const InvoiceAddonsModel& a : line.selectedAddons) {
                addon.bindValue(0, d);
                addon.bindValue(1, a.addonsName);
                addon.bindValue(2, a.addonsPrice);
                addon.bindValue(3, a.addonsQuantity);
                addon.exec();
            }
        }
        if (!db.commit()) state.SkipWithError("bare commit failed");
    }
}

// ---- the online browser's reply ----

QByteArray& onlineReply() {
    static QByteArray bytes;
    if (bytes.isEmpty()) {
        // Item 1 gets category "2" and barcode 6280000000001, always 13 digits; categories run
        // from 1 to 40. One unit price is a number and the other a text, so the reader meets both
        // forms.
        QJsonArray data;
        for (int i = 1; i <= kItems; ++i)
            data.append(QJsonObject{
                {"items_id", i},
                {"items_name_ar", QStringLiteral("صنف رقم %1").arg(i)},
                {"items_name_en", QStringLiteral("Item number %1").arg(i)},
                {"items_image", ""},
                {"items_categories_id", QString::number(1 + i % 40)},
                {"items_barcode", QStringLiteral("628%1").arg(i, 10, 10, QLatin1Char('0'))},
                {"units", QJsonArray{QJsonObject{{"unit_name_ar", "حبة"}, {"unit_name_en", "Piece"}, {"unit_price", 2.5}},
                                     QJsonObject{{"unit_name_ar", "كرتون"}, {"unit_name_en", "Box"}, {"unit_price", "24"}}}},
            });
        bytes = QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
    }
    return bytes;
}

void BM_OnlineItems_Ours(benchmark::State& state) {
    CrudResult r;
    r.status = StatusRequest::success;
    r.body = onlineReply();
    for (auto _ : state) {
        // A new browser for each iteration, so no list from the pass before can be reused;
        // building and destroying it is part of the time. The reply is handed over directly, which
        // keeps the network out of it.
        SalesInvoiceAddControllerImp browser{std::make_unique<OnlineTillItems>()};
        browser.browse<OnlineTillItems>()->takeAllItemsReply(r);
        if (browser.filteredCount() != kItems) state.SkipWithError("the items are missing");
    }
}

void BM_OnlineItems_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(onlineReply());
        benchmark::DoNotOptimize(doc);
    }
}

// main looks results up by these function names as strings, so a renamed benchmark must be renamed
// there too.
BENCHMARK(BM_Catalogue_Bare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_Catalogue_Ours)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_AddLine_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_AddLine_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_TaxKeystroke_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_TaxKeystroke_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
// The count is fixed because each iteration adds rows to the database: 20 iterations in 3
// repetitions leave 60 quotations from this side and as many from ours.
BENCHMARK(BM_Save_Bare)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_Save_Ours)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_OnlineItems_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_OnlineItems_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    // Declared before the shop is opened and destroyed when main returns, which on a full run is
    // after the database has been closed.
    const BenchDataFolder folder;
    const bool ok = startBenchmarks(&argc, argv, [&given] {
        return BenchFill::openShopAsAdmin(given, new QuoteBenchDialogs, fillQuoteShop);
    }, "the shop");
    if (!ok) return 1;
    // Collects the results while the benchmarks run, so the ratios can only be printed after
    // RunSpecifiedBenchmarks returns.
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("quote_catalogue", "BM_Catalogue_Ours", "BM_Catalogue_Bare");
    reporter.printRatio("quote_add_line", "BM_AddLine_Ours", "BM_AddLine_Bare");
    reporter.printRatio("quote_tax_keystroke", "BM_TaxKeystroke_Ours", "BM_TaxKeystroke_Bare");
    reporter.printRatio("quote_save", "BM_Save_Ours", "BM_Save_Bare");
    reporter.printRatio("quote_online_items", "BM_OnlineItems_Ours", "BM_OnlineItems_Bare");
    std::vector<double>& t = keystrokeTimes();
    // Empty when a filter left the keystroke benchmark out; at() would then throw.
    if (!t.empty()) {
        std::sort(t.begin(), t.end());
        // The index is cut to a whole number and stays below the size: 1,000 times give index 950,
        // and a single time gives index 0.
        std::printf("p95 quote_tax_keystroke: %.3f ms\n", t.at(size_t(t.size() * 0.95)));
    }
    // The widgets go before the application does.
    barHolder().reset();
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
