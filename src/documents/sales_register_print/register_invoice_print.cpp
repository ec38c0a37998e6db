/*
 * Turns a saved invoice into an A4 document made of layout blocks. readSettings fills the part of
 * the data that comes from preferences, while the invoice, company details, logo and QR text have
 * to be set by the caller; buildA4 then puts barcode and heading into the page header and
 * customer, product table, totals and footer into the body. The product table is either the plain
 * one, with prices as stored, or the detailed one, fed by lines whose tax may have been divided
 * out. The piece methods are static and work from their arguments.
 */
#include "documents/sales_register_print/register_invoice_print.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/domain/document_time/document_time.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/qr_code_block.h"
#include "documents/sales_register_print/register_stamp_block.h"

#include <QDateTime>

// Overwrites the currency image, employee and switches, and leaves the other fields alone. On an
// installation with no stored preferences the plain template is used and every switch here is on.
void RegisterInvoicePrintData::readSettings() {
    // Bytes that cannot be decoded give a null image, not an error.
    currency = QImage::fromData(loadDynamicCurrencyImage());
    employee = prefs().getString(QStringLiteral("name"));
    // Only the exact word "detailed" selects the detailed template; an unknown value falls back to
    // the plain one.
    detailed = prefs().getString(QStringLiteral("invoice_template_type"), QStringLiteral("standard")) ==
               QLatin1String("detailed");
    useAdditions = prefs().getBool(QStringLiteral("use_additions"), true);
    useStamp = prefs().getBool(QStringLiteral("use_stamp"), true);
    useBarcode = prefs().getBool(QStringLiteral("use_invoice_barcode"), true);
    printReturnPolicy = prefs().getBool(QStringLiteral("print_return_policy"), true);
}

namespace {

using Print::BlockPtr;
using Print::Blocks;

// An absent figure counts as 0, which the callers rely on: a missing tax or discount fails their
// "> 0" tests and its row is left out.
double regNum(const std::optional<double>& v) { return v.value_or(0); }

Print::TextStyle regStyle(double size, bool bold, const QColor& color) { return {size, bold, color}; }

}  // namespace

QString RegisterInvoicePrint::fileName(const SalesInvoiceModel& invoice) {
    // An invoice without an id is named with 0, the same number the heading and the barcode then
    // show.
    return txt("408") + QString::number(invoice.id.value_or(0)) + QStringLiteral(".pdf");
}

QString RegisterInvoicePrint::invoiceDate(const SalesInvoiceModel& invoice) {
    return DocumentTime::text(invoice.createdAt.value_or(QString()));
}

BlockPtr RegisterInvoicePrint::_cellViewSimple(const QString& text, double size, bool bold, bool alignStart) {
    return Print::cell(text, regStyle(size, bold, _pdfNavyDark), Print::Edges::all(5),
                       {alignStart ? Qt::AlignLeading : Qt::AlignHCenter, 0, true});
}

// The label takes the free width and the amount keeps its natural one, which pushes the amount to
// the far end. A valid colour overrides both defaults; the header's default QColor() is invalid
// and so means "choose by isTotal".
BlockPtr RegisterInvoicePrint::_buildSummaryRow(const QString& label, double value, const QImage& currency, bool isTotal,
                                                const QColor& color) {
    const QColor c = color.isValid() ? color : (isTotal ? _pdfNavy : _pdfNavyDark);
    const double size = isTotal ? 13 : 10;
    const double icon = isTotal ? 14 : 12;
    const BlockPtr amount = Print::row(Blocks{Print::text(Print::money(value), regStyle(size, isTotal, c)),
                                              Print::hgap(3), Print::image(currency, icon, icon)},
                                       Print::Spread::Start);
    return Print::box(Print::row(QList<Print::RowItem>{{Print::text(label, regStyle(size, isTotal, c)), 1}, {amount, 0}},
                                 Print::Spread::SpaceBetween),
                      {.padding = Print::Edges::symmetric(0, 2)});
}

// Shared by page sizes: isA4 shrinks only the return terms (12 and 10 points against 8 and 7),
// while the thanks, employee and phone lines keep their sizes.
BlockPtr RegisterInvoicePrint::_buildFooter(const QString& phone, const QString& returnDays, bool isA4,
                                            bool showReturnTerms, bool printReturnPolicy, const QString& employee) {
    Blocks col{Print::gap(12), Print::rule(1, _pdfGold), Print::gap(10)};
    // The terms need both the calling document's consent (showReturnTerms) and the user's setting
    // (printReturnPolicy), plus a number of days. The days are text, so "no returns" is recognised
    // as empty or exactly "0".
    if (showReturnTerms && printReturnPolicy && !returnDays.isEmpty() && returnDays != QLatin1String("0")) {
        const double lineSize = isA4 ? 10 : 7;
        col << Print::text(txt("617"), regStyle(isA4 ? 12 : 8, isA4, _pdfNavy), {Qt::AlignHCenter})
            << Print::gap(isA4 ? 5 : 2)
            << Print::text(txt("621") + QStringLiteral(" ") + ltrIsolate(returnDays) + QStringLiteral(" ") + txt("622"),
                           regStyle(lineSize, false, _pdfNavyDark), {Qt::AlignHCenter});
        for (const char* key : {"618", "619", "620"})
            col << Print::text(txt(key), regStyle(lineSize, false, _pdfTextMuted), {Qt::AlignHCenter});
        col << Print::gap(10);
    }
    col << Print::text(txt("195"), regStyle(12, true, _pdfNavy), {Qt::AlignHCenter}) << Print::gap(2)
        << Print::text(txt("472") + employee, regStyle(10, false, _pdfNavyDark), {Qt::AlignHCenter});
    if (!phone.isEmpty())
        col << Print::gap(4)
            << Print::text(txt("196") + ltrIsolate(phone), regStyle(9, false, _pdfTextMuted), {Qt::AlignHCenter});
    return Print::column(col);
}

// Makes the lines of the detailed table, with add-ons split from their product. Stored prices may
// or may not include tax, and nothing on the invoice says which, so it is inferred from the sums.
QList<TaxInvoiceLine> RegisterInvoicePrint::_detailedTaxLines(const SalesInvoiceModel& inv, bool useAdditions) {
    const double rate = regNum(inv.taxPercent);
    const double total = regNum(inv.totalAmount);
    double sum = 0;
    for (const SalesInvoiceDetailModel& l : inv.details) sum += regNum(l.totalPrice);
    // Lines adding up to the total hold net prices; lines adding up to the total plus tax hold
    // gross ones. The limit lies halfway between: at 15 % it is 1.075, so a sum of 115 against a
    // total of 100 (1.15) gives the divisor 1.15, and a sum of 100 gives 1. The tests for positive
    // values come first, which also keeps the division away from a zero total.
    const double divisor = rate > 0 && total > 0 && sum > 0 && sum / total > 1 + rate / 200 ? 1 + rate / 100 : 1;
    QList<TaxInvoiceLine> out;
    for (const SalesInvoiceDetailModel& l : inv.details) {
        TaxInvoiceLine t;
        t.name = l.productName.value_or(QStringLiteral("-"));
        t.unit = l.unit.value_or(QString());
        t.quantity = regNum(l.quantity);
        t.price = regNum(l.unitPrice) / divisor;
        // totalPrice includes the add-ons, so they come off before the tax does. A line of 115
        // with a 23 add-on, divisor 1.15, gives 80 for the product and 20 for the add-on, together
        // the net 100.
        t.total = (regNum(l.totalPrice) - regNum(l.addonsPrice)) / divisor;
        if (l.addons)
            for (const InvoiceAddonsModel& a : *l.addons)
                t.addons.append({.name = a.addonsName, .quantity = a.addonsQuantity, .price = a.addonsPrice / divisor});
        out.append(t);
    }
    // Rows stored by any rule print the invoice's stored figures shared out.
    TaxInvoiceLines::share(out, total, regNum(inv.taxAmount), divisor);
    // Cleared only after the sharing, which must still see the add-ons; dropping them earlier
    // would hide part of the line's money from it.
    if (!useAdditions)
        for (TaxInvoiceLine& t : out) t.addons.clear();
    return out;
}

// Lays out logo, company and invoice box in one row. The company column takes the remaining width,
// so the box stays at the far end with or without a logo.
BlockPtr RegisterInvoicePrint::_buildInvoiceHeader(const RegisterInvoicePrintData& d) {
    // Tax on the invoice decides both the title (text 410 against 409) and whether the seller's
    // tax number is shown.
    const bool taxed = regNum(d.invoice.taxAmount) > 0;
    QList<Print::RowItem> items;
    if (!d.logo.isNull()) items << Print::RowItem{Print::image(d.logo, 60, 60), 0} << Print::RowItem{Print::hgap(14), 0};
    Blocks company;
    if (!d.companyName.isEmpty()) company << Print::text(d.companyName, regStyle(18, true, _pdfNavy));
    company << Print::gap(3);
    if (!d.address.isEmpty()) company << Print::text(d.address, regStyle(11, false, _pdfNavyDark));
    if (!d.phone.isEmpty()) company << Print::text(ltrIsolate(d.phone), regStyle(11, false, _pdfNavyDark));
    items << Print::RowItem{Print::column(company), 1} << Print::RowItem{Print::hgap(14), 0};
    Blocks box{Print::text(txt(taxed ? "410" : "409"), regStyle(13, true, _pdfNavy), {Qt::AlignTrailing}), Print::gap(4),
               Print::text(QStringLiteral("#") + QString::number(d.invoice.id.value_or(0)), regStyle(11, false, _pdfNavyDark),
                           {Qt::AlignTrailing}),
               Print::text(invoiceDate(d.invoice), regStyle(9, false, _pdfTextMuted), {Qt::AlignTrailing})};
    if (!d.taxNumber.isEmpty() && taxed)
        box << Print::gap(2)
            << Print::text(txt("184") + QStringLiteral(" ") + ltrIsolate(d.taxNumber), regStyle(8, false, _pdfTextMuted),
                           {Qt::AlignTrailing});
    items << Print::RowItem{Print::box(Print::column(box, Qt::AlignTrailing),
                                       {.padding = Print::Edges::all(8), .border = _pdfNavy, .borderWidth = 0.8, .radius = 4}),
                            0};
    return Print::row(items, Print::Spread::Start, Qt::AlignTop);
}

BlockPtr RegisterInvoicePrint::_buildCustomerSection(const RegisterInvoicePrintData& d) {
    const SalesInvoiceModel& inv = d.invoice;
    const QString name = inv.customerName.value_or(QString());
    // With neither a name nor a payment method there is nothing to frame, so a zero gap stands in
    // and the body's block list needs no special case.
    if (name.isEmpty() && !inv.selectedPaymentMethod) return Print::gap(0);
    const bool taxed = regNum(inv.taxAmount) > 0;
    const QString method = inv.selectedPaymentMethod.value_or(QString());
    const QString taxNo = inv.customerTaxNumber.value_or(QString());
    const QString delivery = inv.deliveryNumber.value_or(QString());
    Blocks items;
    if (!name.isEmpty())
        items << Print::row(Blocks{Print::text(txt("411"), regStyle(10, true, _pdfNavy)), Print::hgap(3),
                                   Print::text(name, regStyle(10, false, _pdfNavyDark))});
    // The payment word, customer tax number and delivery number appear only for these two methods.
    if (method == QLatin1String("cash") || method == QLatin1String("deferred")) {
        if (!taxNo.isEmpty() && taxed)
            items << Print::text(txt("412") + QStringLiteral(" ") + ltrIsolate(taxNo), regStyle(10, false, _pdfNavyDark));
        // "deferred" has its own word. Under "cash" the second field tells the kinds apart:
        // "cash_payment" gives text 292, anything else, absent included, gives 442.
        const QString word = method == QLatin1String("deferred")
                                 ? txt("143")
                                 : txt(inv.selectedNetworkOrCashPayment.value_or(QString()) == QLatin1String("cash_payment") ? "292" : "442");
        items << Print::row(Blocks{Print::text(txt("187"), regStyle(10, false, _pdfNavyDark)), Print::hgap(3),
                                   Print::text(word, regStyle(10, true, _pdfNavy))});
        if (!delivery.isEmpty())
            items << Print::text(txt("444") + QStringLiteral(" ") + ltrIsolate(delivery), regStyle(10, false, _pdfNavyDark));
    }
    QList<Print::RowItem> row;
    for (const BlockPtr& b : items) {
        // The spacer goes before each item but the first, so no gap trails the last one.
        if (!row.isEmpty()) row << Print::RowItem{Print::hgap(14), 0};
        row << Print::RowItem{b, 0};
    }
    return Print::column(Blocks{Print::gap(6),
                                Print::box(Print::row(row, Print::Spread::Start),
                                           {.padding = Print::Edges::all(8), .background = _pdfBgLight, .border = _pdfNavy,
                                            .borderWidth = 0.5}),
                                Print::gap(6)});
}

BlockPtr RegisterInvoicePrint::_buildProductTable(const RegisterInvoicePrintData& d) {
    Print::TableSpec spec;
    // Six shares for six cells: total, unit price, quantity, unit, name, number. The header,
    // product, add-on and closing rows all have to keep this order.
    spec.columnShares = {2.5, 1.0, 1.0, 1.0, 2.5, 0.5};
    spec.borderWidth = 0.5;
    spec.borderColor = _pdfNavy;
    Print::TableRow head{.background = _pdfNavy};
    for (const QString& h : {txt("189"), txt("58"), txt("59"), txt("197"), txt("188"), QStringLiteral("#")})
        head.cells << Print::cell(h, regStyle(10, true, Qt::white));
    spec.headerRows = {head};
    int i = 0;
    for (const SalesInvoiceDetailModel& l : d.invoice.details) {
        // Shading follows the product index, not the table row: the first product is white, the
        // second light, and add-on rows reuse their product's colour so that the group reads as
        // one.
        const QColor bg = i % 2 ? _pdfBgLight : QColor(Qt::white);
        // The product's own amount, without add-ons: a stored 30 with 5 of add-ons prints 25, and
        // the 5 shows in the rows below when additions are on.
        spec.rows << Print::TableRow{{_cellViewSimple(Print::money(regNum(l.totalPrice) - regNum(l.addonsPrice)), 9, true),
                                      _cellViewSimple(Print::money(regNum(l.unitPrice)), 9),
                                      _cellViewSimple(Print::quantity(regNum(l.quantity)), 9),
                                      _cellViewSimple(l.unit.value_or(QString()), 9),
                                      _cellViewSimple(l.productName.value_or(QStringLiteral("-")), 9, false, true),
                                      _cellViewSimple(QString::number(i + 1), 9)},
                                     bg};
        if (d.useAdditions && l.addons)
            for (const InvoiceAddonsModel& a : *l.addons)
                spec.rows << Print::TableRow{{_cellViewSimple(Print::money(a.addonsPrice * a.addonsQuantity), 8),
                                              _cellViewSimple(Print::money(a.addonsPrice), 8),
                                              _cellViewSimple(Print::quantity(a.addonsQuantity), 8), _cellViewSimple(QString(), 8),
                                              _cellViewSimple(QStringLiteral("  + ") + a.addonsName, 8, false, true),
                                              _cellViewSimple(QString(), 8)},
                                             bg};
        // Advances once per product, so add-on rows take no number.
        ++i;
    }
    // The closing row counts invoice lines, not pieces: two lines of 3 and 4 units print 2.
    spec.rows << Print::TableRow{{_cellViewSimple(QString(), 10), _cellViewSimple(QString(), 10), _cellViewSimple(QString(), 10),
                                  _cellViewSimple(QString(), 10), _cellViewSimple(txt("228"), 10, true, true),
                                  _cellViewSimple(QString::number(d.invoice.details.size()), 10, true)},
                                 _pdfBgLight};
    return Print::table(spec);
}

BlockPtr RegisterInvoicePrint::_buildPaymentCashStamp(const RegisterInvoicePrintData& d, bool roll) {
    const QDateTime at = DocumentTime::read(d.invoice.createdAt.value_or(QString()));
    // The stamp carries the day without the time. A creation text that cannot be read as a date
    // falls back to the text the heading prints.
    const QString date = at.isValid() ? at.date().toString(QStringLiteral("yyyy-MM-dd")) : invoiceDate(d.invoice);
    return RegisterStampBlock::make(roll, Print::money(regNum(d.invoice.finalAmount)), date, d.currency);
}

// Places the totals box, the cash stamp and the QR code side by side. Stamp and code are optional,
// and the spread shares out the space between those present.
BlockPtr RegisterInvoicePrint::_buildInvoiceSummary(const RegisterInvoicePrintData& d) {
    const SalesInvoiceModel& inv = d.invoice;
    Blocks totals{_buildSummaryRow(txt("198"), regNum(inv.totalAmount), d.currency, false)};
    if (regNum(inv.taxAmount) > 0) totals << Print::gap(3) << _buildSummaryRow(txt("205"), regNum(inv.taxAmount), d.currency, false);
    // The discount is stored positive and negated for print: 10 shows as -10. Final amounts come
    // from the invoice as stored; nothing is added up here.
    if (regNum(inv.discountAmount) > 0)
        totals << Print::gap(3) << _buildSummaryRow(txt("199"), -regNum(inv.discountAmount), d.currency, false);
    totals << Print::gap(6) << Print::rule(1.2, _pdfGold) << Print::gap(6)
           << Print::box(_buildSummaryRow(txt("200"), regNum(inv.finalAmount), d.currency, true),
                         {.padding = Print::Edges::symmetric(4, 6), .background = _pdfBgLight});
    QList<Print::RowItem> items{{Print::box(Print::column(totals), {.padding = Print::Edges::all(10), .border = _pdfNavy,
                                                                     .borderWidth = 0.8, .width = 220}),
                                 0}};
    // The method must be "cash", so a deferred sale gets no stamp even with the switch on.
    if (inv.selectedPaymentMethod.value_or(QString()) == QLatin1String("cash") && d.useStamp)
        items << Print::RowItem{_buildPaymentCashStamp(d, false), 0};
    if (regNum(inv.taxAmount) != 0)
        items << Print::RowItem{Print::box(QrCodeBlock::make(d.qrText, 85),
                                           {.padding = Print::Edges::all(6), .border = _pdfNavy, .borderWidth = 0.5}),
                                0};
    return Print::row(items, Print::Spread::SpaceBetween, Qt::AlignTop);
}

Print::PrintDocument RegisterInvoicePrint::buildA4(const RegisterInvoicePrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = fileName(d.invoice);
    // A null pointer stands for "no barcode", and the header function below tests for it.
    const BlockPtr barcode = d.useBarcode ? Code39Block::make(QString::number(d.invoice.id.value_or(0)), 120, 50, 8) : nullptr;
    const BlockPtr heading = _buildInvoiceHeader(d);
    // The function is kept in the document and can run after buildA4 has returned. It therefore
    // captures the shared pointers by value; capturing by reference would leave it with dead
    // locals.
    doc.header = [barcode, heading](const Print::PageContext&) {
        Blocks col;
        if (barcode) col << Print::aligned(barcode, Qt::AlignHCenter) << Print::gap(5);
        col << heading << Print::gap(10) << Print::rule(1.5, _pdfGold) << Print::gap(6);
        return Print::column(col);
    };
    // The detailed lines are worked out only when that template is chosen; the plain table reads
    // the invoice directly and shows unit prices undivided.
    const BlockPtr table = d.detailed
                               ? TaxInvoicePrintHelper::buildDetailedProductTableA4(_detailedTaxLines(d.invoice, d.useAdditions), font,
                                                                                    regNum(d.invoice.taxPercent), d.useAdditions)
                               : _buildProductTable(d);
    doc.body = {_buildCustomerSection(d), Print::gap(8), table, Print::gap(8), _buildInvoiceSummary(d), Print::gap(8),
                _buildFooter(d.phone, d.returnDays, true, true, d.printReturnPolicy, d.employee)};
    return doc;
}
