/*
 * Lays out a list of return rows as a report, for purchases or sales according to one flag.
 * Control enters at build, where setup.thermal picks either a single padded column for the roll or
 * an A4 body under a header callback. Both layouts take their sum from total and their filter box
 * from _buildFiltersInfo, and the A4 one borrows its company row and footer from
 * ReturnDetailsDocument. Rows are only read, and they print in the order given.
 */
#include "documents/returns_print/returns_list_document.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/return_piece_kit.h"
#include "core/constant/kit_palette.h"

namespace {

using namespace ReturnPieces;
using Print::BlockPtr;
using Print::Blocks;

const QString kListUnset = QStringLiteral("غير محدد");

QString listTitle(bool purchases) { return txt(purchases ? "521" : "542"); }
// Folds an empty filter into "all", so _buildFiltersInfo has one value to test for "not filtered".
QString listFilter(const QString& v) { return v.isEmpty() ? QStringLiteral("all") : v; }
BlockPtr listCell(const QString& text, const Print::TextStyle& style, const QImage& image = {}, double imageSize = 0) {
    return Print::plainCell(text, style, 4, image, imageSize);
}
// Empty when the return carries no original invoice number. The tables put "#" in front of the
// result, so such a row shows a lone "#".
QString listInvoice(const ReturnRegisterRow& r) {
    return r.originalInvoiceNumber ? QString::number(*r.originalInvoiceNumber) : QString();
}
// Only a null method becomes the unset text; an empty but non-null one is printed as it is.
QString listMethod(const ReturnRegisterRow& r) { return r.refundMethod.isNull() ? kListUnset : r.refundMethod; }

}  // namespace

// The milliseconds close the name, so reports made at different moments get different names:
// 1700000000000 gives a name ending in "1700000000000.pdf".
QString ReturnsListDocument::fileName(bool purchases, qint64 ms) {
    return txt(purchases ? "520" : "541") + QString::number(ms) + QStringLiteral(".pdf");
}

// Adds the amounts as the rows hold them and leaves formatting to Print::money: 10.5 and 4.25 give
// 14.75. An empty list gives 0.
double ReturnsListDocument::total(const QList<ReturnRegisterRow>& rows) {
    double sum = 0;
    for (const ReturnRegisterRow& r : rows) sum += r.finalReturnAmount;
    return sum;
}

BlockPtr ReturnsListDocument::_buildA4ReportHeader(bool purchases, qsizetype count, double sum, const ReturnPrintSetup& setup) {
    // The total stands in its own block: inside a mixed line the text layout
    // loses its decimal point in the PDF's text.
    const BlockPtr figures = Print::row(Blocks{
        say(txt("522") + ltrIsolate(QString::number(count)) + QStringLiteral(" | ") + txt("191") +
                (purchases ? QString() : QStringLiteral(" ")),
            11, true),
        amount(Print::money(sum), setup.currency, 11, 14, true)});
    // companyRow receives the flag negated, true for sales. Passing purchases straight through
    // would swap the two kinds of report there.
    return Print::column(Blocks{
        ReturnDetailsDocument::companyRow(setup, !purchases), Print::gap(15),
        Print::box(say(listTitle(purchases), 16, true, Qt::black, Qt::AlignHCenter),
                   {.padding = Print::Edges::all(10), .background = KitPalette::Material::grey100, .border = Qt::black,
                    .borderWidth = 1}),
        Print::gap(10),
        Print::row(QList<Print::RowItem>{{say(txt("525") + ltrIsolate(setup.printDateText()), 11), 1}, {figures, 0}},
                   Print::Spread::SpaceBetween),
        Print::gap(15)});
}

// Collects one bullet line for each active filter. Period "week" with method "all" and an empty
// search gives a single line, the one for the period.
BlockPtr ReturnsListDocument::_buildFiltersInfo(const ReturnsListFilters& filters, bool thermal) {
    QStringList lines;
    const QString date = listFilter(filters.period);
    const QString method = listFilter(filters.refundMethod);
    // The search text does not go through listFilter: for it only empty means none, and the word
    // "all" is a real search that gets its own line.
    const QString& search = filters.search;
    if (date != QLatin1String("all")) lines << QStringLiteral("• ") + txt("526") + date;
    if (method != QLatin1String("all")) lines << QStringLiteral("• ") + txt("527") + method;
    if (!search.isEmpty()) lines << QStringLiteral("• ") + txt("210") + search;
    // With no filter active the box is still printed, holding this one text, so the list below it
    // is never empty.
    if (lines.isEmpty()) lines << txt("528");
    Blocks c{say(txt("529"), thermal ? 8 : 12, true), Print::gap(thermal ? 2 : 5)};
    for (const QString& l : lines)
        c << Print::box(say(l, thermal ? 7 : 10), {.padding = Print::Edges::symmetric(0, thermal ? 0.5 : 1)});
    Print::BoxStyle style{.padding = Print::Edges::all(8), .border = Qt::black, .borderWidth = 0.5};
    // The roll keeps only the thin border; the tint is for A4.
    if (!thermal) style.background = KitPalette::Material::blue50;
    return Print::box(Print::column(c), style);
}

BlockPtr ReturnsListDocument::_buildReturnsTable(const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup) {
    Print::TableSpec spec;
    // Shares, heading cells and row cells must stay in the same order and number. The shares add
    // up to 9.5, so a column of 2.0 gets about 21% of the width and the running number about 11%.
    spec.columnShares = {1.5, 1.5, 1.5, 2.0, 2.0, 1.0};
    spec.borderColor = Qt::black;
    spec.repeatHeader = true;
    spec.headerRows = {{.cells = {tableCell(txt("511"), true), tableCell(txt("280"), true), tableCell(txt("231"), true),
                                  tableCell(txt("530"), true), tableCell(txt("531"), true),
                                  tableCell(QStringLiteral("#"), true)},
                        .background = KitPalette::Material::grey300}};
    // Thousands of rows: one-line cells measured from the face's metrics.
    const Print::TextStyle body{9, false, Qt::black};
    // Room for every row is taken up front, so a long list does not make the table's row list grow
    // again and again.
    spec.rows.reserve(rows.size());
    // Counts the printed rows from 1. It depends on the order of the list and has nothing to do
    // with r.id, which has its own column.
    int n = 0;
    for (const ReturnRegisterRow& r : rows) {
        spec.rows.append(
            {.cells = {listCell(listMethod(r), body),
                       listCell(ltrIsolate(Print::money(r.finalReturnAmount)), body, setup.currency, 14),
                       listCell(ReturnPrintText::dateForPrint(r.createdAt), body),
                       listCell(QStringLiteral("#") + listInvoice(r), body),
                       listCell(QStringLiteral("#") + QString::number(r.id), body),
                       listCell(QString::number(++n), body)}});
    }
    return Print::table(spec);
}

// Sums the same rows that build sums for the page header, so the closing figure agrees with the
// one at the top of the page.
BlockPtr ReturnsListDocument::_buildReportSummary(const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup) {
    return Print::box(
        Print::row(QList<Print::RowItem>{{say(txt("522") + ltrIsolate(QString::number(rows.size())), 12, true), 1},
                                         {say(txt("135"), 12, true), 0},
                                         {amount(Print::money(total(rows)), setup.currency, 12, 12, true), 0}},
                   Print::Spread::SpaceBetween),
        {.padding = Print::Edges::all(10), .background = KitPalette::Material::green50, .border = Qt::black, .borderWidth = 1});
}

Blocks ReturnsListDocument::_buildThermalReportHeader(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup) {
    // Handed back as loose blocks, not as a finished column, because build appends the filter box
    // and the list to them before wrapping everything in one box.
    return Blocks{
        Print::image(setup.logo, 40, 40), Print::gap(5), say(setup.companyName, 12, true, Qt::black, Qt::AlignHCenter),
        say(ltrIsolate(setup.phone), 8, false, Qt::black, Qt::AlignHCenter), Print::gap(5),
        Print::box(say(listTitle(purchases), 10, true, Qt::black, Qt::AlignHCenter),
                   {.padding = Print::Edges::all(5), .border = Qt::black, .borderWidth = 1}),
        Print::gap(5), say(txt("183") + ltrIsolate(setup.printDateText()), 8),
        say(txt("522") + ltrIsolate(QString::number(rows.size())), 8, true),
        Print::row(Blocks{say(txt("191"), 8, true), amount(Print::money(total(rows)), setup.currency, 8, 12, true)},
                   Print::Spread::Center)};
}

// Prints four columns against the six of the A4 table: the refund method and the running number
// are left out. The shares add up to 9, so the amount and return date columns take about 28% each.
BlockPtr ReturnsListDocument::_buildThermalReturnsList(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnPrintSetup& setup) {
    const Print::TextStyle head{8, true, Qt::black};
    const Print::TextStyle body{7, false, Qt::black};
    const Print::TextOptions centred{Qt::AlignHCenter, 0, false};
    Print::TableSpec spec;
    spec.columnShares = {2.5, 2.5, 2.0, 2.0};
    spec.borderColor = Qt::black;
    spec.headerRows = {{.cells = {Print::cell(txt("280"), head, Print::Edges::all(4), centred),
                                  Print::cell(txt("537"), head, Print::Edges::all(4), centred),
                                  Print::cell(txt("490"), head, Print::Edges::all(4), centred),
                                  Print::cell(txt("230"), head, Print::Edges::all(4), centred)},
                        .background = KitPalette::Material::grey200}};
    for (const ReturnRegisterRow& r : rows) {
        QString date;
        // A null date prints the looked-up text for purchases and the fixed kListUnset for sales.
        // An empty but non-null date goes to the other branch, does not read as a time, and prints
        // as an empty cell.
        if (r.createdAt.isNull()) {
            date = purchases ? txt("457") : kListUnset;
        } else {
            const QDateTime at = ReturnPrintText::storedTime(r.createdAt);
            // Unreadable: printed as stored rather than failing the whole report.
            date = at.isValid() ? QStringLiteral("%1/%2/%3").arg(at.date().day()).arg(at.date().month()).arg(at.date().year())
                                : r.createdAt;
        }
        // The amount is a row of text and symbol, not a plain text, so Print::cell cannot hold it.
        // The box and the centring repeat by hand the padding of 4 and the alignment of the
        // neighbouring cells.
        spec.rows.append({.cells = {Print::box(Print::aligned(amount(Print::money(r.finalReturnAmount), setup.currency, 7, 12),
                                                              Qt::AlignHCenter),
                                               {.padding = Print::Edges::all(4)}),
                                    Print::cell(date, body, Print::Edges::all(4), centred),
                                    Print::cell(QStringLiteral("#") + listInvoice(r), body, Print::Edges::all(4), centred),
                                    Print::cell(QStringLiteral("#") + QString::number(r.id), body, Print::Edges::all(4),
                                                centred)}});
    }
    return Print::column(Blocks{Print::rule(0.5, Qt::black), Print::gap(5), Print::table(spec), Print::gap(5),
                                Print::rule(0.5, Qt::black)});
}

Print::PrintDocument ReturnsListDocument::build(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters,
                                                const ReturnPrintSetup& setup) {
    Print::PrintDocument doc = setup.document(listTitle(purchases));
    if (setup.thermal) {
        Blocks c = _buildThermalReportHeader(purchases, rows, setup);
        c << Print::gap(10) << _buildFiltersInfo(filters, true) << Print::gap(10)
          << _buildThermalReturnsList(purchases, rows, setup);
        // The whole roll report goes in as one block, with no header callback, so the heading is
        // printed once.
        doc.body = {Print::box(Print::column(c), {.padding = Print::Edges::all(5)})};
        return doc;
    }
    const qsizetype count = rows.size();
    const double sum = total(rows);
    // The captures are copies because the callback lives on inside doc after build has returned;
    // references to these locals or to the caller's setup could dangle. The rows are not captured,
    // since the header needs only their count and sum.
    doc.header = [purchases, count, sum, setup](const Print::PageContext&) {
        return _buildA4ReportHeader(purchases, count, sum, setup);
    };
    // The body order is the reading order: filters, table, closing summary, footer. The report
    // heading is absent here because doc.header supplies it.
    doc.body = {_buildFiltersInfo(filters, false), Print::gap(15), _buildReturnsTable(rows, setup), Print::gap(15),
                _buildReportSummary(rows, setup), Print::gap(10), ReturnDetailsDocument::_buildReportFooter(setup.phone)};
    return doc;
}
