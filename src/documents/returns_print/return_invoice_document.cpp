/*
 * Lays out a return invoice from a SavedReturn and a ReturnPrintSetup, either as a page document
 * or as a thermal roll. build makes the choice: a roll is one body from _buildThermalInvoice,
 * while a page has a header callback and a body of party section, table, notes, summary and
 * footer. Both layouts take their money from ReturnFigures::ofReturn and their lines from
 * invLines, so line amounts and subtotal start from the same net. The builders share no stored
 * state; each works the figures out again from the same return, which must therefore not change
 * between them.
 */
#include "documents/returns_print/return_invoice_document.h"

#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/domain/document_time/document_time.h"
#include "data/model/returns/return_choices.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_piece_kit.h"
#include "documents/sales_print/code39_block.h"
#include "documents/sales_print/pos_invoice_pieces.h"
#include "documents/sales_print/qr_code_block.h"
#include "core/constant/kit_palette.h"
#include "documents/returns_print/return_figures.h"

namespace {

using namespace ReturnPieces;
using Print::BlockPtr;
using Print::Blocks;

// A stored choice by its name in the paper's language (rows stored earlier
// may hold a label of either language); one not given is "Not Specified".
QString invRefundMethod(const SavedReturn& r) {
    if (r.refundMethod.isEmpty()) return txt("457");
    return ReturnChoices::refundMethodName(r.refundMethod, MyTranslation::currentLanguage() == QLatin1String("ar"),
                                           r.purchases);
}

QString invReason(const SavedReturn& r) {
    if (r.returnReason.isEmpty()) return txt("457");
    return ReturnChoices::reasonName(r.returnReason, MyTranslation::currentLanguage() == QLatin1String("ar"));
}

QString invTitle(const SavedReturn& r) { return txt(r.purchases ? "499" : "540"); }

// A printed line of this return: its unit price and amount before tax,
// the amounts sharing out the return's subtotal as a sale's lines do.
struct InvLine {
    QString name, unit;
    // amount stays 0 until invLines has seen every line, since a line's net depends on the whole
    // return.
    double price = 0, quantity = 0, amount = 0;
};

// Works in two passes: the first collects the printed lines and their entered amounts, the second
// shares the return's net out over them. A single pass could not do it, because the share of one
// line depends on the others.
QList<InvLine> invLines(const SavedReturn& r) {
    const ReturnFigures f = ReturnFigures::ofReturn(r);
    // Prices that hold the tax print without it, as the subtotal does.
    const bool divided = f.taxShown && r.invoiceTaxInclusive && !r.amountsAsSent;
    // With a rate of 15 and prices that hold the tax the divisor is 1.15, so a unit price of 115
    // prints as 100. It is 1 when no tax is shown, when prices exclude it, or when the amounts
    // were sent by the server.
    const double divisor = divided ? 1 + f.rate / 100 : 1;
    QList<InvLine> out;
    QList<double> entered;
    // out and entered grow together, one entry each per call, so the same index means the same
    // line in both. The price is divided here, but the amount is kept as entered, tax included
    // where the prices hold it.
    const auto add = [&](const QString& name, const QString& unit, double price, double quantity, double amount) {
        out.append({name, unit, price / divisor, quantity, 0});
        entered.append(Money::round(amount));
    };
    if (!r.invoiceLines.isEmpty()) {
        for (const ReturnedInvoiceLine& l : r.invoiceLines) {
            // The invoice line gives name, unit and price, and the return gives the quantity by
            // line id. A line not returned enters with quantity 0 and amount 0, and only when
            // everyInvoiceLine is set.
            const double quantity = r.returnedQuantity(l.id);
            // Only what this return gave back: a line it left alone is no part of it.
            // Its amount as the return stored it: a line taken whole gives
            // back what the invoice kept, which its price x quantity may miss
            // by a halala.
            if (quantity > 0 || r.everyInvoiceLine)
                add(l.productName, l.unit, l.unitPrice, quantity,
                    quantity > 0 ? r.returnedAmount(l.id).value_or(l.unitPrice * quantity) : 0.0);
        }
    } else {
        for (const SavedReturnLine& l : r.lines)
            add(l.productName.isNull() ? txt("457") : l.productName, l.unit, l.unitPrice, l.returnQuantity,
                l.returnAmount);
    }
    // The entered amounts still hold the tax when divided is true, so the flag must go along with
    // them; f.net is already the subtotal the summary prints.
    const QList<double> nets = DocumentTotals::keptLineNets(f.net, entered, divided);
    // Bounded by both lists, so a line for which no net came back keeps its amount of 0.
    for (qsizetype i = 0; i < out.size() && i < nets.size(); ++i) out[i].amount = nets[i];
    return out;
}

// The small dark box, 2 wide and 10 high, is the marker in front of the label. The value is
// isolated so that a number or date keeps its own reading order beside an Arabic label.
BlockPtr invInfoRow(const QString& label, const QString& value) {
    return Print::row(Blocks{Print::box(Print::gap(10), {.background = kDark, .width = 2}), Print::hgap(4),
                             say(label, 8, true), Print::hgap(3), say(isolateIfNeutral(value), 8)});
}

// Empty notes still print a line, with a set text in their place, so the label never stands alone.
BlockPtr invNotes(const SavedReturn& r) {
    const QString notes = r.notes;
    return say(txt("497") + (notes.isEmpty() ? txt("498") : notes), 10);
}

// Both layouts draw the code through here, so page and roll carry the same content at the same
// size of 60.
BlockPtr invQr(const SavedReturn& r, const ReturnPrintSetup& setup) {
    return QrCodeBlock::make(ReturnInvoiceDocument::qrText(r, setup), 60, QrCodeBlock::Level::Low);
}

}  // namespace

// Uses the same title as the printed heading, so the name differs between sales and purchase
// returns and follows the language of txt.
QString ReturnInvoiceDocument::fileName(const SavedReturn& r) { return invTitle(r) + r.number() + QStringLiteral(".pdf"); }

QString ReturnInvoiceDocument::qrText(const SavedReturn& r, const ReturnPrintSetup& setup) {
    QDateTime at = ReturnPrintText::storedTime(r.createdAt);
    // A creation time that is absent or cannot be read gives an invalid QDateTime; the code then
    // carries the print time instead.
    if (!at.isValid()) at = setup.printTime;
    const ReturnFigures f = ReturnFigures::ofReturn(r);
    // The final amount and tax come from the same figures as the summary, so the scanned values
    // match the printed ones.
    return ReturnPrintText::qrText(setup, at, f.finalAmount, f.tax);
}

// Puts the barcode of the return number on top, then two framed blocks side by side: title and
// numbers on one side, logo and seller on the other. In build this runs as the page header
// callback, so it should depend on nothing but its two arguments.
BlockPtr ReturnInvoiceDocument::_buildInvoiceHeader(const SavedReturn& r, const ReturnPrintSetup& setup) {
    Blocks info{invInfoRow(txt("210"), r.number()),
                invInfoRow(txt("490") + (r.purchases ? QString() : QStringLiteral(" : ")),
                           r.originalInvoiceText()),
                invInfoRow(txt("183"), ReturnPrintText::returnTimeText(r.createdAt, setup)),
                invInfoRow(txt("500"), DocumentTime::text(r.originalInvoiceDate))};
    // This is the seller's own tax number; the other party's is printed by _buildPartySection. An
    // empty one drops the row rather than leaving a bare label.
    if (!setup.taxNumber.isEmpty()) info << invInfoRow(txt("184"), setup.taxNumber);
    const BlockPtr first = Print::column(
        Blocks{Print::aligned(Print::box(say(invTitle(r), 14, true, Qt::white),
                                         {.padding = Print::Edges::symmetric(10, 4), .background = kDark, .radius = 4}),
                              Qt::AlignLeading),
               Print::gap(8),
               Print::box(Print::column(info), {.padding = Print::Edges::all(6), .background = kLight,
                                                .border = KitPalette::Tailwind::gray200, .borderWidth = 0.5, .radius = 4})});
    Blocks company{Print::image(setup.logo, 50, 50), Print::gap(6)};
    if (!setup.companyName.isEmpty()) company << say(setup.companyName, 12, true, Qt::black, Qt::AlignHCenter);
    if (!setup.address.isEmpty()) company << say(setup.address, 7, false, kGrey, Qt::AlignHCenter);
    const BlockPtr second = Print::box(Print::column(company, Qt::AlignHCenter),
                                       {.padding = Print::Edges::all(6), .border = KitPalette::Tailwind::gray200,
                                        .borderWidth = 0.5, .radius = 4});
    // The two blocks split the width left after the gap of 20 as 3 to 2: of 500 left over, the
    // info block gets 300 and the company block 200.
    return Print::column(Blocks{
        Print::aligned(Code39Block::make(r.number(), 120, 38, 8), Qt::AlignHCenter), Print::gap(5),
        Print::row(QList<Print::RowItem>{{first, 3}, {Print::hgap(20), 0}, {second, 2}}, Print::Spread::Start,
                   Qt::AlignTop),
        Print::gap(8), Print::rule(2, kDark), Print::gap(12)});
}

// Rows are collected first and framed afterwards, so the box grows with whatever is known. Refund
// method and reason are added in every case, which means the box is never empty even for a return
// without a named party.
BlockPtr ReturnInvoiceDocument::_buildPartySection(const SavedReturn& r) {
    const QString name = r.partyName;
    const QString taxNumber = r.partyTaxNumber;
    Blocks rows;
    const auto labelled = [](const QString& label, const QString& value) {
        return Print::row(Blocks{say(label, 8, true), Print::hgap(3), say(isolateIfNeutral(value), 8)});
    };
    if (!name.isEmpty()) rows << labelled(txt(r.purchases ? "185" : "411"), name);
    // The party's tax number is shown only when the figures show tax; a return of an untaxed
    // invoice leaves it out even if one is stored.
    if (!taxNumber.isEmpty() && ReturnFigures::ofReturn(r).taxShown) rows << labelled(txt(r.purchases ? "186" : "412"), taxNumber);
    rows << chipRow(txt("187"), invRefundMethod(r), 8) << chipRow(txt("501"), invReason(r), 8);
    const QString delivery = r.deliveryNumber;
    // The delivery number belongs to sales returns; for a purchase return it is skipped even when
    // filled.
    if (!r.purchases && !delivery.isEmpty()) rows << chipRow(txt("444"), delivery, 8);
    // The dark strip, 4 wide and 40 high, has a share of 0, and the rows take the remaining width.
    const BlockPtr inner = Print::row(QList<Print::RowItem>{
        {Print::box(Print::gap(40), {.background = kDark, .width = 4}), 0}, {Print::hgap(8), 0}, {Print::column(rows), 1}},
        Print::Spread::Start, Qt::AlignTop);
    return Print::column(Blocks{Print::gap(6),
                                Print::box(inner, {.padding = Print::Edges::all(6), .background = kLight,
                                                   .border = KitPalette::Tailwind::gray200, .borderWidth = 0.5, .radius = 4}),
                                Print::gap(6)});
}

// The column order is fixed in three places that must be changed together: the shares, the heading
// cells and the cells of each row. It runs amount, price, quantity, unit, name, sequence number.
BlockPtr ReturnInvoiceDocument::_buildProductTable(const SavedReturn& r) {
    const Print::TextStyle head{8, true, Qt::white};
    Print::TableSpec spec;
    // The shares add up to 8.5, so the amount and name columns take about 29 percent of the width
    // each and the number column about 6.
    spec.columnShares = {2.5, 1, 1, 1, 2.5, 0.5};
    spec.borderWidth = 0.3;
    spec.borderColor = KitPalette::Tailwind::gray300;
    // Repeats the heading row when a long return runs on to another page.
    spec.repeatHeader = true;
    spec.headerRows = {{.cells = {Print::cell(txt("189"), head), Print::cell(txt("58"), head),
                                  Print::cell(txt("59"), head), Print::cell(txt("197"), head),
                                  Print::cell(txt("188"), head), Print::cell(QStringLiteral("#"), head)},
                        .background = kDark}};
    int n = 0;
    for (const InvLine& l : invLines(r)) {
        // Raised before use, so numbering starts at 1 and the odd rows, the first among them, are
        // white while even ones are grey.
        ++n;
        const Print::TextStyle body{7, false, Qt::black};
        const BlockPtr seq = Print::aligned(
            Print::box(say(QString::number(n), 7, true, Qt::black, Qt::AlignHCenter),
                       {.background = KitPalette::Tailwind::gray200, .radius = 2, .width = 16, .height = 16,
                        .align = Qt::AlignVCenter}),
            Qt::AlignHCenter);
        // Price and amount are both before tax, but the amount is the line's share of the net, not
        // price times quantity worked out again, so the two may differ by a rounding step.
        spec.rows.append({.cells = {Print::cell(Print::money(l.amount), {7, true, Qt::black}),
                                    Print::cell(Print::money(l.price), body), Print::cell(Print::quantity(l.quantity), body),
                                    Print::cell(l.unit, body),
                                    Print::cell(l.name, body, Print::Edges::all(5), {Qt::AlignLeading, 0, false}),
                                    Print::box(seq, {.padding = Print::Edges::all(3)})},
                          .background = n % 2 == 1 ? QColor(Qt::white) : kRowGrey});
    }
    return Print::table(spec);
}

// Stacks the subtotal, the optional tax and discount, and the final amount in a box 180 wide, with
// the QR code at the other end of the row. Nothing is added up here; the amounts are printed as
// ReturnFigures gives them.
BlockPtr ReturnInvoiceDocument::_buildInvoiceSummary(const SavedReturn& r, const ReturnPrintSetup& setup) {
    const ReturnFigures f = ReturnFigures::ofReturn(r);
    Blocks box{Print::box(say(txt("229"), 8, true, Qt::black, Qt::AlignHCenter),
                          {.padding = Print::Edges::all(3), .background = KitPalette::Tailwind::gray200}),
               Print::box(summaryRow(txt("198"), Print::money(f.net), setup.currency, 8, 10),
                          {.padding = Print::Edges::symmetric(6, 2)})};
    // Asks taxShown rather than whether the tax is above 0, so an invoice that carried tax keeps
    // its tax row even where this return's tax comes to 0.
    if (f.taxShown)
        box << Print::box(Print::rule(0.3, KitPalette::Tailwind::gray300), {.padding = Print::Edges::symmetric(6, 2)})
            << Print::box(summaryRow(txt("205"), Print::money(f.tax), setup.currency, 8, 10),
                          {.padding = Print::Edges::symmetric(6, 2)});
    // A discount of 0 gets no row.
    if (f.discount > 0)
        box << Print::box(summaryRow(txt("199"), Print::money(f.discount), setup.currency, 8, 10),
                          {.padding = Print::Edges::symmetric(6, 2)});
    box << Print::box(Print::rule(1, KitPalette::Tailwind::gray400), {.padding = Print::Edges::symmetric(6, 2)})
        << Print::box(summaryRow(txt("200"), Print::money(f.finalAmount), setup.currency, 9, 12, true, Qt::white),
                      {.padding = Print::Edges::symmetric(6, 4), .background = kDark});
    const BlockPtr summary = Print::box(Print::column(box), {.background = kLight, .border = KitPalette::Tailwind::gray300,
                                                             .borderWidth = 0.5, .radius = 4, .width = 180});
    // Without tax there is no QR code; an empty block of 60 by 60 fills the frame so that the row
    // keeps its shape.
    const BlockPtr qr = Print::box(f.taxShown ? invQr(r, setup) : Print::box(Print::gap(60), {.width = 60}),
                                   {.padding = Print::Edges::all(4), .border = KitPalette::Tailwind::gray300,
                                    .borderWidth = 0.5, .radius = 4});
    return Print::row(Blocks{summary, qr}, Print::Spread::SpaceBetween, Qt::AlignTop);
}

// On a page this is the last block of the body, not a page footer, so it prints once after the
// summary.
BlockPtr ReturnInvoiceDocument::_buildFooter(const ReturnPrintSetup& setup) {
    const BlockPtr ornament = Print::row(Blocks{Print::rule(1, KitPalette::Tailwind::gray400, 30), Print::hgap(10),
                                                Print::rule(1, kDark, 50), Print::hgap(10),
                                                Print::rule(1, KitPalette::Tailwind::gray400, 30)},
                                         Print::Spread::Center);
    Blocks col{Print::gap(12), ornament, Print::gap(10), say(txt("195"), 10, true, Qt::black, Qt::AlignHCenter)};
    // The gap goes in together with the phone, so a seller without one leaves no hole. ltrIsolate
    // keeps the digits and a leading plus in order within right-to-left text.
    if (!setup.phone.isEmpty())
        col << Print::gap(4)
            << Print::aligned(Print::box(say(txt("196") + ltrIsolate(setup.phone), 10),
                                         {.padding = Print::Edges::symmetric(8, 2), .background = kLight, .radius = 8}),
                              Qt::AlignHCenter);
    Blocks dots;
    for (int i = 0; i < 5; ++i) {
        // The gap comes before every dot but the first: five dots of 2 and four gaps of 4 make a
        // strip 26 wide.
        if (i) dots << Print::hgap(4);
        dots << Print::box(Print::gap(2), {.background = kGrey, .radius = 1, .width = 2});
    }
    col << Print::gap(6) << Print::row(dots, Print::Spread::Center);
    return Print::column(col);
}

// Builds the roll from top to bottom as one column: seller and numbers, party, lines, totals,
// notes, QR code and company lines. The order of the appends to body is the order on paper, and
// each optional part brings its own gap.
Blocks ReturnInvoiceDocument::_buildThermalInvoice(const SavedReturn& r, const ReturnPrintSetup& setup) {
    const ReturnFigures f = ReturnFigures::ofReturn(r);
    // A grey strip with a label at one end and a number badge at the other, used for the return's
    // number and for the original invoice's.
    const auto band = [](const QString& label, const QString& badge) {
        return Print::box(
            Print::row(QList<Print::RowItem>{{say(label, 10, true), 1},
                                             {Print::box(say(badge, 9, true, Qt::white),
                                                         {.padding = Print::Edges::symmetric(4, 1), .background = kDark,
                                                          .radius = 3}),
                                              0}},
                       Print::Spread::SpaceBetween),
            {.padding = Print::Edges::symmetric(4, 2), .background = KitPalette::Material::grey200, .radius = 3});
    };
    Blocks names;
    if (!setup.companyName.isEmpty()) names << say(setup.companyName, 11, true, Qt::black, Qt::AlignHCenter);
    if (!setup.phone.isEmpty()) names << say(ltrIsolate(setup.phone), 8, false, Qt::black, Qt::AlignHCenter);
    QList<Print::RowItem> top;
    // The gap of 6 is added with the logo, so without one the names start at the edge and take the
    // full width.
    if (!setup.logo.isNull()) top << Print::RowItem{Print::image(setup.logo, 35, 35), 0} << Print::RowItem{Print::hgap(6), 0};
    top << Print::RowItem{Print::column(names), 1};
    const BlockPtr header = Print::box(
        Print::column(Blocks{Print::row(top), Print::gap(6), band(invTitle(r), QStringLiteral("#") + r.number()), Print::gap(3),
                             band(txt("490"), QStringLiteral("#") + r.originalInvoiceText()),
                             Print::gap(3), say(ltrIsolate(ReturnPrintText::returnTimeText(r.createdAt, setup)), 9, true, Qt::black, Qt::AlignHCenter)}),
        {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 1.2, .radius = 4});
    Blocks body{header, Print::gap(6)};
    // The party when the return names one; how it was settled and why in every case.
    const QString party = r.partyName;
    Blocks p;
    // Name and tax number stand together: a tax number without a party name is not printed on the
    // roll, unlike in _buildPartySection, which tests the two apart.
    if (!party.isEmpty()) {
        p << say(party, 10, true);
        const QString taxNumber = r.partyTaxNumber;
        if (!taxNumber.isEmpty() && f.taxShown) p << Print::gap(2) << say(isolateIfNeutral(taxNumber), 9);
        p << Print::gap(2);
    }
    p << say(invRefundMethod(r), 9, false, kGrey) << Print::gap(2) << say(invReason(r), 9, false, kGrey);
    const QString delivery = r.deliveryNumber;
    if (!r.purchases && !delivery.isEmpty()) p << Print::gap(2) << chipRow(txt("444"), delivery, 8);
    body << Print::box(Print::column(p), {.padding = Print::Edges::all(6), .border = KitPalette::neutral80,
                                           .borderWidth = 0.8})
         << Print::gap(6);
    // Shared by the heading and the item rows, so their columns line up. With shares 4, 2 and 2
    // the name takes half the width, the quantity and the amount a quarter each.
    const auto line3 = [](BlockPtr a, BlockPtr b, BlockPtr c) {
        return Print::row(QList<Print::RowItem>{{a, 4}, {b, 2}, {c, 2}}, Print::Spread::Start, Qt::AlignVCenter);
    };
    Blocks lines{Print::box(line3(say(txt("188"), 8, true, Qt::white), say(txt("59"), 8, true, Qt::white, Qt::AlignHCenter),
                                  say(txt("189"), 8, true, Qt::white, Qt::AlignHCenter)),
                            {.padding = Print::Edges::symmetric(4, 3), .background = kDark, .radius = 3})};
    int n = 0;
    for (const InvLine& l : invLines(r)) {
        // The roll has no unit column, so the unit goes under the name in small grey type, and
        // only when there is one. The unit price is not printed here.
        Blocks nameCol{say(l.name, 8, true)};
        if (!l.unit.isEmpty()) nameCol << say(txt("158") + QLatin1Char(' ') + l.unit, 7, false, kGrey);
        // n is raised after the test, so the first row is grey and the second white, the reverse
        // of the page table.
        lines << Print::box(line3(Print::column(nameCol), say(Print::quantity(l.quantity), 8, false, Qt::black, Qt::AlignHCenter),
                                  say(Print::money(l.amount), 8, true, Qt::black, Qt::AlignHCenter)),
                            {.padding = Print::Edges::symmetric(4, 3), .background = n++ % 2 == 0 ? kRowGrey : QColor(Qt::white)})
              << Print::rule(0.3, KitPalette::neutral87);
    }
    body << Print::box(Print::column(lines), {.border = Qt::black, .borderWidth = 1, .radius = 3}) << Print::gap(6);
    Blocks totals{summaryRow(txt("191"), Print::money(f.net), setup.currency, 8, 10)};
    if (f.taxShown)
        totals << summaryRow(QStringLiteral("+ ") + txt("465") + QStringLiteral(" (") +
                                 QString::number(static_cast<qint64>(f.rate)) + QStringLiteral("%)"),
                             Print::money(f.tax), setup.currency, 8, 10);
    // The sign is part of the label only; f.discount itself is a positive amount.
    if (f.discount > 0)
        totals << summaryRow(QStringLiteral("- ") + txt("199"), Print::money(f.discount), setup.currency, 8, 10);
    totals << Print::gap(4)
           << Print::box(summaryRow(txt("194"), Print::money(f.finalAmount), setup.currency, 9, 12, true, Qt::white),
                         {.padding = Print::Edges::symmetric(6, 4), .background = kDark});
    body << Print::box(Print::column(totals), {.padding = Print::Edges::all(6), .border = KitPalette::neutral80,
                                               .borderWidth = 1})
         << Print::gap(8) << invNotes(r) << Print::gap(8);
    // Frame, caption and code are left out together when no tax is shown; the roll needs no empty
    // block to hold a row's shape as the page summary does.
    if (f.taxShown)
        body << Print::box(Print::column(Blocks{say(txt("233"), 7, true, Qt::black, Qt::AlignHCenter), Print::gap(3),
                                                invQr(r, setup)},
                                         Qt::AlignHCenter),
                           {.padding = Print::Edges::all(6), .border = Qt::black, .borderWidth = 0.8})
             << Print::gap(6);
    // A null block means there are no company lines to print, and it must not be appended to the
    // column.
    if (BlockPtr company = PosInvoicePieces::_rollCompanyLines(setup.taxNumber, setup.address)) body << company;
    // Returns two blocks and the gap between them: the barcode, centred outside the padding, and
    // one box holding all the rest.
    return Blocks{Print::aligned(Code39Block::make(r.number(), 120, 38, 8), Qt::AlignHCenter), Print::gap(5),
                  Print::box(Print::column(body), {.padding = Print::Edges::symmetric(6, 4)})};
}

// Entry point for both papers. The base document comes from the setup, and this method fills in
// the body and, for a page, the header.
Print::PrintDocument ReturnInvoiceDocument::build(const SavedReturn& r, const ReturnPrintSetup& setup) {
    Print::PrintDocument doc = setup.document(invTitle(r) + QStringLiteral(" ") + r.number());
    if (setup.thermal) {
        // Returns before the header is set, since the roll's body already begins with its own
        // heading.
        doc.body = _buildThermalInvoice(r, setup);
        return doc;
    }
    // The return and the setup are captured by value: the callback is kept in the document and may
    // run after build has returned, when references to the arguments could be dangling.
    doc.header = [r, setup](const Print::PageContext&) { return _buildInvoiceHeader(r, setup); };
    // These blocks are built at once, unlike the header, which is made when the callback is asked
    // for it.
    doc.body = {_buildPartySection(r), Print::gap(8), _buildProductTable(r), Print::gap(8), invNotes(r), Print::gap(8),
                _buildInvoiceSummary(r, setup), _buildFooter(setup)};
    return doc;
}
