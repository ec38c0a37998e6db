/*
 * Lays out what a sale prints on the roll: the customer receipt, the short cashier copy, the
 * kitchen copy of one category, and the same kitchen copy as plain text for Bluetooth printers.
 * The private builders nest rows, columns and boxes into one block; the document functions put
 * that block into a document from rollDocument(), so the copies share paper and font. Nothing is
 * kept between calls: the content comes from the arguments and the interface language. The
 * receipt's line amounts go through the sale's effective prices, while the cashier copy shows them
 * as entered.
 */
#include "documents/sales_print/pos_thermal_receipt.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/page_break_block.h"
#include "documents/print/paper_choice.h"
#include "documents/print/print_format.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/pos_invoice_pieces.h"
#include "documents/sales_print/qr_code_block.h"

namespace {

using P = PosInvoicePieces;

// Plain text at the foot of the cashier and kitchen copies, to show where one ends.
const QString kRollCutLine = QStringLiteral("- - - - - - - - - - - - -");

// Centred unless told otherwise; names and labels that start a row pass AlignLeading.
Print::BlockPtr rollText(const QString& s, double size, bool bold = false, Qt::Alignment align = Qt::AlignHCenter,
                         const QColor& color = P::_pdfNavyDark) {
    using namespace Print;
    return text(s, {size, bold, color}, {align});
}

// The gap is added on both sides, so the defaults take 4 + 0.5 + 4 = 8.5 of the roll's length.
Print::BlockPtr rollRule(double thickness = 0.5, double around = 4) {
    using namespace Print;
    return column(Print::Blocks{gap(around), rule(thickness, Qt::black), gap(around)});
}

// The padding lies inside the border. Space between two frames needs a second box around this one,
// as the line builders do.
Print::BlockPtr thinBox(Print::BlockPtr child, double border, double padding) {
    using namespace Print;
    return box(std::move(child), {.padding = Print::Edges::all(padding), .border = Qt::black, .borderWidth = border});
}

// "#12" at the start, the time at the end.
Print::BlockPtr numberAndTime(const PosSalePrintData& sale, double size) {
    using namespace Print;
    // The time is isolated as left-to-right text, so its date and clock parts keep their order
    // inside Arabic.
    return row(
        QList<Print::RowItem>{{rollText(QStringLiteral("#") + sale.invoiceNumber, size, false, Qt::AlignLeading), 1},
                              {rollText(ltrIsolate(sale.dateTimeText()), size), 0}});
}

// Everything but the body, which the caller must set. The job name becomes the document's title.
Print::PrintDocument rollDocument(const PosPrintSettings& settings, const Print::PrintFont& font, const QString& job) {
    using namespace Print;
    Print::PrintDocument doc;
    doc.format = PosThermalReceipt::rollFormat(settings);
    doc.font = font;
    doc.title = job;
    return doc;
}

}  // namespace

// Only wideRoll counts; the other settings do not change the paper.
Print::PageFormat PosThermalReceipt::rollFormat(const PosPrintSettings& settings) {
    return Print::rollPaper(settings.wideRoll);
}

// One frame per sale line: name and total, then quantity × unit price, then the add-ons. Both
// prices are the effective ones, so they leave the tax out when the entered prices include it.
Print::BlockPtr PosThermalReceipt::standardLines(const PosSalePrintData& sale, bool useAdditions) {
    using namespace Print;
    Print::Blocks out;
    for (const PosPrintLine& l : sale.lines) {
        // Isolated as a whole, not number by number, so an Arabic line cannot swap quantity and
        // price. The unit is added outside, since it may be Arabic itself.
        QString second = ltrIsolate(quantity(l.quantity) + QStringLiteral(" × ") + money(sale.effectiveUnitPrice(l)));
        if (!l.unit.isEmpty()) second += QStringLiteral(" (") + l.unit + QLatin1Char(')');
        Print::Blocks c{row(QList<Print::RowItem>{{rollText(l.name, 8, true, Qt::AlignLeading), 1},
                                                  {rollText(ltrIsolate(money(sale.effectiveTotal(l))), 8), 0}}),
                        rollText(second, 7, false, Qt::AlignLeading)};
        // The flag only hides the add-on rows; the line's total above is the same either way. An
        // add-on priced 2 and taken 3 times shows 6.
        if (useAdditions)
            for (const PosPrintAddon& a : l.addons)
                c << box(
                    rollText(QStringLiteral("+ ") + a.name + QStringLiteral(" (") + ltrIsolate(quantity(a.quantity)) +
                                 QStringLiteral(") = ") + ltrIsolate(money(a.price * a.quantity)),
                             6, false, Qt::AlignLeading),
                    {.padding = {0, 2, 8, 0}});
        out << box(thinBox(column(c), 0.3, 3), {.padding = {0, 0, 0, 3}});
    }
    return column(out);
}

// Builds the receipt from top to bottom. Two different tests steer the tax parts: taxAmount above
// 0 picks the title, the tax row and the company's tax number, while taxEnabled decides the QR
// code and the customer's tax number. A sale with tax enabled but a tax of 0 therefore has the QR
// code and no tax row.
Print::BlockPtr PosThermalReceipt::_buildThermalInvoice(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                        const Print::PrintFont& font) {
    using namespace Print;
    Print::Blocks c;
    Print::Blocks company;
    if (!sale.companyName.isEmpty()) company << rollText(sale.companyName, 10, true);
    if (!sale.companyPhone.isEmpty()) company << rollText(isolateIfNeutral(sale.companyPhone), 7);
    QList<Print::RowItem> top;
    // The gap comes with the logo, so without one the company's name starts at the edge.
    if (!sale.logo.isNull()) top << Print::RowItem{image(sale.logo, 30, 30)} << Print::RowItem{hgap(6)};
    top << Print::RowItem{column(company), 1};
    c << row(top, Print::Spread::Center) << rollRule() << rollText(txt(sale.taxAmount > 0 ? "410" : "409"), 9, true)
      << rollText(QStringLiteral("#") + sale.invoiceNumber, 8) << rollText(ltrIsolate(sale.dateTimeText()), 7)
      << rollRule();
    // A name of spaces counts as none. The payment and the delivery number are inside this block,
    // so they print only for a sale with a customer name.
    if (!sale.customerName.trimmed().isEmpty()) {
        Print::Blocks who{rollText(txt("411") + QLatin1Char(' ') + sale.customerName, 8, true, Qt::AlignLeading)};
        if (!sale.customerTaxNumber.isEmpty() && sale.taxEnabled)
            who << rollText(txt("467") + QStringLiteral(": ") + isolateIfNeutral(sale.customerTaxNumber), 7, false,
                            Qt::AlignLeading);
        who << rollText(txt("187") + QLatin1Char(' ') + sale.paymentText(), 7, false, Qt::AlignLeading);
        if (!sale.deliveryNumber.isEmpty())
            who << rollText(txt("444") + QStringLiteral(": ") + isolateIfNeutral(sale.deliveryNumber), 7, false,
                            Qt::AlignLeading);
        c << thinBox(column(who), 0.3, 4) << gap(4);
    }
    // Both layouts follow the additions setting; only the detailed one also needs the tax rate and
    // the font.
    if (settings.detailed)
        c << TaxInvoicePrintHelper::buildDetailedThermalItems(P::_detailedTaxLines(sale, settings.additions), font,
                                                              settings.additions, sale.taxRate);
    else
        c << standardLines(sale, settings.additions);
    c << rollRule();
    // Counts lines, not pieces: two lines of quantity 3 each give 2. The amounts below are the
    // sale's own, with nothing added up here.
    Print::Blocks totals{
        rollText(txt("228") + QLatin1Char(' ') + QString::number(sale.lines.size()), 7, false, Qt::AlignLeading),
        rollRule(0.3, 2), P::_summaryRow(txt("191"), sale.totalAmount, sale.currency)};
    if (sale.taxAmount > 0)
        totals << P::_summaryRow(
            QStringLiteral("+ ") + txt("465") + QStringLiteral(" (") + quantity(sale.taxRate) + QStringLiteral("%)"),
            sale.taxAmount, sale.currency);
    // Printed as a positive amount, and left out when it is 0.
    if (sale.discountAmount > 0) totals << P::_summaryRow(txt("466"), sale.discountAmount, sale.currency);
    totals << rollRule(0.5, 2) << P::_summaryRow(txt("194"), sale.finalAmount, sale.currency, true);
    c << thinBox(column(totals), 0.3, 4);
    // Follows taxEnabled, not the tax amount.
    if (sale.taxEnabled)
        c << gap(4)
          << thinBox(column(Print::Blocks{rollText(txt("233"), 6), gap(2), QrCodeBlock::make(sale.qrText, 60)},
                            Qt::AlignHCenter),
                     0.3, 4);
    // Only for the "cash" method, so a deferred sale has no stamp; paymentKind is not asked.
    if (sale.paymentMethod == QLatin1String("cash") && settings.stamp)
        c << gap(4) << P::_buildThermalPaymentCashStamp(sale);
    c << gap(4);
    // The block is null when there is nothing to show, and then no row is added. Without a tax
    // amount the tax number is passed as empty.
    if (Print::BlockPtr company =
            P::_rollCompanyLines(sale.taxAmount > 0 ? sale.companyTaxNumber : QString(), sale.companyAddress))
        c << company;
    c << gap(3) << P::_buildFooter(sale, settings.returnPolicy, true);
    return box(column(c), {.padding = Print::Edges::all(4)});
}

// The till's own short copy: number, time, lines and final amount, without tax row, QR code or
// add-on rows.
Print::BlockPtr PosThermalReceipt::_buildSimplifiedCashierCopy(const PosSalePrintData& sale) {
    using namespace Print;
    Print::Blocks head;
    if (!sale.companyName.isEmpty()) head << rollText(sale.companyName, 9, true);
    head << rollText(MyTranslation::currentLanguage() == QLatin1String("ar") ? QStringLiteral("نسخة الكاشير")
                                                                             : QStringLiteral("Cashier Copy"),
                     8)
         << numberAndTime(sale, 7);
    Print::Blocks c{thinBox(column(head), 0.5, 4), gap(4)};
    // Uses the entered total: a price of 10, quantity 2 and add-ons of 3 give 23, with any
    // included tax left in. The receipt may show less for the same line.
    for (const PosPrintLine& l : sale.lines)
        c << box(thinBox(row(QList<Print::RowItem>{{rollText(l.name, 7, false, Qt::AlignLeading), 1},
                                                   {rollText(isolateIfNeutral(quantity(l.quantity)), 7), 0},
                                                   {hgap(6), 0},
                                                   {rollText(ltrIsolate(money(l.enteredTotal())), 7), 0}}),
                         0.3, 2),
                 {.padding = {0, 0, 0, 2}});
    // The amount and the currency image sit in a row of their own, so they stay together at the
    // end of the line.
    c << rollRule(0.5, 3)
      << thinBox(row(QList<Print::RowItem>{{rollText(txt("194"), 9, true, Qt::AlignLeading), 1},
                                           {row(Print::Blocks{rollText(ltrIsolate(money(sale.finalAmount)), 9, true),
                                                              hgap(2), image(sale.currency, 9, 9)}),
                                            0}}),
                 0.5, 4)
      << gap(4) << rollText(kRollCutLine, 6);
    return box(column(c), {.padding = Print::Edges::all(4)});
}

// Takes the lines of one category, not the sale's, and shows no prices. The sale gives only the
// number and the time.
Print::BlockPtr PosThermalReceipt::_buildDepartmentCopy(const QList<PosPrintLine>& lines, const QString& categoryName,
                                                        const PosSalePrintData& sale) {
    using namespace Print;
    Print::Blocks c{thinBox(column(Print::Blocks{rollText(categoryName, 11, true), numberAndTime(sale, 8)}), 0.5, 4),
                    gap(4)};
    for (const PosPrintLine& l : lines) {
        Print::Blocks in{
            row(QList<Print::RowItem>{{rollText(l.name, 9, true, Qt::AlignLeading), 1},
                                      {rollText(QStringLiteral("x") + ltrIsolate(quantity(l.quantity)), 9, true), 0}})};
        // Listed whatever the additions setting says, since the settings do not reach this
        // builder.
        for (const PosPrintAddon& a : l.addons)
            in << box(rollText(QStringLiteral("+ ") + a.name + QStringLiteral(" (") + ltrIsolate(quantity(a.quantity)) +
                                   QLatin1Char(')'),
                               7, false, Qt::AlignLeading),
                      {.padding = {0, 1, 8, 0}});
        c << box(thinBox(column(in), 0.3, 3), {.padding = {0, 0, 0, 2}});
    }
    // The number of this category's lines, which can be lower than the count on the receipt.
    c << rollRule(0.5, 3) << rollText(txt("228") + QLatin1Char(' ') + QString::number(lines.size()), 8) << gap(4)
      << rollText(kRollCutLine, 6);
    return box(column(c), {.padding = Print::Edges::all(4)});
}

// The receipt with the invoice number as a barcode above it. With the barcode off its gap goes
// too.
Print::BlockPtr PosThermalReceipt::customerPage(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                const Print::PrintFont& font) {
    using namespace Print;
    Print::Blocks c;
    if (settings.barcode) c << aligned(Code39Block::make(sale.invoiceNumber, 120, 38, 8), Qt::AlignHCenter) << gap(5);
    c << _buildThermalInvoice(sale, settings, font);
    return column(c);
}

// The customer's page alone; the cashier copy is a separate document, so it can be sent as its own
// job after a pause.
Print::PrintDocument PosThermalReceipt::customerDocument(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                         const Print::PrintFont& font) {
    using namespace Print;
    Print::PrintDocument doc = rollDocument(settings, font, QStringLiteral("Document"));
    doc.body = {customerPage(sale, settings, font)};
    return doc;
}

// The settings only choose the paper here; the content of the cashier copy does not depend on
// them.
Print::PrintDocument PosThermalReceipt::cashierDocument(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                        const Print::PrintFont& font) {
    using namespace Print;
    Print::PrintDocument doc = rollDocument(settings, font, QStringLiteral("Document"));
    doc.body = {_buildSimplifiedCashierCopy(sale)};
    return doc;
}

// The form for sharing: both copies in one PDF, with a page break between them. With cashierCopy
// off it has the same body as customerDocument().
Print::PrintDocument PosThermalReceipt::sharedCopyDocument(const PosSalePrintData& sale,
                                                           const PosPrintSettings& settings,
                                                           const Print::PrintFont& font) {
    using namespace Print;
    Print::PrintDocument doc = rollDocument(settings, font, QStringLiteral("Document"));
    doc.body = {customerPage(sale, settings, font)};
    if (settings.cashierCopy) doc.body << PageBreakBlock::make() << _buildSimplifiedCashierCopy(sale);
    return doc;
}

// categoryName is the heading on the paper and jobName only the title of the document, so the two
// may differ.
Print::PrintDocument PosThermalReceipt::departmentDocument(const QList<PosPrintLine>& lines,
                                                           const QString& categoryName, const QString& jobName,
                                                           const PosSalePrintData& sale,
                                                           const PosPrintSettings& settings,
                                                           const Print::PrintFont& font) {
    using namespace Print;
    Print::PrintDocument doc = rollDocument(settings, font, jobName);
    doc.body = {_buildDepartmentCopy(lines, categoryName, sale)};
    return doc;
}

// The kitchen copy as text, one entry per printed line. The entries have no line ends, because the
// sender adds one to each. A single item with two add-ons gives 7 entries of heading, 5 for the
// item and 4 at the end, 16 in all.
QStringList PosThermalReceipt::departmentBluetoothLines(const QList<PosPrintLine>& lines, const QString& categoryName,
                                                        const PosSalePrintData& sale) {
    using namespace Print;
    // Both separators are 32 characters long, a fixed width that does not follow the wideRoll
    // setting.
    const QString equals(32, QLatin1Char('='));
    const QString dashes(32, QLatin1Char('-'));
    // English needs both the flag and an interface language other than Arabic; with the flag off
    // the labels are Arabic even in an English interface.
    const bool arabic =
        !sale.departmentLabelsInLanguage || MyTranslation::currentLanguage() == QLatin1String("ar");
    // The labels are UTF-8 literals, so fromUtf8 is needed to keep the Arabic letters whole.
    const auto label = [arabic](const char* ar, const char* en) {
        return arabic ? QString::fromUtf8(ar) : QString::fromUtf8(en);
    };
    // The category is indented by a fixed 7 spaces, whatever its length. The time goes in without
    // the isolating marks used on the drawn copies.
    QStringList out{QString(),
                    equals,
                    QString(7, QLatin1Char(' ')) + categoryName,
                    equals,
                    label("رقم الفاتورة", "Invoice No.") + QStringLiteral(": #") + sale.invoiceNumber,
                    label("التاريخ", "Date") + QStringLiteral(": ") + sale.dateTimeText(),
                    dashes};
    // Name, quantity, add-ons, then dashes, so each item is closed off before the next.
    for (const PosPrintLine& l : lines) {
        out << l.name << QStringLiteral("   ") + label("الكمية", "Qty") + QStringLiteral(": ") + quantity(l.quantity);
        for (const PosPrintAddon& a : l.addons)
            out << QStringLiteral("   + ") + a.name + QStringLiteral(" (") + quantity(a.quantity) + QLatin1Char(')');
        out << dashes;
    }
    // The two empty entries feed blank lines after the last separator, before the sender cuts the
    // paper.
    out << label("عدد الأصناف", "Item Count") + QStringLiteral(": ") + QString::number(lines.size()) << equals << QString()
        << QString();
    return out;
}
