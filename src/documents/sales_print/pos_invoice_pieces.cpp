/*
 * Turns a sale into the blocks its papers share and into the lines of the detailed tax template.
 * The block builders keep no state; a flag or a set of sizes adapts one layout to the A4 page or
 * the roll. Both stamp methods just choose numbers for cashStamp(). _detailedTaxLines() first
 * works out amounts without tax, then lets TaxInvoiceLines::share() spread the sale's stored
 * subtotal and tax over them.
 */
#include "documents/sales_print/pos_invoice_pieces.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"

#include <QDate>

namespace {

Print::BlockPtr piecesText(const QString& s, double size, const QColor& color, bool bold = false,
                           Qt::Alignment align = Qt::AlignHCenter) {
    using namespace Print;
    return text(s, {size, bold, color}, {align});
}

}  // namespace

Print::BlockPtr PosInvoicePieces::_summaryRow(const QString& label, double value, const QImage& currency,
                                              bool emphasised) {
    using namespace Print;
    const double size = emphasised ? 13 : 10;
    const double imageSize = emphasised ? 14 : 12;
    const QColor color = emphasised ? _pdfNavy : _pdfNavyDark;
    // The isolate keeps the digits and any sign in left-to-right order when the label beside them
    // is right-to-left.
    const Print::BlockPtr amount = row(Print::Blocks{text(ltrIsolate(money(value)), {size, emphasised, color}), hgap(3),
                                                     image(currency, imageSize, imageSize)});
    // The label has weight 1 and the amount 0, so the label takes the free width and the amounts
    // line up at the end of successive rows.
    return box(row(QList<Print::RowItem>{{text(label, {size, emphasised, color}), 1}, {amount, 0}}),
               {.padding = Print::Edges::symmetric(0, 2)});
}

Print::BlockPtr PosInvoicePieces::_buildFooter(const PosSalePrintData& sale, bool printReturnPolicy, bool thermal) {
    using namespace Print;
    // Picks the text size by paper: sz(11, 7) is 11 on A4 and 7 on the roll.
    const auto sz = [thermal](double a4, double roll) { return thermal ? roll : a4; };
    Print::Blocks c{gap(6), rule(1, _pdfGold), gap(8)};
    // The setting alone is not enough: the company must have a return period too. The test
    // compares text, and nameCompany() has trimmed it, so a stored " 0 " also leaves the policy
    // out.
    if (printReturnPolicy && !sale.returnDays.isEmpty() && sale.returnDays != QLatin1String("0")) {
        c << piecesText(txt("617"), sz(11, 7), _pdfNavy, true)
          << piecesText(txt("621") + QLatin1Char(' ') + sale.returnDays + QLatin1Char(' ') + txt("622"), sz(10, 6),
                        _pdfNavyDark);
        for (const char* key : {"618", "619", "620"}) c << piecesText(txt(key), sz(9, 6), _pdfTextMuted);
        c << gap(6);
    }
    c << piecesText(txt("195"), sz(12, 7), _pdfNavy, true) << gap(2)
      << piecesText(txt("472") + sale.userName, sz(10, 7), _pdfNavyDark);
    if (!sale.companyPhone.isEmpty())
        c << piecesText(txt("196") + isolateIfNeutral(sale.companyPhone), sz(9, 6), _pdfTextMuted);
    return column(c);
}

Print::BlockPtr PosInvoicePieces::_rollCompanyLines(const QString& taxNumber, const QString& address) {
    using namespace Print;
    // Without this, a shop with neither text would get an empty frame; a caller has to test for
    // nullptr before adding the block.
    if (taxNumber.isEmpty() && address.isEmpty()) return nullptr;
    Print::Blocks lines;
    if (!taxNumber.isEmpty())
        lines << piecesText(txt("467") + QStringLiteral(": ") + isolateIfNeutral(taxNumber), 6, _pdfNavyDark);
    if (!address.isEmpty()) lines << piecesText(address, 6, _pdfNavyDark);
    return box(column(lines), {.padding = Print::Edges::all(3), .border = Qt::black, .borderWidth = 0.3});
}

// Draws two nested boxes whose radii make them rings, with title, amount and date centred inside.
// Width and height are fixed, so the text sizes have to suit the inner ring.
Print::BlockPtr PosInvoicePieces::cashStamp(const PosSalePrintData& sale, const StampSizes& s) {
    using namespace Print;
    const Print::BlockPtr amount =
        row(Print::Blocks{text(ltrIsolate(money(sale.finalAmount)), {s.amountSize, true, Qt::black}), hgap(2),
                          image(sale.currency, s.image, s.image)},
            Print::Spread::Center);
    // The date is the day of printing, not the sale's createdAt: a sale made on the 7th and
    // printed again on the 9th is stamped with the 9th.
    const Print::BlockPtr inside =
        column(Print::Blocks{text(txt("288"), {s.titleSize, true, Qt::black}, {Qt::AlignHCenter}), gap(s.gapAmount),
                             amount, gap(2),
                             text(ltrIsolate(AppClock::today().toString(QStringLiteral("yyyy-MM-dd"))),
                                  {s.dateSize, false, Qt::black}, {Qt::AlignHCenter})},
               Qt::AlignHCenter);
    // The inset is taken off both sides: 90 - 2 * 8 = 74 on A4.
    const double innerSide = s.side - 2 * s.inset;
    const Print::BlockPtr ring = box(inside, {.border = Qt::black,
                                              .borderWidth = 0.5,
                                              .radius = s.innerRadius,
                                              .width = innerSide,
                                              .height = innerSide,
                                              .align = Qt::AlignCenter});
    // The inset counts from the outer edge of the border, so the border's width comes off the
    // padding: 1.5 + 6.5 = 8 on A4.
    return aligned(box(ring, {.padding = Print::Edges::all(s.inset - s.border),
                              .border = Qt::black,
                              .borderWidth = s.border,
                              .radius = s.radius,
                              .width = s.side,
                              .height = s.side,
                              .align = Qt::AlignCenter}),
                   Qt::AlignHCenter);
}

Print::BlockPtr PosInvoicePieces::_buildPaymentCashStamp(const PosSalePrintData& sale) {
    using namespace Print;
    // The numbers fill StampSizes in the order of its fields. To stay round, radius must be half
    // of side (90 / 2 = 45) and innerRadius half of the inner side (74 / 2 = 37); change them
    // together.
    return cashStamp(sale, {90, 45, 1.5, 8, 37, 14, 4, 10, 10, 7});
}

Print::BlockPtr PosInvoicePieces::_buildThermalPaymentCashStamp(const PosSalePrintData& sale) {
    using namespace Print;
    // The same rule on the roll: 70 / 2 = 35 and (70 - 2 * 6) / 2 = 29.
    return cashStamp(sale, {70, 35, 1.2, 6, 29, 11, 3, 9, 9, 6});
}

QList<TaxInvoiceLine> PosInvoicePieces::_detailedTaxLines(const PosSalePrintData& sale, bool useAdditions) {
    using namespace Print;
    // At 15 % this is 1.15, so 11.50 becomes 10.00. It is 1 when the prices are not to be divided,
    // which lets the code below divide in every case.
    const double divisor = sale.dividesTax() ? 1.0 + sale.taxRate / 100.0 : 1.0;
    QList<TaxInvoiceLine> out;
    for (const PosPrintLine& l : sale.lines) {
        TaxInvoiceLine t;
        t.name = l.name;
        t.unit = l.unit;
        t.quantity = l.quantity;
        t.price = sale.effectiveUnitPrice(l);
        // The product's own amount only; add-ons travel beside it in t.addons and are not part of
        // this total.
        t.total = l.price * l.quantity / divisor;
        // The add-ons take their share of the sale's tax whether they are
        // printed or not, so a line never carries an add-on's tax.
        for (const PosPrintAddon& a : l.addons)
            t.addons.append({.name = a.name, .quantity = a.quantity, .price = a.price / divisor});
        out.append(t);
    }
    // This must run before the add-ons are cleared, since it reads and adjusts the whole list, and
    // clearing first would leave them out of the sharing.
    TaxInvoiceLines::share(out, sale.totalAmount, sale.taxAmount, divisor);
    if (!useAdditions)
        for (TaxInvoiceLine& t : out) t.addons.clear();
    return out;
}
