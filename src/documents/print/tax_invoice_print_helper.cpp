/*
 * Builds the item section of a detailed tax invoice, as a seven-column A4 table or as stacked
 * blocks for a thermal roll. Both builders read the net and tax already stored in each line and
 * add-on and add them for the printed total, so TaxInvoiceLines::share or an equivalent must have
 * filled them first. The rate parameters take no part in the figures. Cell styling goes through
 * _cell and taxAddonCell, and quantities through _qty.
 */
#include "documents/print/tax_invoice_print_helper.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"

#include <QLocale>

#include <cmath>

namespace {

const QColor kTaxWhite(Qt::white);

// Amounts and quantities read left to right even inside right-to-left cells
// (a "-" must stay in front of its number).
QString taxAmountText(double value) { return isolateIfNeutral(Print::money(value)); }

// The add-on counterpart of _cell: the same margin and layout options, but 8 pt and never bold, so
// add-ons read as secondary to their line.
Print::BlockPtr taxAddonCell(const QString& text, bool alignStart) {
    const Print::TextOptions options{alignStart ? Qt::AlignLeading : Qt::AlignHCenter, 0, true};
    return Print::cell(text, {8, false, TaxInvoicePrintHelper::_navyDark}, Print::Edges::all(5), options);
}

}  // namespace

QString TaxInvoicePrintHelper::_qty(double quantity) {
    // Whole numbers print without decimals. The bound keeps the cast to qint64 in range, and
    // doubles below it hold whole numbers exactly. NaN and infinity fall through to the general
    // format.
    if (std::isfinite(quantity) && quantity == std::trunc(quantity) && std::abs(quantity) < 1e15)
        return QString::number(qint64(quantity));
    // The 'f' format avoids an exponent, and the shortest precision adds no padding: 0.125 gives
    // "0.125", not "0.125000".
    return QString::number(quantity, 'f', QLocale::FloatingPointShortest);
}

Print::BlockPtr TaxInvoicePrintHelper::_cell(const QString& text, [[maybe_unused]] const Print::PrintFont& font,
                                             double fontSize, TaxInvoiceCellOptions options) {
    // Heading text is white and relies on the row's navy background, which the table sets and the
    // cell does not.
    const Print::TextStyle style{fontSize, options.bold, options.isHeader ? kTaxWhite : _navyDark};
    const Print::TextOptions layout{options.alignStart ? Qt::AlignLeading : Qt::AlignHCenter, 0,
                                    true};
    return Print::cell(text, style, Print::Edges::all(5), layout);
}

Print::BlockPtr TaxInvoicePrintHelper::buildDetailedProductTableA4(const QList<TaxInvoiceLine>& lines,
                                                                   const Print::PrintFont& font,
                                                                   [[maybe_unused]] double taxRatePercent, bool useAdditions) {
    const TaxInvoiceCellOptions heading{.bold = true, .isHeader = true};
    Print::TableSpec spec;
    // Seven shares for the seven cells of the heading, line, add-on and count rows. Adding or
    // moving a column means changing all four row kinds together with this list.
    spec.columnShares = {1.6, 1.2, 1.4, 1.0, 1.0, 3.0, 0.5};
    spec.borderWidth = 0.5;
    spec.borderColor = _navy;
    spec.headerRows = {{.cells = {_cell(txt("7060"), font, 9, heading), _cell(txt("7055"), font, 10, heading),
                                  _cell(txt("7059"), font, 9, heading), _cell(txt("59"), font, 10, heading),
                                  _cell(txt("197"), font, 10, heading), _cell(txt("188"), font, 10, heading),
                                  _cell(QStringLiteral("#"), font, 10, heading)},
                        .background = _navy}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TaxInvoiceLine& line = lines[i];
        // The stripe follows the line's index, not the table row, so add-ons take their line's
        // colour and do not upset the alternation.
        const QColor background = i % 2 == 1 ? _bgLight : kTaxWhite;
        const double tax = line.tax;
        // A line with total 90 and tax 13.5 prints 103.5 here. The price cell stays the unit price
        // before tax, so quantity times price need not equal the first column.
        spec.rows.append({.cells = {_cell(taxAmountText(line.total + tax), font, 9, {.bold = true}),
                                    _cell(taxAmountText(tax), font, 9), _cell(taxAmountText(line.price), font, 9),
                                    _cell(isolateIfNeutral(_qty(line.quantity)), font, 9),
                                    _cell(line.unit, font, 9), _cell(line.name, font, 9, {.alignStart = true}),
                                    _cell(QString::number(i + 1), font, 9)},
                          .background = background});
        // Without add-on rows their amounts appear nowhere in the table, because line.total leaves
        // them out.
        if (!useAdditions) continue;
        for (const TaxInvoiceAddon& addon : line.addons) {
            const double amount = addon.total;
            const double addonTax = addon.tax;
            // The unit and number cells stay empty but must be present to keep the other cells in
            // their columns.
            spec.rows.append({.cells = {taxAddonCell(taxAmountText(amount + addonTax), false),
                                        taxAddonCell(taxAmountText(addonTax), false),
                                        taxAddonCell(taxAmountText(addon.price), false),
                                        taxAddonCell(isolateIfNeutral(_qty(addon.quantity)), false),
                                        taxAddonCell(QString(), false),
                                        taxAddonCell(QStringLiteral("  + ") + addon.name, true),
                                        taxAddonCell(QString(), false)},
                              .background = background});
        }
    }
    const auto empty = [&font] { return _cell(QString(), font, 10); };
    // Counts invoice lines only: two lines with three add-ons between them give 2. The row is
    // added for an empty list too, with 0.
    spec.rows.append({.cells = {empty(), empty(), empty(), empty(), empty(),
                                _cell(txt("228") + QLatin1Char(' ') + QString::number(lines.size()), font, 10,
                                      {.alignStart = true, .bold = true}),
                                empty()},
                      .background = _bgLight});
    return Print::table(std::move(spec));
}

Print::BlockPtr TaxInvoicePrintHelper::buildDetailedThermalItems(const QList<TaxInvoiceLine>& lines,
                                                                 [[maybe_unused]] const Print::PrintFont& font,
                                                                 bool printAddons, [[maybe_unused]] double taxRatePercent) {
    using Print::text;
    const Qt::Alignment start = Qt::AlignLeading;
    Print::Blocks blocks;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TaxInvoiceLine& line = lines[i];
        const double tax = line.tax;
        // Quantity and price are isolated one by one, so that each keeps its own reading order
        // within the mixed text. The unit and its brackets are left off when the line has none.
        QString quantityText = isolateIfNeutral(_qty(line.quantity)) + QStringLiteral(" × ") +
                               isolateIfNeutral(Print::money(line.price));
        if (!line.unit.isEmpty()) quantityText += QStringLiteral(" (") + line.unit + QLatin1Char(')');

        Print::Blocks content;
        content << text(line.name, {8, true}, {start, 2, false}) << Print::gap(1)
                << Print::row(QList<Print::RowItem>{
                       {text(quantityText, {7}, {Qt::AlignLeading}), 5},
                       {text(txt("7055") + QStringLiteral(": ") + taxAmountText(tax), {7}, {Qt::AlignHCenter}), 4},
                       {text(taxAmountText(line.total + tax), {8, true}, {Qt::AlignTrailing}), 4}});
        if (printAddons) {
            for (const TaxInvoiceAddon& addon : line.addons) {
                // Shows the add-on's quantity and its amount including tax. The unit price is not
                // printed, and the line's own total above does not include this amount.
                const QString addonText = QStringLiteral("+ ") + addon.name + QStringLiteral(" (") +
                                          isolateIfNeutral(_qty(addon.quantity)) + QStringLiteral(") = ") +
                                          taxAmountText(addon.total + addon.tax);
                content << Print::box(text(addonText, {6}, {start}),
                                      {.padding = {0, 1, 8, 0}});
            }
        }
        Print::Blocks block{Print::box(Print::column(content), {.padding = {0, 3, 0, 3}})};
        // The rule goes between lines only, so the last one has none below it: three lines give
        // two rules.
        if (i + 1 < lines.size()) block << Print::rule(0.3, _navy);
        blocks << Print::column(block);
    }
    return Print::column(blocks);
}
