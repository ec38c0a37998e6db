// The two longest printed financial reports written as PDF bytes by their
// builders under the report frame: the cash-flow document with 2,000 flow
// rows (1,000 in, 1,000 out) and the employee performance document with 500
// departments. Each beside a bare QPdfWriter loop that draws the same
// strings at fixed places with QPainter::drawText. Prints
// "ratio cash_flow_doc: X" and "ratio employee_doc: X" (ours / bare, target 2).

#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_builders.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/print/print_format.h"

#include "bench_pdf.h"
#include "bench_support.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <string>

namespace {

// At 29 rows a page the bare loop spreads these 2,000 rows over 69 pages and the 500 departments
// below over 18.
constexpr int kFlowRows = 2000;
constexpr int kDepartments = 500;

// Page count of the document oursOnce() built last. Both Ours benchmarks share it and read it
// straight after their own loop; the bare ones leave it alone.
int g_pages = 0;

// A plain filled square, built on the first call and kept, so later documents don't pay for making
// it again.
QImage currencySymbol() {
    static const QImage image = [] {
        QImage i(24, 24, QImage::Format_ARGB32);
        i.fill(QColor(0x1F, 0x3A, 0x6E));
        return i;
    }();
    return image;
}

// Built once on the first call; the reference stays valid for the whole run. flowCells() and
// oursOnce() both take their rows from here, so the two sides print the same data.
const QVariantMap& cashFlowMap() {
    static const QVariantMap map = [] {
        QVariantList in, out;
        for (int i = 0; i < kFlowRows; ++i) {
            // Amounts climb by 3.25 and start over every 997 rows: row 0 is 100, row 996 is 3337,
            // row 997 is 100 again. Even rows become inflows and odd ones outflows.
            QVariantMap row{{"amount", 100 + (i % 997) * 3.25}, {"description", QStringLiteral("حركة نقدية رقم %1").arg(i)}};
            (i % 2 ? out : in).append(row);
        }
        // The totals are fixed figures, not sums of the rows above. They agree among themselves:
        // 1000000.5 - 990000.25 = 10000.25, and with the opening 5000 that closes at 15000.25.
        return QVariantMap{{"period", QVariantMap{{"from_date", "2025-01-01"}, {"to_date", "2025-12-31"}}},
                           {"cash_inflows", in},
                           {"cash_outflows", out},
                           {"total_inflows", 1000000.5},
                           {"total_outflows", 990000.25},
                           {"net_cash_flow", 10000.25},
                           {"opening_balance", 5000},
                           {"closing_balance", 15000.25},
                           {"cash_returns", 300}};
    }();
    return map;
}

const QVariantMap& employeeMap() {
    static const QVariantMap map = [] {
        static const char* ratings[] = {"ممتاز", "جيد جداً", "جيد", "مقبول", "ضعيف", "قسم دعم"};
        QVariantList departments;
        // Each figure follows from the index alone, so every run prints the same table. Department
        // 41 has 8 employees, 81 sales, revenue 10512.5, salaries 4143.5, 1 active seller and the
        // sixth rating. Its ratio of 0.1 comes from the index too, not from revenue over salaries.
        for (int i = 0; i < kDepartments; ++i)
            departments.append(QVariantMap{{"department_name", QStringLiteral("قسم رقم %1").arg(i)},
                                           {"employees_count", 3 + i % 9},
                                           {"total_department_sales", 40 + i},
                                           {"total_department_revenue", 10000 + i * 12.5},
                                           {"total_department_salaries", 4000 + i * 3.5},
                                           {"average_sale_per_transaction", 120.75},
                                           {"revenue_per_active_employee", 2500.5},
                                           {"revenue_to_salary_ratio", (i % 40) / 10.0},
                                           {"active_sales_employees", i % 5},
                                           {"department_rating", QString::fromUtf8(ratings[i % 6])}});
        return QVariantMap{{"period", QVariantMap{{"from_date", "2025-01-01"}, {"to_date", "2025-12-31"}}},
                           {"department_performance", departments}};
    }();
    return map;
}

// Takes the whole path from the map to PDF bytes: parse, build the body, frame it, write it. All
// of that is timed. The kind chooses both the title and how the map is parsed, so it must match
// the map passed with it.
QByteArray oursOnce(const QString& kind, const QVariantMap& map) {
    FinancialReportPrint::Header header;
    header.companyName = QStringLiteral("شركة النور للتجارة");
    header.logo = benchLogo();
    header.title = FinancialReportPrint::reportTitle(kind);
    header.printDate = QStringLiteral("5-3-2025 9:7");
    header.period = QStringLiteral("1/1/2025 - 31/12/2025");
    const Print::Blocks body = FinancialReportBuilders::buildReportContent(FinancialReports::fromJson(kind, map), benchPrintFont(), currencySymbol());
    const Print::PrintDocument doc = FinancialReportPrint::buildDocument(header, benchPrintFont(), body);
    const QByteArray pdf = doc.toPdf();
    g_pages = doc.pageCount();
    return pdf;
}

// The rows' strings as the documents print them, made in the same run.
QList<QStringList> flowCells() {
    // Inflows come first, then outflows, each row as amount and description. bareOnce() pairs
    // cells with headings by position alone, so this order must follow the headings in
    // BM_CashFlowDoc_Bare.
    QList<QStringList> rows;
    for (const char* key : {"cash_inflows", "cash_outflows"})
        for (const QVariant& r : cashFlowMap().value(QString::fromLatin1(key)).toList()) {
            const QVariantMap m = r.toMap();
            rows.append({Money::text(JsonRead::groupedDouble(m.value("amount"))), m.value("description").toString()});
        }
    return rows;
}

QList<QStringList> departmentCells() {
    QList<QStringList> rows;
    for (const QVariant& r : employeeMap().value("department_performance").toList()) {
        const QVariantMap m = r.toMap();
        // Ten cells in the order of the ten headings in BM_EmployeeDoc_Bare. They are drawn from
        // left to right, which puts the department name in the rightmost column. A column added
        // here needs its heading there, since the heading count sets the column width.
        rows.append({m.value("department_rating").toString(), Money::text(JsonRead::groupedDouble(m.value("revenue_per_active_employee"))),
                     m.value("active_sales_employees").toString(), Money::text(JsonRead::groupedDouble(m.value("revenue_to_salary_ratio"))),
                     Money::text(JsonRead::groupedDouble(m.value("total_department_salaries"))),
                     Money::text(JsonRead::groupedDouble(m.value("average_sale_per_transaction"))),
                     Money::text(JsonRead::groupedDouble(m.value("total_department_revenue"))), m.value("total_department_sales").toString(),
                     m.value("employees_count").toString(), m.value("department_name").toString()});
    }
    return rows;
}

// The same strings at fixed places: no measuring, no shaping of our own.
QByteArray bareOnce(const QList<QStringList>& rows, const QStringList& headings, const QString& title, int rowsPerPage) {
    BarePdf pdf{QPageSize(QPageSize::A4)};
    QPainter& p = pdf.painter();
    const QFont small = pdf.font(8);
    QFont head = small;
    head.setBold(true);
    head.setPointSizeF(10.0 / pdf.scale());
    // Rounds up: 2,000 rows at 29 a page give 2028 / 29 = 69. No rows give 0, and the qMax in the
    // loop still draws one page with its headings.
    const int pages = int((rows.size() + rowsPerPage - 1) / rowsPerPage);
    // Columns share 565 units from x = 15 to 580: two are 282.5 wide, ten are 56.5. The headings
    // must not be empty, as their count is the divisor.
    const double width = 565.0 / headings.size();
    const QString today = bareReportToday();
    for (int page = 0; page < qMax(1, pages); ++page) {
        // Painting starts on a first page that is already there; a call before it would leave that
        // page blank.
        if (page > 0) pdf.newPage();
        // Set again on every page, because the rows of the page before leave the small font in the
        // painter.
        p.setFont(head);
        drawBareReportHead(p, title);
        double y = 100;
        for (int c = 0; c < headings.size(); ++c) p.drawText(QRectF(15 + c * width, y, width, 20), Qt::AlignCenter, headings.at(c));
        p.setFont(small);
        // y moves down before each row is drawn, so the first sits at 124 and the 29th at 796,
        // ending at 816. More rows per page would soon run off the A4 sheet. The qMin stops the
        // last page at the end of the list: page index 68 draws rows 1972 to 1999.
        for (int i = page * rowsPerPage; i < qMin(int(rows.size()), (page + 1) * rowsPerPage); ++i) {
            y += 24;
            const QStringList& r = rows.at(i);
            for (int c = 0; c < r.size(); ++c) p.drawText(QRectF(15 + c * width, y, width, 20), Qt::AlignCenter, r.at(c));
        }
        drawBareReportFoot(p, today, page, pages);
    }
    return pdf.finish();
}

void BM_CashFlowDoc_Bare(benchmark::State& state) {
    const QStringList headings{txt("280"), txt("688")};
    // The cells are made anew inside the loop, so number formatting is timed here as it is in the
    // full document. Only the headings are prepared beforehand.
    for (auto _ : state) benchmark::DoNotOptimize(bareOnce(flowCells(), headings, txt("933"), 29));
}

void BM_CashFlowDoc_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(oursOnce(QStringLiteral("cash_flow"), cashFlowMap()));
    state.counters["pages"] = g_pages;
}

void BM_EmployeeDoc_Bare(benchmark::State& state) {
    QStringList headings;
    for (const char* k : {"1292", "1293", "1294", "1295", "856", "1296", "963", "997", "1297", "1298"}) headings << txt(k);
    for (auto _ : state) benchmark::DoNotOptimize(bareOnce(departmentCells(), headings, txt("940"), 29));
}

void BM_EmployeeDoc_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(oursOnce(QStringLiteral("employee_performance"), employeeMap()));
    state.counters["pages"] = g_pages;
}

// Each benchmark repeats for at least a second, which evens out single slow documents. main()
// looks the results up by these function names, so a renamed function must be renamed there too.
BENCHMARK(BM_CashFlowDoc_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashFlowDoc_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_EmployeeDoc_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_EmployeeDoc_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform when constructed. Offscreen
    // lets the run work without a display; a platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The check calls both map functions, which builds their static data as a side effect. If
    // startBenchmarks() returns false, the program ends with 1 and measures nothing.
    if (!startBenchmarks(&argc, argv, [] { return !cashFlowMap().isEmpty() && !employeeMap().isEmpty(); },
                         "the cash flows and the departments"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Follows the run because the reporter collects its times there. Ours is named first and bare
    // second.
    reporter.printRatio("cash_flow_doc", "BM_CashFlowDoc_Ours", "BM_CashFlowDoc_Bare");
    reporter.printRatio("employee_doc", "BM_EmployeeDoc_Ours", "BM_EmployeeDoc_Bare");
    benchmark::Shutdown();
    return 0;
}
