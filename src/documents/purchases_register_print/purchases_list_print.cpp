/*
 * Lays out the purchase register's list from one PurchasesListPrintData, as an A4 table or as a
 * stack of entries on a narrow roll. The online flag in that data picks the colours, the title and
 * the way a missing supplier is shown. buildA4 puts together the header, the table and the closing
 * lines from the helpers above it, while buildRoll takes its pieces from WorkingListPieces. Both
 * draw their sum from the same WL::total, so the two papers agree on the amount.
 */
#include "documents/purchases_register_print/purchases_list_print.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/list_print/working_list_pieces.h"
#include "documents/print/print_palette.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_format.h"
#include "documents/sales_register_print/register_list_print.h"
#include "core/constant/kit_palette.h"

namespace {

using Print::BlockPtr;
using Print::Blocks;

using Palette = SalePdfPalette;
const QColor kPlLine = KitPalette::Tailwind::gray300;

namespace WL = WorkingListPieces;

// The colours of one register's list: the local one's navy, the online one's greys.
struct PlLook {
    // plLook fills these by position, so a field added or moved here has to be added or moved in
    // both of its lists as well.
    QColor badge, filterFill, frame, name, rule, head, alternate, totalRow;
};

// Both looks are static and built on the first call, so the returned reference stays valid after
// the call and may be kept while a block is laid out.
const PlLook& plLook(const PurchasesListPrintData& d) {
    static const PlLook local{Palette::_pdfNavy,     Palette::_pdfBgLight, kPlLine,
                              Palette::_pdfNavyDark, Palette::_pdfNavyDark, Palette::_pdfNavy,
                              Palette::_pdfBgLight,  Palette::_pdfBgLight};
    static const PlLook online{KitPalette::neutral18, KitPalette::Material::grey100, KitPalette::neutral82b,
                               KitPalette::neutral25, KitPalette::neutral25, KitPalette::neutral25,
                               KitPalette::Material::grey50, KitPalette::neutral82b};
    return d.online ? online : local;
}

// Only the A4 table uses this. An empty name is replaced for the online list alone; the local list
// prints it as an empty cell. The roll decides for itself in buildRoll.
QString plSupplier(const PurchasesListPrintData& d, const QString& name) {
    return d.online && name.isEmpty() ? txt("457") : name;
}

Print::TextStyle plStyle(double size, bool bold = false, const QColor& color = Qt::black) { return WL::style(size, bold, color); }

// The title and period stand beside the company box in shares of 3 to 2, with a gap of 20 that
// takes no share. Everything is drawn from d, so the header comes out the same each time it is
// asked for.
BlockPtr plHeader(const PurchasesListPrintData& d) {
    const PlLook& look = plLook(d);
    Blocks titleCol{Print::box(Print::text(txt("283"), plStyle(14, true, Qt::white)),
                               {.padding = Print::Edges::symmetric(10, 6), .background = look.badge, .radius = 4})};
    // Without a period the whole filter box is left out, not just its text, and the badge stands
    // alone.
    if (const std::optional<QString> period = d.period()) {
        Blocks line;
        if (d.online) line << Print::box(Print::gap(12), {.background = look.rule, .width = 3}) << Print::hgap(4);
        line << Print::text(txt("183"), plStyle(8, true)) << Print::hgap(4) << Print::text(*period, plStyle(8));
        titleCol << Print::gap(8)
                 << Print::box(Print::row(line), {.padding = Print::Edges::all(4), .background = look.filterFill,
                                                  .border = look.frame, .borderWidth = 0.5, .radius = 3});
    }
    // Each part is added only when it is there, and the gap above the address comes with it, so a
    // missing address leaves no empty space. The frame around them is drawn in any case.
    Blocks company;
    if (!d.logo.isNull()) company << Print::aligned(Print::image(d.logo, 50, 50), Qt::AlignHCenter) << Print::gap(6);
    if (!d.companyName.isEmpty()) company << Print::text(d.companyName, plStyle(12, true, look.name), {Qt::AlignHCenter});
    if (!d.address.isEmpty())
        company << Print::gap(2) << Print::text(d.address, plStyle(7, false, Palette::_pdfTextMuted), {Qt::AlignHCenter});
    const BlockPtr companyBox =
        Print::box(Print::column(company), {.padding = Print::Edges::all(6), .border = look.frame, .borderWidth = 1, .radius = 6});
    return Print::column(Blocks{Print::row(QList<Print::RowItem>{{Print::column(titleCol), 3}, {Print::hgap(20), 0}, {companyBox, 2}},
                                           Print::Spread::Start, Qt::AlignTop),
                                Print::gap(8), Print::rule(2, look.rule), Print::gap(12)});
}

BlockPtr plRowCell(const QString& text, bool bold = false) { return Print::plainCell(text, plStyle(9, bold)); }

BlockPtr plCell(const QString& text, double size = 9, bool bold = false, const QColor& color = Qt::black) {
    return Print::cell(text, plStyle(size, bold, color));
}

// One row for each invoice in the order given, then the total row. With no invoices the table
// still has its column names and a total.
BlockPtr plTable(const PurchasesListPrintData& d) {
    const PlLook& look = plLook(d);
    Print::TableSpec spec;
    // One share for each column, in the order of the header keys and of the cells in the invoice
    // rows. A new column needs a change in all of these and in the total row.
    spec.columnShares = {1.5, 2, 2, 1.5, 1};
    spec.borderWidth = 0.3;
    spec.borderColor = look.frame;
    // The local list sets this to true, so its column names are repeated.
    spec.repeatHeader = !d.online;  // the online list names its columns once, at the top
    Print::TableRow head{.background = look.head};
    for (const char* key : {"231", "279", "280", "281", "45"}) head.cells << plCell(txt(key), 10, true, Qt::white);
    spec.headerRows = {head};
    spec.rows.reserve(d.invoices.size() + 1);
    int i = 0;
    for (const PurchaseRegisterRow& inv : d.invoices) {
        // Rows alternate by index: 0 is white, 1 takes the look's alternate colour, 2 is white
        // again. The currency picture goes only into the amount cell.
        spec.rows << Print::TableRow{{plRowCell(WL::datePart(inv.createdAt)), plRowCell(plSupplier(d, inv.supplierName)),
                                      Print::plainCell(Print::money(inv.finalAmount), plStyle(9, true), 5,
                                                       d.currency, 14),
                                      plRowCell(inv.selectedPaymentMethod), plRowCell(QString::number(inv.id))},
                                     i % 2 ? look.alternate : QColor(Qt::white)};
        ++i;
    }
    // Five cells again, with blanks filling the places beside the caption and the sum. This row
    // sets readsFromTheLeft, so its cells are not listed in the order of the invoice rows;
    // changing the flag or the order alone would move the sum to another column.
    spec.rows << Print::TableRow{.cells = {plCell(QString()), plCell(QString()), plCell(txt("198"), 10, true),
                                           WL::amountCell(Print::money(WL::total(d.invoices)), d.currency, 10, 10),
                                           plCell(QString())},
                                 .background = look.totalRow,
                                 .readsFromTheLeft = true};
    return Print::table(spec);
}

// A square box whose corner radius is half its side comes out round: size 2 gives radius 1.
BlockPtr plDot(double size) {
    return Print::box(Print::gap(size), {.background = Palette::_pdfGold, .radius = size / 2, .width = size});
}

}  // namespace

QString PurchasesListPrint::fileName() { return txt("290"); }

QString PurchasesListPrint::onlineFileName() { return txt("290") + QStringLiteral(".pdf"); }

// Takes only the phone, not the list's data, so its gold and navy stay the same for the local and
// the online list.
BlockPtr PurchasesListPrint::footer(const QString& phone) {
    Blocks lines;
    for (double len : {30.0, 50.0, 30.0})
        lines << Print::aligned(Print::rule(1, Palette::_pdfGold, len), Qt::AlignHCenter) << Print::gap(10);
    lines << Print::text(txt("195"), plStyle(10, true, Palette::_pdfNavy), {Qt::AlignHCenter});
    // An empty phone drops the caption and its pill together. ltrIsolate keeps the number in its
    // own reading direction, so right-to-left text around it does not reorder its parts.
    if (!phone.isEmpty())
        lines << Print::gap(6)
              << Print::aligned(Print::box(Print::text(txt("196") + ltrIsolate(phone), plStyle(10, false, Palette::_pdfNavyDark)),
                                           {.padding = Print::Edges::symmetric(10, 4), .background = Palette::_pdfBgLight, .radius = 10}),
                                Qt::AlignHCenter);
    Blocks dots;
    // The gap goes before every dot but the first, so the five dots have four gaps and the row
    // stays centred.
    for (int i = 0; i < 5; ++i) {
        if (i) dots << Print::hgap(4);
        dots << plDot(2);
    }
    lines << Print::gap(6) << Print::row(dots, Print::Spread::Center);
    return Print::column(lines);
}

Print::PrintDocument PurchasesListPrint::buildA4(const PurchasesListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = d.online ? onlineFileName() : fileName();
    // Captures a copy of d: the header is called during layout, after buildA4 has returned, when a
    // reference to the caller's data might no longer hold.
    doc.header = [d](const Print::PageContext&) { return plHeader(d); };
    // The closing lines belong to the body, so they follow the table once instead of standing at
    // the foot of each page.
    doc.body = {Print::box(plTable(d), {.border = plLook(d).frame, .borderWidth = 0.5}), Print::gap(20), footer(d.phone)};
    return doc;
}

Print::PrintDocument PurchasesListPrint::buildRoll(const PurchasesListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    // 58 mm whatever the preference says: only the print dialog's paper follows it.
    doc.format = Print::PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = d.online ? onlineFileName() : fileName();
    // Each invoice is a block list of its own, so rollEntries receives them as separate entries
    // and not as one run of lines.
    QList<Print::Blocks> entries;
    entries.reserve(d.invoices.size());
    for (const PurchaseRegisterRow& inv : d.invoices) {
        Blocks entry{WL::labelled(txt("175"), QString::number(inv.id)), WL::labelled(txt("187"), inv.selectedPaymentMethod),
                     WL::labelled(txt("183"), WL::datePart(inv.createdAt))};
        // The local roll keeps the supplier line even when the name is empty; the online one
        // leaves it out, so the replacement text from plSupplier is not needed here.
        if (!d.online || !inv.supplierName.isEmpty()) entry << WL::labelled(txt("185"), inv.supplierName);
        entry << WL::rollAmountLine(txt("285"), inv.finalAmount, d.currency);
        entries << entry;
    }
    const Blocks body{WL::rollHead(d.logo, d.companyName, d.address, txt("283"), d.period()),
                      Print::gap(8), WL::rollEntries(entries), Print::gap(8),
                      WL::rollTotals(d.invoices.size(), WL::total(d.invoices), d.currency)};
    doc.body = {Print::box(Print::column(body), {.padding = Print::Edges::symmetric(6, 4)})};
    return doc;
}
