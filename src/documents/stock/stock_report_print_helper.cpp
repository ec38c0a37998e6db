/*
 * Turns one StockReportData into an A4 stock report and passes it to the print output. print loads
 * the font and calls buildDocument, which lays out the body at once but leaves the header and
 * footer as callbacks that run with a page context. Colours, paddings and the hint text come from
 * the look carried in the data, so differently styled reports share one layout. The statistics are
 * printed as received and not counted from the rows, so whoever fills the data must keep the two
 * in step.
 */
#include "documents/stock/stock_report_print_helper.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "core/constant/kit_palette.h"

namespace {

Print::BlockPtr stockStatColumn(const QString& label, int value, const QColor& color) {
    using namespace Print;
    return column({text(label, {.size = 10, .bold = true, .color = color}, {.align = Qt::AlignHCenter}),
                   gap(4),
                   text(QString::number(value), {.size = 16, .bold = true, .color = color}, {.align = Qt::AlignHCenter})},
                  Qt::AlignHCenter);
}

// The colour and weight defaults suit ordinary cells; only the quantity cell overrides them.
Print::BlockPtr stockReportCell(const QString& value, double padding, const QColor& color = Qt::black, bool bold = false) {
    return Print::cell(value, {.size = 8, .bold = bold, .color = color}, Print::Edges::all(padding),
                       {.align = Qt::AlignHCenter, .maxLines = 0, .clip = true});
}

// Hours and minutes are padded here, unlike in headerDate: 9:05 on 5 January 2026 gives "5/1/2026
// 09:05". An invalid time gives an empty string.
QString stockReportRowDate(const QDateTime& when) {
    return when.toString(QStringLiteral("d/M/yyyy HH:mm"));
}

}  // namespace

QString StockReportPrintHelper::headerDate(const QDateTime& at) { return at.toString(QStringLiteral("d-M-yyyy H:m")); }

QColor StockReportPrintHelper::quantityColor(double quantity) { return quantityColor(quantity, StockReportLook{}); }

// The band limits are fixed here and the look only supplies the colours. Exactly 5 is still low,
// as are zero and negative quantities; 5.5 and 20 are in the middle band, and 20.5 is high.
QColor StockReportPrintHelper::quantityColor(double quantity, const StockReportLook& look) {
    if (quantity <= 5) return look.quantityLow;
    if (quantity > 20) return look.quantityHigh;
    return look.quantityMid;
}

QString StockReportPrintHelper::fileName(const QDateTime& at) { return txt("1448") + QString::number(at.toMSecsSinceEpoch()); }

Print::BlockPtr StockReportPrintHelper::_buildReportHeader(const StockReportData& data) {
    using namespace Print;
    QList<RowItem> items;
    // Without a logo the row simply starts with the company column, so no empty space is reserved
    // for the picture.
    if (!data.logo.isNull()) items.append({image(data.logo, 60, 60), 0});
    items.append({column({text(data.companyName, {.size = 18, .bold = true}, {.align = Qt::AlignHCenter}),
                          text(txt("1018"), {.size = 14}, {.align = Qt::AlignHCenter})},
                         Qt::AlignHCenter),
                  1});
    // The isolate keeps the day, month, year and time in left-to-right order when the label before
    // them is Arabic.
    items.append({text(txt("183") + ltrIsolate(headerDate(data.printedAt)), {.size = 10}), 0});
    // The gap belongs to the header block itself, so the space below the frame comes with the
    // header wherever it is drawn.
    return column({box(row(items, Spread::SpaceBetween), {.padding = Edges::all(data.look.headerBoxPadding), .border = Qt::black, .borderWidth = 0.5}),
                   gap(10)});
}

Print::BlockPtr StockReportPrintHelper::_buildReportFooter(const Print::PageContext& page) {
    return _buildReportFooter(page, StockReportLook{});
}

Print::BlockPtr StockReportPrintHelper::_buildReportFooter(const Print::PageContext& page, const StockReportLook& look) {
    using namespace Print;
    // The word order is fixed for both languages: on page 2 of 5, the 2 stands between the two
    // texts and the 5 comes last.
    const QString line = txt("1451") + QLatin1Char(' ') + QString::number(page.pageNumber) + QLatin1Char(' ') + txt("271") +
                         QLatin1Char(' ') + QString::number(page.pageCount);
    // Qt mirrors a plain AlignLeft in right-to-left layouts; AlignAbsolute keeps the line on the
    // physical left.
    return column({gap(10), text(line, {.size = 10, .color = look.footer}, {.align = Qt::AlignAbsolute | Qt::AlignLeft})});
}

Print::Blocks StockReportPrintHelper::_buildReportContent(const StockReportData& data) {
    using namespace Print;
    Blocks out;
    out.append(gap(10));
    const StockReportLook& look = data.look;
    out.append(box(row(QList<RowItem>{{stockStatColumn(txt("1345"), data.totalItems, look.itemsColor), 1},
                                      {stockStatColumn(txt("1347"), data.lowStockCount, look.lowColor), 1},
                                      {stockStatColumn(txt("1348"), data.outOfStockCount, look.outColor), 1},
                                      {stockStatColumn(txt("1346"), data.totalEntries, look.entriesColor), 1}},
                       Spread::SpaceAround),
                   {.padding = Edges::all(look.summaryPadding), .background = look.summaryBackground,
                    .radius = look.summaryRadius}));
    out.append(gap(10));
    // noteKey holds a translation key, not the sentence, so it has to go through txt before it is
    // shown.
    out.append(box(text(txt(look.noteKey), {.size = 9, .color = look.noteText}),
                   {.padding = Edges::all(8), .background = look.noteBackground, .border = look.noteBorder,
                    .borderWidth = 0.5, .radius = look.noteRadius}));
    out.append(gap(10));

    const TextStyle head{.size = 10, .bold = true, .color = Qt::white};
    const Edges headPadding = Edges::symmetric(look.headerCellPadding.first, look.headerCellPadding.second);
    auto headCell = [&head, headPadding](const QString& t) { return cell(t, head, headPadding, {.align = Qt::AlignHCenter}); };
    TableSpec spec;
    // Left to right, as shares of the page's width: the table always fits the
    // page, and the quantity column is wide enough for its heading.
    spec.columnShares = {80, 75, 60, 60, 60, 145, 100, 30};
    spec.borderColor = KitPalette::Material::grey400;
    spec.borderWidth = 0.5;
    spec.repeatHeader = true;
    // These cells, columnShares and the cells of each row below match by position only, so a
    // column must be added, moved or removed in all three. The shares add up to 610; the item
    // name's 145 is therefore about 24% of the width.
    spec.headerRows = {{.cells = {headCell(txt("1342")), headCell(txt("189")), headCell(txt("58")), headCell(txt("59")),
                                  headCell(txt("197")), headCell(txt("1252")), headCell(txt("95")), headCell(QStringLiteral("#"))},
                        .background = look.tableHeader}};
    int n = 0;
    for (const StockModel& m : data.rows) {
        // Counting starts at 1 because n is also the printed row number; row 1 is white and row 2
        // takes evenRow.
        ++n;
        // A missing unit price prints as a zero amount, not as a blank cell.
        const QString price = money(m.unitPrice.value_or(0));
        const double p = look.bodyCellPadding;
        spec.rows.append({.cells = {stockReportCell(ltrIsolate(stockReportRowDate(m.lastUpdated)), p),
                                    stockReportCell(money(m.total()), p), stockReportCell(price, p),
                                    stockReportCell(JsonRead::realText(m.quantity), p, quantityColor(m.quantity, look), true),
                                    stockReportCell(m.unitName, p), stockReportCell(m.itemName(), p),
                                    stockReportCell(m.branchName(), p), stockReportCell(QString::number(n), p)},
                          .background = n % 2 == 1 ? QColor(Qt::white) : look.evenRow});
    }
    // The table is added even when there are no rows, which leaves the heading row alone.
    out.append(table(spec));
    return out;
}

Print::PrintDocument StockReportPrintHelper::buildDocument(const StockReportData& data, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = txt("1018");
    // The callback keeps its own copy of the data because it can run after the caller's object is
    // gone. The list and the image are implicitly shared by Qt, so the copy is cheap.
    doc.header = [data](const Print::PageContext&) { return _buildReportHeader(data); };
    doc.footer = [look = data.look](const Print::PageContext& page) { return _buildReportFooter(page, look); };
    doc.body = _buildReportContent(data);
    return doc;
}

void StockReportPrintHelper::print(const StockReportData& data, PrintOutput::Done done) {
    Print::PrintDocument doc;
    // A PrintError from loading the font or building the document ends the job here: done gets its
    // message and nothing is output. Other exceptions pass through to the caller.
    try {
        doc = buildDocument(data, PrintHelper::loadArabicFont());
    } catch (const PrintError& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return;
    }
    // done is moved away, so it must not be used after this line. The file name takes the time of
    // this call, not data.printedAt.
    PrintHelper::output(doc, fileName(), std::move(done));
}
