// The online sale's printed forms and its barcode cart at a shop's scale,
// in one run (--reply FILE: a company record reply to print with, else a
// generated one):
//  - online_roll: the 40-line sale the cart kept (add-ons, QR, barcode)
//    gathered with the company record and its logo and written as roll PDF
//    bytes, beside a bare QPdfWriter loop drawing the same strings and
//    images (target 2x);
//  - online_a4: the same for a 300-line A4 invoice (target 2x);
//  - online_scan_lookup: over 100,000 items of the server's "All" reply, a
//    scan's lookup (the item by its barcode and its units), beside a bare
//    hash lookup of the same code and a copy of its units; and the p95 of
//    1,000 scans from the Enter key to the new line and total painted
//    (target under 16 ms).
// Prints "ratio <target>: X" (ours / bare) and the p95.

#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "controller/sales/online_till_items.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/model/item_unit.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/online_pos_sales_invoice_printer.h"
#include "documents/sales_print/pos_a4_invoice.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"

#include "bench_pdf.h"
#include "bench_pos_pdf.h"
#include "bench_scan.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Pairs each Ours benchmark with a Bare one working on the same input, so that a ratio compares
// like with like. The print runs start from a kept sale made in memory, gather it with company()
// and logo() into print data, and turn that into PDF bytes. The scan runs share one screen(),
// whose browser is filled from a generated reply and whose view looks the codes up. main has to
// put the services and fill company() before a benchmark runs, and takes the screen down before it
// resets the services.
constexpr int kScanItems = 100000;
// The fixed iteration count of the scan-to-paint run.
constexpr int kScans = 1000;
constexpr int kLinesPerSale = 25;

// Filled by main's setup before the benchmarks run and read by both sides of each print pair;
// until then it is a default-constructed record.
CompanyInfoModel& company() {
    static CompanyInfoModel c;
    return c;
}

CompanyInfoModel generatedCompany() {
    return CompanyInfoModel::fromJson({{"id", "1"},
                                       {"name_ar", "شركة النور للتجارة"},
                                       {"name_en", "Alnoor Trading"},
                                       {"phone", "0555123456"},
                                       {"tax_number", "300000000000003"},
                                       {"address", "الرياض"},
                                       {"return_date", "7"}});
}

// The first company of a company record reply.
bool readCompany(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // Parsing starts at the first brace, so text ahead of the JSON is dropped. With no brace
    // indexOf gives -1 and the bytes are parsed whole, which can only end in an empty object and a
    // false return.
    const qsizetype start = bytes.indexOf('{');
    const QJsonObject reply = QJsonDocument::fromJson(start < 0 ? bytes : bytes.mid(start)).object();
    const QJsonValue data = reply.value(QStringLiteral("data"));
    // data may be a list or a single record. An empty list, a missing key and a failed parse all
    // end as an empty object, because Qt's JSON accessors return empty values instead of failing.
    const QJsonObject first = data.isArray() ? data.toArray().first().toObject() : data.toObject();
    if (first.isEmpty()) return false;
    try {
        // company() is assigned only after fromJson has returned, so a record that throws leaves
        // it as it was.
        company() = CompanyInfoModel::fromJson(first.toVariantMap());
    } catch (const JsonRead::RecordReadError&) {
        return false;
    }
    return true;
}

// Painted at the first call and kept, so both sides of a print pair draw the same plain square.
const QImage& logo() {
    static const QImage img = [] {
        QImage out(120, 120, QImage::Format_RGB32);
        out.fill(QColor(30, 110, 60));
        return out;
    }();
    return img;
}

// The record of a sale the online cart keeps at its save.
SavedSale keptSale(int lines) {
    SavedSale sale;
    double total = 0;
    for (int i = 0; i < lines; ++i) {
        SaleLine line;
        line.productId = QString::number(i + 1);
        line.productName = QStringLiteral("صنف تجريبي رقم %1").arg(i + 1);
        line.unit = QStringLiteral("حبة");
        line.quantity = double(i % 4 + 1);
        line.unitPrice = 11.5 + i;
        line.addonsPrice = 2.5;
        line.addons = {{QStringLiteral("إضافة %1").arg(i), 2.5, 1}};
        total += line.quantity * line.unitPrice + 2.5;
        sale.lines.append(line);
    }
    sale.invoiceId = 12345;
    CustomersModel walkIn;
    walkIn.name = QStringLiteral("عميل نقدي");
    sale.customer = walkIn;
    sale.paymentMethod = QStringLiteral("cash");
    sale.paymentKind = QStringLiteral("cash_payment");
    sale.taxPercent = 15;
    sale.totalAmount = total;
    // Tax goes on top of the total, so 100 would give 15 and 115. The rate is written out here and
    // in the next line, so both must change together with taxPercent.
    sale.taxAmount = total * 0.15;
    sale.finalAmount = total * 1.15;
    // A fixed moment instead of the clock's, so the sale is the same in each run.
    sale.createdAt = QDateTime(QDate(2026, 5, 6), QTime(9, 5)).toString(Qt::ISODateWithMs);
    return sale;
}

const SavedSale& rollKept() {
    static const SavedSale s = keptSale(40);
    return s;
}
const SavedSale& a4Kept() {
    static const SavedSale s = keptSale(300);
    return s;
}

PosPrintSettings rollSettings() {
    PosPrintSettings s;
    s.thermal = true;
    s.wideRoll = true;
    return s;
}

void BM_OnlineRoll_Bare(benchmark::State& state) {
    // Gathered outside the loop: the bare side is timed for drawing alone, while
    // BM_OnlineRoll_Ours gathers again in each iteration and carries that cost in the ratio.
    const PosSalePrintData s = OnlinePosSalesInvoicePrinter::gather(rollKept(), company(), logo());
    for (auto _ : state) benchmark::DoNotOptimize(bareRoll(s));
}
void BM_OnlineRoll_Ours(benchmark::State& state) {
    const PosPrintSettings settings = rollSettings();
    for (auto _ : state) {
        const PosSalePrintData s = OnlinePosSalesInvoicePrinter::gather(rollKept(), company(), logo());
        benchmark::DoNotOptimize(PosThermalReceipt::customerDocument(s, settings, benchPrintFont()).toPdf());
    }
}
void BM_OnlineA4_Bare(benchmark::State& state) {
    const PosSalePrintData s = OnlinePosSalesInvoicePrinter::gather(a4Kept(), company(), logo());
    for (auto _ : state) benchmark::DoNotOptimize(bareA4(s));
}
void BM_OnlineA4_Ours(benchmark::State& state) {
    // Default settings, without the thermal and wide-roll flags that rollSettings() turns on.
    const PosPrintSettings settings;
    for (auto _ : state) {
        const PosSalePrintData s = OnlinePosSalesInvoicePrinter::gather(a4Kept(), company(), logo());
        benchmark::DoNotOptimize(PosA4Invoice::build(s, settings, benchPrintFont()).toPdf());
    }
}

// Pads the number to ten digits behind a fixed prefix, which makes 13 characters and a different
// code for each item: 1 becomes 6280000000001.
QString scanBarcodeOf(int i) { return QStringLiteral("628%1").arg(i, 10, 10, QLatin1Char('0')); }
// Jumps about the list instead of walking it: n = 0, 1 and 13 give items 1, 7920 and 2948. As 7919
// and 100,000 share no factor, no item comes back before all have been picked. The result stays
// within 1 to kScanItems, the ids allReply() writes, and the 64-bit product cannot overflow as an
// int would in a long run.
int scanPick(int n) { return 1 + int((quint64(n) * 7919u) % kScanItems); }

// The server's "All" reply: every item with two units of its own.
QByteArray allReply() {
    QJsonArray data;
    // Ids start at 1 to match scanPick(). One unit price is a number and the other is text, so the
    // reader has to take both forms.
    for (int i = 1; i <= kScanItems; ++i)
        data.append(QJsonObject{
            {"items_id", i},
            {"items_name_ar", QStringLiteral("صنف رقم %1").arg(i)},
            {"items_name_en", QStringLiteral("Item number %1").arg(i)},
            {"items_image", ""},
            {"items_categories_id", QString::number(1 + i % 40)},
            {"items_barcode", scanBarcodeOf(i)},
            {"units", QJsonArray{QJsonObject{{"unit_name_ar", "حبة"}, {"unit_name_en", "Piece"}, {"unit_price", 2.5}},
                                 QJsonObject{{"unit_name_ar", "كرتون"}, {"unit_name_en", "Box"}, {"unit_price", "24"}}}}});
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// The view works through plain pointers to the cart and the browser, whose ownership stays here.
struct ScanScreen {
    std::unique_ptr<SalesCartController> cart;
    std::unique_ptr<SalesInvoiceAddControllerImp> browser;
    std::unique_ptr<CustomSalesInvoiceCartBarcodeMode> view;
};

// Builds the screen at the first call and returns the same one afterwards. It writes a preference
// on the way, so the services must be put first; main's setup does that and then makes the first
// call itself, outside the timings.
ScanScreen& screen() {
    static ScanScreen s;
    if (!s.view) {
        prefs().setBool(QStringLiteral("use_barcode"), true);
        s.cart = std::make_unique<SalesCartController>(std::make_unique<OnlineSalesCartStore>());
        s.cart->onInit();
        s.browser = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<OnlineTillItems>());
        CrudResult all;
        all.status = StatusRequest::success;
        all.body = allReply();
        // The reply is handed straight to the items source as a successful result, so filling the
        // list needs no request.
        s.browser->browse<OnlineTillItems>()->takeAllItemsReply(all);
        s.view = std::make_unique<CustomSalesInvoiceCartBarcodeMode>(s.cart.get(), s.browser.get());
        s.view->resize(1280, 720);
        s.view->show();
        // Lets the events queued by show() run now instead of inside the first measured scan.
        QApplication::processEvents();
    }
    return s;
}

std::vector<double> g_scanMs;

void BM_ScanToPaint_Ours(benchmark::State& state) {
    ScanScreen& s = screen();
    benchScanToPaint(state, *s.view, *s.cart, [](int n) { return scanBarcodeOf(scanPick(n)); }, kLinesPerSale, g_scanMs);
}

void BM_ScanLookup_Ours(benchmark::State& state) {
    ScanScreen& s = screen();
    int n = 0;
    for (auto _ : state) {
        // The code is formatted inside the loop here and in the bare run, so both timings include
        // it. n just keeps counting, as scanPick() folds it back into the item range.
        const ItemsModel* item = s.view->findByBarcode(scanBarcodeOf(scanPick(n++)));
        // SkipWithError does not leave the loop by itself; without the break the missing item
        // would be dereferenced below.
        if (!item) {
            state.SkipWithError("no item");
            break;
        }
        const std::optional<QList<ItemUnit>> units = s.view->unitsFor(*item);
        if (!units || units->size() != 2) state.SkipWithError("no units");
        benchmark::DoNotOptimize(units);
    }
}

void BM_ScanLookup_Bare(benchmark::State& state) {
    // The same items in a plain hash by their code, units beside them.
    QHash<QString, qsizetype> byCode;
    // byCode stores positions in this list, so they hold only while the list stays unchanged.
    const QList<ItemsModel>& items = screen().browser->allItems();
    byCode.reserve(items.size());
    // The first item with a code keeps it and a later duplicate is passed over. This index is
    // built before the timed loop.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!byCode.contains(items[i].itemsBarcode.value_or(QString())))
            byCode.insert(items[i].itemsBarcode.value_or(QString()), i);
    int n = 0;
    for (auto _ : state) {
        const auto it = byCode.constFind(scanBarcodeOf(scanPick(n++)));
        if (it == byCode.cend()) {
            state.SkipWithError("no item");
            break;
        }
        const ItemsModel& item = items[*it];
        // QList is implicitly shared, so the copy shares the units' storage; an item without units
        // would give an empty list.
        QList<ItemUnit> units = item.units.value_or(QList<ItemUnit>());
        benchmark::DoNotOptimize(units);
    }
}

}  // namespace

// MinTime keeps each print run measuring for at least a second. The function names are also what
// main passes to printRatio.
BENCHMARK(BM_OnlineRoll_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OnlineRoll_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OnlineA4_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OnlineA4_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ScanToPaint_Ours)->Unit(benchmark::kMillisecond)->Iterations(kScans);
BENCHMARK(BM_ScanLookup_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanLookup_Ours)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is made, so this has to come first. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString replyFile = takeFileArgument(argc, argv, "--reply");
    if (!startBenchmarks(&argc, argv, [&replyFile] {
            Services::put<MyServices>((new MyServices)->init(), true);
            MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
            if (replyFile.isEmpty())
                company() = generatedCompany();
            else if (!readCompany(replyFile))
                return false;
            // This call also builds the screen. Any count other than kScanItems fails the setup
            // and ends the program with 1, instead of timing lookups over a shorter list.
            return screen().browser->allItems().size() == kScanItems;
        }, "the company record and the items"))
        return 1;
    {
        // Not measured: the index of the codes, made at the first scan.
        QuietStdout quiet;
        screen().view->findByBarcode(scanBarcodeOf(1));
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("online_roll", "BM_OnlineRoll_Ours", "BM_OnlineRoll_Bare");
    reporter.printRatio("online_a4", "BM_OnlineA4_Ours", "BM_OnlineA4_Bare");
    reporter.printRatio("online_scan_lookup", "BM_ScanLookup_Ours", "BM_ScanLookup_Bare");
    printScanP95("online_scan_to_paint", g_scanMs);
    benchmark::Shutdown();
    // A widget must be gone before QApplication is, and the static inside screen() would otherwise
    // live on until after main returns.
    screen() = ScanScreen{};
    Services::reset();
    return 0;
}
