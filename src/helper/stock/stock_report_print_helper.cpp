/*
 * Builds the stock report as an A4 document and hands it to the print helper. The page header and
 * footer are callbacks run for the pages, while the statistics, hint and table are built once as
 * the body. The figures arrive ready in StockReportData; apart from each row's number, nothing is
 * counted here. A font or layout failure raised as PrintError reaches the caller through the done
 * callback.
 */
#include "helper/stock/stock_report_print_helper.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/model/json_read.h"
#include "helper/print/print_format.h"
#include "helper/print/print_helper.h"

namespace {

const QColor kStockReportBlue(0x1F, 0x3A, 0x6E);
const QColor kStockReportGold(0xC9, 0xA8, 0x4C);
const QColor kStockReportRed(0xC0, 0x39, 0x2B);
const QColor kStockReportGreen(0x3D, 0x6B, 0x2A);
const QColor kStockReportLightBlue(0xE8, 0xEF, 0xFA);
const QColor kStockReportGrey(0x75, 0x75, 0x75);

Print::BlockPtr stockStatColumn(const QString& label, int value, const QColor& color) {
    using namespace Print;
    return column({text(label, {.size = 10, .bold = true, .color = color}, {.align = Qt::AlignHCenter}),
                   gap(4),
                   text(QString::number(value), {.size = 16, .bold = true, .color = color}, {.align = Qt::AlignHCenter})},
                  Qt::AlignHCenter);
}

Print::BlockPtr stockReportCell(const QString& value, const QColor& color = Qt::black, bool bold = false) {
    return Print::cell(value, {.size = 8, .bold = bold, .color = color}, Print::Edges::all(4),
                       {.align = Qt::AlignHCenter, .maxLines = 0, .clip = true});
}

// Hours and minutes are padded here, unlike in headerDate: 9:05 on 5 January 2026 reads "5/1/2026
// 09:05". An invalid time gives an empty cell.
QString stockReportRowDate(const QDateTime& when) {
    return when.toString(QStringLiteral("d/M/yyyy HH:mm"));
}

}  // namespace

QString StockReportPrintHelper::headerDate(const QDateTime& at) { return at.toString(QStringLiteral("d-M-yyyy H:m")); }

// Both limits belong to the lower band: 5 is red and 5.5 gold, 20 is still gold and 20.5 green.
QColor StockReportPrintHelper::quantityColor(double quantity) {
    if (quantity <= 5) return kStockReportRed;
    if (quantity > 20) return kStockReportGreen;
    return kStockReportGold;
}

// The milliseconds keep reports printed at different moments from sharing a name.
QString StockReportPrintHelper::fileName(const QDateTime& at) { return txt("1448") + QString::number(at.toMSecsSinceEpoch()); }

Print::BlockPtr StockReportPrintHelper::_buildReportHeader(const StockReportData& data) {
    using namespace Print;
    QList<RowItem> items;
    if (!data.logo.isNull()) items.append({image(data.logo, 60, 60), 0});
    // The middle column holds the row's only weight, so it takes the width left by the logo and
    // the date. Without a logo it simply starts at the edge.
    items.append({column({text(data.companyName, {.size = 18, .bold = true}, {.align = Qt::AlignHCenter}),
                          text(txt("1018"), {.size = 14}, {.align = Qt::AlignHCenter})},
                         Qt::AlignHCenter),
                  1});
    items.append({text(txt("183") + ltrIsolate(headerDate(data.printedAt)), {.size = 10}), 0});
    return column({box(row(items, Spread::SpaceBetween), {.padding = Edges::all(8), .border = Qt::black, .borderWidth = 0.5}),
                   gap(10)});
}

Print::BlockPtr StockReportPrintHelper::_buildReportFooter(const Print::PageContext& page) {
    using namespace Print;
    const QString line = txt("1451") + QLatin1Char(' ') + QString::number(page.pageNumber) + QLatin1Char(' ') + txt("271") +
                         QLatin1Char(' ') + QString::number(page.pageCount);
    // AlignAbsolute keeps the line on the physical left; plain AlignLeft would be mirrored in a
    // right-to-left layout.
    return column({gap(10), text(line, {.size = 10, .color = kStockReportGrey}, {.align = Qt::AlignAbsolute | Qt::AlignLeft})});
}

Print::Blocks StockReportPrintHelper::_buildReportContent(const StockReportData& data) {
    using namespace Print;
    Blocks out;
    out.append(gap(10));
    // The four equal columns print the totals as supplied and do not compare them with data.rows,
    // so whoever fills the data must keep the two in step.
    out.append(box(row(QList<RowItem>{{stockStatColumn(txt("1345"), data.totalItems, kStockReportBlue), 1},
                                      {stockStatColumn(txt("1347"), data.lowStockCount, kStockReportGold), 1},
                                      {stockStatColumn(txt("1348"), data.outOfStockCount, kStockReportRed), 1},
                                      {stockStatColumn(txt("1346"), data.totalEntries, kStockReportGreen), 1}},
                       Spread::SpaceAround),
                   {.padding = Edges::all(10), .background = QColor(0xF2, 0xF2, 0xF2), .radius = 4}));
    out.append(gap(10));
    out.append(box(text(txt("1452"), {.size = 9}),
                   {.padding = Edges::all(8), .background = kStockReportLightBlue, .border = kStockReportBlue,
                    .borderWidth = 0.5, .radius = 4}));
    out.append(gap(10));

    const TextStyle head{.size = 10, .bold = true, .color = Qt::white};
    auto headCell = [&head](const QString& t) { return cell(t, head, Edges::symmetric(2, 5), {.align = Qt::AlignHCenter}); };
    TableSpec spec;
    // Left to right, as shares of the page's width: the table always fits the
    // page, and the quantity column is wide enough for its heading.
    spec.columnShares = {80, 75, 60, 60, 60, 145, 100, 30};
    spec.borderColor = QColor(0xBD, 0xBD, 0xBD);
    spec.borderWidth = 0.5;
    spec.repeatHeader = true;
    spec.headerRows = {{.cells = {headCell(txt("1342")), headCell(txt("189")), headCell(txt("58")), headCell(txt("59")),
                                  headCell(txt("197")), headCell(txt("1252")), headCell(txt("95")), headCell(QStringLiteral("#"))},
                        .background = kStockReportBlue}};
    // Raised before use, so numbering starts at 1. It also drives the striping: odd rows are
    // white, even ones light blue.
    int n = 0;
    for (const StockModel& m : data.rows) {
        ++n;
        // An item without a unit price is printed with a price of zero, not an empty cell.
        const QString price = money(m.unitPrice.value_or(0));
        spec.rows.append({.cells = {stockReportCell(ltrIsolate(stockReportRowDate(m.lastUpdated))),
                                    stockReportCell(money(m.total())), stockReportCell(price),
                                    stockReportCell(JsonRead::realText(m.quantity), quantityColor(m.quantity), true),
                                    stockReportCell(m.unitName), stockReportCell(m.itemName()),
                                    stockReportCell(m.branchName()), stockReportCell(QString::number(n))},
                          .background = n % 2 == 1 ? QColor(Qt::white) : kStockReportLightBlue});
    }
    out.append(table(spec));
    return out;
}

Print::PrintDocument StockReportPrintHelper::buildDocument(const StockReportData& data, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = txt("1018");
    // Captures the data by value because the header is built again whenever a page asks for it,
    // possibly after the caller's object is gone. The image and the row list are implicitly shared
    // by Qt, so the copy is cheap.
    doc.header = [data](const Print::PageContext&) { return _buildReportHeader(data); };
    // The footer needs the page number and count, so it cannot be built beforehand like the body.
    doc.footer = [](const Print::PageContext& page) { return _buildReportFooter(page); };
    doc.body = _buildReportContent(data);
    return doc;
}

// Loading the font and building the document both happen inside the try, so a PrintError from
// either ends in done and nothing is output. Without a callback that failure is silent. Other
// exception types pass on to the caller.
void StockReportPrintHelper::print(const StockReportData& data, PrintOutput::Done done) {
    Print::PrintDocument doc;
    try {
        doc = buildDocument(data, PrintHelper::loadArabicFont());
    } catch (const PrintError& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return;
    }
    // The name is passed without ".pdf", and its time is taken at this call, not from
    // data.printedAt.
    PrintHelper::output(doc, fileName(), std::move(done));
}
