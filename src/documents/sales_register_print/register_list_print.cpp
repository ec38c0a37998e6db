/*
 * Lays out the register's working list for paper, as an A4 table or as a run of small blocks on a
 * roll. buildA4 repeats listHeader through the page header callback and puts listTable and
 * listFooter in the body; buildRoll turns each invoice into a labelled entry and hands the entries
 * to the shared WorkingListPieces. Both layouts take the total from WL::total over the same rows
 * and use the same title and footer, so the two papers agree. Nothing is kept between calls.
 */
#include "documents/sales_register_print/register_list_print.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/list_print/working_list_pieces.h"
#include "documents/print/print_format.h"
#include "documents/print/print_palette.h"
#include "core/constant/kit_palette.h"

namespace {

using Print::BlockPtr;
using Print::Blocks;

const QColor kListDark = KitPalette::neutral25;
const QColor kListLine = KitPalette::neutral82b;

namespace WL = WorkingListPieces;

Print::TextStyle listStyle(double size, bool bold = false, const QColor& color = Qt::black) { return WL::style(size, bold, color); }

// Title and period stand in a column with 3 shares of the free width, the company box has 2, and a
// fixed gap of 20 keeps them apart. Top alignment matters because the two sides seldom have the
// same height.
BlockPtr listHeader(const RegisterListPrintData& d) {
    Blocks titleCol{Print::box(Print::text(txt("463"), listStyle(14, true, Qt::white)),
                               {.padding = Print::Edges::symmetric(10, 6), .background = KitPalette::neutral18, .radius = 4})};
    // The period is asked for once and kept for the chip; a list without one gets no chip and no
    // gap.
    if (const std::optional<QString> period = d.period())
        titleCol << Print::gap(8)
                 << Print::box(Print::row(Blocks{Print::box(Print::gap(12), {.background = kListDark, .width = 3}), Print::hgap(4),
                                                 Print::text(txt("183"), listStyle(8, true)), Print::text(*period, listStyle(8))}),
                               {.padding = Print::Edges::all(4), .background = KitPalette::Material::grey100, .border = kListLine,
                                .borderWidth = 0.5, .radius = 3});
    Blocks company;
    if (!d.logo.isNull())
        company << Print::aligned(Print::box(Print::image(d.logo, 50, 50), {.border = kListLine, .borderWidth = 0.5, .radius = 4}),
                                  Qt::AlignHCenter)
                << Print::gap(6);
    if (!d.companyName.isEmpty()) company << Print::text(d.companyName, listStyle(12, true, kListDark), {Qt::AlignHCenter});
    // The gap is added together with the address, so a company without an address has no empty
    // strip under its name.
    if (!d.address.isEmpty())
        company << Print::gap(2) << Print::text(d.address, listStyle(7, false, KitPalette::neutral42), {Qt::AlignHCenter});
    const BlockPtr companyBox = Print::box(Print::column(company), {.padding = Print::Edges::all(6), .border = kListLine,
                                                                     .borderWidth = 1, .radius = 6});
    return Print::column(Blocks{Print::row(QList<Print::RowItem>{{Print::column(titleCol), 3}, {Print::hgap(20), 0}, {companyBox, 2}},
                                           Print::Spread::Start, Qt::AlignTop),
                                Print::gap(8), Print::rule(2, kListDark), Print::gap(12)});
}

BlockPtr listCell(const QString& text, double size = 9, bool bold = false, const QColor& color = Qt::black) {
    return Print::cell(text, listStyle(size, bold, color));
}

// Builds the heading row, one row per invoice and a closing totals row. An empty list still gives
// the heading and the totals.
BlockPtr listTable(const RegisterListPrintData& d) {
    Print::TableSpec spec;
    // The shares add up to 10, so a share of 2 is a fifth of the width. Their order is that of the
    // cells below: date, payment method, amount, delivery number, customer, id. A column moved
    // here must also move in the heading keys, the invoice rows and the totals row.
    spec.columnShares = {2, 1.5, 2, 1.5, 2, 1};
    spec.borderWidth = 0.3;
    spec.borderColor = kListLine;
    Print::TableRow head{.background = kListDark};
    for (const char* key : {"231", "281", "280", "444", "418", "45"}) head.cells << listCell(txt(key), 10, true, Qt::white);
    spec.headerRows = {head};
    // Drives the shading by row: the first invoice is white, the second grey, the third white
    // again.
    int i = 0;
    for (const SalesRegisterRow& inv : d.invoices) {
        spec.rows << Print::TableRow{{listCell(WL::datePart(inv.createdAt)), listCell(inv.selectedPaymentMethod),
                                      WL::amountCell(Print::money(inv.finalAmount), d.currency, 9, 14),
                                      listCell(inv.deliveryNumber), listCell(inv.customerName), listCell(QString::number(inv.id))},
                                     i % 2 ? KitPalette::Material::grey50 : QColor(Qt::white)};
        ++i;
    }
    // Five cells: the totals cell spans the amount and additional-number columns.
    spec.rows << Print::TableRow{.cells = {listCell(QString()), listCell(QString()), listCell(txt("198"), 10, true),
                                           WL::amountCell(Print::money(WL::total(d.invoices)), d.currency, 10, 10),
                                           listCell(QString()), listCell(QString())},
                                 .background = kListLine,
                                 .readsFromTheLeft = true};
    return Print::box(Print::table(spec), {.border = kListLine, .borderWidth = 0.5, .radius = 4});
}

// Thanks, the signed-in user and the shop's phone.
BlockPtr listFooter(const QString& phone, const QString& employee) {
    using P = SalePdfPalette;
    Blocks col{Print::gap(12), Print::rule(1, P::_pdfGold), Print::gap(10),
               Print::text(txt("195"), listStyle(12, true, P::_pdfNavy), {Qt::AlignHCenter}), Print::gap(2),
               Print::text(txt("472") + employee, listStyle(10, false, P::_pdfNavyDark), {Qt::AlignHCenter})};
    // The employee line is printed in any case, but the phone line and its gap need a phone
    // number.
    if (!phone.isEmpty())
        col << Print::gap(4)
            << Print::text(txt("196") + ltrIsolate(phone), listStyle(9, false, P::_pdfTextMuted), {Qt::AlignHCenter});
    return Print::column(col);
}

}  // namespace

QString RegisterListPrint::fileName() {
    return txt("463") + QStringLiteral(".pdf");
}

Print::PrintDocument RegisterListPrint::buildA4(const RegisterListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = fileName();
    // The callback runs when the pages are laid out, which can be after this function has
    // returned. It therefore holds its own copy of d; a captured reference could outlive the
    // caller's data.
    doc.header = [d](const Print::PageContext&) { return listHeader(d); };
    // The footer is part of the body, so it appears once after the last row and not at the foot of
    // each page.
    doc.body = {listTable(d), Print::gap(20), listFooter(d.phone, d.employee)};
    return doc;
}

Print::PrintDocument RegisterListPrint::buildRoll(const RegisterListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    // The width is fixed here, unlike the single invoice's roll, whose format comes from
    // RegisterPrintOutput::rollFormat.
    doc.format = Print::PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = fileName();
    QList<Print::Blocks> entries;
    entries.reserve(d.invoices.size());
    // An entry has four lines at least: id, payment method, date and amount. The customer and the
    // delivery number are added when filled, which makes six at most.
    for (const SalesRegisterRow& inv : d.invoices) {
        Blocks entry{WL::labelled(txt("175"), QString::number(inv.id))};
        if (!inv.customerName.isEmpty()) entry << WL::labelled(txt("418"), inv.customerName);
        if (!inv.deliveryNumber.isEmpty()) entry << WL::labelled(txt("444"), ltrIsolate(inv.deliveryNumber));
        entry << WL::labelled(txt("187"), inv.selectedPaymentMethod) << WL::labelled(txt("183"), WL::datePart(inv.createdAt))
              << WL::rollAmountLine(txt("285"), inv.finalAmount, d.currency);
        entries << entry;
    }
    // The count is the number of invoices, and the sum is taken over those same rows, so the two
    // figures describe one list. An empty list prints a count of 0.
    const Blocks body{WL::rollHead(d.logo, d.companyName, d.address, txt("463"), d.period()),
                      Print::gap(8), WL::rollEntries(entries), Print::gap(8),
                      WL::rollTotals(d.invoices.size(), WL::total(d.invoices), d.currency), Print::gap(5),
                      listFooter(d.phone, d.employee)};
    doc.body = {Print::box(Print::column(body), {.padding = Print::Edges::symmetric(6, 4)})};
    return doc;
}
