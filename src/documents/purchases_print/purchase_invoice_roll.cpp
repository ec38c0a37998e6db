/*
 * Builds the roll version of a purchase invoice from a filled PurchasePrintData, without reading
 * settings or the store itself. Small helpers fix the ink, frames and text style, the section
 * functions stack their lines into framed columns, and build() puts those sections into the
 * document body from top to bottom. Values that are empty or not above zero mostly drop their own
 * line together with the gap before it, so the roll closes up around what is missing. The amounts
 * are printed as they arrive; nothing is added up here.
 */
#include "documents/purchases_print/purchase_invoice_roll.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/qr_code_block.h"
#include "documents/sales_register_print/register_stamp_block.h"

namespace {

using namespace Print;

const QColor kRollInk = Qt::black;

BoxStyle rollFrame(double width, double radius, Edges padding) {
    return {.padding = padding, .border = kRollInk, .borderWidth = width, .radius = radius};
}

BlockPtr rollText(const QString& t, double size, bool bold, Qt::Alignment align = Qt::AlignHCenter) {
    return text(t, {size, bold, kRollInk}, {align});
}

// A rule centred in a band of the given height.
BlockPtr rollBandRule(double thickness, double band) {
    // The padding is what is left of the band, split in two: a 0.5 rule in a band of 16 gets 7.75
    // above and 7.75 below. The band must be at least as tall as the rule, or the padding turns
    // negative.
    return box(rule(thickness, kRollInk), {.padding = Edges::symmetric(0, (band - thickness) / 2)});
}

// The logo, company name, address and tax number are optional, while the title and the two boxes
// for number and date are printed whatever their values.
BlockPtr rollHeader(const PurchasePrintData& d) {
    Blocks names;
    if (!d.companyName.isEmpty()) names << rollText(d.companyName, 12, true);
    if (!d.companyAddress.isEmpty()) names << gap(2) << rollText(d.companyAddress, 8, false);
    // With neither name nor address the column would hold nothing, so a gap of 1 stands in and the
    // row still has its stretching item beside the logo.
    if (names.isEmpty()) names << gap(1);
    QList<RowItem> top;
    if (!d.logo.isNull()) top << RowItem{image(d.logo, 45, 45), 0} << RowItem{hgap(8), 0};
    top << RowItem{column(names), 1};
    // The value is isolated so that a date or number made of digits and separators keeps its order
    // next to right-to-left text.
    const auto infoBox = [](const QString& label, const QString& value) {
        return box(column(Blocks{rollText(label, 8, true), rollText(isolateIfNeutral(value), 9, false)}),
                   rollFrame(0.8, 4, Edges::all(3)));
    };
    Blocks col{row(top), gap(8), box(rollText(d.title(), 13, true), rollFrame(1, 4, Edges::all(4))), gap(6),
               row(QList<RowItem>{{infoBox(txt("230"), d.invoiceNumber), 1},
                                  {hgap(8), 0},
                                  {infoBox(txt("231"), d.headerDate), 1}},
                   Spread::Start, Qt::AlignTop)};
    if (!d.companyTaxNumber.isEmpty())
        col << gap(4) << rollText(txt("184") + ltrIsolate(d.companyTaxNumber), 8, false);
    return box(column(col), rollFrame(1.5, 8, Edges::all(8)));
}

BlockPtr rollLabelled(const QString& label, const QString& value) {
    return row(QList<RowItem>{{text(label, {9, true, kRollInk}), 0},
                              {hgap(3), 0},
                              {text(isolateIfNeutral(value), {9, false, kRollInk}), 1}},
               Spread::Start, Qt::AlignTop);
}

// Without a supplier name the section heading and its rule are left out too, and the box then
// starts at the tax number or the payment line. The payment line has no condition, so the box is
// not empty.
BlockPtr rollSupplier(const PurchasePrintData& d) {
    Blocks col;
    if (!d.supplierName.isEmpty())
        col << rollText(txt("232"), 10, true, Qt::AlignLeading) << gap(3) << rollBandRule(0.5, 16) << gap(3)
            << rollLabelled(txt("185"), d.supplierName);
    if (d.supplierTaxOnRoll()) col << gap(2) << rollLabelled(txt("186"), d.supplierTaxNumber);
    col << gap(2) << rollLabelled(txt("187"), d.paymentText());
    return box(column(col), rollFrame(0.8, 4, Edges::all(6)));
}

// Lays out one line of the four-column table, used for the heading and for the item lines so that
// their columns match. The widths are shares of 10: the first cell gets 4, the other three 2 each.
// Pass at most four texts, since widths.at(i) has no entry for a fifth. With firstAtStart the
// first cell, the product name, sits at the start edge instead of the centre.
BlockPtr rollCells(const QStringList& texts, double size, bool bold, bool firstAtStart) {
    const QList<double> widths{4, 2, 2, 2};
    QList<RowItem> items;
    for (int i = 0; i < texts.size(); ++i)
        items << RowItem{text(isolateIfNeutral(texts.at(i)), {size, bold, kRollInk},
                              {i == 0 && firstAtStart ? Qt::AlignLeading : Qt::AlignHCenter}),
                         widths.at(i)};
    return row(items, Spread::Start, Qt::AlignTop);
}

// The heading is shared by both templates. The detailed one hands detailedLines, priced before
// tax, to the shared helper; the standard one prints d.lines, with the unit on a smaller line of
// its own when there is one.
BlockPtr rollItems(const PurchasePrintData& d, const PrintFont& font) {
    Blocks col{box(rollCells({txt("188"), txt("58"), txt("59"), txt("189")}, 9, true, false),
                   {.padding = {4, 6, 4, 6}}),
               rule(1, kRollInk)};
    if (d.detailed) {
        col << box(TaxInvoicePrintHelper::buildDetailedThermalItems(d.detailedLines, font, false, d.detailedRate),
                   {.padding = Edges::symmetric(4, 0)});
    } else {
        for (int i = 0; i < d.lines.size(); ++i) {
            const PurchasePrintLine& l = d.lines.at(i);
            Blocks entry{rollCells({l.name, money(l.price), quantity(l.quantity), money(l.total)}, 8, false, true)};
            if (!l.unit.isEmpty()) entry << gap(2) << rollText(txt("190") + l.unit, 7, false, Qt::AlignLeading);
            col << box(column(entry), {.padding = Edges::all(4)});
            // A thin rule goes between items but not after the last, where the frame closes the
            // table: three items get two rules.
            if (i + 1 < d.lines.size()) col << rule(0.3, kRollInk);
        }
    }
    return box(column(col), rollFrame(1, 4, {}));
}

// The amount and the currency image form one inner row, so the symbol stays beside its number
// while the label takes the remaining width. The isolation keeps a leading minus sign on the
// correct side of the digits.
BlockPtr rollAmountRow(const PurchasePrintData& d, const QString& label, const QString& value, double size, bool bold,
                       double icon) {
    const BlockPtr amount =
        row(Blocks{text(ltrIsolate(value), {size, bold, kRollInk}), hgap(3), image(d.currency, icon, icon)});
    return row(QList<RowItem>{{text(label, {size, bold, kRollInk}), 1}, {amount, 0}}, Spread::SpaceBetween);
}

BlockPtr rollTotals(const PurchasePrintData& d) {
    // The count is the number of invoice lines, not the sum of their quantities: one line of 5
    // pieces counts as 1.
    Blocks col{rollText(txt("228") + QString::number(d.lines.size()), 9, true), gap(6), rollBandRule(0.8, 16), gap(4),
               rollAmountRow(d, txt("191"), money(d.totalAmount), 9, false, 12)};
    if (d.taxAmount > 0)
        col << gap(3)
            << rollAmountRow(d, txt("192") + d.taxRateText + QStringLiteral("%):"), money(d.taxAmount), 9, false, 12);
    // The minus sign is put before the formatted text, so discountAmount is expected as a positive
    // figure; a discount of 5 is shown as minus 5.
    if (d.discountAmount > 0)
        col << gap(3) << rollAmountRow(d, txt("212"), QStringLiteral("-") + money(d.discountAmount), 9, false, 12);
    col << gap(6)
        << box(rollAmountRow(d, txt("194"), money(d.finalAmount), 11, true, 14), rollFrame(1, 4, Edges::symmetric(8, 4)));
    return box(column(col), rollFrame(1.2, 6, Edges::all(8)));
}

BlockPtr rollFooter(const PurchasePrintData& d) {
    Blocks col{rollText(txt("195"), 10, true)};
    if (!d.companyPhone.isEmpty()) col << gap(4) << rollText(txt("196") + ltrIsolate(d.companyPhone), 8, false);
    col << gap(4) << rollText(txt("234"), 8, false);
    return box(column(col), rollFrame(0.8, 4, Edges::all(6)));
}

}  // namespace

namespace PurchaseInvoiceRoll {

// Expects data whose texts, amounts and QR text are already filled in. The font goes both to the
// document and to rollItems(), because the detailed table needs it while it is being built.
Print::PrintDocument build(const PurchasePrintData& d, const Print::PrintFont& font) {
    PrintDocument doc;
    // The width stays 58 whatever d.wideRoll says, so the block sizes in this code are chosen for
    // that one width.
    doc.format = PageFormat::rollOf(58, 0);
    doc.format.margins = QMarginsF(8, 5, 8, 5);
    doc.font = font;
    doc.title = d.fileName();
    if (d.online) doc.body << aligned(Code39Block::make(d.invoiceNumber, 120, 38, 8), Qt::AlignHCenter) << gap(5);
    doc.body << rollHeader(d) << gap(8);
    doc.body << Blocks{rollSupplier(d), gap(8), rollItems(d, font), gap(8), rollTotals(d), gap(10)};
    if (d.showQr)
        doc.body << box(column(Blocks{rollText(txt("233"), 8, true), gap(5),
                                      aligned(QrCodeBlock::make(d.qrText, 60, QrCodeBlock::Level::Low), Qt::AlignHCenter)}),
                        rollFrame(0.8, 4, Edges::all(8)));
    // The gaps around the QR code and the stamp do not depend on whether those are printed. With
    // neither, the gap after the totals and the two here add up to 30 before the footer.
    doc.body << gap(10);
    if (d.stamped())
        doc.body << aligned(RegisterStampBlock::make(true, money(d.finalAmount), d.stampDate, d.currency),
                            Qt::AlignHCenter);
    doc.body << gap(10) << rollFooter(d);
    return doc;
}

}  // namespace PurchaseInvoiceRoll
