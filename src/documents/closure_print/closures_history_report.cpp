/*
 * Builds and prints a list of closures with their totals, as a landscape A4 report or a 58 mm
 * receipt. print() drives it: it chooses the form, asks the caller's function for the company,
 * adds the currency image and the font, and hands the finished document to the output step. a4()
 * stacks heading, filters, totals, table and signatures, while thermal() prints a totals box and
 * then a small box for each closure. The online flag adds the branch to both forms and, on A4,
 * switches the amounts to ungrouped text.
 */
#include "documents/closure_print/closures_history_report.h"

#include "core/functions/app_clock.h"

#include "data/data_source/local/company_info/local_company_info_data.h"

#include "documents/print/paper_choice.h"

#include "documents/print/plain_list_cell.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/bidi_text.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_helper.h"
#include "documents/sales_register_print/register_print_output.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include "core/constant/kit_palette.h"

namespace ClosuresHistoryReport {
namespace {

using namespace Print;

const QColor kGreen = KitPalette::Material::green500;
const QColor kRed = KitPalette::Material::red500;
const QColor kGreyHead = KitPalette::Material::grey300;
const QColor kLightGrey = KitPalette::Material::grey100;
const QColor kBorderGrey = KitPalette::Material::grey500;

QString nowText() { return AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

BlockPtr say(const QString& t, double size, bool bold = false, Qt::Alignment align = Qt::AlignLeading,
             QColor color = Qt::black) {
    return text(t, {size, bold, color}, {align, 0, false});
}

// Zero counts as no shortage: -0.5 is red, 0 and 0.5 are green. The raw number is tested, not its
// printed text.
QColor signColor(double v) { return v < 0 ? kRed : kGreen; }

// A4 passes !in.online for grouped, while the receipt leaves it at the default and prints
// ungrouped amounts in both systems.
QString moneyText(double amount, bool grouped = false) {
    return grouped ? Money::grouped(amount) : Money::text(amount);
}

// The amount and the currency symbol on its left.
BlockPtr amountWithSymbol(double v, bool grouped, const QImage& currency, double size, QColor color) {
    // The blocks are listed as text, gap, symbol. The documents here run right to left, which puts
    // the last one, the symbol, on the left.
    return row(Blocks{say(ltrIsolate(moneyText(v, grouped)), size, true, Qt::AlignLeading, color),
                      hgap(2), image(currency, 10, 10)},
               Spread::Center);
}

// This goes into the body and not into the document's header callback, so it is printed once at
// the top and not repeated on later pages.
BlockPtr header(const ClosuresHistoryReportInput& in) {
    BlockPtr company = column({say(in.company.name, 10, true), gap(2), say(txt("524") + in.company.address, 8)});
    BlockPtr title = column({say(txt("1475"), 20, true, Qt::AlignHCenter), gap(5),
                             say(txt("308") + QStringLiteral(" : ") + ltrIsolate(nowText()), 10, false, Qt::AlignHCenter),
                             rule(2, Qt::black)},
                            Qt::AlignHCenter);
    // The fixed box holds 35 by 35 points in the row whatever the proportions of the logo.
    BlockPtr logo = box(image(in.company.logo, 35, 35), {.width = 35, .height = 35});
    return column({row(QList<RowItem>{{company, 0}, {title, 0}, {logo, 0}}, Spread::SpaceBetween, Qt::AlignTop), gap(5),
                   rule(1, Qt::black)});
}

BlockPtr filtersInfo(const ClosuresHistoryReportInput& in) {
    const QString colon = QStringLiteral(" : ");
    Blocks lines;
    if (!in.cashierFilter.isEmpty()) lines << say(txt("1456") + colon + in.cashierFilter, 9);
    if (!in.closureIdFilter.isEmpty()) lines << say(txt("665") + colon + ltrIsolate(in.closureIdFilter), 9);
    if (in.fromDate) lines << say(txt("1313") + colon + ltrIsolate(in.fromDate->toString(QStringLiteral("yyyy-MM-dd"))), 9);
    if (in.toDate) lines << say(txt("1315") + colon + ltrIsolate(in.toDate->toString(QStringLiteral("yyyy-MM-dd"))), 9);
    // filtersApplied alone does not prove that one of these four filters is filled in. With none,
    // a gap of no height is returned in place of an empty bordered box.
    if (lines.isEmpty()) return gap(0);
    // Prepending works backwards: the gap goes in first and the heading second, so the heading
    // ends on top. Both must come after the emptiness test, which would otherwise never succeed.
    lines.prepend(gap(5));
    lines.prepend(say(txt("529"), 10, true));
    return box(column(lines), {.padding = Edges::all(10), .border = kBorderGrey, .borderWidth = 1, .radius = 5});
}

BlockPtr totalItem(const QString& label, double value, bool grouped, const QImage& currency,
                   QColor color = Qt::black) {
    return column({say(label, 9, false, Qt::AlignHCenter), amountWithSymbol(value, grouped, currency, 11, color)},
                  Qt::AlignHCenter);
}

// Seven totals in two rows, four for sales and returns and three for the cash count. They are
// taken ready-made from in.totals and not summed from the listed closures, so the caller must
// supply totals that belong to the same list.
BlockPtr totalsSummary(const ClosuresHistoryReportInput& in) {
    const ClosureHistoryTotals& t = in.totals;
    BlockPtr first = row(Blocks{totalItem(txt("1459"), t.cashSales, !in.online, in.currency),
                                totalItem(txt("680"), t.networkSales, !in.online, in.currency),
                                totalItem(txt("1460"), t.deferredSales, !in.online, in.currency),
                                totalItem(txt("566"), t.returns, !in.online, in.currency)},
                         Spread::SpaceAround);
    BlockPtr second = row(Blocks{totalItem(txt("1477"), t.expectedCash, !in.online, in.currency),
                                 totalItem(txt("1478"), t.actualCash, !in.online, in.currency),
                                 totalItem(txt("1424"), t.cashDifference, !in.online, in.currency,
                                           signColor(t.cashDifference))},
                          Spread::SpaceAround);
    return box(column({say(txt("1476"), 14, true, Qt::AlignHCenter), gap(10), first, gap(5), second}),
               {.padding = Edges::all(10), .background = KitPalette::Material::grey200, .radius = 5});
}

// Wrapped between words: a heading wider than its column ("Beginning
// Balance") takes two lines and the period its two, never cut off.
BlockPtr tableCell(const QString& t, QColor color = Qt::black, bool isHeader = false) {
    return cell(t, {isHeader ? 9.0 : 8.0, isHeader, color}, Edges::all(4), {Qt::AlignHCenter});
}

// Amounts and counts: one short line each, shaped only when painted (a
// history has thousands of rows).
BlockPtr figureCell(const QString& t, QColor color = Qt::black) {
    return plainCell(t, {8.0, false, color}, 4);
}

// Shares, headings and row cells are three separate lists in the same column order, each adding
// the branch just before "#" when online. That makes 11 columns, or 12 online. A column added to
// one list must go into the other two at the same position.
BlockPtr closuresTable(const ClosuresHistoryReportInput& in) {
    TableSpec spec;
    spec.borderColor = kBorderGrey;
    spec.borderWidth = 1;
    // Left to right: Difference … Cashier, (Branch), "#" at the right edge.
    spec.columnShares = {1.6, 2, 2, 3, 2, 2, 2, 2, 2, 2};
    // The branch narrows the other columns. On the 728.51 points between the A4 margins, a share
    // of 2 is about 68 points out of a sum of 21.4, and about 62 once the sum is 23.4.
    if (in.online) spec.columnShares << 2;
    spec.columnShares << 0.8;
    QStringList heads{txt("1424"), txt("1478"), txt("1477"), txt("566"), txt("1460"),
                      txt("680"),  txt("1459"), txt("1471"), txt("1013"), txt("1456")};
    if (in.online) heads << txt("95");
    heads << QStringLiteral("#");
    TableRow head;
    head.background = kGreyHead;
    for (const QString& h : heads) head.cells << tableCell(h, Qt::black, true);
    spec.headerRows = {head};
    // Covers the amounts printed in black. The cash difference is built separately below because
    // it needs its sign colour.
    const auto m = [grouped = !in.online](double v) { return figureCell(ltrIsolate(moneyText(v, grouped))); };
    // A history can be long, so the space for its rows is taken once and the list does not regrow
    // while it is filled.
    spec.rows.reserve(in.closures.size());
    for (int i = 0; i < in.closures.size(); ++i) {
        const ClosureHistoryRow& r = in.closures.at(i);
        TableRow tr;
        tr.background = i % 2 == 0 ? QColor(Qt::white) : kLightGrey;
        // The shift times and the cashier use tableCell(), which can wrap: the times contain a
        // line break and a name may be long. figureCell() is meant for one short line.
        tr.cells = {figureCell(ltrIsolate(moneyText(r.cashDifference, !in.online)), signColor(r.cashDifference)),
                    m(r.actualCash),
                    m(r.expectedCash),
                    m(r.totalReturns),
                    m(r.deferredSales),
                    m(r.networkSales),
                    m(r.cashSales),
                    m(r.openingBalance),
                    tableCell(ClosuresHistoryReport::_formatDateRange(r.shiftStart, r.shiftEnd)),
                    tableCell(r.cashierName.isEmpty() ? QStringLiteral("-") : r.cashierName)};
        if (in.online) tr.cells << tableCell(translateDatabase(r.branchNameAr, r.branchNameEn));
        // Numbered from 1 in the order the closures arrive; nothing is sorted here.
        tr.cells << figureCell(QString::number(i + 1));
        spec.rows.append(std::move(tr));
    }
    return table(std::move(spec));
}

BlockPtr signatureBox(const QString& label) {
    return column({say(label, 10, false, Qt::AlignHCenter), gap(30), rule(1, Qt::black, 150)}, Qt::AlignHCenter);
}

// The colour applies to the label and the amount together, so a shortage is red across the line.
// On A4, totalItem() colours the amount alone.
BlockPtr thermalRow(const QString& label, double value, const QImage& currency, QColor color = Qt::black) {
    BlockPtr end = row(Blocks{say(ltrIsolate(moneyText(value)), 8, true,
                                  Qt::AlignLeading, color),
                              hgap(2), image(currency, 10, 10)},
                       Spread::Center);
    return column({gap(2), row(QList<RowItem>{{say(label, 8, false, Qt::AlignLeading, color), 1}, {end, 0}},
                               Spread::SpaceBetween),
                   gap(2)});
}

}  // namespace

// For amounts still held as a QVariant. The rows and totals in this report are passed to
// moneyText() directly.
QString _formatMoney(const QVariant& value, bool grouped) { return moneyText(JsonRead::finiteDouble(value), grouped); }

// Gives two lines, start above end, without the year: a shift from 08:00 to 16:30 reads "03-05
// 08:00" over "03-05 16:30". If either end is missing or unreadable the whole range becomes "-",
// so a shift with no end does not show its start either.
QString _formatDateRange(const QVariant& start, const QVariant& end) {
    const auto parse = [](const QVariant& v) {
        if (!v.isValid() || v.isNull()) return QDateTime();
        const QString s = v.toString();
        // The formats are tried in turn, the last one being for text with a space between date and
        // time. The clock time is printed as the text gives it, with no conversion to local time.
        QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!t.isValid()) t = QDateTime::fromString(s, Qt::ISODate);
        if (!t.isValid()) t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return t;
    };
    const QDateTime a = parse(start), b = parse(end);
    if (!a.isValid() || !b.isValid()) return QStringLiteral("-");
    const QString f = QStringLiteral("MM-dd HH:mm");
    return a.toString(f) + u'\n' + b.toString(f);
}

// With no record this returns an empty Company, not an absent one. Passed to print() as its
// company function, it therefore satisfies the check made there for A4.
ClosureReportPrint::Company localCompany() {
    ClosureReportPrint::Company c;
    // A file that cannot be read fails the print (the row's read throws);
    // a file without a company prints the heading blank.
    const std::optional<CompanyInfoModel> company =
        LocalCompanyInfoData::paperRecordOf(LocalCompanyInfoData::companyRow(SqliteService::db()));
    if (!company) return c;
    c.name = company->paperName();
    c.address = company->address.value_or(QString());
    c.logo = LocalAdvancedPrintHelper::_loadLogo(company);
    return c;
}

// The name holds the day and no time, so two reports printed on one day get the same file name.
QString fileName() { return txt("1474") + AppClock::today().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".pdf"); }

PrintDocument a4(const ClosuresHistoryReportInput& in, const PrintFont& font) {
    PrintDocument doc;
    // A4 on its side, in points. The margins leave 841.89 - 2 × 56.69 = 728.51 across, enough for
    // the three signature lines of 150 points in one row.
    doc.format.size = QSizeF(841.89, 595.28);
    doc.format.margins = QMarginsF(56.69, 56.69, 56.69, 56.69);
    doc.format.roll = false;
    doc.font = font;
    doc.title = txt("1475");
    doc.direction = Qt::RightToLeft;
    doc.paintsOnWorker = true;
    doc.body = {header(in), gap(20)};
    // The extra gap is added together with the filters, so an unfiltered report goes straight from
    // the heading to the totals.
    if (in.filtersApplied) doc.body << filtersInfo(in) << gap(15);
    doc.body << totalsSummary(in) << gap(20) << closuresTable(in) << gap(20)
             << row(Blocks{signatureBox(txt("1464")), signatureBox(txt("1479")), signatureBox(txt("1480"))},
                    Spread::SpaceBetween, Qt::AlignTop);
    return doc;
}

// The receipt shows no company, filters or signatures, which is why print() accepts a missing
// company for this form.
PrintDocument thermal(const ClosuresHistoryReportInput& in, const PrintFont& font) {
    PrintDocument doc;
    doc.format = PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = txt("1475");
    doc.direction = Qt::RightToLeft;
    doc.paintsOnWorker = true;
    const QImage& c = in.currency;
    const ClosureHistoryTotals& t = in.totals;
    Blocks lines{
        box(column({say(txt("1475"), 13, true, Qt::AlignHCenter), gap(6), say(ltrIsolate(nowText()), 9, false, Qt::AlignHCenter)}),
            {.padding = Edges::all(8), .border = Qt::black, .borderWidth = 1.5, .radius = 8}),
        gap(8),
        box(column({say(txt("1476"), 10, true, Qt::AlignHCenter), gap(6), thermalRow(txt("1459"), t.cashSales, c),
                    thermalRow(txt("680"), t.networkSales, c), thermalRow(txt("1460"), t.deferredSales, c),
                    thermalRow(txt("566"), t.returns, c), rule(0.8, Qt::black),
                    thermalRow(txt("678"), t.expectedCash, c), thermalRow(txt("652"), t.actualCash, c),
                    thermalRow(txt("1424"), t.cashDifference, c, signColor(t.cashDifference))}),
            {.padding = Edges::all(8), .border = Qt::black, .borderWidth = 1.2, .radius = 6}),
        gap(8),
        say(txt("1304") + QStringLiteral(" (") + QString::number(in.closures.size()) + u')', 10, true),
        gap(4),
    };
    const QString colon = QStringLiteral(" : ");
    // Each closure gets the cashier, the shift times and the cash difference, with the branch
    // first when online. Its other amounts appear on the receipt only as part of the totals above.
    for (const ClosureHistoryRow& r : in.closures) {
        Blocks inner;
        if (in.online) inner << say(txt("95") + colon + translateDatabase(r.branchNameAr, r.branchNameEn), 8, true);
        inner << say(txt("1456") + colon + (r.cashierName.isEmpty() ? QStringLiteral("-") : r.cashierName), 8)
              << say(ltrIsolate(_formatDateRange(r.shiftStart, r.shiftEnd)), 7) << rule(0.5, Qt::black)
              << thermalRow(txt("1424"), r.cashDifference, c, signColor(r.cashDifference));
        lines << box(column(inner), {.padding = Edges::all(6), .border = Qt::black, .borderWidth = 0.8, .radius = 4})
              << gap(8);
    }
    doc.body = {box(column(lines), {.padding = Edges::symmetric(8, 5)})};
    return doc;
}

// The input is taken by value because the company and the currency image are filled in here before
// the layout is built. done carries no result: it runs after a success and after a failure alike.
void print(ClosuresHistoryReportInput in, std::function<std::optional<ClosureReportPrint::Company>()> company,
           std::function<void()> done) {
    const auto fail = [done](const QString& why) {
        Console::print(QStringLiteral("Error in printClosureReport: ") + why);
        CustomDefaultDialogs::error(txt("105"), txt("686") + why);
        if (done) done();
    };
    try {
        const bool thermalForm =
            Print::thermalChosen();
        // Called inside the try block, so a company function that throws, as localCompany() does
        // when its file cannot be read, ends in the same error dialog as other failures.
        const std::optional<ClosureReportPrint::Company> co = company();
        // Only A4 needs the company. The exception is caught below, and its text is shown in the
        // dialog after "686".
        if (!thermalForm && !co) throw std::runtime_error("no company information");
        if (co) in.company = *co;
        in.currency = QImage::fromData(loadDynamicCurrencyImage());
        const PrintFont font = PrintHelper::loadArabicFont();
        const PrintDocument doc = thermalForm ? thermal(in, font) : a4(in, font);
        // fail and done are captured by value, as the outcome may arrive after print() has
        // returned.
        RegisterPrintOutput::deliver(doc, thermalForm, fileName(), [fail, done](const PrintOutcome& o) {
            if (!o.ok) return fail(o.error);
            CustomDefaultDialogs::success(txt("24"), txt("685"));
            if (done) done();
        });
    } catch (const PrintError& e) {
        fail(e.message());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
}

}  // namespace ClosuresHistoryReport
