/*
 * Builds the A4 sheet for a purchase invoice in navy and gold. build() takes an empty sheet from
 * PurchasePrintPieces with reprintHeader() as its page header, then fills the body with the
 * supplier block, the lines table, the summary with stamp and QR code, and the footer. The
 * functions only read the PurchasePrintData they are given, so amounts, dates and the QR text must
 * be settled before build() is called.
 */
#include "documents/purchases_print/purchase_reprint_a4.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/purchases_print/purchase_print_pieces.h"
#include "documents/sales_print/qr_code_block.h"
#include "documents/sales_register_print/register_stamp_block.h"

namespace {

using namespace Print;
namespace P = PurchasePalette;

// Label and value form one row that is aligned as a unit, so the pair stays together at whichever
// edge the caller asks for.
BlockPtr reprintLabelled(const QString& label, const QString& value, Qt::Alignment align) {
    const Blocks parts{text(label, {8, true, P::navyDark}), hgap(3),
                       text(isolateIfNeutral(value), {8, false, P::reprintMuted})};
    return aligned(row(parts), align);
}

// Runs as the page header, so it repeats with the pages and its height is taken from the room left
// for the body.
BlockPtr reprintHeader(const PurchasePrintData& d) {
    QList<RowItem> band{{text(d.title(), {16, true, Qt::white}), 1}};
    if (!d.logo.isNull())
        band << RowItem{box(image(d.logo, 40, 40), {.padding = Edges::all(2), .background = Qt::white, .radius = 4,
                                                    .width = 44, .height = 44}),
                        0};
    Blocks right;
    if (!d.companyName.isEmpty()) right << text(d.companyName, {11, true, P::navyDark});
    if (!d.companyAddress.isEmpty()) right << text(d.companyAddress, {8, false, P::reprintMuted});
    // Keeps the column from being empty when the company has neither name nor address.
    if (right.isEmpty()) right << gap(1);
    Blocks left{reprintLabelled(txt("210"), d.invoiceNumber, Qt::AlignTrailing), gap(2),
                reprintLabelled(txt("183"), d.headerDate, Qt::AlignTrailing)};
    if (!d.companyTaxNumber.isEmpty())
        left << gap(2) << reprintLabelled(txt("184"), d.companyTaxNumber, Qt::AlignTrailing);
    return column(Blocks{
        box(row(band), {.padding = Edges::symmetric(12, 8), .background = P::navy, .radius = 6}), rule(3, P::gold),
        box(row(QList<RowItem>{{column(right), 1}, {column(left), 1}}, Spread::Start, Qt::AlignTop),
            {.padding = Edges::symmetric(12, 8), .background = P::bgLight}),
        rule(1.5, P::navy), gap(6)});
}

BlockPtr reprintSupplier(const PurchasePrintData& d) {
    Blocks lines;
    if (!d.supplierName.isEmpty()) lines << reprintLabelled(txt("185"), d.supplierName, Qt::AlignLeading);
    if (d.supplierTaxOnA4()) {
        // The gap is added only after an earlier line, so a supplier without a name does not leave
        // a blank strip at the top of the block.
        if (!lines.isEmpty()) lines << gap(2);
        lines << reprintLabelled(txt("186"), d.supplierTaxNumber, Qt::AlignLeading);
    }
    if (!lines.isEmpty()) lines << gap(2);
    // Payment is printed without a condition, so the block has at least this one line.
    lines << reprintLabelled(txt("187"), d.paymentText(), Qt::AlignLeading);
    // The gold strip is the outer box showing past the inner one's left edge,
    // so it is as tall as the block whatever its lines.
    return column(Blocks{gap(6),
                         box(box(column(lines), {.padding = Edges::all(8), .background = P::bgLight}),
                             {.padding = {3, 0, 0, 0}, .background = P::gold}),
                         gap(6)});
}

// _cellPurchSimple: one line, cut at the edge, centred unless at the start.
BlockPtr _cellPurchSimple(const QString& t, bool alignStart = false, bool bold = false) {
    return cell(isolateIfNeutral(t), {7, bold, P::navyDark}, Edges::all(5),
                {alignStart ? Qt::AlignLeading : Qt::AlignHCenter, 0, true});
}

// The standard template's table, handed to linesTable() and used when the detailed one is not
// asked for. Six columns run from the line total to the row number, and the shares, headings, item
// rows and closing row must keep that same order and count.
BlockPtr reprintTable(const PurchasePrintData& d) {
    // The shares add up to 8.5: the line total and the product name take 2.5 each, and the row
    // number needs just 0.5.
    TableSpec spec{.columnShares = {2.5, 1, 1, 1, 2.5, 0.5}, .borderWidth = 0.4, .borderColor = P::navy};
    Blocks head;
    for (const QString& h : {txt("189"), txt("58"), txt("59"), txt("197"), txt("188"), QStringLiteral("#")})
        head << cell(h, {8, true, Qt::white});
    spec.headerRows = {{head, P::navy}};
    for (int i = 0; i < d.lines.size(); ++i) {
        const PurchasePrintLine& l = d.lines.at(i);
        spec.rows << TableRow{{_cellPurchSimple(money(l.total), false, true), _cellPurchSimple(money(l.price)),
                               _cellPurchSimple(quantity(l.quantity)), _cellPurchSimple(l.unit),
                               _cellPurchSimple(l.name, true), _cellPurchSimple(QString::number(i + 1))},
                              i % 2 ? P::bgLight : QColor(Qt::white)};
    }
    // The closing row fills its first four cells with empty text so that the label falls under the
    // product names and the count under the row numbers. The count is of lines, not of pieces, and
    // an invoice without lines still gets this row with 0.
    spec.rows << TableRow{{cell({}, {7}), cell({}, {7}), cell({}, {7}), cell({}, {7}),
                           cell(txt("228"), {7, true, Qt::white}),
                           cell(QString::number(d.lines.size()), {7, true, P::gold})},
                          P::navy};
    return table(spec);
}

// Tax and discount rows appear only above 0, and each brings its own divider, so a missing row
// leaves no double line. The subtotal and final amount are printed whatever they are.
BlockPtr reprintSummary(const PurchasePrintData& d) {
    using PurchasePrintPieces::summaryRow;
    Blocks col{box(text(txt("229"), {8, true, Qt::white}, {Qt::AlignHCenter}),
                   {.padding = Edges::symmetric(4, 3), .background = P::navy, .radius = 4}),
               gap(6), summaryRow(txt("198"), money(d.totalAmount), d.currency, 8, false, P::navyDark, 12)};
    if (d.taxAmount > 0)
        col << PurchasePrintPieces::divider(0.3)
            << summaryRow(txt("205"), money(d.taxAmount), d.currency, 8, false, P::navyDark, 12);
    if (d.discountAmount > 0)
        col << PurchasePrintPieces::divider(0.3)
            << summaryRow(txt("199"), QStringLiteral("-") + money(d.discountAmount), d.currency, 8, false,
                          P::navyDark, 12);
    col << PurchasePrintPieces::divider(1)
        << box(summaryRow(txt("200"), money(d.finalAmount), d.currency, 9, true, Qt::white, 14),
               {.padding = Edges::symmetric(6, 2), .background = P::navy, .radius = 4});
    Blocks parts{box(column(col), {.padding = Edges::all(6), .background = P::bgLight, .border = P::navy,
                                   .borderWidth = 0.5, .radius = 6, .width = 180})};
    // The stamp needs a cash payment and the stamp setting; the QR code depends on showQr alone.
    // The row therefore holds one to three parts, and SpaceBetween shares out the free width among
    // those present.
    if (d.stamped()) parts << RegisterStampBlock::make(false, money(d.finalAmount), d.stampDate, d.currency);
    if (d.showQr)
        parts << box(QrCodeBlock::make(d.qrText, 60, QrCodeBlock::Level::Low),
                     {.padding = Edges::all(4), .border = P::navy, .borderWidth = 0.5, .radius = 4});
    return row(parts, Spread::SpaceBetween, Qt::AlignTop);
}

// The phone line brings its own gap, so without a phone the closing rule moves up. The number is
// isolated left to right, which keeps a leading plus sign in front of the digits.
BlockPtr reprintFooter(const PurchasePrintData& d) {
    Blocks col{gap(12), rule(1, P::gold), gap(6), text(txt("195"), {10, true, P::navy}, {Qt::AlignHCenter})};
    if (!d.companyPhone.isEmpty())
        col << gap(3) << text(txt("196") + ltrIsolate(d.companyPhone), {9, false, P::reprintMuted}, {Qt::AlignHCenter});
    col << gap(6) << rule(0.5, P::navy);
    return column(col);
}

}  // namespace

namespace PurchaseReprintA4 {

Print::PrintDocument build(const PurchasePrintData& data, const Print::PrintFont& font) {
    // reprintHeader is passed as a plain function pointer and gets the sheet's own copy of the
    // data later; the body blocks below are built from data right away.
    PrintDocument doc = PurchasePrintPieces::a4Sheet(data, font, &reprintHeader);
    doc.body = {reprintSupplier(data), PurchasePrintPieces::linesTable(data, font, &reprintTable), gap(8),
                reprintSummary(data), gap(8), reprintFooter(data)};
    return doc;
}

}  // namespace PurchaseReprintA4
