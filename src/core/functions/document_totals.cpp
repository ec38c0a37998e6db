#include "core/functions/document_totals.h"

#include "core/functions/money.h"

#include <algorithm>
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

DocumentTotals DocumentTotals::of(double linesSum, const DocumentTerms& terms) {
    DocumentTotals d;
    const double gross = Money::round(linesSum);
    d.total = dividesTax(terms) ? Money::round(gross / (1.0 + terms.ratePercent / 100.0)) : gross;
    if (terms.taxed)
        d.tax = dividesTax(terms) ? Money::round(gross - d.total) : Money::round(d.total * terms.ratePercent / 100.0);
    return withDiscount(d, terms);
}

QList<double> DocumentTotals::shareOut(double amount, const QList<double>& weights) {
    QList<double> out;
    const qsizetype n = weights.size();
    if (n == 0) return out;
    const qint64 cents = std::llround(Money::round(amount) * 100.0);
    double sum = 0;
    for (const double w : weights) sum += std::abs(w);
    // Each part's exact share in halalas, of the amount's sign.
    QList<double> exact(n);
    for (qsizetype i = 0; i < n; ++i)
        exact[i] = sum > 0 ? static_cast<double>(cents) * std::abs(weights[i]) / sum
                           : static_cast<double>(cents) / static_cast<double>(n);
    const qint64 sign = cents < 0 ? -1 : 1;
    QList<qint64> whole(n);
    QList<qsizetype> order(n);
    qint64 given = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // A share a rounding error short of a whole halala is that halala.
        whole[i] = sign * static_cast<qint64>(std::floor(std::abs(exact[i]) + 1e-9));
        given += whole[i];
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return std::abs(exact[a]) - std::abs(static_cast<double>(whole[a])) >
               std::abs(exact[b]) - std::abs(static_cast<double>(whole[b]));
    });
    qint64 left = cents - given;
    for (qsizetype k = 0; left != 0 && n > 0; k = (k + 1) % n) {
        whole[order[k]] += sign;
        left -= sign;
    }
    out.reserve(n);
    for (const qint64 c : whole) out.append(static_cast<double>(c) / 100.0);
    return out;
}

QList<double> DocumentTotals::lineNets(const QList<double>& lineAmounts, const DocumentTerms& terms) {
    double sum = 0;
    for (const double entered : lineAmounts) sum += lineAmount(entered);
    return keptLineNets(of(sum, terms).total, lineAmounts, dividesTax(terms));
}

QList<double> DocumentTotals::keptLineNets(double subtotal, const QList<double>& lineAmounts, bool pricesIncludeTax) {
    QList<double> amounts;
    amounts.reserve(lineAmounts.size());
    for (const double entered : lineAmounts) amounts.append(lineAmount(entered));
    if (pricesIncludeTax) return shareOut(subtotal, amounts);
    double sum = 0;
    for (const double a : amounts) sum += a;
    const double off = std::abs(Money::round(sum) - Money::round(subtotal));
    if (off < 0.005 || off > 0.005 * static_cast<double>(amounts.size()) + 1e-9) return amounts;
    return shareOut(subtotal, amounts);
}

double DocumentTotals::keptLinePart(double storedAmount, double storedQuantity, double quantity, double unitPrice) {
    if (storedAmount == 0.0 || storedQuantity <= 0) return lineAmount(quantity * unitPrice);
    if (std::abs(quantity - storedQuantity) < 1e-9) return lineAmount(storedAmount);
    return lineAmount(storedAmount * quantity / storedQuantity);
}

DocumentTotals::EditedLine DocumentTotals::editedLine(double storedAmount, double storedQuantity,
                                                      double storedUnitPrice, double quantity, double unitPrice,
                                                      double extras) {
    const bool samePrice = std::abs(Money::round(unitPrice) - Money::round(storedUnitPrice)) < 0.005;
    const double price = samePrice ? storedUnitPrice : unitPrice;
    if (samePrice && std::abs(quantity - storedQuantity) < 1e-9 && storedAmount != 0.0)
        return {storedUnitPrice, lineAmount(storedAmount)};
    return {price, lineAmount(quantity * price + extras)};
}

bool DocumentTotals::keptPricesIncludeTax(std::optional<bool> flagged, double subtotal, double linesSum,
                                          double ratePercent) {
    if (ratePercent == 0.0) return false;
    if (flagged && *flagged) return true;
    return ratePercent > 0 && subtotal > 0 && linesSum / subtotal > 1 + ratePercent / 200;
}

QList<double> DocumentTotals::lineTaxes(const QList<double>& lineAmounts, const DocumentTerms& terms) {
    const QList<double> nets = lineNets(lineAmounts, terms);
    if (!dividesTax(terms)) {
        double sum = 0;
        for (const double net : nets) sum += net;
        return shareOut(of(sum, terms).tax, nets);
    }
    QList<double> taxes;
    taxes.reserve(nets.size());
    for (qsizetype i = 0; i < nets.size(); ++i)
        taxes.append(terms.taxed ? Money::round(lineAmount(lineAmounts[i]) - nets[i]) : 0.0);
    return taxes;
}
