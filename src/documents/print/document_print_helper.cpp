/*
 * Turns a quotation or purchase order into one A4 print document. buildDocument reads the font,
 * the logo and the currency symbol once, hands them to the part builders and lists the returned
 * blocks in the order they stand on the paper. The builders keep no state between calls. The
 * footer differs from the other parts: it is a function, called later with the page it is for. The
 * summary's money figures come in with the data and are only formatted here, so they agree with
 * the lines only if the screen filled them so.
 */
#include "documents/print/document_print_helper.h"

#include "core/functions/app_clock.h"

#include "documents/print/company_band.h"
#include "documents/print/plain_list_cell.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/tax_invoice_print_helper.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <cmath>

namespace {

// Stored bytes win over the path. Bytes that do not decode give a null image and the path is not
// tried after them. An empty path or a file that cannot be opened also ends in a null image, and
// the band then leaves out its logo tile.
QImage documentLogo(const DocumentPrintData& data) {
    if (data.logoBytes) return QImage::fromData(*data.logoBytes);
    if (data.logoPath && !data.logoPath->isEmpty()) {
        QFile file(*data.logoPath);
        if (file.open(QIODevice::ReadOnly)) return QImage::fromData(file.readAll());
    }
    return {};
}

}  // namespace

QString DocumentPrintHelper::_m(double value) { return Print::money(value); }

Print::BlockPtr DocumentPrintHelper::_header(const DocumentPrintData& data, const Print::PrintFont&, const QImage& logo) {
    using namespace Print;
    BlockPtr band = companyBand({data.companyName, data.taxNumber, data.phone, data.address, logo}, 46, _navy);

    BlockPtr chip = box(text(data.title, {.size = 14, .bold = true, .color = Qt::white}),
                        {.padding = Edges::symmetric(12, 6), .background = _navy, .radius = 4});
    const TextOptions end{.align = Qt::AlignTrailing};
    BlockPtr numbers = column({text(labelled(arEn(QStringLiteral("الرقم"), QStringLiteral("No")), data.number),
                                    {.size = 11, .bold = true, .color = _navyDark}, end),
                               text(labelled(arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")), data.date),
                                    {.size = 10, .color = _navyDark}, end)},
                              Qt::AlignTrailing);
    // SpaceBetween puts the title chip at one end of the bar and the number and date at the other,
    // whatever their widths.
    BlockPtr titleBar = box(row(Blocks{chip, numbers}, Spread::SpaceBetween),
                            {.padding = Edges::symmetric(12, 8), .background = _bgLight});
    return column({band, titleBar});
}

Print::BlockPtr DocumentPrintHelper::_partyBar(const DocumentPrintData& data, const Print::PrintFont&) {
    using namespace Print;
    // Only the name has a stretch share, so the caption keeps its own width and the name gets the
    // rest of the row.
    return box(row(QList<RowItem>{{text(data.partyCaption + QStringLiteral(": "), {.size = 11, .bold = true, .color = _navyDark})},
                                  {text(data.partyName, {.size = 11, .color = _navyDark}), 1}}),
               {.padding = Edges::all(8), .border = _navy, .borderWidth = 0.5, .radius = 4});
}

Print::BlockPtr DocumentPrintHelper::_classicTable(const DocumentPrintData& data, const Print::PrintFont&) {
    using namespace Print;
    const TextStyle head{.size = 10, .bold = true, .color = Qt::white};
    auto headCell = [&head](const QString& s) { return cell(s, head); };
    // The shares run total, price, quantity, unit, name, row number. The header, the line rows and
    // the count row list their cells in this same order, so a column moved in one must be moved in
    // all four places. The name has 3.0 of 8.5 shares, a little over a third of the width.
    TableSpec spec{.columnShares = {1.6, 1.4, 1.0, 1.0, 3.0, 0.5}, .borderWidth = 0.5, .borderColor = _navy};
    spec.headerRows = {TableRow{{headCell(txt("189")), headCell(txt("58")), headCell(txt("59")), headCell(txt("197")),
                                 headCell(txt("188")), headCell(QStringLiteral("#"))},
                                _navy}};
    const TextStyle body{.size = 9, .color = _navyDark};
    const TextStyle bold{.size = 9, .bold = true, .color = _navyDark};
    const TextOptions start{.align = Qt::AlignLeading, .clip = true};
    // An order can have a thousand lines: figures, names and units are
    // plain one-line cells, shaped only when painted (a name too long for
    // its column ends in "…", where it was cut before), and each unit's cell
    // is made once and shared by its rows.
    // Names start at the page's start edge: the right on the Arabic sheet, the left on the English one.
    const Qt::Alignment leading = Print::isArabic() ? Qt::AlignRight : Qt::AlignLeft;
    QHash<QString, BlockPtr> unitCells;
    for (qsizetype i = 0; i < data.lines.size(); ++i) {
        const TaxInvoiceLine& line = data.lines.at(i);
        // A unit seen for the first time gets a null entry in the hash, which is filled through
        // this reference. The reference must be used before another unit is looked up, as
        // inserting can move the entries. A thousand lines in three units make three unit cells.
        BlockPtr& unit = unitCells[line.unit];
        if (!unit) unit = plainCell(line.unit, body);
        // Stripes go by the index from 0 and the printed number is i + 1, so rows 1, 3 and 5 are
        // white and rows 2 and 4 are shaded.
        spec.rows.append(TableRow{{plainCell(_m(line.total), bold), plainCell(_m(line.price), body),
                                   plainCell(TaxInvoicePrintHelper::_qty(line.quantity), body), unit,
                                   plainCell(line.name, body, 5, {}, 0, leading), plainCell(QString::number(i + 1), body)},
                                  i % 2 == 0 ? QColor(Qt::white) : _bgLight});
    }
    // The closing row counts lines, not quantities: two lines of 5 pieces each show 2. Columns
    // without content hold nullptr so that the count still falls in the name column. Its shade is
    // fixed and does not follow the stripes.
    spec.rows.append(TableRow{{nullptr, nullptr, nullptr, nullptr,
                               cell(txt("228") + QLatin1Char(' ') + QString::number(data.lines.size()), bold, Edges::all(5), start),
                               nullptr},
                              _bgLight});
    return table(spec);
}

Print::BlockPtr DocumentPrintHelper::_summary(const DocumentPrintData& data, const Print::PrintFont&, const QImage& currencyImage) {
    using namespace Print;
    // The amount and its symbol sit in a row of their own. Put straight into the outer row,
    // SpaceBetween would pull the symbol away from its figure.
    auto line = [&currencyImage](const QString& label, double amount, bool strong) {
        const TextStyle style{.size = strong ? 12.0 : 10.0, .bold = strong, .color = _navyDark};
        const double side = strong ? 14 : 11;
        return box(row(Blocks{text(label, style), row(Blocks{text(_m(amount), style), hgap(4), image(currencyImage, side, side)})},
                       Spread::SpaceBetween),
                   {.padding = Edges::symmetric(0, 2)});
    };
    Blocks rows{line(arEn(QStringLiteral("الإجمالي قبل الضريبة"), QStringLiteral("Subtotal")), data.subtotal, false)};
    // A discount of zero or less gets no line.
    if (data.discount > 0) rows.append(line(arEn(QStringLiteral("الخصم"), QStringLiteral("Discount")), data.discount, false));
    // Only the printed rate is rounded, to a whole percent with halves going away from zero: 14.5
    // reads 15% and 7.4 reads 7%. The tax amount beside it is the one passed in, not worked out
    // from this rate.
    const QString rate = QString::number(qint64(std::round(data.taxPercent)));
    rows.append(line(arEn(QStringLiteral("الضريبة"), QStringLiteral("VAT")) + QStringLiteral(" (") + rate + QStringLiteral("%)"),
                     data.taxAmount, false));
    rows.append(rule(0.5, _navy));
    rows.append(line(arEn(QStringLiteral("الإجمالي شامل الضريبة"), QStringLiteral("Total")), data.total, true));
    return aligned(box(column(rows), {.padding = Edges::all(10), .background = _bgLight, .border = _navy, .borderWidth = 0.8,
                                      .radius = 6, .width = 240}),
                   Qt::AlignTrailing);
}

Print::BlockPtr DocumentPrintHelper::_signature(const Print::PrintFont&, const QString& label) {
    using namespace Print;
    // The gap of 28 between label and rule is the room to sign in.
    return column({text(label, {.size = 10, .bold = true, .color = _navyDark}, {.align = Qt::AlignHCenter}), gap(28),
                   rule(0.7, _navy, 160)},
                  Qt::AlignHCenter);
}

Print::BlockPtr DocumentPrintHelper::_signatures(const Print::PrintFont& font) {
    using namespace Print;
    return column({gap(28), row(Blocks{_signature(font, arEn(QStringLiteral("المستلِم"), QStringLiteral("Received by"))),
                                       _signature(font, arEn(QStringLiteral("المحاسب"), QStringLiteral("Accountant")))},
                                Spread::SpaceAround)});
}

Print::PrintDocument::PagePart DocumentPrintHelper::_footer(const Print::PrintFont&) {
    using namespace Print;
    // What every page's footer shows alike is made once and shared by the
    // pages: each page then lays out only its own line, where the footer of
    // every page was made and shaped anew twice (measured, then painted).
    const TextStyle style{.size = 8, .color = _navyDark};
    // The time is taken once, when the footer is set up, so the pages of one document carry the
    // same time however long painting takes.
    const QString when = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString printedLabel = arEn(QStringLiteral("الطباعة"), QStringLiteral("Printed")) + QStringLiteral(": ");
    const BlockPtr space = gap(8);
    const BlockPtr line = rule(0.5, _navy);
    const BlockPtr generated = text(arEn(QStringLiteral("صادر إلكترونياً من نظام نافو"), QStringLiteral("Electronically generated by Navo")), style);
    // Captured by value, because the pages call this after _footer has returned and its locals are
    // gone.
    return [=](const PageContext& page) {
        // Time and page count are isolated as one left-to-right run. Inside Arabic text the parts
        // could otherwise change places; page 2 of 3 has to read "2/3" after the time.
        const QString printed = printedLabel + ltrIsolate(when + QStringLiteral(" — ") + QString::number(page.pageNumber) +
                                                          QLatin1Char('/') + QString::number(page.pageCount));
        return column({space, line, row(Blocks{generated, text(printed, style)}, Spread::SpaceBetween)});
    };
}

Print::PrintDocument DocumentPrintHelper::buildDocument(const DocumentPrintData& data) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(28);
    doc.font = PrintHelper::loadArabicFont();
    doc.title = data.title;
    const Print::PrintFont font = doc.font;
    const QImage logo = documentLogo(data);
    const QImage currency = QImage::fromData(loadDynamicCurrencyImage());
    doc.footer = _footer(font);
    // The header band and party bar are part of the body, not of doc.header, so they stand once at
    // the start while the footer repeats. The detailed table also takes the tax rate; the classic
    // one shows no tax by line.
    doc.body = {_header(data, font, logo),
                Print::gap(10),
                _partyBar(data, font),
                Print::gap(12),
                data.detailed ? TaxInvoicePrintHelper::buildDetailedProductTableA4(data.lines, font, data.taxPercent)
                              : _classicTable(data, font),
                Print::gap(12),
                _summary(data, font, currency)};
    // The gap is added together with the notes, so a document without notes has no double space
    // before the signatures.
    if (!data.notes.isEmpty()) {
        doc.body.append(Print::gap(10));
        doc.body.append(Print::text(Print::arEn(QStringLiteral("ملاحظات"), QStringLiteral("Notes")) + QStringLiteral(": ") + data.notes,
                                    {.size = 9, .color = _navyDark}));
    }
    doc.body.append(_signatures(font));
    return doc;
}

void DocumentPrintHelper::printDocument(const DocumentPrintData& data, PrintOutput::Done done) {
    // The builder holds data by reference, so data must stay alive for as long as PrintHelper may
    // still call it. Building inside the callback leaves an unreadable font's PrintError to
    // surface there, not before the call.
    PrintHelper::buildAndPrintWithDialog([&data] { return buildDocument(data); }, std::move(done));
}
