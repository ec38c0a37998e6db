#include "documents/returns_print/return_details_document.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/model/returns/return_choices.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/returns_print/return_piece_kit.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/pos_invoice_pieces.h"
#include "documents/sales_print/qr_code_block.h"
#include "documents/returns_print/return_figures.h"

#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

using namespace ReturnPieces;
using Print::BlockPtr;
using Print::Blocks;

const QString kUnset = QStringLiteral("غير محدد");

// A stored choice by its name in the paper's language; a missing one as fallback.
QString detChoice(const ReturnDetailsData& d, const QString& stored, bool refund, const QString& fallback) {
    if (stored.isNull()) return fallback;
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    return refund ? ReturnChoices::refundMethodName(stored, arabic, d.purchases) : ReturnChoices::reasonName(stored, arabic);
}
QString detRefund(const ReturnDetailsData& d, const QString& fallback) { return detChoice(d, d.refundMethod, true, fallback); }
QString detReason(const ReturnDetailsData& d, const QString& fallback) { return detChoice(d, d.returnReason, false, fallback); }
QString detTitle(const ReturnDetailsData& d) { return txt(d.purchases ? "533" : "544"); }
// A number with its sign as the paper's language writes it: "#12" in
// English; the Arabic paper keeps the sign after the number.
QString detNumber(const QString& number) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? number + QLatin1Char('#') : QLatin1Char('#') + number;
}
QString detPercent(const ReturnDetailsData& d) {
    return QString::number(static_cast<qint64>(std::llround(d.taxReturnPercent)));
}
QString detFinal(const ReturnDetailsData& d) {
    if (d.amountsAsSent) return Print::money(d.finalReturnAmount);
    return Print::money(ReturnFigures::ofReturn(d).finalAmount);
}
QString detNet(const ReturnDetailsData& d) {
    if (d.amountsAsSent) return Print::money(d.totalReturnAmount);
    return Print::money(ReturnFigures::ofReturn(d).net);
}
QString detTax(const ReturnDetailsData& d) {
    if (d.amountsAsSent) return Print::money(d.totalReturnAmount * d.taxReturnPercent / 100);
    return Print::money(ReturnFigures::ofReturn(d).tax);
}
QString detLineName(const SavedReturnLine& l) { return l.productName.isNull() ? txt("457") : l.productName; }

}  // namespace

QString ReturnDetailsDocument::fileName(const ReturnDetailsData& d) {
    return txt(d.purchases ? "532" : "543") + d.number() + QStringLiteral(".pdf");
}

BlockPtr ReturnDetailsDocument::companyRow(const ReturnPrintSetup& setup, bool blankAfterTaxLabel) {
    const Blocks company{say(setup.companyName, 18, true), Print::gap(5),
                         say(txt("523") + isolateIfNeutral(setup.phone), 10),
                         say(txt("524") + setup.address, 10),
                         say(txt("184") + (blankAfterTaxLabel ? QStringLiteral(" ") : QString()) +
                                 isolateIfNeutral(setup.taxNumber),
                             10)};
    return Print::row(QList<Print::RowItem>{{Print::column(company), 1}, {Print::image(setup.logo, 80, 80), 0}},
                      Print::Spread::SpaceBetween, Qt::AlignTop);
}

BlockPtr ReturnDetailsDocument::_buildReportFooter(const QString& phone) {
    return Print::column(Blocks{Print::gap(10), Print::rule(1, KitPalette::Material::grey500), Print::gap(4),
                                say(txt("196") + ltrIsolate(phone), 9, false, Qt::black, Qt::AlignHCenter),
                                Print::gap(10)});
}

BlockPtr ReturnDetailsDocument::_buildReturnInvoiceHeader(const ReturnDetailsData& d, const ReturnPrintSetup& setup) {
    return Print::column(Blocks{
        Print::aligned(Code39Block::make(d.number(), 120, 38, 8), Qt::AlignHCenter), Print::gap(5), companyRow(setup, false),
        Print::gap(15),
        Print::box(say(detTitle(d) + QStringLiteral(" ") + detNumber(d.number()), 16, true, Qt::black,
                       Qt::AlignHCenter),
                   {.padding = Print::Edges::all(10), .background = KitPalette::Material::red50, .border = Qt::black,
                    .borderWidth = 1}),
        Print::gap(10),
        Print::row(Blocks{say(txt("534") + ltrIsolate(setup.printDateText()), 11),
                          say(txt("535") + ReturnPrintText::dateForPrint(d.createdAt), 11, true)},
                   Print::Spread::SpaceBetween),
        Print::gap(15)});
}

BlockPtr ReturnDetailsDocument::_buildReturnDetailsSection(const ReturnDetailsData& d) {
    const auto line = [](const QString& s, bool bold = false) {
        return Print::box(say(s, 11, bold), {.padding = Print::Edges::symmetric(0, 1.5)});
    };
    const Blocks start{line(txt("536") + detNumber(d.originalInvoiceText())),
                       line(txt("500") + ReturnPrintText::dateForPrint(d.originalInvoiceDate)),
                       line(txt("512") + QStringLiteral(" : ") + detReason(d, txt("457")))};
    const Blocks end{line(txt("527") + detRefund(d, kUnset), true),
                     line(txt("518") + QStringLiteral(" : ") + QString::number(d.lines.size()))};
    return Print::box(Print::row(QList<Print::RowItem>{{Print::column(start), 1},
                                                       {Print::column(end, Qt::AlignTrailing), 1}},
                                 Print::Spread::SpaceBetween, Qt::AlignTop),
                      {.padding = Print::Edges::all(10), .background = KitPalette::Material::grey100, .border = Qt::black,
                       .borderWidth = 0.5});
}

BlockPtr ReturnDetailsDocument::_buildReturnItemsTable(const ReturnDetailsData& d, const ReturnPrintSetup& setup) {
    Print::TableSpec spec;
    spec.columnShares = {1.5, 1.5, 1.5, 3, 1};
    spec.borderColor = Qt::black;
    spec.repeatHeader = true;
    spec.headerRows = {{.cells = {tableCell(txt("280"), true), tableCell(txt("58"), true), tableCell(txt("59"), true),
                                  tableCell(txt("70"), true), tableCell(QStringLiteral("#"), true)},
                        .background = KitPalette::Material::grey300}};
    const auto money = [&setup](double v) {
        return Print::box(Print::aligned(amount(Print::money(v), setup.currency, 9, 14), Qt::AlignHCenter),
                          {.padding = Print::Edges::all(4)});
    };
    int n = 0;
    for (const SavedReturnLine& l : d.lines) {
        spec.rows.append({.cells = {money(l.returnAmount), money(l.unitPrice),
                                    tableCell(Print::quantity(l.returnQuantity) + QStringLiteral(" ") + l.unit),
                                    tableCell(detLineName(l)),
                                    tableCell(QString::number(++n))}});
    }
    return Print::table(spec);
}

BlockPtr ReturnDetailsDocument::_buildReturnInvoiceSummary(const ReturnDetailsData& d, const ReturnPrintSetup& setup) {
    const auto sumRow = [&setup](const QString& label, const QString& value) {
        return Print::box(summaryRow(label, value, setup.currency, 10, 15), {.padding = Print::Edges::symmetric(0, 2)});
    };
    Blocks box;
    if (!d.purchases)
        box << Print::rule(0.5, KitPalette::Material::grey500)
            << sumRow(txt("517"), (d.originalInvoiceAmount ? Print::money(*d.originalInvoiceAmount) : QString()))
            << sumRow(txt("510"), detNet(d));
    else
        box << sumRow(txt("280"), detNet(d));
    box << sumRow(txt("205") + QStringLiteral(" (") + detPercent(d) + QStringLiteral("%)"), detTax(d))
        << Print::gap(5)
        << Print::row(Blocks{say(d.purchases ? txt("133") : txt("135") + QStringLiteral(" "), 14, true),
                             amount(detFinal(d), setup.currency, 14, 15, true)},
                      Print::Spread::Center);
    const BlockPtr totals = Print::box(Print::column(box), {.padding = Print::Edges::all(10),
                                                            .background = KitPalette::Material::green50, .border = Qt::black,
                                                            .borderWidth = 1, .width = 200});
    const BlockPtr qr = Print::column(Blocks{say(txt("233"), 8, false, Qt::black, Qt::AlignHCenter), Print::gap(5),
                                             QrCodeBlock::make(ReturnInvoiceDocument::qrText(d, setup), 60, QrCodeBlock::Level::Low)},
                                      Qt::AlignHCenter);
    return Print::row(Blocks{totals, qr}, Print::Spread::SpaceBetween, Qt::AlignBottom);
}

Blocks ReturnDetailsDocument::_buildThermalReturnInvoice(const ReturnDetailsData& d, const ReturnPrintSetup& setup) {
    const QString invoiceNo = d.originalInvoiceText();
    Blocks c{Print::image(setup.logo, 40, 40), Print::gap(3), say(setup.companyName, 10, true, Qt::black, Qt::AlignHCenter),
             say(ltrIsolate(setup.phone), 7, false, Qt::black, Qt::AlignHCenter), Print::gap(5),
             Print::box(say(detTitle(d) + QStringLiteral(" ") + detNumber(d.number()), 8, true, Qt::black,
                            Qt::AlignHCenter),
                        {.padding = Print::Edges::all(3), .border = Qt::black, .borderWidth = 1}),
             Print::gap(5), say(txt("183") + ltrIsolate(setup.printDateText()), 7),
             say(d.purchases ? txt("530") + QStringLiteral(" : ") + detNumber(invoiceNo)
                             : txt("536") + detNumber(invoiceNo),
                 7),
             Print::gap(5), Print::rule(0.5, Qt::black)};
    for (const SavedReturnLine& l : d.lines) {
        c << Print::gap(2) << say(detLineName(l), 7, true)
          << Print::row(QList<Print::RowItem>{
                            {amount(Print::money(l.unitPrice) + QStringLiteral(" × ") + Print::quantity(l.returnQuantity),
                                    setup.currency, 6, 12),
                             1},
                            {amount(Print::money(l.returnAmount), setup.currency, 7, 12, true),
                             0}},
                        Print::Spread::SpaceBetween)
          << Print::gap(2);
    }
    c << Print::rule(0.5, Qt::black) << Print::gap(3) << summaryRow(txt("191"), detNet(d), setup.currency, 9, 12, true)
      << Print::gap(2)
      << summaryRow(QStringLiteral(" ") + txt("205") + QStringLiteral(" (") + detPercent(d) + QStringLiteral("%) :"),
                    detTax(d), setup.currency, 9, 12, true)
      << Print::gap(2) << summaryRow(txt(d.purchases ? "103" : "194"), detFinal(d), setup.currency, 9, 12, true)
      << Print::gap(5)
      << say(d.purchases ? txt("512") + QStringLiteral(" : ") + detReason(d, kUnset)
                         : txt("501") + detReason(d, kUnset),
             7)
      << Print::gap(5)
      << say(d.purchases ? txt("511") + QStringLiteral(" : ") + detRefund(d, kUnset)
                         : txt("527") + detRefund(d, kUnset),
             7)
      << Print::gap(8) << Print::aligned(QrCodeBlock::make(ReturnInvoiceDocument::qrText(d, setup), 60, QrCodeBlock::Level::Low), Qt::AlignHCenter)
      << Print::gap(5);
    if (BlockPtr company = PosInvoicePieces::_rollCompanyLines(setup.taxNumber, setup.address))
        c << company << Print::gap(5);
    c << say(txt("196") + ltrIsolate(setup.phone), d.purchases ? 9 : 7, false, Qt::black, Qt::AlignHCenter);
    return Blocks{Print::box(Print::column(Blocks{Print::aligned(Code39Block::make(d.number(), 120, 38, 8), Qt::AlignHCenter),
                                                  Print::gap(5), Print::column(c)}),
                             {.padding = Print::Edges::all(5)})};
}

Print::PrintDocument ReturnDetailsDocument::build(const ReturnDetailsData& d, const ReturnPrintSetup& setup) {
    Print::PrintDocument doc = setup.document(detTitle(d) + QStringLiteral(" ") + d.number());
    if (setup.thermal) {
        doc.body = _buildThermalReturnInvoice(d, setup);
        return doc;
    }
    const QString notesLine = txt("497") + (d.notes.isNull() ? txt("498") : d.notes);
    // The online register's printout sets no text direction: its rows run
    // from the left (the company block at the left, the totals box at the
    // left of the QR code).
    if (d.amountsAsSent) doc.direction = Qt::LeftToRight;
    doc.header = [d, setup](const Print::PageContext&) { return _buildReturnInvoiceHeader(d, setup); };
    doc.body = {_buildReturnDetailsSection(d), Print::gap(8), _buildReturnItemsTable(d, setup), Print::gap(8),
                say(notesLine, 10), Print::gap(8), _buildReturnInvoiceSummary(d, setup),
                _buildReportFooter(setup.phone)};
    return doc;
}
