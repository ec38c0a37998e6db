/*
 * Lays out a customer or supplier list with balances, either as an A4 table or as stacked entries
 * on a roll. a4 and thermal take the same data and return a document that is not yet output; font,
 * images and print time are handed in, so nothing is loaded here. Both share the title and the
 * sum, and both ask PartyBalance::state for a row's amount, label and colour, so a balance reads
 * alike on either paper. On A4 the header is a function called for a page, while the body is built
 * at once.
 */
#include "documents/print/party_list_print_document.h"

#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "core/constant/kit_palette.h"

namespace {

const QColor kPartyGrey = KitPalette::neutral82b;
const QColor kPartyDark = KitPalette::neutral25;

// A kind other than Customer takes the supplier title.
QString partyTitle(PartyKind kind) { return txt(kind == PartyKind::Customer ? "405" : "307"); }

// Balances are added with their signs and unrounded, so opposite ones offset each other: 300 and
// -100 give 200. An empty list gives 0.
double partyTotal(const PartyListPrintData& d) {
    double sum = 0;
    for (const PartyListPrintRow& r : d.rows) sum += r.balance;
    return sum;
}

Print::BlockPtr partyAmountLine(const QString& amount, const QColor& color, double size, const QImage& currency,
                                double symbol) {
    using namespace Print;
    Blocks items{text(amount, {.size = size, .bold = true, .color = color})};
    // Without a symbol the gap goes too, otherwise the centred amount would stand slightly off the
    // middle.
    if (!currency.isNull()) {
        items.append(hgap(2));
        items.append(image(currency, symbol, symbol));
    }
    return row(items, Spread::Center);
}

// The A4 page header: title and print date at the right, the company's
// logo, name and address at the left, a dark rule under both.
Print::BlockPtr partyA4Header(const PartyListPrintData& d) {
    using namespace Print;
    // The box around gap(10) is no spacing: with a background and a width of 3 it paints a small
    // upright bar before the date.
    Blocks dateLines{row(Blocks{box(gap(10), {.background = kPartyDark, .width = 3}), hgap(4),
                                text(txt("308") + QStringLiteral(" : "), {.size = 8, .bold = true}), hgap(2),
                                text(d.printTime, {.size = 8})})};
    // Presence decides, not content: a label that is set but empty still prints its caption.
    if (d.branchLabel) {
        dateLines.append(gap(4));
        dateLines.append(row(Blocks{text(txt("95") + QStringLiteral(" : "), {.size = 8, .bold = true}),
                                    text(*d.branchLabel, {.size = 8, .bold = true})}));
    }
    BlockPtr right = column({box(text(partyTitle(d.kind), {.size = 14, .bold = true, .color = Qt::white}),
                                 {.padding = Edges::symmetric(10, 6), .background = KitPalette::neutral18, .radius = 4}),
                             gap(8),
                             box(column(dateLines), {.padding = Edges::all(6), .background = KitPalette::Material::grey100,
                                                     .border = kPartyGrey, .borderWidth = 0.5, .radius = 4})});
    // The frame has a fixed size of 50 by 50, so the company box keeps its shape when there is no
    // logo.
    Blocks company{box(image(d.logo, 50, 50), {.border = kPartyGrey, .borderWidth = 0.5, .radius = 4, .width = 50,
                                               .height = 50})};
    if (!d.companyName.isEmpty()) {
        company.append(gap(6));
        company.append(text(d.companyName, {.size = 12, .bold = true, .color = kPartyDark}, {Qt::AlignHCenter}));
    }
    if (!d.companyAddress.isEmpty()) {
        company.append(gap(2));
        company.append(text(d.companyAddress, {.size = 7, .color = KitPalette::neutral42}, {Qt::AlignHCenter}));
    }
    BlockPtr left = box(column(company, Qt::AlignHCenter),
                        {.padding = Edges::all(8), .border = kPartyGrey, .borderWidth = 1, .radius = 6});
    // The title side and the company side share what the fixed gap of 20 leaves, 3 to 2: of 500
    // they get 300 and 200. The last gap belongs to the header and keeps the table clear of the
    // rule.
    return column({row(QList<RowItem>{{right, 3}, {hgap(20), 0}, {left, 2}}, Spread::Start, Qt::AlignTop), gap(8),
                   rule(2, kPartyDark), gap(12)});
}

Print::BlockPtr partyBalanceCell(PartyKind kind, double value, const QImage& currency) {
    using namespace Print;
    // The kind goes in with the signed value, and amount, label and colour come back together. The
    // sign is not judged here, so the three cannot disagree.
    const PartyBalanceState s = PartyBalance::state(kind, value);
    return box(column({partyAmountLine(s.amount, s.printColor, 9, currency, 12), gap(2),
                       text(txt(s.labelKey), {.size = 7, .color = s.printColor}, {Qt::AlignHCenter})}),
               {.padding = Edges::all(6)});
}

Print::BlockPtr partyA4Table(const PartyListPrintData& d) {
    using namespace Print;
    const TextStyle head{.size = 10, .bold = true, .color = Qt::white};
    const TextStyle body{.size = 9};
    const Edges pad = Edges::all(6);
    TableSpec spec;
    // The shares run balance, tax number, phone, name, id, and the header, party and total rows
    // must list their cells in that order. The name has 2.5 of 8 shares.
    spec.columnShares = {1.5, 1.5, 1.5, 2.5, 1.0};
    spec.borderWidth = 0.3;
    spec.borderColor = kPartyGrey;
    spec.headerRows = {{.cells = {cell(txt("75"), head, pad), cell(txt("74"), head, pad), cell(txt("71"), head, pad),
                                  cell(txt("70"), head, pad), cell(txt("45"), head, pad)},
                        .background = kPartyDark}};
    // The column titles stand only at the start of the table; on later pages the rows go on
    // directly under the page header.
    spec.repeatHeader = false;
    int n = 0;
    // The counter n serves only the stripes and moves on once a row: the first row is white, the
    // second grey.
    for (const PartyListPrintRow& r : d.rows) {
        const TextOptions wrap{Qt::AlignHCenter, 0, false};
        spec.rows.append({.cells = {partyBalanceCell(d.kind, r.balance, d.currency), cell(r.taxNumber, body, pad, wrap),
                                    cell(r.phone, body, pad, wrap), cell(r.name, body, pad, wrap), cell(r.id, body, pad, wrap)},
                          .background = (n++ % 2 == 0) ? QColor(Qt::white) : KitPalette::Material::grey50});
    }
    // The total keeps its side: the amount without its sign, the state text
    // and colour of the sum, as every row shows its own.
    const PartyBalanceState total = PartyBalance::state(d.kind, partyTotal(d));
    BlockPtr totalCell = box(column({partyAmountLine(total.amount, total.printColor, 10, d.currency, 10), gap(2),
                                     text(txt(total.labelKey), {.size = 7, .color = total.printColor}, {Qt::AlignHCenter})}),
                             {.padding = pad});
    // The unused columns get empty cells, so the sum stays under the balances and its caption
    // under the names.
    spec.rows.append({.cells = {totalCell, cell(QString(), body, pad), cell(QString(), body, pad),
                                cell(txt("309"), {.size = 10, .bold = true}, pad), cell(QString(), body, pad)},
                      .background = kPartyGrey});
    // The table itself, not a frame around it: only a table breaks across pages.
    return table(spec);
}

Print::BlockPtr partyFooter(const QString& phone) {
    using namespace Print;
    // Without a phone the box keeps a height of 10 plus its padding, so the frame is still drawn.
    // It is a body block after the table, printed once and not at the foot of each page.
    BlockPtr content = phone.isEmpty() ? gap(10) : text(txt("311") + phone, {.size = 8}, {Qt::AlignHCenter});
    return box(content, {.padding = Edges::all(8), .border = kPartyGrey, .borderWidth = 0.5, .radius = 4});
}

Print::BlockPtr partyThermalLine(const QString& label, const QString& value) {
    using namespace Print;
    // The value takes the width the label leaves. Aligned to the top, the label stays beside the
    // first line of a value that runs over several. An empty value still prints its label, so the
    // entries keep the same lines.
    return box(row(QList<RowItem>{{text(label + QStringLiteral(" : "), {.size = 8, .bold = true}), 0},
                                  {hgap(4), 0},
                                  {text(value, {.size = 8}), 1}},
                   Spread::Start, Qt::AlignTop),
               {.padding = Edges::symmetric(0, 2)});
}

}  // namespace

namespace PartyListPrintDocument {

Print::PrintDocument a4(const PartyListPrintData& data, const Print::PrintFont& font) {
    using namespace Print;
    PrintDocument doc;
    doc.format = PageFormat::a4(15);
    doc.font = font;
    doc.title = partyTitle(data.kind);
    // The header keeps its own copy of data, because it is called after a4 has returned and the
    // caller's data may be gone by then. The copy is cheap, as Qt's lists, strings and images
    // share their contents until changed.
    doc.header = [data](const PageContext&) { return partyA4Header(data); };
    doc.body = {partyA4Table(data), gap(20), partyFooter(data.companyPhone)};
    return doc;
}

Print::PrintDocument thermal(const PartyListPrintData& data, const Print::PrintFont& font) {
    using namespace Print;
    PrintDocument doc;
    // The page itself has no margins; the padding of the outermost box in the body keeps the print
    // off the paper's edges.
    doc.format = PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = partyTitle(data.kind);

    Blocks names;
    if (!data.companyName.isEmpty()) names.append(text(data.companyName, {.size = 12, .bold = true}, {Qt::AlignHCenter}));
    if (!data.companyAddress.isEmpty()) {
        names.append(gap(2));
        names.append(text(data.companyAddress, {.size = 8}, {Qt::AlignHCenter}));
    }
    Blocks dateBox{text(txt("308"), {.size = 8, .bold = true}, {Qt::AlignHCenter}), gap(2),
                   text(data.printTime, {.size = 9}, {Qt::AlignHCenter})};
    if (data.branchLabel) {
        dateBox.append(gap(2));
        dateBox.append(text(txt("95") + QStringLiteral(" : ") + *data.branchLabel, {.size = 8, .bold = true},
                            {Qt::AlignHCenter}));
    }
    BlockPtr company = box(
        column({row(QList<RowItem>{{image(data.logo, 45, 45), 0}, {hgap(8), 0}, {column(names), 1}}),
                gap(8),
                box(text(partyTitle(data.kind), {.size = 13, .bold = true}, {Qt::AlignHCenter}),
                    {.padding = Edges::symmetric(12, 4), .border = Qt::black, .borderWidth = 1, .radius = 4}),
                gap(6),
                box(column(dateBox), {.padding = Edges::symmetric(6, 4), .border = Qt::black, .borderWidth = 0.8,
                                      .radius = 4})}),
        {.padding = Edges::all(8), .border = Qt::black, .borderWidth = 1.5, .radius = 8});

    Blocks entries;
    for (int i = 0; i < data.rows.size(); ++i) {
        const PartyListPrintRow& r = data.rows.at(i);
        const PartyBalanceState s = PartyBalance::state(data.kind, r.balance);
        // On the narrow roll the state text follows the amount on one line, where the A4 cell puts
        // it underneath.
        Blocks balanceLine{text(txt("118"), {.size = 8, .bold = true}), hgap(4),
                           text(s.amount, {.size = 9, .bold = true, .color = s.printColor})};
        if (!data.currency.isNull()) {
            balanceLine.append(hgap(2));
            balanceLine.append(image(data.currency, 12, 12));
        }
        balanceLine.append(hgap(3));
        balanceLine.append(text(txt(s.labelKey), {.size = 7, .color = s.printColor}));
        entries.append(box(column({partyThermalLine(txt("45"), r.id), partyThermalLine(txt("70"), r.name),
                                   partyThermalLine(txt("71"), r.phone), partyThermalLine(txt("74"), r.taxNumber),
                                   row(balanceLine)}),
                           {.padding = Edges::symmetric(2, 4)}));
        // Rules stand only between entries: three parties get two, and the last one ends at the
        // frame.
        if (i + 1 < data.rows.size()) entries.append(rule(0.3, Qt::black));
    }
    // An empty list still gives the frame something to hold, so the box is drawn with a minimal
    // height.
    if (entries.isEmpty()) entries.append(gap(1));
    BlockPtr list = box(column(entries), {.padding = Edges::all(8), .border = Qt::black, .borderWidth = 1.2, .radius = 6});

    const double sum = partyTotal(data);
    // The sum goes through signedAmount and has no state text or colour, unlike the entries above
    // it and the A4 total.
    Blocks sumLine{text(PartyBalance::signedAmount(sum), {.size = 10, .bold = true})};
    if (!data.currency.isNull()) sumLine.append(image(data.currency, 14, 14));
    BlockPtr totals = box(
        column({row(Blocks{text(txt(data.kind == PartyKind::Customer ? "406" : "310"), {.size = 9, .bold = true}),
                           text(QString::number(data.rows.size()), {.size = 9})},
                    Spread::SpaceBetween),
                gap(6), rule(0.5, Qt::black), gap(4),
                row(Blocks{text(txt("309"), {.size = 10, .bold = true}), row(sumLine)}, Spread::SpaceBetween)}),
        {.padding = Edges::all(8), .border = Qt::black, .borderWidth = 1.2, .radius = 6});

    // One box can hold the whole paper because a roll is as long as its content and nothing has to
    // break. The A4 body lists its parts singly so that its table can.
    doc.body = {box(column({company, gap(8), list, gap(8), totals}), {.padding = {8, 5, 8, 5}})};
    return doc;
}

}  // namespace PartyListPrintDocument
