/*
 * Builds the expenses report as a print document and hands it to the shared staff report code for
 * output. The data flows one way: print() wraps build() in a callback, build() turns the input
 * into a heading, a summary box, a table and a closing total box, and the helpers in the unnamed
 * namespace supply column widths, the heading and amounts with their currency image. Nothing is
 * kept between calls, so two reports cannot affect each other. The total is taken from the input
 * as given, while the count comes from the list itself.
 */
#include "documents/expenses_print/expenses_report.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"


#include <stdexcept>
#include "core/constant/kit_palette.h"

namespace {

// These three columns keep a fixed width whatever the page size; the title and category columns
// share what is left.
constexpr double kAmountWidth = 75;
constexpr double kDateWidth = 85;
constexpr double kNumberWidth = 50;

// Returns the widths in the order the cells are added: amount, date, title, category, number. The
// fixed columns take 210, and the rest is split 3 to 2.5, so a rest of 330 gives 180 to the title
// and 150 to the category. The five widths add up to the page width less both margins, so a change
// to one constant moves only the two flexible columns.
QList<double> expenseColumnShares(const Print::PageFormat& format) {
    const double width = format.size.width() - 2 * StaffReportParts::kReportMargin;
    const double rest = width - kAmountWidth - kDateWidth - kNumberWidth;
    return {kAmountWidth, kDateWidth, rest * 3 / 5.5, rest * 2.5 / 5.5, kNumberWidth};
}

Print::BlockPtr expenseHeading(const ExpensesReportInput& in) {
    using namespace Print;
    const QString printDate = ExpensesReport::printDateText(in.printedAt);
    // AlignAbsolute pins the lines to the physical left; without it Qt may mirror AlignLeft in a
    // right-to-left layout.
    const Blocks companyLines = StaffReportParts::companyLines({in.companyName, in.address, in.phone, in.email},
                                                               {Qt::AlignLeft | Qt::AlignAbsolute, 0, false}, 5);
    Blocks band{text(txt("1017"), {.size = 12, .bold = true}, {Qt::AlignHCenter, 0, false}), gap(5),
                text(txt("308") + QStringLiteral(" : ") + printDate, {.size = 10}, {Qt::AlignHCenter, 0, false})};
    // The period line needs both dates. With only one of them set the line is left out, though the
    // expenses may still be limited on that side.
    if (in.fromDate && in.toDate)
        band.append(text(txt("1013") + QStringLiteral(" : ") + txt("271") + QStringLiteral(" ") +
                             ExpensesReport::periodDateText(*in.fromDate) + QStringLiteral(" ") + txt("272") +
                             QStringLiteral(" ") + ExpensesReport::periodDateText(*in.toDate),
                         {.size = 10}, {Qt::AlignHCenter, 0, false}));
    // Tests whether a category was given, not whether it has text: an empty string that is set
    // still prints the label.
    if (in.category)
        band.append(text(txt("94") + QStringLiteral(" : ") + *in.category, {.size = 10}, {Qt::AlignHCenter, 0, false}));
    // The page runs left to right: the company stands at the left, the logo at the right.
    return StaffReportParts::heading(companyLines, image(in.logo, 80, 80), band, StaffReportParts::kReportLightBlue);
}

// Fixes the last argument of the shared amount block at 3, so the summary, the table rows and the
// closing box all agree on it.
Print::BlockPtr expenseAmountWithSymbol(const QString& amount, const QImage& currency, double size, double symbol,
                                        bool bold, QColor color = Qt::black) {
    return StaffReportParts::amount(amount, currency, size, symbol, bold, color, 3);
}

}  // namespace

namespace ExpensesReport {

// Days and months are not padded with zeros. An invalid date reads 0/0/0, because QDate returns 0
// for each part.
QString periodDateText(const QDate& d) {
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString fileName(qint64 epochMs) { return txt("1309") + QString::number(epochMs) + QStringLiteral(".pdf"); }

Print::PrintDocument build(const ExpensesReportInput& in) {
    using namespace Print;
    // One heading block serves every page (it is made here, where the texts are read).
    PrintDocument doc = StaffReportParts::document(txt("1017"), 0, expenseHeading(in));
    doc.direction = Qt::LeftToRight;

    // Formatted once and used in both boxes, so the two totals cannot differ. It is not summed
    // from the rows, so the caller must pass a total that matches the list.
    const QString total = Money::text(in.total);
    const BlockPtr summary = box(
        row({RowItem{column({text(txt("1035"), {.size = 12, .bold = true}, {Qt::AlignHCenter, 0, false}),
                             text(QString::number(in.expenses.size()), {.size = 16}, {Qt::AlignHCenter, 0, false})}),
                     1},
             RowItem{column({text(txt("1216"), {.size = 12, .bold = true}, {Qt::AlignHCenter, 0, false}),
                             expenseAmountWithSymbol(total, in.currency, 16, 16, false)}),
                     1}}),
        {.padding = Edges::all(10), .background = KitPalette::Material::grey100, .border = {}, .borderWidth = 0,
         .radius = 4});

    const TextStyle head{.size = 11, .bold = true};
    // The shares are worked out from the format of the document just made, so doc has to exist
    // before the table.
    TableSpec table{.columnShares = expenseColumnShares(doc.format), .borderWidth = 0.5,
                    .borderColor = KitPalette::Material::grey500, .headerRows = {}, .repeatHeader = false, .rows = {}};
    table.headerRows.append({.cells = {cell(txt("280"), head), cell(txt("231"), head), cell(txt("73"), head),
                                       cell(txt("965"), head), cell(QStringLiteral("#"), head)},
                             .background = KitPalette::Material::grey300});
    table.rows.reserve(in.expenses.size());
    const TextStyle body{.size = 9};
    // Rows keep the order of the input and are numbered from 1. An empty list runs no step and
    // leaves a table with only its header row.
    for (int i = 0; i < in.expenses.size(); ++i) {
        const ExpensesModel& e = in.expenses[i];
        // The cells must follow the order of the header row and of expenseColumnShares(). A
        // missing date, title or category becomes an empty cell, so the later cells do not shift.
        table.rows.append(
            {.cells = {box(expenseAmountWithSymbol(Print::money(e.expenseAmount), in.currency, 9, 14, true), {.padding = Edges::all(4)}),
                       cell(e.expenseDate.value_or(QString()), body),
                       cell(e.expenseTitle.value_or(QString()), body, Edges::all(5), {Qt::AlignHCenter, 2, false}),
                       cell(e.expenseCategory.value_or(QString()), body, Edges::all(5), {Qt::AlignHCenter, 1, true}),
                       cell(QString::number(i + 1), {.size = 10})},
             .background = i % 2 == 0 ? QColor(Qt::white) : KitPalette::Material::grey50});
    }
    const BlockPtr totalBox = box(
        row({RowItem{text(txt("922") + QStringLiteral(" : "), {.size = 14, .bold = true},
                          {Qt::AlignLeft | Qt::AlignAbsolute, 0, false}),
                     1},
             RowItem{expenseAmountWithSymbol(total, in.currency, 16, 20, true, StaffReportParts::kReportBlue), 0}}),
        {.padding = Edges::all(10), .background = StaffReportParts::kReportLightBlue,
         .border = StaffReportParts::kReportBlue, .borderWidth = 1, .radius = 4});
    // The local variable hides the function of the same name, so Print:: is needed here. The table
    // is moved from and must not be read after this line.
    doc.body = {gap(10), summary, gap(10), Print::table(std::move(table)), gap(10), totalBox};
    return doc;
}

void print(const ExpensesReportInput& input, std::function<void(bool ok)> done) {
    // The callback holds input by reference, so input must stay alive until it has run.
    StaffReportParts::print(
        [&input] {
            // Checked before build(), so that a report without a logo ends in an exception and no
            // document is made.
            if (input.logo.isNull()) throw std::runtime_error("no company logo");
            return build(input);
        },
        {.fileName = fileName(AppClock::nowMSecs()), .cancelledCounts = true}, std::move(done));
}

}  // namespace ExpensesReport
