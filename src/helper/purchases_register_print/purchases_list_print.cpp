#include "helper/purchases_register_print/purchases_list_print.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "helper/print/plain_list_cell.h"
#include "helper/print/print_format.h"
#include "helper/sales_register_print/register_list_print.h"


namespace {

using Print::BlockPtr;
using Print::Blocks;

const QColor kPlNavy{0x1F, 0x3A, 0x6E};
const QColor kPlNavyDark{0x16, 0x24, 0x47};
const QColor kPlGold{0xC9, 0xA8, 0x4C};
const QColor kPlCream{0xF8, 0xF6, 0xF0};
const QColor kPlLine{0xD1, 0xD5, 0xDB};
const QColor kPlMuted{0x6B, 0x72, 0x80};

Print::TextStyle plStyle(double size, bool bold = false, const QColor& color = Qt::black) { return {size, bold, color}; }

QString plDate(const PurchaseRegisterRow& inv) {
    const qsizetype t = inv.createdAt.indexOf(QLatin1Char('T'));
    return t < 0 ? inv.createdAt : inv.createdAt.left(t);
}

double plTotal(const QList<PurchaseRegisterRow>& invoices) {
    double sum = 0;
    for (const PurchaseRegisterRow& inv : invoices) sum += inv.finalAmount;
    return sum;
}

bool plHasPeriod(const PurchasesListPrintData& d) { return d.fromDate && d.toDate; }

QString plPeriod(const PurchasesListPrintData& d) {
    return txt("271") + QStringLiteral(" ") + ltrIsolate(d.fromDate->date().toString(QStringLiteral("yyyy-MM-dd"))) +
           QStringLiteral(" ") + txt("272") + QStringLiteral(" ") + ltrIsolate(d.toDate->date().toString(QStringLiteral("yyyy-MM-dd")));
}

BlockPtr plHeader(const PurchasesListPrintData& d) {
    Blocks titleCol{Print::box(Print::text(txt("283"), plStyle(14, true, Qt::white)),
                               {.padding = Print::Edges::symmetric(10, 6), .background = kPlNavy, .radius = 4})};
    if (plHasPeriod(d))
        titleCol << Print::gap(8)
                 << Print::box(Print::row(Blocks{Print::text(txt("183"), plStyle(8, true)), Print::hgap(4),
                                                 Print::text(plPeriod(d), plStyle(8))}),
                               {.padding = Print::Edges::all(4), .background = kPlCream, .border = kPlLine,
                                .borderWidth = 0.5, .radius = 3});
    Blocks company;
    if (!d.logo.isNull()) company << Print::aligned(Print::image(d.logo, 50, 50), Qt::AlignHCenter) << Print::gap(6);
    if (!d.companyName.isEmpty()) company << Print::text(d.companyName, plStyle(12, true, kPlNavyDark), {Qt::AlignHCenter});
    if (!d.address.isEmpty())
        company << Print::gap(2) << Print::text(d.address, plStyle(7, false, kPlMuted), {Qt::AlignHCenter});
    const BlockPtr companyBox =
        Print::box(Print::column(company), {.padding = Print::Edges::all(6), .border = kPlLine, .borderWidth = 1, .radius = 6});
    return Print::column(Blocks{Print::row(QList<Print::RowItem>{{Print::column(titleCol), 3}, {Print::hgap(20), 0}, {companyBox, 2}},
                                           Print::Spread::Start, Qt::AlignTop),
                                Print::gap(8), Print::rule(2, kPlNavyDark), Print::gap(12)});
}

BlockPtr plRowCell(const QString& text, bool bold = false) { return Print::plainCell(text, plStyle(9, bold)); }

BlockPtr plCell(const QString& text, double size = 9, bool bold = false, const QColor& color = Qt::black) {
    return Print::cell(text, plStyle(size, bold, color));
}

BlockPtr plAmount(const QString& amount, const QImage& currency, double size, double icon) {
    return Print::box(Print::row(Blocks{Print::text(amount, plStyle(size, true)), Print::hgap(3), Print::image(currency, icon, icon)},
                                 Print::Spread::Center),
                      {.padding = Print::Edges::all(5)});
}

BlockPtr plTable(const PurchasesListPrintData& d) {
    Print::TableSpec spec;
    spec.columnShares = {1.5, 2, 2, 1.5, 1};
    spec.borderWidth = 0.3;
    spec.borderColor = kPlLine;
    spec.repeatHeader = true;
    Print::TableRow head{.background = kPlNavy};
    for (const char* key : {"231", "279", "280", "281", "45"}) head.cells << plCell(txt(key), 10, true, Qt::white);
    spec.headerRows = {head};
    spec.rows.reserve(d.invoices.size() + 1);
    int i = 0;
    for (const PurchaseRegisterRow& inv : d.invoices) {
        spec.rows << Print::TableRow{{plRowCell(plDate(inv)), plRowCell(inv.supplierName),
                                      Print::plainCell(RegisterListPrint::plainAmount(inv.finalAmount), plStyle(9, true), 5,
                                                       d.currency, 14),
                                      plRowCell(inv.selectedPaymentMethod), plRowCell(QString::number(inv.id))},
                                     i % 2 ? kPlCream : QColor(Qt::white)};
        ++i;
    }
    spec.rows << Print::TableRow{{plCell(QString()), plCell(QString()), plCell(txt("198"), 10, true),
                                  plAmount(Print::money(plTotal(d.invoices)), d.currency, 10, 10), plCell(QString())},
                                 kPlCream};
    return Print::table(spec);
}

BlockPtr plLabelled(const QString& label, const QString& value) {
    return Print::row(QList<Print::RowItem>{{Print::text(label, plStyle(8, true)), 0}, {Print::hgap(4), 0},
                                            {Print::text(value, plStyle(8)), 1}});
}

BlockPtr plDot(double size) {
    return Print::box(Print::gap(size), {.background = kPlGold, .radius = size / 2, .width = size});
}

}  // namespace

QString PurchasesListPrint::fileName() { return txt("290"); }

BlockPtr PurchasesListPrint::footer(const QString& phone) {
    Blocks lines;
    for (double len : {30.0, 50.0, 30.0})
        lines << Print::aligned(Print::rule(1, kPlGold, len), Qt::AlignHCenter) << Print::gap(10);
    lines << Print::text(txt("195"), plStyle(10, true, kPlNavy), {Qt::AlignHCenter});
    if (!phone.isEmpty())
        lines << Print::gap(6)
              << Print::aligned(Print::box(Print::text(txt("196") + ltrIsolate(phone), plStyle(10, false, kPlNavyDark)),
                                           {.padding = Print::Edges::symmetric(10, 4), .background = kPlCream, .radius = 10}),
                                Qt::AlignHCenter);
    Blocks dots;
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
    doc.title = fileName();
    doc.header = [d](const Print::PageContext&) { return plHeader(d); };
    doc.body = {Print::box(plTable(d), {.border = kPlLine, .borderWidth = 0.5}), Print::gap(20), footer(d.phone)};
    return doc;
}

Print::PrintDocument PurchasesListPrint::buildRoll(const PurchasesListPrintData& d, const Print::PrintFont& font) {
    Print::PrintDocument doc;
    // 58 mm whatever the preference says: only the print dialog's paper follows it.
    doc.format = Print::PageFormat::rollOf(58, 0);
    doc.font = font;
    doc.title = fileName();
    QList<Print::RowItem> top;
    if (!d.logo.isNull()) top << Print::RowItem{Print::image(d.logo, 45, 45), 0} << Print::RowItem{Print::hgap(8), 0};
    Blocks names;
    if (!d.companyName.isEmpty()) names << Print::text(d.companyName, plStyle(12, true), {Qt::AlignHCenter});
    if (!d.address.isEmpty()) names << Print::gap(2) << Print::text(d.address, plStyle(8), {Qt::AlignHCenter});
    top << Print::RowItem{Print::column(names), 1};
    Blocks head{Print::row(top, Print::Spread::Center), Print::gap(8),
                Print::box(Print::text(txt("283"), plStyle(13, true), {Qt::AlignHCenter}),
                           {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 1, .radius = 4})};
    if (plHasPeriod(d))
        head << Print::gap(6)
             << Print::box(Print::column(Blocks{Print::text(txt("231"), plStyle(8, true), {Qt::AlignHCenter}), Print::gap(2),
                                                Print::text(plPeriod(d), plStyle(9), {Qt::AlignHCenter})}),
                           {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 0.8, .radius = 4});
    Blocks body{Print::box(Print::column(head), {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.5, .radius = 8}),
                Print::gap(8)};
    Blocks details{Print::text(txt("284"), plStyle(10, true), {Qt::AlignHCenter}), Print::rule(0.5, Qt::black)};
    for (qsizetype i = 0; i < d.invoices.size(); ++i) {
        const PurchaseRegisterRow& inv = d.invoices.at(i);
        const Blocks entry{plLabelled(txt("175"), QString::number(inv.id)),
                           plLabelled(txt("187"), inv.selectedPaymentMethod), plLabelled(txt("183"), plDate(inv)),
                           plLabelled(txt("185"), inv.supplierName),
                           Print::row(Blocks{Print::text(txt("285"), plStyle(8, true)), Print::hgap(4),
                                             Print::text(Print::money(inv.finalAmount), plStyle(8)), Print::hgap(2),
                                             Print::image(d.currency, 12, 12)})};
        details << Print::box(Print::column(entry), {.padding = Print::Edges::symmetric(4, 3)});
        if (i + 1 < d.invoices.size()) details << Print::rule(0.3, Qt::black);
    }
    body << Print::box(Print::column(details), {.padding = Print::Edges::all(4), .border = Qt::black, .borderWidth = 1.2, .radius = 6})
         << Print::gap(8);
    const BlockPtr count = Print::row(QList<Print::RowItem>{{Print::text(txt("286"), plStyle(9, true)), 1},
                                                            {Print::text(QString::number(d.invoices.size()), plStyle(9)), 0}},
                                      Print::Spread::SpaceBetween);
    const BlockPtr grand = Print::row(
        QList<Print::RowItem>{{Print::text(txt("287"), plStyle(10, true)), 1},
                              {Print::row(Blocks{Print::text(Print::money(plTotal(d.invoices)), plStyle(10, true)), Print::hgap(3),
                                                 Print::image(d.currency, 14, 14)}),
                               0}},
        Print::Spread::SpaceBetween);
    body << Print::box(Print::column(Blocks{count, Print::gap(6), Print::rule(0.8, Qt::black), Print::gap(4), grand}),
                       {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.2, .radius = 6});
    doc.body = {Print::box(Print::column(body), {.padding = Print::Edges::symmetric(6, 4)})};
    return doc;
}
