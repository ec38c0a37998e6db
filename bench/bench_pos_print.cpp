// The point of sale's printed sale as PDF bytes: a 40-line receipt on the
// 72 mm roll (add-ons, QR code, invoice barcode) and a 300-line A4 invoice,
// each against a bare QPdfWriter loop drawing the same strings and images
// at fixed places. Prints "ratio pos_roll: X" and "ratio pos_a4: X".

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/pos_a4_invoice.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "zatca_settings/services/zatca_tlv.h"

#include "bench_pdf.h"
#include "bench_pos_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

// Builds two made-up sales, a short one for the roll and a long one for A4, and times turning each
// into a PDF through the print documents and through a bare drawing routine. Both benchmarks of a
// pair read the same static sale, so they differ only in the way they draw it. The order inside
// benchSale() matters: the lines are summed first, then tax and final amount are derived from the
// sum, and the QR text comes last because it encodes those amounts.
PosSalePrintData benchSale(int lines) {
    PosSalePrintData s;
    s.invoiceNumber = QStringLiteral("12345");
    s.createdAt = QDateTime(QDate(2026, 5, 6), QTime(9, 5));
    for (int i = 0; i < lines; ++i) {
        PosPrintLine l{QStringLiteral("صنف تجريبي رقم %1").arg(i + 1),
                       QStringLiteral("حبة"),
                       QStringLiteral("1"),
                       double(i % 4 + 1),
                       11.5 + i,
                       2.5,
                       {{QStringLiteral("إضافة %1").arg(i), 2.5, 1}}};
        s.lines.append(l);
        s.totalAmount += l.enteredTotal();
    }
    s.paymentMethod = QStringLiteral("cash");
    s.paymentKind = QStringLiteral("cash_payment");
    s.customerName = QStringLiteral("عميل نقدي");
    s.taxRate = 15;
    // The 0.15 has to agree with the taxRate of 15 above: a total of 200 gives 30 tax and a final
    // amount of 230.
    s.taxAmount = s.totalAmount * 0.15;
    s.finalAmount = s.totalAmount + s.taxAmount;
    s.companyName = QStringLiteral("شركة النور للتجارة");
    s.companyPhone = QStringLiteral("0555123456");
    s.companyTaxNumber = QStringLiteral("300000000000003");
    s.companyAddress = QStringLiteral("الرياض");
    s.returnDays = QStringLiteral("7");
    s.userName = QStringLiteral("سارة");
    s.qrText = ZatcaTlv::qrText(s.companyName, s.companyTaxNumber, s.createdAt, s.finalAmount, s.taxAmount);
    return s;
}

const PosSalePrintData& rollSale() {
    // Built at the first call and kept, so repeated iterations don't pay for making the sale
    // again.
    static const PosSalePrintData s = benchSale(40);
    return s;
}
const PosSalePrintData& a4Sale() {
    static const PosSalePrintData s = benchSale(300);
    return s;
}

PosPrintSettings rollSettings() {
    PosPrintSettings s;
    s.thermal = true;
    s.wideRoll = true;
    return s;
}

void BM_PosRoll_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareRoll(rollSale()));
}
void BM_PosRoll_Ours(benchmark::State& state) {
    // Made once outside the loop; the timed part is building the document and writing it out with
    // toPdf().
    const PosPrintSettings settings = rollSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(PosThermalReceipt::customerDocument(rollSale(), settings, benchPrintFont()).toPdf());
}
void BM_PosA4_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareA4(a4Sale()));
}
void BM_PosA4_Ours(benchmark::State& state) {
    const PosPrintSettings settings;
    for (auto _ : state) benchmark::DoNotOptimize(PosA4Invoice::build(a4Sale(), settings, benchPrintFont()).toPdf());
}

BENCHMARK(BM_PosRoll_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PosRoll_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PosA4_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PosA4_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin on construction. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The check reads both sales, which also constructs them through their static locals.
    if (!startBenchmarks(&argc, argv, [] { return !rollSale().lines.isEmpty() && !a4Sale().lines.isEmpty(); }, "the sales"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The strings repeat the benchmark function names, so renaming a function means changing them
    // here too.
    reporter.printRatio("pos_roll", "BM_PosRoll_Ours", "BM_PosRoll_Bare");
    reporter.printRatio("pos_a4", "BM_PosA4_Ours", "BM_PosA4_Bare");
    benchmark::Shutdown();
    return 0;
}
