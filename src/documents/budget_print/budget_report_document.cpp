/*
 * Turns analysed budget lines and ready-made totals into print blocks, and wraps them with title,
 * file name and period dates into a request for the report printer. The body is not built at once:
 * request stores a function that calls buildBudgetReportPdf when the font is known. Headings, line
 * rows and the total row are all written in reading order and pass through the same reversal, so
 * their cells must keep the same sequence.
 */
#include "documents/budget_print/budget_report_document.h"

#include "core/functions/app_clock.h"

#include "data/model/budget_model.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>
#include "core/constant/kit_palette.h"

namespace {

const QColor kBlue = KitPalette::Material::blue500;
const QColor kGreen = KitPalette::Material::green500;
const QColor kRed = KitPalette::Material::red500;

// Zero counts as positive and is green.
QColor signColour(double v) { return v >= 0 ? kGreen : kRed; }
// The value is already a percentage and is not multiplied by 100: 12.34 becomes "12.3%".
QString percentText(double v) { return QString::number(v, 'f', 1) + QLatin1Char('%'); }

}  // namespace

namespace BudgetReportDocument {

Print::BlockPtr _summaryItem(const QString& label, const QString& value, const QColor& colour, const Print::PrintFont&) {
    using namespace Print;
    return column({text(label, {.size = 9, .color = KitPalette::Material::grey600}, {.align = Qt::AlignHCenter}), gap(4),
                   text(value, {.size = 12, .bold = true, .color = colour}, {.align = Qt::AlignHCenter})},
                  Qt::AlignHCenter);
}

Print::Blocks buildBudgetReportPdf(const Print::PrintFont& font, const QList<BudgetAnalysisLine>& lines, const BudgetTotals& totals) {
    using namespace Print;
    // The totals come from the caller and are not summed from the lines here, so both must
    // describe the same set of lines.
    const double budgeted = totals.budgeted;
    const double actual = totals.actual;
    const double variance = totals.variance;
    const double percentage = totals.variancePercentage;

    Blocks body;
    body.append(box(row(QList<RowItem>{{_summaryItem(arEn(QStringLiteral("المخطط"), QStringLiteral("Budgeted")), money(budgeted), kBlue, font), 1},
                                       {_summaryItem(arEn(QStringLiteral("الفعلي"), QStringLiteral("Actual")), money(actual), kGreen, font), 1},
                                       {_summaryItem(arEn(QStringLiteral("الانحراف"), QStringLiteral("Variance")), money(variance),
                                                     signColour(variance), font),
                                        1},
                                       {_summaryItem(arEn(QStringLiteral("النسبة %"), QStringLiteral("% Rate")), percentText(percentage),
                                                     signColour(percentage), font),
                                        1}}),
                    {.padding = Edges::all(10), .background = KitPalette::Tailwind::gray100, .radius = 6}));
    body.append(gap(16));

    // The columns in reading order, the first at the right of the Arabic page.
    const auto ordered = [](Blocks cells) {
        // Works on its own copy of the list. Of seven cells, the code moves from index 0 to 6 and
        // the percentage from 6 to 0.
        std::reverse(cells.begin(), cells.end());
        return cells;
    };
    TableSpec spec;
    // These shares follow the cells after the reversal: 1.2 is the percentage, 1.5 each the
    // variance, actual and budgeted amounts, 1 the centre, 3 the account name and 1.5 the code. A
    // new column needs its share at the mirrored place.
    spec.columnShares = {1.2, 1.5, 1.5, 1.5, 1, 3, 1.5};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    spec.repeatHeader = true;
    Blocks heading;
    // Same sequence as the cells of the rows below; a change here must be made there and in the
    // shares too.
    for (const QString& h : {arEn(QStringLiteral("الرمز"), QStringLiteral("Code")), arEn(QStringLiteral("الحساب"), QStringLiteral("Account")),
                             arEn(QStringLiteral("المركز"), QStringLiteral("Center")), arEn(QStringLiteral("المخطط"), QStringLiteral("Budgeted")),
                             arEn(QStringLiteral("الفعلي"), QStringLiteral("Actual")), arEn(QStringLiteral("الانحراف"), QStringLiteral("Variance")),
                             arEn(QStringLiteral("النسبة %"), QStringLiteral("% Rate"))})
        heading.append(PrintHelper::buildTableHeaderCell(h, font));
    spec.headerRows = {TableRow{ordered(heading), ReportDocParts::headerBlue()}};
    for (const BudgetAnalysisLine& l : lines) {
        const double b = l.budgetedAmount;
        const double a = l.actualAmount;
        const double v = l.variance();
        // Shown in the colour of the variance, so the last two cells of a line always agree.
        const double p = l.ratio();
        // A line without a cost centre shows a dash; a name that is present but empty stays empty.
        const QString centerText = l.costCenterName.value_or(QStringLiteral("-"));
        spec.rows.append(TableRow{
            ordered({PrintHelper::buildTableCell(l.accountCode, font),
                     PrintHelper::buildTableCell(l.accountName, font),
                     PrintHelper::buildTableCell(centerText, font), PrintHelper::buildTableCell(money(b), font),
                     PrintHelper::buildTableCell(money(a), font),
                     PrintHelper::buildTableCell(money(v), font, {.color = signColour(v)}),
                     PrintHelper::buildTableCell(percentText(p), font, {.color = signColour(v)})}),
            QColor()});
    }
    // The empty cells for code and centre keep the total row at seven cells, so that each sum
    // stands under its own column.
    spec.rows.append(TableRow{
        ordered({PrintHelper::buildTableCell(QString(), font),
                 PrintHelper::buildTableCell(arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total")), font, {.bold = true}),
                 PrintHelper::buildTableCell(QString(), font), PrintHelper::buildTableCell(money(budgeted), font, {.bold = true}),
                 PrintHelper::buildTableCell(money(actual), font, {.bold = true}),
                 PrintHelper::buildTableCell(money(variance), font, {.bold = true, .color = signColour(variance)}),
                 PrintHelper::buildTableCell(percentText(percentage), font, {.bold = true, .color = signColour(percentage)})}),
        KitPalette::Tailwind::blue50});
    body.append(table(std::move(spec)));
    return body;
}

QString title(const std::optional<BudgetModel>& budget, const QString& period, bool online,
              const std::optional<QString>& branchName) {
    QString name = budget ? budget->budget_name.value_or(QString()) : QString();
    // A missing budget, a missing name and a name of blanks alone all take the fallback. Trimming
    // serves the test only: a real name keeps its spaces.
    if (name.trimmed().isEmpty())
        name = online ? QStringLiteral("الموازنة التقديرية")
                      : Print::arEn(QStringLiteral("الموازنة التقديرية"), QStringLiteral("Estimated Budget"));
    // A budget named "Sales" with the period "Q1" gives "Sales - Q1".
    QString t = name + QStringLiteral(" - ") + period;
    // A local report leaves the branch out even when a name is passed.
    if (online && branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

QString fileName() { return QStringLiteral("budget_") + AppClock::today().toString(QStringLiteral("yyyy-MM-dd")); }

ReportPrintRequest request(const std::optional<BudgetModel>& budget, QList<BudgetAnalysisLine> lines, const QString& period,
                           const BudgetTotals& totals, const QString& title) {
    // The period reaches the paper through the title, which the caller has already composed.
    Q_UNUSED(period);
    ReportPrintRequest r;
    r.title = title;
    r.fileName = fileName();
    // The function owns copies of the lines and totals, because it may run after the caller's own
    // are gone. The two images it is offered are not used by this report.
    r.body = [lines = std::move(lines), totals](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildBudgetReportPdf(font, lines, totals);
    };
    // Without a budget, or without the date in it, the text stays empty.
    r.extras.startDate = budget ? budget->start_date.value_or(QString()) : QString();
    r.extras.endDate = budget ? budget->end_date.value_or(QString()) : QString();
    return r;
}

}  // namespace BudgetReportDocument
