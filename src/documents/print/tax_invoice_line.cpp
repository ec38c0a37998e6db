/*
 * Spreads a document's net and tax over its printed rows. The lines and their add-ons are
 * flattened into one list of amounts, DocumentTotals splits the figures over it, and a second walk
 * in the same order writes the parts back.
 */
#include "documents/print/tax_invoice_line.h"

#include "core/functions/document_totals.h"
#include "core/functions/money.h"

namespace TaxInvoiceLines {

void share(QList<TaxInvoiceLine>& lines, double documentNet, double documentTax, double divisor) {
    const bool divided = divisor > 1.0;
    // Every row that prints an amount, in paper order: a line, then its add-ons.
    QList<double> amounts;
    for (const TaxInvoiceLine& line : lines) {
        // Multiplying by the divisor restores the entered amount: 100 before tax at 1.15 is 115
        // again.
        amounts.append(Money::round(line.total * divisor));
        for (const TaxInvoiceAddon& addon : line.addons) amounts.append(Money::round(addon.price * addon.quantity * divisor));
    }
    if (amounts.isEmpty()) return;
    const QList<double> nets = DocumentTotals::keptLineNets(documentNet, amounts, divided);
    QList<double> taxes;
    if (divided) {
        taxes.reserve(amounts.size());
        // Tax is the remainder, so net and tax give the row's amount: 115 - 100 = 15.
        for (qsizetype i = 0; i < amounts.size(); ++i) taxes.append(Money::round(amounts[i] - nets[i]));
    } else {
        taxes = DocumentTotals::shareOut(documentTax, amounts);
    }
    qsizetype k = 0;
    for (TaxInvoiceLine& line : lines) {
        line.total = nets[k];
        line.tax = taxes[k];
        ++k;
        for (TaxInvoiceAddon& addon : line.addons) {
            addon.total = nets[k];
            addon.tax = taxes[k];
            ++k;
        }
    }
}

}  // namespace TaxInvoiceLines
