/*
 * Turns one cashier closure into the blocks of a printable document, in two layouts that draw on
 * the same figures. a4() puts the sales and cash rows into two-column tables inside bordered
 * boxes, while thermal() lists the figures as label and value lines in one padded box. Both
 * assemble the small builders above them and end with footer(), whose flag decides how the
 * signatures are placed. The result is a PrintDocument for the output step to render; the one
 * thing painted here is the round logo, made as an image first. Nothing is kept between calls.
 */
#include "documents/closure_print/closure_report_document.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/functions/money.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include "core/constant/kit_palette.h"

namespace {

using namespace Print;

const QColor kGreyHead = KitPalette::Material::grey300;
const QColor kBlueTotal = KitPalette::Material::blue100;
// Green and red are used for one row alone, the cash difference: red when the figures report a
// shortage, green in every other case.
const QColor kGreenRow = KitPalette::Material::green100;
const QColor kRedRow = KitPalette::Material::red100;

// Every copy is dated by the closure, on A4 as on the roll.
QString dateText(const ClosureReportInput& in) { return in.closure.createdAt; }
QString idText(const ClosureReportInput& in) { return in.closureId.isEmpty() ? QStringLiteral("—") : in.closureId; }

BlockPtr say(const QString& t, double size, bool bold = false, Qt::Alignment align = Qt::AlignLeading) {
    return text(t, {size, bold, Qt::black}, {align, 0, false});
}

// An amount in its own block (pdftotext keeps its point) and the symbol after it.
BlockPtr amount(const QString& value, const QImage& currency, double size, double icon, bool bold, double space) {
    // The value is isolated as left-to-right text, so a minus sign or decimal point is not moved
    // by the Arabic around it.
    Blocks parts{say(ltrIsolate(value), size, bold)};
    // With a space of 0 no gap block is added at all. The sales table and the receipt pass 0, the
    // cash table passes 2.
    if (space > 0) parts.append(hgap(space));
    parts.append(image(currency, icon, icon));
    return row(parts, Spread::Center);
}

// One row of either A4 table, the cash table included. The value is already formatted text, and
// money decides whether the currency symbol follows it, so the counts turn it off. The default
// background is an invalid QColor, meaning no fill was chosen.
struct SalesRow {
    QString value;
    QString label;
    bool bold = false;
    bool money = true;
    QColor background{};
};

// The figure is the first cell and the label the second, the same order as the headings and column
// shares in table2(). Change one and the others must follow.
TableRow tableRow(const SalesRow& r, const QImage& currency, double iconGap) {
    const TextStyle style{8, r.bold, Qt::black};
    // A money value is text plus an image, so it goes into a box instead of a plain text cell. The
    // box repeats the 3-point padding, which keeps amounts and counts equally far from the cell's
    // edge.
    BlockPtr valueCell = r.money ? box(amount(r.value, currency, 8, 10, r.bold, iconGap), {.padding = Edges::all(3)})
                                 : cell(ltrIsolate(r.value), style, Edges::all(3));
    return {{valueCell, cell(r.label, style, Edges::all(3))}, r.background};
}

BlockPtr section(BlockPtr content) {
    return box(content, {.padding = Edges::all(5), .border = Qt::black, .borderWidth = 1, .radius = 3});
}

// Shared by the sales and cash tables. The shares 1 and 1.4 split the width between figure and
// label: of 240 points, 100 go to the figure and 140 to the label.
BlockPtr table2(const QString& head1, const QString& head2, const QList<SalesRow>& rows, const QImage& currency,
                double iconGap) {
    TableSpec spec;
    spec.columnShares = {1, 1.4};
    spec.borderColor = Qt::black;
    spec.borderWidth = 0.5;
    const TextStyle hs{8, true, Qt::black};
    spec.headerRows = {{{cell(head1, hs, Edges::all(3)), cell(head2, hs, Edges::all(3))}, kGreyHead}};
    for (const SalesRow& r : rows) spec.rows.append(tableRow(r, currency, iconGap));
    return table(spec);
}

// Each group of amounts is followed by its total, and the three counts come last without a
// currency symbol. The totals come from ClosureFigures and are not added up here, so the receipt,
// which calls the same methods, prints the same numbers.
QList<SalesRow> salesRows(const ClosureFigures& f) {
    const auto m = Money::text;
    return {
        {m(f.cash), txt("643")},
        {m(f.network), txt("645")},
        {m(f.deferred), txt("646")},
        {m(f.exchange), txt("647")},
        {m(f.totalSales()), txt("670"), true, true, kBlueTotal},
        {m(f.cashReturns), txt("648")},
        {m(f.exchangeReturns), txt("649")},
        {m(f.totalReturns()), txt("650"), true, true, kBlueTotal},
        {m(f.netCashNetwork()), txt("671"), true, true, kBlueTotal},
        {m(f.netAll()), txt("672"), true, true, kBlueTotal},
        {f.salesCount, txt("673"), true, false, kBlueTotal},
        {f.returnsCount, txt("674"), true, false, kBlueTotal},
        {f.exchangeCount, txt("675"), true, false, kBlueTotal},
    };
}

// The difference takes its text from differenceText() and its fill from shortage(). No sign is
// tested here, so wording and colour both follow the rules kept in ClosureFigures.
QList<SalesRow> cashRows(const ClosureFigures& f) {
    const auto m = Money::text;
    return {
        {m(f.opening), txt("640")},
        {m(f.expected), txt("678")},
        {m(f.actual), txt("652")},
        {m(f.expectedNetwork), txt("680")},
        {ClosureFigures::differenceText(f.difference), txt("679"), true, true, f.shortage() ? kRedRow : kGreenRow},
        {m(f.closingBalance), txt("681"), true, true, kBlueTotal},
    };
}

BlockPtr infoLine(const QString& label, const QString& value, double size) {
    return row(QList<RowItem>{{say(label, size), 1}, {say(ltrIsolate(value), size, true), 0}}, Spread::SpaceBetween);
}

BlockPtr signature(const QString& label) {
    return column({say(label, 8, false, Qt::AlignHCenter), gap(20), rule(0.8, Qt::black, 100)}, Qt::AlignHCenter);
}

// A4 passes true and gets the signatures side by side. The roll passes false: 58 mm is about 164
// points, less 16 for the padding of the surrounding box, so three lines of 100 points cannot
// share a row and are stacked.
BlockPtr footer(const ClosureReportInput& in, bool inRow) {
    Blocks signatures{signature(txt("1456")), signature(txt("1464")), signature(txt("1465"))};
    BlockPtr places;
    if (inRow) {
        places = row(signatures, Spread::SpaceAround, Qt::AlignTop);
    } else {
        Blocks stacked;
        for (const BlockPtr& s : signatures) {
            // The gap goes in front of each signature but the first, so three signatures get two
            // gaps and none is left at the top.
            if (!stacked.isEmpty()) stacked.append(gap(10));
            stacked.append(s);
        }
        places = column(stacked, Qt::AlignHCenter);
    }
    return column({rule(1, Qt::black), gap(10), say(txt("472") + in.employee, 12, false, Qt::AlignHCenter), gap(40),
                   gap(15), places, gap(10)});
}

BlockPtr a4Header(const ClosureReportInput& in) {
    BlockPtr company = column({say(in.companyName, 10, true), gap(2), say(txt("524") + in.address, 8)});
    // Without a logo a gap of the same 35 points takes its place, so the company text keeps the
    // same width either way.
    BlockPtr logo = in.logo.isNull() ? hgap(35) : image(in.logo, 35, 35);
    return column({row(QList<RowItem>{{company, 1}, {logo, 0}}, Spread::SpaceBetween), gap(5), rule(1, Qt::black),
                   gap(5)});
}

// The logo clipped to a circle with a thin black ring, as the receipt shows it.
QImage roundLogo(const QImage& logo) {
    const int side = 160;  // 40 pt at 4 pixels a point
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it first keeps the corners outside the circle
    // transparent.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    // The ring's pen is 4 pixels wide and centred on its path, so 2 pixels fall outside the
    // ellipse. The inset of 2 on each side puts the ring's outer edge exactly on the image border,
    // from 0 to 160, where it is not cut.
    circle.addEllipse(QRectF(2, 2, side - 4, side - 4));
    p.setClipPath(circle);
    // The whole logo is kept and centred. One of 400 by 200 pixels becomes 160 by 80 and is drawn
    // at (0, 40), with transparent bands above and below it.
    const QImage scaled = logo.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPointF((side - scaled.width()) / 2.0, (side - scaled.height()) / 2.0), scaled);
    // Clipping has to end before the ring is drawn, or the outer half of the pen would be cut away
    // and the ring would be 2 pixels thick.
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 4));  // 1 pt
    p.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    return out;
}

// Bold works for amounts only: a line without money prints label and value in normal weight
// whatever is passed.
BlockPtr thermalLine(const QString& label, const QString& value, const QImage& currency, bool bold, bool money) {
    BlockPtr end = money ? amount(value, currency, 9, 12, bold, 0) : say(ltrIsolate(value), 9, false);
    return row(QList<RowItem>{{say(label + QStringLiteral(" : "), 9, bold && money), 1}, {end, 0}},
               Spread::SpaceBetween);
}

}  // namespace

namespace ClosureReportDocument {

PrintDocument a4(const ClosureReportInput& in, const PrintFont& font) {
    const ClosureFigures& f = in.closure.figures;
    PrintDocument doc;
    doc.format = PageFormat::a4(15);
    doc.font = font;
    doc.title = txt("662");
    // The Arabic A4 report runs left to right: company at the left, logo at
    // the right, each figure left of its label; only the receipt runs right
    // to left. The English copy puts each label left of its figure.
    doc.direction = Qt::LeftToRight;
    // The header callback is kept in the document and may run after a4() has returned, so it holds
    // its own copy of the input; a captured reference could dangle. The images and strings in it
    // are implicitly shared by Qt, which makes the copy cheap.
    const ClosureReportInput header = in;
    doc.header = [header](const PageContext&) { return a4Header(header); };
    const QString colon = QStringLiteral(" : ");
    doc.body = {
        gap(5),
        aligned(box(say(txt("662"), 12, true, Qt::AlignHCenter),
                    {.padding = Edges::all(5), .border = Qt::black, .borderWidth = 1, .radius = 5}),
                Qt::AlignHCenter),
        gap(5),
        section(column({say(txt("664") + colon, 10, true), gap(3), infoLine(txt("665") + colon, idText(in), 8),
                        infoLine(txt("666") + colon, dateText(in), 8), infoLine(txt("667") + colon, txt("668"), 8)})),
        gap(5),
        section(column({say(txt("669") + colon, 10, true), gap(3),
                        table2(txt("280"), txt("687"), salesRows(f), in.currency, 0)})),
        gap(5),
        section(column({say(txt("676"), 10, true), gap(3), table2(txt("280"), txt("688"), cashRows(f), in.currency, 2)})),
        gap(20),
        footer(in, true),
    };
    return doc;
}

// The receipt has its own labels for the four kinds of sales and puts exchange before deferred,
// the reverse of salesRows(). The two layouts do not share a row list, so a new figure must be
// added to each.
PrintDocument thermal(const ClosureReportInput& in, const PrintFont& font) {
    const ClosureFigures& f = in.closure.figures;
    const auto m = Money::text;
    const QImage& c = in.currency;
    PrintDocument doc;
    doc.format = PageFormat::rollOf(kRollWidthMm, 0);
    doc.font = font;
    doc.title = txt("662");
    doc.direction = Qt::RightToLeft;
    const QString colon = QStringLiteral(" : ");
    BlockPtr logo = in.logo.isNull() ? hgap(40) : image(roundLogo(in.logo), 40, 40);
    // These are lambdas so that each use builds a fresh block. A divider takes 7.5 + 1 + 7.5 = 16
    // points of paper, a thin one 3 + 0.5 + 3 = 6.5.
    const auto divider = [] { return column({gap(7.5), rule(1, Qt::black), gap(7.5)}); };
    const auto thin = [] { return column({gap(3), rule(0.5, Qt::black), gap(3)}); };
    Blocks lines{
        row(QList<RowItem>{{say(in.companyName, 14, true, Qt::AlignHCenter), 1}, {logo, 0}}, Spread::SpaceBetween),
        divider(),
        say(txt("662"), 12, true, Qt::AlignHCenter),
        gap(8),
        say(txt("665") + colon + ltrIsolate(idText(in)), 10, false, Qt::AlignHCenter),
        say(txt("231") + colon +
                ltrIsolate(dateText(in)),
            10, false, Qt::AlignHCenter),
        divider(),
        say(txt("669"), 11, true, Qt::AlignHCenter),
        gap(5),
        thermalLine(txt("689"), m(f.cash), c, false, true),
        thermalLine(txt("690"), m(f.network), c, false, true),
        thermalLine(txt("691"), m(f.exchange), c, false, true),
        thermalLine(txt("692"), m(f.deferred), c, false, true),
        thermalLine(txt("670"), m(f.totalSales()), c, true, true),
        thin(),
        thermalLine(txt("673"), f.salesCount, c, false, false),
        thermalLine(txt("675"), f.exchangeCount, c, false, false),
        thin(),
        thermalLine(txt("648"), m(f.cashReturns), c, false, true),
        thermalLine(txt("649"), m(f.exchangeReturns), c, false, true),
        thermalLine(txt("650"), m(f.totalReturns()), c, true, true),
        thin(),
        thermalLine(txt("671"), m(f.netCashNetwork()), c, true, true),
        thermalLine(txt("672"), m(f.netAll()), c, true, true),
        divider(),
        say(txt("676"), 11, true, Qt::AlignHCenter),
        gap(5),
        thermalLine(txt("640"), m(f.opening), c, false, true),
        thermalLine(txt("678"), m(f.expected), c, false, true),
        thermalLine(txt("652"), m(f.actual), c, false, true),
        thermalLine(txt("680"), m(f.expectedNetwork), c, false, true),
        thin(),
        thermalLine(txt("679"), ClosureFigures::differenceText(f.difference), c, true, true),
        thermalLine(txt("681"), m(f.closingBalance), c, true, true),
    };
    if (!in.historyCopy) lines << gap(8) << footer(in, false);
    lines << gap(20);
    doc.body = {box(column(lines), {.padding = Edges::all(8)})};
    return doc;
}

}  // namespace ClosureReportDocument
