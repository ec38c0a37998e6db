// A 50-page report (1,500 rows under the common page header and footer)
// laid out and written as PDF bytes by the print kit, against a bare
// QPdfWriter loop that draws the same strings at fixed places with
// QPainter::drawText. Prints "ratio print_report: X" (ours / bare).

#include "documents/print/print_helper.h"

#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kRows = 1500;
// Read by the bare loop alone. The kit breaks pages by its own layout, so a change to the font
// size or padding in oursOnce needs a matching change here, or the two sides print different page
// counts. With 1,500 rows, 30 to a page gives 50 pages.
constexpr int kRowsPerPage = 30;

struct ReportRow {
    QString date, account, description, debit, credit;
};

// Built on the first call and kept, so both sides draw identical strings and neither pays for
// formatting them. Row 13, for example, is 2026-02-14, account 1113, debit 172.25 (13 * 13.25),
// credit 11152.50 (1487 * 7.5). The day stops at 28 so that it exists in whichever month it lands
// on.
const QList<ReportRow>& reportRows() {
    static const QList<ReportRow> rows = [] {
        QList<ReportRow> list;
        for (int i = 0; i < kRows; ++i)
            list.append({QStringLiteral("2026-%1-%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                         QStringLiteral("حساب رقم %1").arg(1100 + i % 90), QStringLiteral("قيد يومية مرحل %1").arg(i),
                         QString::number(i * 13.25, 'f', 2), QString::number((kRows - i) * 7.5, 'f', 2)});
        return list;
    }();
    return rows;
}

// Same order as the cells of a row; the bare loop indexes these with its widths, so a new column
// has to be added in all of those places.
const QStringList& headings() {
    static const QStringList h{QStringLiteral("التاريخ"), QStringLiteral("الحساب"), QStringLiteral("البيان"),
                               QStringLiteral("مدين"), QStringLiteral("دائن")};
    return h;
}

// Overwritten by each oursOnce call and published as a counter, which shows whether the kit really
// laid out the 50 pages the bare loop draws.
int g_pages = 0;

// Builds the document from scratch on each call, so the timing covers making the cells, the layout
// and the PDF bytes, not just the writing.
QByteArray oursOnce(const Print::PrintFont& font) {
    const PrintHelper::BodyBuilder body = [](const Print::PrintFont& f, const QImage&, const std::optional<QImage>&) {
        Print::TableSpec spec{.columnShares = {1.2, 1.6, 2.4, 1, 1}, .borderColor = QColor(0xD1, 0xD5, 0xDB)};
        Print::Blocks heads;
        for (const QString& h : headings()) heads.append(PrintHelper::buildTableHeaderCell(h, f));
        spec.headerRows = {{heads, QColor(0x1F, 0x3A, 0x6E)}};
        // The bare loop draws the headings on each page too; without this the kit would have less
        // to draw.
        spec.repeatHeader = true;
        // Tight cells: 30 rows to a page, as the bare loop draws them.
        const Print::TextStyle style{.size = 9};
        const Print::Edges pad = Print::Edges::all(3);
        for (const ReportRow& r : reportRows())
            spec.rows.append({{Print::cell(r.date, style, pad), Print::cell(r.account, style, pad),
                               Print::cell(r.description, style, pad), Print::cell(r.debit, style, pad),
                               Print::cell(r.credit, style, pad)}});
        return Print::Blocks{Print::table(spec)};
    };
    const Print::PrintDocument doc = PrintHelper::buildReportDocument(
        body, QStringLiteral("شركة النور للتجارة"), benchLogo(), QStringLiteral("القيود اليومية"), font,
        {.startDate = QStringLiteral("2026-01-01"), .endDate = QStringLiteral("2026-12-31")});
    const QByteArray pdf = doc.toPdf();
    g_pages = doc.pageCount();
    return pdf;
}

// The same strings at fixed places: no measuring, no shaping of our own.
QByteArray bareOnce() {
    BarePdf pdf{QPageSize(QPageSize::A4)};
    QPainter& p = pdf.painter();
    const QFont small = pdf.font(9);
    QFont head = small;
    head.setBold(true);
    QFont title = head;
    title.setPointSizeF(13.0 / pdf.scale());
    // Rounds up: (1500 + 29) / 30 is 50, and one more row would make it 51.
    const int pages = (kRows + kRowsPerPage - 1) / kRowsPerPage;
    // The kit's column shares at 75 units a share: 1.2 gives 90, 1.6 gives 120, 2.4 gives 180.
    const double widths[] = {90, 120, 180, 75, 75};
    const QString today = bareReportToday();
    for (int page = 0; page < pages; ++page) {
        // The writer starts with its first page open; a break before page 0 would leave a blank
        // sheet in front.
        if (page > 0) pdf.newPage();
        p.setFont(title);
        drawBareReportHead(p, QStringLiteral("القيود اليومية"));
        p.setFont(small);
        p.drawText(QRectF(20, 30, 120, 12), Qt::AlignLeft, QStringLiteral("من: 2026-01-01"));
        p.drawText(QRectF(20, 45, 120, 12), Qt::AlignLeft, QStringLiteral("إلى: 2026-12-31"));
        double y = 100;
        double x = 15;
        p.setFont(head);
        for (int c = 0; c < 5; ++c) {
            p.drawText(QRectF(x, y, widths[c], 20), Qt::AlignCenter, headings().at(c));
            x += widths[c];
        }
        p.setFont(small);
        for (int i = page * kRowsPerPage; i < qMin(kRows, (page + 1) * kRowsPerPage); ++i) {
            // Stepped before drawing, so the first row sits at 122 under the headings at 100, and
            // the thirtieth at 760.
            y += 22;
            const ReportRow& r = reportRows().at(i);
            const QString cells[] = {r.date, r.account, r.description, r.debit, r.credit};
            x = 15;
            for (int c = 0; c < 5; ++c) {
                p.drawText(QRectF(x, y, widths[c], 20), Qt::AlignCenter, cells[c]);
                x += widths[c];
            }
        }
        drawBareReportFoot(p, today, page, pages);
    }
    return pdf.finish();
}

void BM_PrintReport_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareOnce());
}

void BM_PrintReport_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(oursOnce(benchPrintFont()));
    // Set after the loop, when oursOnce has run at least once.
    state.counters["pages"] = g_pages;
}

BENCHMARK(BM_PrintReport_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PrintReport_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication, which picks its platform plugin when constructed. An unset
    // variable counts as empty here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Asking for the rows here builds them ahead of the timed runs.
    if (!startBenchmarks(&argc, argv, [] { return !reportRows().isEmpty(); }, "the report rows")) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("print_report", "BM_PrintReport_Ours", "BM_PrintReport_Bare");
    benchmark::Shutdown();
    return 0;
}
