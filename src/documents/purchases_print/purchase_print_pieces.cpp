/*
 * Supplies the parts from which an A4 purchase sheet is put together: amount rows, gold dividers,
 * the empty sheet with its header, and the choice of lines table. The sheet passes its own header
 * and plain table as function pointers, so its look stays with it while the template choice is
 * made here.
 */
#include "documents/purchases_print/purchase_print_pieces.h"

#include "core/localization/bidi_text.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "documents/purchases_print/purchase_print_data.h"

namespace PurchasePrintPieces {

Print::BlockPtr summaryRow(const QString& label, const QString& value, const QImage& currency, double size,
                           bool labelBold, const QColor& color, double iconSize) {
    using namespace Print;
    // The value is bold whatever labelBold says; that flag touches the label alone.
    const BlockPtr amount = row(Blocks{text(ltrIsolate(value), {size, true, color}), hgap(3),
                                       image(currency, iconSize, iconSize)});
    return box(row(QList<RowItem>{{text(label, {size, labelBold, color}), 1}, {amount, 0}}, Spread::SpaceBetween),
               {.padding = Edges::symmetric(0, 1)});
}

Print::BlockPtr divider(double thickness) {
    using namespace Print;
    // The bar is an empty gap with a painted background, and a radius of half its thickness rounds
    // the ends. divider(1) takes 5 in height with its padding.
    return box(box(gap(thickness), {.background = PurchasePalette::gold, .radius = thickness / 2}),
               {.padding = Edges::symmetric(0, 2)});
}

Print::PrintDocument a4Sheet(const PurchasePrintData& data, const Print::PrintFont& font,
                             Print::BlockPtr (*header)(const PurchasePrintData&)) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = data.fileName();
    // The data is captured by value because the header is called when pages are laid out, possibly
    // after the caller's object is gone. A reference here could dangle.
    doc.header = [data, header](const Print::PageContext&) { return header(data); };
    return doc;
}

Print::BlockPtr linesTable(const PurchasePrintData& data, const Print::PrintFont& font,
                           Print::BlockPtr (*plain)(const PurchasePrintData&)) {
    // The two branches read different lists: detailedLines, before tax, for the detailed table,
    // and whatever plain() picks for the other.
    return data.detailed ? TaxInvoicePrintHelper::buildDetailedProductTableA4(data.detailedLines, font,
                                                                              data.detailedRate, false)
                         : plain(data);
}

}  // namespace PurchasePrintPieces
