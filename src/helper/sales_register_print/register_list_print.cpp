/*
 * Lays out a list of sales invoices for two papers: an A4 table under a page header, and a narrow
 * roll where each invoice becomes a short stack of labelled lines. Both builders turn one
 * RegisterListPrintData into a PrintDocument and leave the output to their caller. The grand total
 * comes from the same helper on both papers, so they agree for the same invoices. The logo,
 * address and period are optional and disappear together with their spacing. Both layouts end with
 * the footer built by RegisterInvoicePrint.
 */
#include "helper/sales_register_print/register_list_print.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "helper/print/print_format.h"
#include "helper/sales_register_print/register_invoice_print.h"

namespace {

using Print::BlockPtr;
using Print::Blocks;

const QColor kListDark{0x40, 0x40, 0x40};
const QColor kListLine{0xD1, 0xD1, 0xD1};

Print::TextStyle listStyle(double size, bool bold = false, const QColor& color = Qt::black) { return {size, bold, color}; }

// Keeps the day of a timestamp by cutting at the 'T': "2026-01-05T09:30:00" prints as
// "2026-01-05". Text without a 'T' is printed whole, so "2026-01-05 09:30" keeps its time.
QString listDate(const SalesRegisterRow& inv) {
    const qsizetype t = inv.createdAt.indexOf(QLatin1Char('T'));
    return t < 0 ? inv.createdAt : inv.createdAt.left(t);
}

// Adds the amounts as they are, without rounding each one; the sum is formatted only once, by the
// caller. An empty list gives 0.
double listTotal(const QList<SalesRegisterRow>& invoices) {
    double sum = 0;
    for (const SalesRegisterRow& inv : invoices) sum += inv.finalAmount;
    return sum;
}

// Dereferences both dates, so the caller must first check that fromDate and toDate are set, as
// listHeader and buildRoll do. Each date is isolated as left-to-right text because its digits and
// hyphens could otherwise change places inside a right-to-left line.
QString listPeriod(const RegisterListPrintData& d) {
    return txt("271") + QStringLiteral(" ") + ltrIsolate(d.fromDate->date().toString(QStringLiteral("yyyy-MM-dd"))) +
           QStringLiteral(" ") + txt("272") + QStringLiteral(" ") + ltrIsolate(d.toDate->date().toString(QStringLiteral("yyyy-MM-dd")));
}

BlockPtr listHeader(const RegisterListPrintData& d) {
    Blocks titleCol{Print::box(Print::text(txt("463"), listStyle(14, true, Qt::white)),
                               {.padding = Print::Edges::symmetric(10, 6), .background = QColor(0x2D, 0x2D, 0x2D), .radius = 4})};
    // A period with only one end set is not shown at all, since listPeriod reads both.
    if (d.fromDate && d.toDate)
        titleCol << Print::gap(8)
                 << Print::box(Print::row(Blocks{Print::box(Print::gap(12), {.background = kListDark, .width = 3}), Print::hgap(4),
                                                 Print::text(txt("183"), listStyle(8, true)), Print::text(listPeriod(d), listStyle(8))}),
                               {.padding = Print::Edges::all(4), .background = QColor(0xF5, 0xF5, 0xF5), .border = kListLine,
                                .borderWidth = 0.5, .radius = 3});
    Blocks company;
    if (!d.logo.isNull())
        company << Print::aligned(Print::box(Print::image(d.logo, 50, 50), {.border = kListLine, .borderWidth = 0.5, .radius = 4}),
                                  Qt::AlignHCenter)
                << Print::gap(6);
    if (!d.companyName.isEmpty()) company << Print::text(d.companyName, listStyle(12, true, kListDark), {Qt::AlignHCenter});
    if (!d.address.isEmpty())
        company << Print::gap(2) << Print::text(d.address, listStyle(7, false, QColor(0x6B, 0x6B, 0x6B)), {Qt::AlignHCenter});
    // The frame is drawn even when the logo, name and address are all missing; it then surrounds
    // an empty column.
    const BlockPtr companyBox = Print::box(Print::column(company), {.padding = Print::Edges::all(6), .border = kListLine,
                                                                     .borderWidth = 1, .radius = 6});
    // The title side has weight 3 against 2 for the company box, and the gap between them has
    // none. Both are held to the top, so a tall logo does not pull the title down.
    return Print::column(Blocks{Print::row(QList<Print::RowItem>{{Print::column(titleCol), 3}, {Print::hgap(20), 0}, {companyBox, 2}},
                                           Print::Spread::Start, Qt::AlignTop),
                                Print::gap(8), Print::rule(2, kListDark), Print::gap(12)});
}

BlockPtr listCell(const QString& text, double size = 9, bool bold = false, const QColor& color = Qt::black) {
    return Print::cell(text, listStyle(size, bold, color));
}

// The currency sign is an image, so an amount cannot go through listCell and brings its own
// padding. The size argument sets the text and icon sets both sides of the picture.
BlockPtr listAmount(const QString& amount, const QImage& currency, double size, double icon) {
    return Print::box(Print::row(Blocks{Print::text(amount, listStyle(size, true)), Print::hgap(3), Print::image(currency, icon, icon)},
                                 Print::Spread::Center),
                      {.padding = Print::Edges::all(5)});
}

// Column shares, headings and the cells of an invoice are matched by position alone: date, payment
// method, amount, delivery number, customer, invoice number. Moving or adding a column means
// changing all three lists together.
BlockPtr listTable(const RegisterListPrintData& d) {
    Print::TableSpec spec;
    spec.columnShares = {2, 1.5, 2, 1.5, 2, 1};
    spec.borderWidth = 0.3;
    spec.borderColor = kListLine;
    Print::TableRow head{.background = kListDark};
    for (const char* key : {"231", "281", "280", "444", "418", "45"}) head.cells << listCell(txt(key), 10, true, Qt::white);
    spec.headerRows = {head};
    // Used only for striping: the first invoice (0) is white, the second (1) light grey.
    int i = 0;
    for (const SalesRegisterRow& inv : d.invoices) {
        spec.rows << Print::TableRow{{listCell(listDate(inv)), listCell(inv.selectedPaymentMethod),
                                      listAmount(RegisterListPrint::plainAmount(inv.finalAmount), d.currency, 9, 14),
                                      listCell(inv.deliveryNumber), listCell(inv.customerName), listCell(QString::number(inv.id))},
                                     i % 2 ? QColor(0xFA, 0xFA, 0xFA) : QColor(Qt::white)};
        ++i;
    }
    // Five cells: the totals cell spans the amount and additional-number columns.
    spec.rows << Print::TableRow{{listCell(QString()), listCell(QString()), listCell(txt("198"), 10, true),
                                  listAmount(Print::money(listTotal(d.invoices)), d.currency, 10, 10), listCell(QString()),
                                  listCell(QString())},
                                 kListLine};
    return Print::box(Print::table(spec), {.border = kListLine, .borderWidth = 0.5, .radius = 4});
}

// The value carries the row's only weight, so it gets the width that the label and the gap leave.
BlockPtr listLabelled(const QString& label, const QString& value) {
    return Print::row(QList<Print::RowItem>{{Print::text(label, listStyle(8, true)), 0}, {Print::hgap(4), 0},
                                            {Print::text(value, listStyle(8)), 1}});
}

}  // namespace

// Gives a whole amount a visible decimal: "150" becomes "150.0", while "150.25" stays as it is.
// Text with an exponent, such as "1e+20", is also left alone, because ".0" behind it would no
// longer read as a number. The A4 invoice rows use this form; the totals and the roll use
// Print::money.
QString RegisterListPrint::plainAmount(double value) {
    QString s = Print::quantity(value);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

// The extension is already included, so a caller must not append it again. Both builders also use
// this name as the document title.
QString RegisterListPrint::fileName() {
    return Print::arEn(QStringLiteral("قائمة_فواتير_المبيعات"), QStringLiteral("Sales_Invoices_List")) + QStringLiteral(".pdf");
}

Print::PrintDocument RegisterListPrint::buildA4(const RegisterListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = fileName();
    // The callback holds its own copy of the data, because the header is requested while pages are
    // laid out, which can be after the caller's object is gone. The body is built at once and
    // needs no such copy.
    doc.header = [d](const Print::PageContext&) { return listHeader(d); };
    doc.body = {listTable(d), Print::gap(20), RegisterInvoicePrint::_buildFooter(d.phone, d.returnDays, true, false, false, d.employee)};
    return doc;
}

// Sets no page header or footer: the company, title and period are the first blocks of the body
// and the closing footer its last, so each is printed once however long the list is.
Print::PrintDocument RegisterListPrint::buildRoll(const RegisterListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = fileName();
    QList<Print::RowItem> top;
    if (!d.logo.isNull()) top << Print::RowItem{Print::image(d.logo, 45, 45), 0} << Print::RowItem{Print::hgap(8), 0};
    Blocks names;
    if (!d.companyName.isEmpty()) names << Print::text(d.companyName, listStyle(12, true), {Qt::AlignHCenter});
    if (!d.address.isEmpty()) names << Print::gap(2) << Print::text(d.address, listStyle(8), {Qt::AlignHCenter});
    top << Print::RowItem{Print::column(names), 1};
    Blocks head{Print::row(top, Print::Spread::Center), Print::gap(8),
                Print::box(Print::text(txt("463"), listStyle(13, true), {Qt::AlignHCenter}),
                           {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 1, .radius = 4})};
    if (d.fromDate && d.toDate)
        head << Print::gap(6)
             << Print::box(Print::column(Blocks{Print::text(txt("231"), listStyle(8, true), {Qt::AlignHCenter}), Print::gap(2),
                                                Print::text(listPeriod(d), listStyle(9), {Qt::AlignHCenter})}),
                           {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 0.8, .radius = 4});
    Blocks body{Print::box(Print::column(head), {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.5, .radius = 8}),
                Print::gap(8)};
    Blocks details{Print::text(txt("284"), listStyle(10, true), {Qt::AlignHCenter}), Print::rule(0.5, Qt::black)};
    // The index is needed to draw a rule between invoices only: three invoices get two rules, with
    // none below the last.
    for (qsizetype i = 0; i < d.invoices.size(); ++i) {
        const SalesRegisterRow& inv = d.invoices.at(i);
        Blocks block{listLabelled(txt("175"), QString::number(inv.id))};
        // Customer and delivery number are skipped when empty, so no label stands without its
        // value. The payment method and date lines are printed regardless.
        if (!inv.customerName.isEmpty()) block << listLabelled(txt("418"), inv.customerName);
        if (!inv.deliveryNumber.isEmpty()) block << listLabelled(txt("444"), ltrIsolate(inv.deliveryNumber));
        block << listLabelled(txt("187"), inv.selectedPaymentMethod) << listLabelled(txt("183"), listDate(inv))
              << Print::row(Blocks{Print::text(txt("285"), listStyle(8, true)), Print::hgap(4),
                                   Print::text(Print::money(inv.finalAmount), listStyle(8)), Print::hgap(2),
                                   Print::image(d.currency, 12, 12)});
        details << Print::box(Print::column(block), {.padding = Print::Edges::symmetric(4, 3)});
        if (i + 1 < d.invoices.size()) details << Print::rule(0.3, Qt::black);
    }
    body << Print::box(Print::column(details), {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 1.2, .radius = 6})
         << Print::gap(8);
    // With no invoices this shows 0 and the total is formatted from 0, below a details box that
    // holds only its heading and rule.
    const BlockPtr count = Print::row(QList<Print::RowItem>{{Print::text(txt("286"), listStyle(9, true)), 1},
                                                            {Print::text(QString::number(d.invoices.size()), listStyle(9)), 0}},
                                      Print::Spread::SpaceBetween);
    const BlockPtr grand = Print::row(
        QList<Print::RowItem>{{Print::text(txt("287"), listStyle(10, true)), 1},
                              {Print::row(Blocks{Print::text(Print::money(listTotal(d.invoices)), listStyle(10, true)), Print::hgap(3),
                                                 Print::image(d.currency, 14, 14)}),
                               0}},
        Print::Spread::SpaceBetween);
    body << Print::box(Print::column(Blocks{count, Print::gap(6), Print::rule(0.8, Qt::black), Print::gap(4), grand}),
                       {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.2, .radius = 6})
         << Print::gap(5) << RegisterInvoicePrint::_buildFooter(d.phone, d.returnDays, false, false, false, d.employee);
    // The whole receipt is one block of the body, so this padding applies once around everything.
    doc.body = {Print::box(Print::column(body), {.padding = Print::Edges::symmetric(6, 4)})};
    return doc;
}
