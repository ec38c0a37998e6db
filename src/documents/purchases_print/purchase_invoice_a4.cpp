/*
 * Lays out a purchase invoice on A4 from print data that is already complete; no amount is
 * calculated here. build() stacks the supplier block, the product table, the summary and the
 * footer as the body, and hands the page header to the sheet as a function. The blocks share one
 * palette, and optional parts are left out together with their spacing when their value is
 * missing.
 */
#include "documents/purchases_print/purchase_invoice_a4.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/purchases_print/purchase_print_pieces.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/qr_code_block.h"
#include "documents/sales_register_print/register_stamp_block.h"

namespace {

using namespace Print;
namespace P = PurchasePalette;

// One line of the header's info box: a gold bar 3 wide and 12 high, then the label and the value.
// The value alone passes through the bidi helper, as it may be just digits and signs.
BlockPtr purchaseInfoLine(const QString& label, const QString& value) {
    return row(Blocks{box(gap(12), {.background = P::gold, .width = 3}), hgap(4),
                      text(label, {8, true, P::navy}), hgap(3), text(isolateIfNeutral(value), {8, false, P::navyDark})});
}

BlockPtr purchaseA4Header(const PurchasePrintData& d) {
    Blocks info{purchaseInfoLine(txt("210"), d.invoiceNumber), gap(3), purchaseInfoLine(txt("183"), d.headerDate)};
    // The gap is added along with the line, so an invoice without a company tax number leaves no
    // hole in the box.
    if (!d.companyTaxNumber.isEmpty()) info << gap(3) << purchaseInfoLine(txt("184"), d.companyTaxNumber);
    const BlockPtr badge = aligned(box(text(d.title(), {14, true, Qt::white}),
                                       {.padding = Edges::symmetric(12, 4), .background = P::navy, .radius = 4}),
                                   Qt::AlignLeading);
    const BlockPtr right = column(Blocks{badge, gap(8),
                                         box(column(info), {.padding = Edges::all(8), .background = P::bgLight,
                                                            .border = P::navy, .borderWidth = 0.5})});
    Blocks left;
    if (!d.logo.isNull())
        left << box(image(d.logo, 50, 50), {.padding = Edges::all(1), .border = P::navy, .borderWidth = 0.5});
    if (!d.companyName.isEmpty())
        left << gap(4) << text(d.companyName, {12, true, P::navy}, {Qt::AlignHCenter});
    if (!d.companyAddress.isEmpty()) left << gap(2) << text(d.companyAddress, {7, false, P::textMuted}, {Qt::AlignHCenter});
    // With no logo, name or address the bordered box still gets one small gap as its content, so
    // the column is never built from an empty list.
    if (left.isEmpty()) left << gap(1);
    const BlockPtr leftBox = box(column(left, Qt::AlignHCenter),
                                 {.padding = Edges::all(8), .border = P::navy, .borderWidth = 1});
    Blocks head;
    // The bar code is drawn from the same invoice number that the info box shows in text, and it
    // sits above both header blocks.
    if (d.online)
        head << aligned(Code39Block::make(d.invoiceNumber, 120, 38, 8), Qt::AlignHCenter) << gap(5);
    // The blocks carry weights 3 and 2 and the spacer 0, so the title side is given the larger
    // share of the width.
    head << row(QList<RowItem>{{right, 3}, {hgap(20), 0}, {leftBox, 2}}, Spread::Start, Qt::AlignTop) << gap(8)
         << rule(2, P::gold) << gap(12);
    return column(head);
}

BlockPtr purchaseSupplierLine(const QString& label, BlockPtr value) {
    return row(Blocks{text(label, {8, true, P::navy}), hgap(3), std::move(value)});
}

// The name and tax lines each bring their own trailing gap. The payment line is added without a
// condition and comes last, so the column is never empty and no gap is left at its end.
BlockPtr purchaseA4Supplier(const PurchasePrintData& d) {
    Blocks lines;
    if (!d.supplierName.isEmpty())
        lines << purchaseSupplierLine(txt("185"), text(d.supplierName, {8, false, P::navyDark})) << gap(3);
    if (d.supplierTaxOnA4())
        lines << purchaseSupplierLine(txt("186"), text(isolateIfNeutral(d.supplierTaxNumber), {8, false, P::navyDark}))
              << gap(3);
    lines << purchaseSupplierLine(txt("187"), box(text(d.paymentText(), {8, false, Qt::white}),
                                                  {.padding = Edges::symmetric(6, 2), .background = P::navy,
                                                   .radius = 3}));
    // The bar has a fixed height of 40 and does not follow the number of lines; the row centres it
    // against them.
    const BlockPtr bar = box(gap(40), {.background = P::gold, .width = 4});
    return box(row(QList<RowItem>{{bar, 0}, {hgap(8), 0}, {column(lines), 1}}, Spread::Start, Qt::AlignVCenter),
               {.padding = Edges::all(8), .background = P::bgLight, .border = P::navy, .borderWidth = 0.5});
}

// Text is centred unless start is set, which the table uses for product names so that they line up
// on the leading side.
BlockPtr purchaseCell(const QString& t, bool bold = false, bool start = false) {
    return cell(isolateIfNeutral(t), {7, bold, P::navyDark}, Edges::all(4),
                {start ? Qt::AlignLeading : Qt::AlignHCenter, 0, true});
}

// Width and height are both fixed, so the coloured patch keeps its size whatever the number in it.
// The caller picks the width: 16 for line numbers, 20 for the count in the last row.
BlockPtr purchaseBadge(const QString& t, double w, const QColor& bg, const QColor& fg) {
    return aligned(box(text(t, {7, true, fg}, {Qt::AlignHCenter}),
                       {.background = bg, .radius = 3, .width = w, .height = 16, .align = Qt::AlignCenter}),
                   Qt::AlignHCenter);
}

BlockPtr purchaseA4Table(const PurchasePrintData& d) {
    const TextStyle hs{8, true, Qt::white};
    // The shares, the headings and the cells of each row below must keep the same order of six
    // columns: total, price, quantity, unit, name, number. The shares add up to 8.5, so the name
    // takes 2.5 / 8.5, about 29 percent of the width.
    TableSpec spec{.columnShares = {2.5, 1, 1, 1, 2.5, 0.5}, .borderWidth = 0.3, .borderColor = P::navy};
    Blocks head;
    for (const QString& h : {txt("189"), txt("58"), txt("59"), txt("197"), txt("188"), QStringLiteral("#")})
        head << cell(h, hs);
    spec.headerRows = {{head, P::navy}};
    for (int i = 0; i < d.lines.size(); ++i) {
        const PurchasePrintLine& l = d.lines.at(i);
        spec.rows << TableRow{{purchaseCell(money(l.total), true), purchaseCell(money(l.price)),
                               purchaseCell(quantity(l.quantity)), purchaseCell(l.unit), purchaseCell(l.name, false, true),
                               purchaseBadge(QString::number(i + 1), 16, P::bgLight, P::navyDark)},
                              i % 2 ? P::bgLight : QColor(Qt::white)};
    }
    // The closing row counts lines, not pieces: two lines with quantities 5 and 3 show 2. It is
    // added for an invoice without lines as well, and then shows 0.
    spec.rows << TableRow{{purchaseCell({}), purchaseCell({}), purchaseCell({}), purchaseCell({}),
                           cell(txt("228"), {7, true, P::navy}, Edges::all(4), {Qt::AlignLeading, 0, true}),
                           purchaseBadge(QString::number(d.lines.size()), 20, P::navy, Qt::white)},
                          P::bgLight};
    // The table itself, not framed in a box: only a bare table breaks across pages.
    return table(spec);
}

BlockPtr purchaseA4Summary(const PurchasePrintData& d) {
    const BlockPtr badge = aligned(box(text(txt("229"), {8, true, Qt::white}),
                                       {.padding = Edges::symmetric(8, 2), .background = P::navy, .radius = 3}),
                                   Qt::AlignHCenter);
    Blocks col{badge, gap(4), PurchasePrintPieces::summaryRow(txt("198"), money(d.totalAmount), d.currency, 7, false, P::navyDark, 14)};
    // A tax or discount that is not above zero drops its row together with the divider over it, so
    // the total may be followed directly by the final amount.
    if (d.taxAmount > 0)
        col << PurchasePrintPieces::divider(0.3)
            << PurchasePrintPieces::summaryRow(txt("205"), money(d.taxAmount), d.currency, 7, false, P::navyDark, 14);
    if (d.discountAmount > 0)
        col << PurchasePrintPieces::divider(0.3)
            << PurchasePrintPieces::summaryRow(txt("199"), QStringLiteral("-") + money(d.discountAmount), d.currency, 7,
                                               false, P::navyDark, 14);
    col << PurchasePrintPieces::divider(1)
        << box(PurchasePrintPieces::summaryRow(txt("200"), money(d.finalAmount), d.currency, 8, true, Qt::white, 14),
               {.padding = Edges::symmetric(6, 2), .background = P::navy});
    Blocks parts{box(column(col), {.padding = Edges::all(8), .background = P::bgLight, .border = P::navy,
                                   .borderWidth = 0.5, .width = 180})};
    // The stamp and the QR code depend on separate conditions, so the row holds one to three
    // parts. The summary box is always the first, with its width fixed at 180.
    if (d.stamped()) parts << RegisterStampBlock::make(false, money(d.finalAmount), d.stampDate, d.currency);
    if (d.showQr)
        parts << box(QrCodeBlock::make(d.qrText, 60, QrCodeBlock::Level::Low), {.padding = Edges::all(4), .border = P::navy, .borderWidth = 0.5});
    return row(parts, Spread::SpaceBetween, Qt::AlignTop);
}

BlockPtr purchaseA4Footer(const PurchasePrintData& d) {
    Blocks col{gap(12),
               row(Blocks{rule(1, P::gold, 30), hgap(10), rule(1, P::gold, 50), hgap(10), rule(1, P::gold, 30)},
                   Spread::Center),
               gap(6), text(txt("195"), {10, true, P::navy}, {Qt::AlignHCenter})};
    // The phone number is isolated left to right, so that its digits and a leading plus keep their
    // order beside right-to-left text.
    if (!d.companyPhone.isEmpty())
        col << gap(4)
            << aligned(box(text(txt("196") + ltrIsolate(d.companyPhone), {10, false, P::navyDark}),
                           {.padding = Edges::symmetric(10, 3), .background = P::bgLight, .radius = 10}),
                       Qt::AlignHCenter);
    Blocks dots;
    for (int i = 0; i < 5; ++i) {
        // The gap goes before each dot but the first, giving five dots with four gaps and an
        // evenly centred row.
        if (i) dots << hgap(4);
        dots << box(gap(2), {.background = P::gold, .radius = 1, .width = 2});
    }
    col << gap(6) << row(dots, Spread::Center);
    return column(col);
}

}  // namespace

namespace PurchaseInvoiceA4 {

Print::PrintDocument build(const PurchasePrintData& data, const Print::PrintFont& font) {
    // The header goes in as a function and not as a finished block, so its signature has to stay
    // as the sheet expects. The standard table is passed to linesTable() in the same way.
    PrintDocument doc = PurchasePrintPieces::a4Sheet(data, font, &purchaseA4Header);
    doc.body = {purchaseA4Supplier(data), gap(8), PurchasePrintPieces::linesTable(data, font, &purchaseA4Table), gap(8),
                purchaseA4Summary(data), purchaseA4Footer(data)};
    return doc;
}

}  // namespace PurchaseInvoiceA4
