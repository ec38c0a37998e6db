#pragma once

#include "core/functions/money.h"

// The money of a return worked out from its line total and the returned
// invoice's tax: an inclusive invoice gives back exactly the line total, an
// exclusive one the total plus tax, an untaxed one the total. Every figure
// in halalas, as the return is stored, posted and printed.
struct ReturnAmounts {
    double total = 0;
    double net = 0;
    double tax = 0;
    double finalAmount = 0;

    // carriesTax: the invoice's tax_amount is not 0.
    static ReturnAmounts of(double total, double ratePercent, bool carriesTax, bool pricesIncludeTax) {
        ReturnAmounts a;
        a.total = Money::round(total);
        a.net = carriesTax && pricesIncludeTax ? Money::round(a.total / (1 + ratePercent / 100)) : a.total;
        a.tax = !carriesTax ? 0 : pricesIncludeTax ? Money::round(a.total - a.net) : Money::round(a.total * ratePercent / 100);
        a.finalAmount = Money::round(a.net + a.tax);
        return a;
    }
};
