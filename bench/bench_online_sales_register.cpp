// The online sales invoice register at a shop's scale (--reply FILE: a list
// reply to measure, else 100,000 generated invoices), each target beside the
// bare work in the same run:
//  - list: the list reply's bytes into the register's lists, beside a bare
//    QJsonDocument::fromJson of the same bytes (target 1.5);
//  - filter: one filter pass (dates, payment, sort; without its pause)
//    over the loaded register, beside a bare loop over the parsed objects
//    reading the same fields (target 2);
//  - step: one step to the next invoice with its detail reply (30 lines
//    with add-ons, payments) taken in, beside a bare parse of that reply
//    (target 2);
//  - list_print: 3,000 invoices of the working list as the A4 list printout
//    (the work done while the printing overlay shows), beside a bare
//    QPdfWriter loop drawing the same cells (target 2).
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_online_sales_register [--reply FILE] [benchmark flags]

#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/remote/sales_register/online_sales_register_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/shared/invoice_register_rules.h"
#include "documents/sales_register_print/register_list_print.h"

#include "bench_pdf.h"
#include "bench_register.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Times the register's work against bare counterparts that get the same input. The list bytes come
// from generatedList() or a file, benchRegister() makes a controller whose store answers from
// memory, and loaded() keeps one such controller filled for the filter, step and print runs. Since
// those runs share it, the filters and the detail loader are put back after use. main reads the
// list reply before it registers and runs the benchmarks.
constexpr int kInvoices = 100000;
// An upper bound: with a reply of fewer invoices, all of them are printed.
constexpr int kPrinted = 3000;
constexpr int kDetailLines = 30;

using BenchRegister::listReply;
using BenchRegister::listResult;

QByteArray generatedList() {
    QJsonArray data;
    // Invoices lie 1,300 seconds apart, so 100,000 of them reach from January 2020 into February
    // 2024, with the window of benchFilters() well inside.
    const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
    for (int i = 1; i <= kInvoices; ++i) {
        const double total = 10 + (i % 500);
        // The remainders mix the cases at fixed rates, so each run gets the same data. Invoice 12,
        // for example, has total 22, tax 3.3 and final amount 25.3, is deferred (12 % 4 is 0), and
        // has neither customer name (12 % 3 is 0) nor delivery number. Each seventh invoice
        // carries the text "null" as its closure, not a JSON null.
        data.append(QJsonObject{
            {"id", i},
            {"branch_id", QString::number(1 + i % 4)},
            {"customer_name", i % 3 ? QStringLiteral("عميل رقم %1").arg(i % 700) : QString()},
            {"delivery_number", i % 5 ? QString() : QString::number(9000 + i)},
            {"created_at", start.addSecs(qint64(i) * 1300).toString(Qt::ISODate)},
            {"selected_payment_method", i % 4 ? "cash" : "deferred"},
            {"total_amount", total},
            {"tax_percent", 15},
            {"discount_percent", 0},
            {"tax_amount", total * 0.15},
            {"discount_amount", 0},
            {"final_amount", total * 1.15},
            {"closure_id", i % 7 ? QJsonValue(QString::number(i / 50)) : QJsonValue("null")},
        });
    }
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// Built at the first call and kept, so the bare parse and the register's step read the same bytes.
// The reply is for id 2 whichever invoice is asked for.
QByteArray& detailReply() {
    static QByteArray bytes;
    if (bytes.isEmpty()) {
        QJsonArray lines;
        // Each line adds up: 2.5 * 8 + 3 = 23, where the 3 is two add-ons at 1.5. The invoice
        // totals below are written out and do not follow kDetailLines.
        for (int i = 1; i <= kDetailLines; ++i)
            lines.append(QJsonObject{{"id", i}, {"invoice_id", 2}, {"product_name", QStringLiteral("صنف %1").arg(i)},
                                     {"quantity", 2.5}, {"unit_price", 8}, {"addons_price", 3}, {"total_price", 23},
                                     {"unit", "علبة"},
                                     {"addons", QJsonArray{QJsonObject{{"id", i}, {"invoice_detail_id", i},
                                                                       {"addons_name", "حليب"}, {"addons_price", 1.5},
                                                                       {"addons_quantity", 2}}}}});
        const QJsonObject data{{"id", 2},           {"branch_id", "1"},           {"customer_name", "عميل"},
                               {"delivery_number", ""}, {"created_at", "2024-05-01T10:00:00"},
                               {"selected_payment_method", "cash"}, {"total_amount", 600},
                               {"tax_percent", 15},  {"discount_percent", 0},     {"tax_amount", 90},
                               {"discount_amount", 0}, {"final_amount", 690},     {"closure_id", "null"},
                               {"details", lines},
                               {"payments", QJsonArray{QJsonObject{{"id", 1}, {"invoice_id", 2}, {"payment_method", "cash"},
                                                                   {"amount", 690}, {"payment_date", "2024-05-01"}}}}};
        bytes = QJsonDocument(QJsonObject{{"status", "success"}, {"data", data}}).toJson(QJsonDocument::Compact);
    }
    return bytes;
}

// The list and filter passes ask for their first invoice's details; the
// server's answer is not part of those targets.
OnlineSalesRegisterStore::DetailLoader noDetails() {
    // done is never called, so a request for details simply stays unanswered.
    return [](qint64, QObject*, OnlineSalesInvoiceData::DetailDone) {};
}

OnlineSalesRegisterStore& storeOf(SalesInvoiceViewControllerImp& c) {
    // The cast is unchecked. It holds because benchRegister(), which makes the controllers used
    // here, always gives them an OnlineSalesRegisterStore.
    return static_cast<OnlineSalesRegisterStore&>(c.store());
}

// The register over the server's store, its list answered at once with the list reply.
std::unique_ptr<SalesInvoiceViewControllerImp> benchRegister() {
    auto c = std::make_unique<SalesInvoiceViewControllerImp>(std::make_unique<OnlineSalesRegisterStore>());
    storeOf(*c).setDetailLoaderForTesting(noDetails());
    storeOf(*c).setListSourceForTesting(
        [](const Crud::FormFields&, QObject*, OnlineSalesInvoiceData::Done done) { done(listResult()); });
    return c;
}

// One register for the filter, step and print runs, loaded at the first call only. What a run
// changes on it is still there for the next one.
SalesInvoiceViewControllerImp* loaded() {
    static std::unique_ptr<SalesInvoiceViewControllerImp> c;
    if (!c) {
        c = benchRegister();
        // Takes out the pause before a filter pass, which would otherwise be counted in
        // BM_Filter_Ours.
        c->setFilterDelayForTesting(0);
        c->getData();
    }
    return c.get();
}

void BM_List_Bare(benchmark::State& state) { BenchRegister::bareListParse(state); }

void BM_List_Ours(benchmark::State& state) {
    // One controller serves all iterations, so making it is not timed and each getData() after the
    // first loads over a filled register.
    const std::unique_ptr<SalesInvoiceViewControllerImp> c = benchRegister();
    for (auto _ : state) {
        c->getData();
        benchmark::DoNotOptimize(c->filteredInvoices.size());
    }
}

// Used by both filter runs so that they select by the same rules. In the generated list the window
// covers about half of the time span and cash is three invoices in four, so a pass both keeps and
// rejects many rows.
InvoiceRegisterRules::Filters benchFilters() {
    InvoiceRegisterRules::Filters f;
    f.from = QDateTime(QDate(2021, 1, 1), QTime(0, 0));
    f.to = QDateTime(QDate(2022, 12, 31), QTime(0, 0));
    f.payment = QStringLiteral("cash");
    return f;
}

void BM_Filter_Bare(benchmark::State& state) {
    BenchRegister::bareJsonFilter(state, benchFilters(), QLatin1String("customer_name"));
}

void BM_Filter_Ours(benchmark::State& state) {
    SalesInvoiceViewControllerImp* c = loaded();
    const InvoiceRegisterRules::Filters f = benchFilters();
    c->fromDate = f.from;
    c->toDate = f.to;
    c->paymentFilter = f.payment;
    for (auto _ : state) {
        bool done = false;
        // Connected before applyFilters(), so the signal is caught even if it comes during that
        // call. The wait below runs the event loop until it has arrived.
        auto conn = QObject::connect(c, &SalesInvoiceViewControllerImp::filtered, [&done] { done = true; });
        c->applyFilters();
        while (!done) QCoreApplication::processEvents();
        // The lambda holds a reference to this iteration's done, which is about to go out of
        // scope; a connection left in place would write to a dead variable at the next signal.
        QObject::disconnect(conn);
        benchmark::DoNotOptimize(c->filteredInvoices.size());
    }
    // The register is shared with the later runs, so the filters come off again. These lines clear
    // the fields and start no new pass.
    c->fromDate.reset();
    c->toDate.reset();
    c->paymentFilter.reset();
}

void BM_Step_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(detailReply());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_Step_Ours(benchmark::State& state) {
    SalesInvoiceViewControllerImp* c = loaded();
    c->filterByInvoiceNumber(QString());
    // The reply as the transport hands it over: parsed, then taken in.
    storeOf(*c).setDetailLoaderForTesting([](qint64, QObject*, OnlineSalesInvoiceData::DetailDone done) {
        // The reply is parsed inside the call, so each timed step includes the same parsing that
        // BM_Step_Bare does, plus the taking in.
        done(OnlineSalesInvoiceData::readDetailReply(detailReply(), 200));
    });
    for (auto _ : state) {
        // Back to the same place each time; otherwise the iterations would walk along the list and
        // each would measure a different step.
        c->currentIndex = 0;
        c->previousInvoice();
        benchmark::DoNotOptimize(c->currentInvoice->details.size());
    }
    // Puts the silent loader back, so that later work on the shared register does not take in this
    // reply.
    storeOf(*c).setDetailLoaderForTesting(noDetails());
}

RegisterListPrintData printedList() {
    RegisterListPrintData d;
    SalesInvoiceViewControllerImp* c = loaded();
    // Copies from invoices, not from filteredInvoices, and stops early when the register holds
    // fewer than kPrinted.
    for (int i = 0; i < kPrinted && i < c->invoices.size(); ++i) d.invoices.append(c->invoices.at(i));
    d.companyName = QStringLiteral("شركة النور للتجارة");
    d.address = QStringLiteral("الرياض");
    d.logo = benchLogo();
    return d;
}

void BM_ListPrint_Bare(benchmark::State& state) {
    // Collected before the loop, here and in BM_ListPrint_Ours, so only drawing and writing the
    // PDF are timed.
    const RegisterListPrintData d = printedList();
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(9));
        drawBareReportHead(p, QStringLiteral("قائمة بفواتير المبيعات"));
        double y = 90;
        double total = 0;
        for (const SalesRegisterRow& r : d.invoices) {
            // Rows start at 90 and are 18 high, so the last one on a page starts at 792 and a page
            // holds 40; 3,000 invoices fill 75 pages. The head is drawn again on each new page.
            if (y > 800) {
                pdf.newPage();
                drawBareReportHead(p, QStringLiteral("قائمة بفواتير المبيعات"));
                y = 90;
            }
            const QString cells[6] = {r.createdAt.left(10), QString::number(r.finalAmount), r.selectedPaymentMethod,
                                      r.deliveryNumber, r.customerName, QString::number(r.id)};
            double x = 15;
            // The widths add up to 545, the width of the total's cell drawn under the table.
            const double widths[6] = {110, 80, 110, 80, 110, 55};
            for (int k = 0; k < 6; ++k) {
                p.drawRect(QRectF(x, y, widths[k], 18));
                p.drawText(QRectF(x, y, widths[k], 18), Qt::AlignCenter, cells[k]);
                x += widths[k];
            }
            total += r.finalAmount;
            y += 18;
        }
        p.drawText(QRectF(15, y, 545, 18), Qt::AlignCenter, QString::number(total, 'f', 2));
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

void BM_ListPrint_Ours(benchmark::State& state) {
    const RegisterListPrintData d = printedList();
    for (auto _ : state) {
        // Layout and writing are both inside the loop, as the bare side also draws and finishes
        // its PDF in each iteration.
        const Print::PrintDocument doc = RegisterListPrint::buildA4(d, benchPrintFont());
        benchmark::DoNotOptimize(doc.toPdf().size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object, which chooses its platform when it is made. Any
    // value from outside is overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchDataFolder folder;
    Services::put<MyServices>((new MyServices)->init(), true);
    // Takes the reply file's argument before benchmark::Initialize() parses the command line, and
    // is given generatedList for a run without a file. A failure ends the program before anything
    // is registered.
    if (!BenchRegister::readListReply(argc, argv, generatedList)) return 1;
    // Run in this order by default, so the filter run has finished with the shared register before
    // the step and print runs use it.
    benchmark::RegisterBenchmark("BM_List_Bare", BM_List_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_List_Ours", BM_List_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Filter_Bare", BM_Filter_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Filter_Ours", BM_Filter_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Step_Bare", BM_Step_Bare)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Step_Ours", BM_Step_Ours)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ListPrint_Bare", BM_ListPrint_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ListPrint_Ours", BM_ListPrint_Ours)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered ones above, ours first and bare second.
    reporter.printRatio("list", "BM_List_Ours", "BM_List_Bare");
    reporter.printRatio("filter", "BM_Filter_Ours", "BM_Filter_Bare");
    reporter.printRatio("step", "BM_Step_Ours", "BM_Step_Bare");
    reporter.printRatio("list_print", "BM_ListPrint_Ours", "BM_ListPrint_Bare");
    benchmark::Shutdown();
    return 0;
}
