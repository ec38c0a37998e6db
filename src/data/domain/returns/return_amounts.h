#pragma once

#include "core/functions/money.h"

#include <algorithm>

// The money of a return worked out from its line total and the returned
// invoice's tax: an inclusive invoice gives back exactly the line total, an
// exclusive one the total plus tax, an untaxed one the total. Every figure
// in halalas, as the return is stored, posted and printed.
struct ReturnAmounts {
    double total = 0;
    double net = 0;
    double tax = 0;
    // The returned lines' share of the invoice's discount: what the invoice
    // took off them is not given back.
    double discount = 0;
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

    // The same return of an invoice that took invoiceDiscount off its lines
    // worth invoiceNet before tax (its total_amount): the lines returned
    // carry the discount in the share their net is of the invoice's, so a
    // return refunds what the invoice charged for them, never more.
    ReturnAmounts lessInvoiceDiscount(double invoiceDiscount, double invoiceNet) const {
        ReturnAmounts a = *this;
        if (invoiceDiscount <= 0 || invoiceNet <= 0) return a;
        a.discount = Money::round(invoiceDiscount * std::min(1.0, a.net / invoiceNet));
        a.finalAmount = Money::round(a.net + a.tax - a.discount);
        return a;
    }
};
