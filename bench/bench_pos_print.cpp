// The point of sale's printed sale as PDF bytes: a 40-line receipt on the
// 72 mm roll (add-ons, QR code, invoice barcode) and a 300-line A4 invoice,
// each against a bare QPdfWriter loop drawing the same strings and images
// at fixed places. Prints "ratio pos_roll: X" and "ratio pos_a4: X".

#include "helper/print/print_format.h"
#include "helper/print/print_helper.h"
#include "helper/sales_print/pos_a4_invoice.h"
#include "helper/sales_print/pos_thermal_receipt.h"
#include "zatca_settings/services/zatca_tlv.h"

#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <qrencode.h>

namespace {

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

// The QR symbol and a barcode-sized picture, made once: the bare loop only draws them.
const QImage& qrPicture() {
    static const QImage img = [] {
        QRcode* code = QRcode_encodeString8bit(rollSale().qrText.toLatin1().constData(), 0, QR_ECLEVEL_M);
        QImage out(code->width, code->width, QImage::Format_Mono);
        out.fill(1);
        for (int y = 0; y < code->width; ++y)
            for (int x = 0; x < code->width; ++x)
                if (code->data[y * code->width + x] & 1) out.setPixel(x, y, 0);
        QRcode_free(code);
        return out;
    }();
    return img;
}
const QImage& barcodePicture() {
    static const QImage img = [] {
        QImage out(120, 38, QImage::Format_Mono);
        out.fill(1);
        for (int x = 10; x < 110; x += 3)
            for (int y = 0; y < 38; ++y) out.setPixel(x, y, 0);
        return out;
    }();
    return img;
}

QStringList lineStrings(const PosSalePrintData& s, const PosPrintLine& l) {
    return {l.name, Print::money(s.effectiveTotal(l)),
            Print::quantity(l.quantity) + QStringLiteral(" × ") + Print::money(s.effectiveUnitPrice(l)),
            QStringLiteral("+ ") + l.addons.first().name + QStringLiteral(" (1) = 2.50")};
}

QByteArray bareRoll() {
    const PosSalePrintData& s = rollSale();
    const double height = 420 + s.lines.size() * 48;
    BarePdf pdf{QPageSize(QSizeF(204, height), QPageSize::Point, QString(), QPageSize::ExactMatch)};
    QPainter& p = pdf.painter();
    p.setFont(pdf.font(8));
    p.drawImage(QRectF(42, 4, 120, 38), barcodePicture());
    double y = 50;
    for (const QString& t : {s.companyName, s.companyPhone, QStringLiteral("فاتورة ضريبية مبسطة"),
                             QStringLiteral("#") + s.invoiceNumber, s.dateTimeText()}) {
        p.drawText(QRectF(4, y, 196, 12), Qt::AlignCenter, t);
        y += 13;
    }
    for (const PosPrintLine& l : s.lines) {
        const QStringList texts = lineStrings(s, l);
        p.drawRect(QRectF(4, y, 196, 46));
        p.drawText(QRectF(8, y + 2, 150, 12), Qt::AlignRight, texts[0]);
        p.drawText(QRectF(8, y + 2, 60, 12), Qt::AlignLeft, texts[1]);
        p.drawText(QRectF(8, y + 16, 188, 12), Qt::AlignRight, texts[2]);
        p.drawText(QRectF(8, y + 30, 180, 12), Qt::AlignRight, texts[3]);
        y += 48;
    }
    for (const QString& t : {Print::money(s.totalAmount), Print::money(s.taxAmount), Print::money(s.finalAmount)}) {
        p.drawText(QRectF(4, y, 196, 12), Qt::AlignLeft, t);
        y += 14;
    }
    p.drawImage(QRectF(72, y, 60, 60), qrPicture());
    y += 66;
    for (const QString& t : {QStringLiteral("شكراً لتعاملكم معنا"), s.userName, s.companyPhone}) {
        p.drawText(QRectF(4, y, 196, 12), Qt::AlignCenter, t);
        y += 13;
    }
    return pdf.finish();
}

QByteArray bareA4() {
    const PosSalePrintData& s = a4Sale();
    BarePdf pdf{QPageSize(QPageSize::A4)};
    QPainter& p = pdf.painter();
    const QFont f = pdf.font(9);
    const double widths[] = {75, 55, 55, 55, 165, 30};
    constexpr int rowsPerPage = 24;  // a line and its add-on row each
    const int pages = int((s.lines.size() + rowsPerPage - 1) / rowsPerPage);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) pdf.newPage();
        p.setFont(f);
        p.drawImage(QRectF(237, 50, 120, 38), barcodePicture());
        p.drawText(QRectF(300, 95, 245, 20), Qt::AlignRight, s.companyName);
        p.drawText(QRectF(50, 95, 150, 14), Qt::AlignLeft, QStringLiteral("#") + s.invoiceNumber);
        p.drawText(QRectF(50, 110, 150, 14), Qt::AlignLeft, s.dateTimeText());
        double y = 160;
        for (int i = page * rowsPerPage; i < qMin(int(s.lines.size()), (page + 1) * rowsPerPage); ++i) {
            const PosPrintLine& l = s.lines.at(i);
            const QString cells[] = {Print::money(s.effectiveTotal(l)),
                                     Print::money(s.effectiveUnitPrice(l)),
                                     Print::quantity(l.quantity),
                                     l.unit,
                                     l.name,
                                     QString::number(i + 1)};
            const QString addon[] = {QStringLiteral("2.50"),
                                     QStringLiteral("2.50"),
                                     QStringLiteral("1"),
                                     {},
                                     QStringLiteral("  + ") + l.addons.first().name,
                                     {}};
            for (const auto* row : {cells, addon}) {
                double x = 50;
                for (int c = 0; c < 6; ++c) {
                    p.drawRect(QRectF(x, y, widths[c], 25));
                    p.drawText(QRectF(x, y, widths[c], 25), Qt::AlignCenter, row[c]);
                    x += widths[c];
                }
                y += 25;
            }
        }
        if (page == pages - 1) {
            p.drawImage(QRectF(50, y + 10, 85, 85), qrPicture());
            for (const QString& t :
                 {Print::money(s.totalAmount), Print::money(s.taxAmount), Print::money(s.finalAmount)}) {
                p.drawText(QRectF(325, y + 10, 220, 14), Qt::AlignLeft, t);
                y += 16;
            }
        }
    }
    return pdf.finish();
}

void BM_PosRoll_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareRoll());
}
void BM_PosRoll_Ours(benchmark::State& state) {
    const PosPrintSettings settings = rollSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(PosThermalReceipt::customerDocument(rollSale(), settings, benchPrintFont()).toPdf());
}
void BM_PosA4_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareA4());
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!startBenchmarks(&argc, argv, [] { return !rollSale().lines.isEmpty() && !a4Sale().lines.isEmpty(); }, "the sales"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("pos_roll", "BM_PosRoll_Ours", "BM_PosRoll_Bare");
    reporter.printRatio("pos_a4", "BM_PosA4_Ours", "BM_PosA4_Bare");
    benchmark::Shutdown();
    return 0;
}
