#include "core/functions/document_totals.h"

#include "core/functions/money.h"

#include <cmath>

namespace {

bool dividesTax(const DocumentTerms& t) { return t.pricesIncludeTax && t.ratePercent != 0.0; }

// The discount and the final amount once the subtotal and the tax are fixed.
DocumentTotals withDiscount(DocumentTotals d, const DocumentTerms& terms) {
    const double base = terms.discountOnSubtotal ? d.total : d.total + d.tax;
    d.discount = Money::round(base * terms.discountPercent / 100.0);
    d.finalAmount = Money::round(d.total + d.tax - d.discount);
    if (terms.wholeFinal) d.finalAmount = std::floor(d.finalAmount);
    return d;
}

}  // namespace

double DocumentTotals::lineAmount(double entered) { return Money::round(entered); }

double DocumentTotals::lineNet(double entered, const DocumentTerms& terms) {
    const double amount = lineAmount(entered);
    return dividesTax(terms) ? Money::round(amount / (1.0 + terms.ratePercent / 100.0)) : amount;
}

double DocumentTotals::lineTax(double net, const DocumentTerms& terms) {
    return terms.taxed ? Money::round(net * terms.ratePercent / 100.0) : 0.0;
}

DocumentTotals DocumentTotals::of(double linesSum, const DocumentTerms& terms) {
    DocumentTotals d;
    const double gross = Money::round(linesSum);
    d.total = dividesTax(terms) ? Money::round(gross / (1.0 + terms.ratePercent / 100.0)) : gross;
    if (terms.taxed)
        d.tax = dividesTax(terms) ? Money::round(gross - d.total) : Money::round(d.total * terms.ratePercent / 100.0);
    return withDiscount(d, terms);
}

DocumentTotals DocumentTotals::ofLines(const QList<double>& enteredLines, const DocumentTerms& terms) {
    DocumentTotals d;
    for (const double entered : enteredLines) {
        const double net = lineNet(entered, terms);
        d.total += net;
        d.tax += lineTax(net, terms);
    }
    // The sums of whole halalas, free of what binary addition leaves over.
    d.total = Money::round(d.total);
    d.tax = Money::round(d.tax);
    return withDiscount(d, terms);
}

DocumentTotals DocumentTotals::ofPricedLines(const QList<double>& enteredLines, const DocumentTerms& terms) {
    if (!terms.pricesIncludeTax) return ofLines(enteredLines, terms);
    double sum = 0;
    for (const double entered : enteredLines) sum += lineAmount(entered);
    return of(sum, terms);
}
