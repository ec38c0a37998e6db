/*
 * Produces the sample invoice shown as a template preview. The fixed lines from sampleLines() feed
 * one of two A4 tables, and their net totals are summed for the summary box, with the tax worked
 * out on that sum. The heading, parties, table and summary are then stacked in one right-to-left
 * document and written out as PDF bytes. Nothing here passes through TaxInvoiceLines::share, so
 * the sample lines carry their own finished figures.
 */
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_document.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/tax_invoice_print_helper.h"

namespace {

// The sample lines' tax values and the percentage in the summary label are written out separately,
// so a change of rate has to be made in all three places.
constexpr double kSampleTaxRate = 15;

}  // namespace

const QList<TaxInvoiceLine>& TaxInvoicePrintHelper::sampleLines() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The numbers are quantity, unit price, net total and tax, and must agree by
    // hand: 10 × 4.5 is 45, and 15% of 45 is 6.75.
    static const QList<TaxInvoiceLine> lines = {
        {QStringLiteral("شاي أحمر فاخر"), QStringLiteral("كرتون"), 2, 45, 90, 13.5, {}},
        {QStringLiteral("سكر ناعم 1 كجم"), QStringLiteral("كيس"), 10, 4.5, 45, 6.75, {}},
        {QStringLiteral("قهوة عربية مطحونة"), QStringLiteral("علبة"), 3, 30, 90, 13.5, {}},
    };
    return lines;
}

Print::BlockPtr TaxInvoicePrintHelper::_sampleSummaryRow(const QString& label, const QString& value,
                                                         [[maybe_unused]] const Print::PrintFont& font, bool bold) {
    // Bold also raises the size from 10 to 11 pt, which sets the grand total apart from the rows
    // above it.
    const Print::TextStyle style{bold ? 11.0 : 10.0, bold, _navyDark};
    return Print::box(Print::row(Print::Blocks{Print::text(label, style), Print::text(isolateIfNeutral(value), style)},
                                 Print::Spread::SpaceBetween),
                      {.padding = {0, 2, 0, 2}});
}

// Shows amounts before tax and has no tax column, so the tax appears only in the summary box below
// the table. The cells come from the same _cell as the detailed table, which keeps the two
// previews alike in size and margins.
Print::BlockPtr TaxInvoicePrintHelper::_buildSampleClassicTableA4(const QList<TaxInvoiceLine>& lines,
                                                                  const Print::PrintFont& font) {
    const TaxInvoiceCellOptions heading{.bold = true, .isHeader = true};
    Print::TableSpec spec;
    // Six shares for six cells, in the same order as the heading and the item rows.
    spec.columnShares = {1.6, 1.4, 1.0, 1.0, 3.0, 0.5};
    spec.borderWidth = 0.5;
    spec.borderColor = _navy;
    spec.headerRows = {{.cells = {_cell(txt("189"), font, 10, heading), _cell(txt("58"), font, 10, heading),
                                  _cell(txt("59"), font, 10, heading), _cell(txt("197"), font, 10, heading),
                                  _cell(txt("188"), font, 10, heading), _cell(QStringLiteral("#"), font, 10, heading)},
                        .background = _navy}};
    // Rows are numbered from 1, and every second one is shaded, starting with the second. Add-ons
    // are not read here.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TaxInvoiceLine& line = lines[i];
        spec.rows.append({.cells = {_cell(isolateIfNeutral(Print::money(line.total)), font, 9, {.bold = true}),
                                    _cell(isolateIfNeutral(Print::money(line.price)), font, 9),
                                    _cell(isolateIfNeutral(_qty(line.quantity)), font, 9), _cell(line.unit, font, 9),
                                    _cell(line.name, font, 9, {.alignStart = true}),
                                    _cell(QString::number(i + 1), font, 9)},
                          .background = i % 2 == 1 ? _bgLight : QColor(Qt::white)});
    }
    return Print::table(std::move(spec));
}

// A PrintError from loading the font is not caught and reaches the caller. The font is loaded
// before any block is built, so a failure leaves nothing half made.
QByteArray TaxInvoicePrintHelper::buildSamplePreviewPdf(bool detailed) {
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    const QList<TaxInvoiceLine>& lines = sampleLines();
    double amount = 0;
    // The three lines give 90 + 45 + 90 = 225. The tax below is then 15 × 225 / 100 = 33.75, which
    // equals the sum of the lines' own taxes, and the grand total is 258.75.
    for (const TaxInvoiceLine& line : lines) amount += line.total;
    const double tax = kSampleTaxRate * amount / 100.0;

    const QColor white(Qt::white);
    const Print::TextStyle partyStyle{10, false, _navyDark};
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(24);
    // The same font goes to the document and to the cell builders, as those expect.
    doc.font = font;
    doc.title = QStringLiteral("فاتورة ضريبية — نموذج عينة");
    doc.direction = Qt::RightToLeft;
    // The sample is an Arabic paper whatever the interface's language.
    doc.languageDirection = Qt::RightToLeft;
    // The blocks stack from top to bottom in this order. The detailed table is built with add-ons
    // off and ends in an item count row, which the classic one lacks. The summary box is aligned
    // with AlignAbsolute because a plain AlignLeft would be mirrored to the right on a
    // right-to-left page.
    doc.body = {
        Print::box(Print::column({Print::text(QStringLiteral("فاتورة ضريبية — نموذج عينة"), {16, true, white},
                                              {Qt::AlignHCenter}),
                                  Print::gap(2),
                                  Print::text(QStringLiteral("مؤسسة النخبة للتجارة"), {11, false, white},
                                              {Qt::AlignHCenter})}),
                   {.padding = Print::Edges::all(10), .background = _navy}),
        Print::gap(12),
        Print::row(Print::Blocks{Print::text(QStringLiteral("العميل: عميل تجريبي"), partyStyle),
                                 Print::text(QStringLiteral("الرقم الضريبي: 300000000000003"), partyStyle)},
                   Print::Spread::SpaceBetween),
        Print::gap(10),
        detailed ? buildDetailedProductTableA4(lines, font, kSampleTaxRate, false)
                 : _buildSampleClassicTableA4(lines, font),
        Print::gap(12),
        Print::aligned(Print::box(Print::column({_sampleSummaryRow(QStringLiteral("الإجمالي قبل الضريبة"),
                                                                   Print::money(amount), font),
                                                 _sampleSummaryRow(QStringLiteral("الضريبة (15%)"),
                                                                   Print::money(tax), font),
                                                 Print::rule(0.5, _navy),
                                                 _sampleSummaryRow(QStringLiteral("الإجمالي شامل الضريبة"),
                                                                   Print::money(amount + tax), font, true)}),
                                  {.width = 220}),
                       Qt::AlignLeft | Qt::AlignAbsolute),
    };
    return doc.toPdf();
}
