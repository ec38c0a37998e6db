/*
 * Lays a sale out on A4 as print blocks. build() is the entry: it hands the document a heading
 * callback, then fills one body with the customer box, a product table, the totals and the footer,
 * once for each copy wanted. Line amounts come from the sale's effective figures, while the totals
 * are printed as stored. Nothing is kept between calls; each helper turns the sale into a block,
 * and the customer box may be missing, which build() tests for.
 */
#include "documents/sales_print/pos_a4_invoice.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "documents/sales_print/code39_block.h"
#include "documents/print/page_break_block.h"
#include "documents/sales_print/pos_invoice_pieces.h"
#include "documents/sales_print/qr_code_block.h"

namespace {

using P = PosInvoicePieces;

Print::BlockPtr a4Text(const QString& s, double size, const QColor& color, bool bold = false,
                       Qt::Alignment align = Qt::AlignLeading) {
    using namespace Print;
    return text(s, {size, bold, color}, {align});
}

}  // namespace

// A header cell is bold whatever the caller passes, and white because the header row is filled
// with navy; on the pale body rows white text would vanish.
Print::BlockPtr PosA4Invoice::_cell(const QString& s, double size, bool bold, bool isHeader) {
    using namespace Print;
    return cell(s, {size, bold || isHeader, isHeader ? QColor(Qt::white) : P::_pdfNavyDark});
}

// Company lines are added one by one only when filled, so an empty field leaves no blank row. The
// company column has weight 1 and takes the width left over by the logo and the framed title box.
Print::BlockPtr PosA4Invoice::_buildInvoiceHeader(const PosSalePrintData& sale, bool withBarcode) {
    using namespace Print;
    Print::Blocks c;
    if (withBarcode) c << aligned(Code39Block::make(sale.invoiceNumber, 120, 38, 8), Qt::AlignHCenter) << gap(5);
    Print::Blocks company;
    if (!sale.companyName.isEmpty()) company << a4Text(sale.companyName, 18, P::_pdfNavy, true) << gap(3);
    if (!sale.companyAddress.isEmpty()) company << a4Text(sale.companyAddress, 11, P::_pdfNavyDark);
    if (!sale.companyPhone.isEmpty()) company << a4Text(isolateIfNeutral(sale.companyPhone), 11, P::_pdfNavyDark);
    // Title 410 needs a tax amount above zero, else 409 is used. The company's tax number further
    // down adds the same condition, so a sale with 0 tax prints title 409 and no number even when
    // the company has one.
    Print::Blocks title{a4Text(txt(sale.taxAmount > 0 ? "410" : "409"), 13, P::_pdfNavy, true, Qt::AlignTrailing),
                        gap(4),
                        a4Text(QStringLiteral("#") + sale.invoiceNumber, 11, P::_pdfNavyDark, false, Qt::AlignTrailing),
                        a4Text(ltrIsolate(sale.dateTimeText()), 9, P::_pdfTextMuted, false, Qt::AlignTrailing)};
    if (!sale.companyTaxNumber.isEmpty() && sale.taxAmount > 0)
        title << gap(2)
              << a4Text(txt("184") + QLatin1Char(' ') + isolateIfNeutral(sale.companyTaxNumber), 8, P::_pdfTextMuted,
                        false, Qt::AlignTrailing);
    QList<Print::RowItem> top;
    // The gap belongs to the logo: without one, both go and the company text starts at the edge.
    if (!sale.logo.isNull()) top << Print::RowItem{image(sale.logo, 60, 60)} << Print::RowItem{hgap(14)};
    top << Print::RowItem{column(company), 1} << Print::RowItem{hgap(14)}
        << Print::RowItem{
               box(column(title, Qt::AlignTrailing),
                   {.padding = Print::Edges::all(8), .border = P::_pdfNavy, .borderWidth = 0.8, .radius = 4})};
    c << row(top, Print::Spread::Start, Qt::AlignTop) << gap(10) << rule(1.5, P::_pdfGold) << gap(6);
    return column(c);
}

Print::BlockPtr PosA4Invoice::_buildCustomersSection(const PosSalePrintData& sale) {
    using namespace Print;
    // A name made only of spaces counts as no customer. Returning nullptr instead of an empty box
    // lets build() drop the gap that follows it too.
    if (sale.customerName.trimmed().isEmpty()) return nullptr;
    const Print::TextStyle plain{10, false, P::_pdfNavyDark};
    const Print::TextStyle strong{10, true, P::_pdfNavy};
    Print::Blocks parts{row(Print::Blocks{text(txt("411"), strong), hgap(3), text(sale.customerName, plain)})};
    // This goes by taxEnabled, not by the tax amount as the heading does, so a sale with tax
    // switched on that came to 0 still shows the customer's number.
    if (!sale.customerTaxNumber.isEmpty() && sale.taxEnabled)
        parts << text(txt("412") + QLatin1Char(' ') + isolateIfNeutral(sale.customerTaxNumber), plain);
    parts << row(Print::Blocks{text(txt("187"), plain), hgap(3), text(sale.paymentText(), strong)});
    if (!sale.deliveryNumber.isEmpty())
        parts << text(txt("444") + QStringLiteral(": ") + isolateIfNeutral(sale.deliveryNumber), plain);
    // The outer box has no border, so its padding becomes space around the framed box rather than
    // inside it.
    return box(
        box(column(parts),
            {.padding = Print::Edges::all(8), .background = P::_pdfBgLight, .border = P::_pdfNavy, .borderWidth = 0.5}),
        {.padding = Print::Edges::symmetric(0, 6)});
}

Print::BlockPtr PosA4Invoice::_buildProductTable(const PosSalePrintData& sale, bool useAdditions) {
    using namespace Print;
    Print::TableSpec spec;
    // One share per column, in the order of the cells: total, unit price, quantity, unit, name,
    // number. They add up to 8, so the name gets 3/8 of the width. Each row below passes six
    // cells, empty ones included, to stay in step with this list.
    spec.columnShares = {1.5, 1, 1, 1, 3, 0.5};
    spec.borderColor = P::_pdfNavy;
    spec.repeatHeader = true;
    Print::Blocks head;
    for (const char* key : {"189", "58", "59", "197", "188"}) head << _cell(txt(key), 10, true, true);
    head << _cell(QStringLiteral("#"), 10, true, true);
    spec.headerRows = {{.cells = head, .background = P::_pdfNavy}};
    for (qsizetype i = 0; i < sale.lines.size(); ++i) {
        // Keep this a reference into sale.lines. effectiveTotal() finds the line by its address;
        // given a copy it would return the line's own amount instead of its share of the stored
        // subtotal.
        const PosPrintLine& l = sale.lines.at(i);
        // The shade follows the line's index, not the table row's, so the second line (i = 1) and
        // all its add-on rows are pale together.
        const QColor shade = i % 2 == 1 ? P::_pdfBgLight : QColor(Qt::white);
        spec.rows.append({.cells = {_cell(money(sale.effectiveTotal(l)), 9, true),
                                    _cell(money(sale.effectiveUnitPrice(l)), 9), _cell(quantity(l.quantity), 9),
                                    _cell(l.unit, 9), _cell(l.name, 9), _cell(QString::number(i + 1), 9)},
                          .background = shade});
        if (!useAdditions) continue;
        for (const PosPrintAddon& a : l.addons)
            spec.rows.append({.cells = {_cell(money(a.price * a.quantity), 8), _cell(money(a.price), 8),
                                        _cell(quantity(a.quantity), 8), _cell({}, 8),
                                        _cell(QStringLiteral("  + ") + a.name, 8), _cell({}, 8)},
                              .background = shade});
    }
    // This counts sale lines, not pieces or add-on rows: two lines of 5 pieces each print 2.
    spec.rows.append({.cells = {_cell(QString::number(sale.lines.size()), 10, true), _cell(txt("228"), 10, true),
                                _cell({}, 10), _cell({}, 10), _cell({}, 10), _cell({}, 10)},
                      .background = P::_pdfBgLight});
    return table(spec);
}

// The figures are printed as the sale stored them and nothing is added up here, so subtotal, tax,
// discount and final amount have to agree before they arrive.
Print::BlockPtr PosA4Invoice::_buildInvoiceSummary(const PosSalePrintData& sale, bool useStamp) {
    using namespace Print;
    Print::Blocks totals{P::_summaryRow(txt("198"), sale.totalAmount, sale.currency)};
    if (sale.taxEnabled) totals << gap(3) << P::_summaryRow(txt("205"), sale.taxAmount, sale.currency);
    // Built here instead of with _summaryRow() because the minus sign must sit in the same
    // left-to-right isolate as the digits; outside it, right-to-left text could move the sign to
    // the other end.
    if (sale.discountAmount > 0)
        totals << gap(3)
               << box(row(QList<Print::RowItem>{
                          {text(txt("199"), {10, false, P::_pdfNavyDark}), 1},
                          {row(Print::Blocks{text(ltrIsolate(QStringLiteral("-") + money(sale.discountAmount)),
                                                  {10, false, P::_pdfNavyDark}),
                                             hgap(3), image(sale.currency, 12, 12)}),
                           0}}),
                      {.padding = Print::Edges::symmetric(0, 2)});
    totals << gap(6) << rule(1.2, P::_pdfGold) << gap(6)
           << box(P::_summaryRow(txt("200"), sale.finalAmount, sale.currency, true),
                  {.padding = {4, 6, 4, 6}, .background = P::_pdfBgLight});
    Print::Blocks parts{box(
        column(totals), {.padding = Print::Edges::all(10), .border = P::_pdfNavy, .borderWidth = 0.8, .width = 220})};
    // The stamp goes by paymentMethod, while the payment text in the customer box also looks at
    // paymentKind.
    if (sale.paymentMethod == QLatin1String("cash") && useStamp) parts << P::_buildPaymentCashStamp(sale);
    if (sale.taxAmount != 0)
        parts << box(QrCodeBlock::make(sale.qrText, 85),
                     {.padding = Print::Edges::all(6), .border = P::_pdfNavy, .borderWidth = 0.5});
    return row(parts, Print::Spread::SpaceBetween, Qt::AlignTop);
}

Print::PrintDocument PosA4Invoice::build(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                         const Print::PrintFont& font) {
    using namespace Print;
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(50);
    doc.font = font;
    doc.title = QStringLiteral("Document");
    const bool barcode = settings.barcode;
    // The sale and the flag are captured by value because the callback lives on in the returned
    // document, after the arguments of build() may be gone.
    doc.header = [sale, barcode](const PageContext&) { return _buildInvoiceHeader(sale, barcode); };
    // Settings that did not come from PosPrintSettings::read() may hold 0 copies; at least one is
    // printed.
    const int copies = std::max(1, settings.a4Copies);
    for (int copy = 0; copy < copies; ++copy) {
        // The break goes before each copy except the first, so three copies take two breaks and no
        // empty page trails behind.
        if (copy > 0) doc.body << PageBreakBlock::make();
        if (Print::BlockPtr customer = _buildCustomersSection(sale)) doc.body << customer << gap(8);
        if (settings.detailed)
            doc.body << TaxInvoicePrintHelper::buildDetailedProductTableA4(
                PosInvoicePieces::_detailedTaxLines(sale, settings.additions), font, sale.taxRate, settings.additions);
        else
            doc.body << _buildProductTable(sale, settings.additions);
        doc.body << gap(8) << _buildInvoiceSummary(sale, settings.stamp) << gap(8)
                 << PosInvoicePieces::_buildFooter(sale, settings.returnPolicy, false);
    }
    return doc;
}
