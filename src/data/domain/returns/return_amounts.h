#pragma once

#include "core/functions/money.h"

#include <algorithm>
#include <cmath>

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

    // The same return when its lines are the whole of the invoice (their sum
    // is the invoice's taxable sum: its subtotal, or with prices including
    // the tax its subtotal and tax): it gives back exactly what the invoice
    // took, its stored subtotal, tax, discount and final amount, whatever
    // rule fixed them. A final amount cut below the rest (a whole-number
    // final) counts the cut as discount, so the return stays balanced.
    ReturnAmounts wholeInvoiceAsStored(double invoiceNet, double invoiceTax, double invoiceDiscount,
                                       double invoiceFinal, bool pricesIncludeTax) const {
        const double taxableSum = Money::round(pricesIncludeTax ? invoiceNet + invoiceTax : invoiceNet);
        if (total <= 0 || std::abs(total - taxableSum) >= 0.005 || invoiceFinal <= 0) return *this;
        ReturnAmounts a = *this;
        a.net = Money::round(invoiceNet);
        a.tax = Money::round(invoiceTax);
        a.finalAmount = Money::round(invoiceFinal);
        a.discount = Money::round(a.net + a.tax - a.finalAmount);
        if (std::abs(a.discount - invoiceDiscount) < 0.005) a.discount = Money::round(invoiceDiscount);
        return a;
    }
};
