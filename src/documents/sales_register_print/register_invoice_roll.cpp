/*
 * Lays out one sales invoice as a narrow receipt. buildRoll sets the page, font and title and,
 * when asked, puts a barcode above the receipt; _buildThermalInvoice then stacks the boxes from
 * the heading down to the company details. The helpers in the unnamed namespace turn parts of the
 * invoice into blocks and keep no state, so the order in which blocks are appended is the order on
 * paper. Amounts and texts come from the invoice as it was saved; an absent number counts as zero
 * and an absent text as empty, which is how optional sections drop out.
 */
#include "documents/sales_register_print/register_invoice_print.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/qr_code_block.h"
#include "documents/sales_register_print/register_print_output.h"
#include "core/constant/kit_palette.h"

namespace {

using Print::BlockPtr;
using Print::Blocks;

const QColor kRollGreyText = KitPalette::neutral40;
const QColor kRollDark = KitPalette::neutral25;
const QColor kRollLine = KitPalette::Material::grey300;

// With 0 for an absent value, an invoice without a tax amount takes the untaxed path, and a line
// without an add-ons price has nothing subtracted from its total.
double rollNum(const std::optional<double>& v) { return v.value_or(0); }

Print::TextStyle rollStyle(double size, bool bold = false, const QColor& color = Qt::black) { return {size, bold, color}; }

// Three cells sharing the width 4 : 2 : 2, the first at the start.
BlockPtr rollCells(const BlockPtr& a, const BlockPtr& b, const BlockPtr& c) {
    // The shares are relative: of 8 parts the first cell gets half the width and the other two a
    // quarter each. The heading, the item rows and the add-on rows go through this one function,
    // which keeps their columns in line; change the shares here, not at a caller.
    return Print::row(QList<Print::RowItem>{{a, 4}, {b, 2}, {c, 2}}, Print::Spread::Start, Qt::AlignVCenter);
}

// The payment method decides which lines follow the customer's name. "cash" gives the tax number,
// how it was paid and then the delivery number; "deferred" gives either the delivery number or the
// tax number with the payment word. With another method, or none, the name stands alone.
BlockPtr rollCustomerBox(const SalesInvoiceModel& inv, bool taxed) {
    const QString name = inv.customerName.value_or(QString());
    const QString method = inv.selectedPaymentMethod.value_or(QString());
    const QString taxNo = inv.customerTaxNumber.value_or(QString());
    const QString delivery = inv.deliveryNumber.value_or(QString());
    // The lambdas below append to this list through a reference, so the order of their calls is
    // the order of the printed lines. Each one puts its own gap first, so a skipped line leaves no
    // blank space behind.
    Blocks lines{Print::row(Blocks{Print::text(txt("411"), rollStyle(10, true)), Print::text(name, rollStyle(10, true))})};
    const auto taxRow = [&] {
        // Both conditions are needed: on an untaxed invoice the customer's number stays hidden
        // even when it is stored.
        if (!taxNo.isEmpty() && taxed)
            lines << Print::gap(2)
                  << Print::row(Blocks{Print::text(txt("467") + QStringLiteral(" : "), rollStyle(9)),
                                       Print::text(ltrIsolate(taxNo), rollStyle(9))});
    };
    const auto deliveryRow = [&] {
        lines << Print::gap(2)
              << Print::row(Blocks{Print::text(txt("444"), rollStyle(8, true, kRollDark)), Print::hgap(4),
                                   Print::box(Print::text(ltrIsolate(delivery), rollStyle(8, false, kRollDark)),
                                              {.padding = Print::Edges::symmetric(4, 1), .background = KitPalette::neutral90,
                                               .radius = 2})});
    };
    const auto paymentRow = [&](const QString& word) {
        lines << Print::gap(2)
              << Print::row(Blocks{Print::text(txt("187"), rollStyle(9)), Print::text(word, rollStyle(9, false, kRollGreyText))});
    };
    if (method == QLatin1String("cash")) {
        taxRow();
        // An exact "cash_payment" picks key 292; another value, or none at all, picks 442.
        paymentRow(txt(inv.selectedNetworkOrCashPayment.value_or(QString()) == QLatin1String("cash_payment") ? "292" : "442"));
        if (!delivery.isEmpty()) deliveryRow();
    } else if (method == QLatin1String("deferred")) {
        // A delivery number takes the place of the tax and payment lines here, while a cash
        // invoice shows it in addition to them.
        if (!delivery.isEmpty()) {
            deliveryRow();
        } else {
            taxRow();
            paymentRow(txt("143"));
        }
    }
    return Print::box(Print::column(lines), {.padding = Print::Edges::all(6), .border = kRollLine, .borderWidth = 0.8, .radius = 4});
}

// Gives a shaded row and a thin rule for each invoice line, followed by the line's add-ons as
// smaller rows of their own. An invoice without lines gives an empty column under the heading.
BlockPtr rollStandardItems(const SalesInvoiceModel& inv, bool useAdditions) {
    Blocks rows;
    // Counts invoice lines, not printed rows, so the shading alternates by product however many
    // add-ons stand between: the first line is grey, the second white, the third grey again.
    int i = 0;
    for (const SalesInvoiceDetailModel& l : inv.details) {
        Blocks name{Print::text(l.productName.value_or(QStringLiteral("-")), rollStyle(8, true))};
        const QString unit = l.unit.value_or(QString());
        if (!unit.isEmpty()) name << Print::text(txt("158") + QLatin1Char(' ') + unit, rollStyle(7, false, kRollGreyText));
        // The price cell shows the product without its add-ons, since the line's total includes
        // them: a total of 23 with add-ons of 3 prints as 20.
        rows << Print::box(rollCells(Print::column(name),
                                     Print::text(Print::quantity(rollNum(l.quantity)), rollStyle(8), {Qt::AlignHCenter}),
                                     Print::text(Print::money(rollNum(l.totalPrice) - rollNum(l.addonsPrice)), rollStyle(8, true),
                                                 {Qt::AlignHCenter})),
                           {.padding = Print::Edges::symmetric(4, 3), .background = i % 2 ? QColor(Qt::white) : KitPalette::Material::grey50})
             << Print::rule(0.3, kRollLine);
        // Add-on rows need both the setting and a list on the line, which is tested before it is
        // dereferenced. The amount is unit price times quantity, so two at 1.5 print as "+" and
        // the money text of 3.
        if (useAdditions && l.addons)
            for (const InvoiceAddonsModel& a : *l.addons)
                rows << Print::box(rollCells(Print::box(Print::text(QStringLiteral("+ ") + a.addonsName, rollStyle(7, false, KitPalette::oceanBlue)),
                                                        {.padding = {0, 0, 12, 0}}),
                                             Print::text(Print::quantity(a.addonsQuantity), rollStyle(7, false, kRollGreyText), {Qt::AlignHCenter}),
                                             Print::text(QStringLiteral("+") + Print::money(a.addonsPrice * a.addonsQuantity),
                                                         rollStyle(7, false, KitPalette::oceanBlue), {Qt::AlignHCenter})),
                                   {.padding = Print::Edges::symmetric(4, 2), .background = KitPalette::aliceBlue})
                     << Print::rule(0.2, kRollLine);
        ++i;
    }
    return Print::column(rows);
}

}  // namespace

// The font is handed on to the detailed items builder; the blocks made here name just a size, a
// weight and a colour. The caller must have filled d beforehand, the QR text included, because
// nothing is looked up here.
BlockPtr RegisterInvoicePrint::_buildThermalInvoice(const RegisterInvoicePrintData& d, const Print::PrintFont& font) {
    const SalesInvoiceModel& inv = d.invoice;
    // Decides several things together: the title key, the customer's tax number, the tax row of
    // the totals and the company's tax number. Keep them on this one flag so that the parts of a
    // receipt agree with each other.
    const bool taxed = rollNum(inv.taxAmount) > 0;
    Blocks col;

    // Heading box.
    QList<Print::RowItem> top;
    // The logo and its gap have share 0 and the names share 1, so the names take the width that is
    // left. Without a logo the gap goes too, and the names have the whole row.
    if (!d.logo.isNull()) top << Print::RowItem{Print::image(d.logo, 35, 35), 0} << Print::RowItem{Print::hgap(6), 0};
    Blocks names;
    if (!d.companyName.isEmpty()) names << Print::text(d.companyName, rollStyle(11, true), {Qt::AlignHCenter});
    if (!d.phone.isEmpty()) names << Print::text(ltrIsolate(d.phone), rollStyle(8), {Qt::AlignHCenter});
    top << Print::RowItem{Print::column(names), 1};
    const BlockPtr title = Print::box(
        Print::row(QList<Print::RowItem>{{Print::text(txt(taxed ? "410" : "409"), rollStyle(10, true)), 1},
                                         {Print::box(Print::text(QStringLiteral("#") + QString::number(inv.id.value_or(0)),
                                                                 rollStyle(9, true, Qt::white)),
                                                     {.padding = Print::Edges::symmetric(8, 2), .background = kRollDark, .radius = 3}),
                                          0}},
                   Print::Spread::SpaceBetween),
        {.padding = Print::Edges::symmetric(6, 3), .background = KitPalette::neutral94, .radius = 4});
    col << Print::box(Print::column(Blocks{Print::row(top, Print::Spread::Center), Print::gap(6), title, Print::gap(3),
                                           Print::box(Print::text(invoiceDate(inv), rollStyle(9, true), {Qt::AlignHCenter}),
                                                      {.padding = Print::Edges::symmetric(6, 2)})}),
                      {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.2, .radius = 6})
        << Print::gap(6);

    // The payment and delivery lines live inside this box, so a sale without a customer name
    // prints neither of them here.
    if (!inv.customerName.value_or(QString()).isEmpty()) col << rollCustomerBox(inv, taxed) << Print::gap(6);

    // Items box.
    const BlockPtr header = Print::box(rollCells(Print::text(txt("188"), rollStyle(8, true, Qt::white)),
                                                 Print::text(txt("59"), rollStyle(8, true, Qt::white), {Qt::AlignHCenter}),
                                                 Print::text(txt("189"), rollStyle(8, true, Qt::white), {Qt::AlignHCenter})),
                                       {.padding = Print::Edges::all(4), .background = kRollDark, .radius = 3});
    // The two item layouts are alternatives under the same three headings. Both are told whether
    // to show add-ons, but the detailed one also needs the tax rate and lines prepared by
    // _detailedTaxLines.
    const BlockPtr items = d.detailed ? TaxInvoicePrintHelper::buildDetailedThermalItems(_detailedTaxLines(inv, d.useAdditions), font,
                                                                                         d.useAdditions, rollNum(inv.taxPercent))
                                      : rollStandardItems(inv, d.useAdditions);
    col << Print::box(Print::column(Blocks{header, items}), {.border = Qt::black, .borderWidth = 1, .radius = 4}) << Print::gap(6);

    // Totals box.
    Blocks totals{Print::aligned(Print::box(Print::text(txt("228") + QStringLiteral(" ") + QString::number(inv.details.size()),
                                                        rollStyle(8, true)),
                                            {.padding = Print::Edges::symmetric(8, 2), .background = KitPalette::neutral94, .radius = 3}),
                                 Qt::AlignHCenter),
                  Print::gap(4), _buildSummaryRow(txt("191"), rollNum(inv.totalAmount), d.currency, false)};
    // Just the label is rounded to a whole percentage: a rate of 14.5 reads "(15%)". The amount
    // beside it is the stored tax and is not worked out again from that rounded rate.
    if (taxed)
        totals << _buildSummaryRow(QStringLiteral("+ ") + txt("465") + QStringLiteral(" (") +
                                       QString::number(qRound64(rollNum(inv.taxPercent))) + QStringLiteral("%)"),
                                   rollNum(inv.taxAmount), d.currency, false);
    // The discount is printed as a positive amount with no minus sign; its colour sets it apart
    // from the rows that add up.
    if (rollNum(inv.discountAmount) > 0)
        totals << _buildSummaryRow(txt("466"), rollNum(inv.discountAmount), d.currency, false, KitPalette::alizarin);
    // The final amount is the stored one, not a sum of the rows above, so rounding in those rows
    // cannot make the receipt disagree with the saved invoice.
    totals << Print::gap(4)
           << Print::box(_buildSummaryRow(txt("194"), rollNum(inv.finalAmount), d.currency, true, Qt::white),
                         {.padding = Print::Edges::symmetric(6, 4), .background = kRollDark, .radius = 4});
    col << Print::box(Print::column(totals), {.padding = Print::Edges::all(6), .border = KitPalette::neutral82, .borderWidth = 1,
                                              .radius = 4})
        << Print::gap(8);

    if (rollNum(inv.taxAmount) != 0)
        col << Print::box(Print::column(Blocks{Print::text(txt("233"), rollStyle(7, true), {Qt::AlignHCenter}), Print::gap(3),
                                               Print::aligned(QrCodeBlock::make(d.qrText, 60), Qt::AlignHCenter)}),
                          {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 0.8, .radius = 4})
            << Print::gap(6);
    // The stamp needs a cash invoice as well as the setting, so a deferred invoice gets none. The
    // gap after it is added either way.
    if (inv.selectedPaymentMethod.value_or(QString()) == QLatin1String("cash") && d.useStamp)
        col << Print::aligned(_buildPaymentCashStamp(d, true), Qt::AlignHCenter);
    col << Print::gap(6);

    const bool taxLines = !d.taxNumber.isEmpty() && taxed;
    if (taxLines || !d.address.isEmpty()) {
        Blocks company;
        if (taxLines)
            company << Print::text(txt("467"), rollStyle(7), {Qt::AlignHCenter}) << Print::gap(3)
                    << Print::text(ltrIsolate(d.taxNumber), rollStyle(7), {Qt::AlignHCenter});
        if (!d.address.isEmpty()) {
            // The gap separates the address from the tax number above it; an address on its own
            // starts at the top of the box.
            if (taxLines) company << Print::gap(2);
            company << Print::text(d.address, rollStyle(7, false, kRollGreyText), {Qt::AlignHCenter});
        }
        col << Print::box(Print::column(company), {.padding = Print::Edges::all(4), .border = kRollLine, .borderWidth = 0.5, .radius = 3})
            << Print::gap(5) << _buildFooter(d.phone, d.returnDays, false, true, d.printReturnPolicy, d.employee);
    }
    return Print::box(Print::column(col), {.padding = Print::Edges::symmetric(6, 4)});
}

Print::PrintDocument RegisterInvoicePrint::buildRoll(const RegisterInvoicePrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    // The roll the settings name, the same one the print dialog offers: a
    // receipt wraps alike whichever way it is printed.
    doc.format = RegisterPrintOutput::rollFormat();
    doc.font = font;
    doc.title = fileName(d.invoice);
    Blocks body;
    // The barcode carries the id as plain digits, the same ones the heading prints after "#". An
    // invoice without an id gives 0 in both places.
    if (d.useBarcode)
        body << Print::aligned(Code39Block::make(QString::number(d.invoice.id.value_or(0)), 120, 50, 8), Qt::AlignHCenter)
             << Print::gap(5);
    body << _buildThermalInvoice(d, font);
    doc.body = body;
    return doc;
}
