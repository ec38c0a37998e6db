#pragma once

#include "controller/local_controller/returns/return_amounts.h"

// The money a printed return shows: the same net, tax, discount and final
// amount the submission worked out and stored, from the return's line total
// and the returned invoice's rate, tax amount, tax-inclusive flag, discount
// and net total.
struct ReturnFigures {
    double net = 0;
    double tax = 0;
    double finalAmount = 0;
    double rate = 0;
    bool taxShown = false;  // the invoice carried tax
    double discount = 0;    // the returned lines' share of the invoice's discount

    static ReturnFigures of(double lineTotal, double ratePercent, double invoiceTaxAmount, bool pricesIncludeTax,
                            double invoiceDiscount = 0, double invoiceNet = 0) {
        const bool carries = invoiceTaxAmount != 0;
        const ReturnAmounts a = ReturnAmounts::of(lineTotal, ratePercent, carries, pricesIncludeTax)
                                    .lessInvoiceDiscount(invoiceDiscount, invoiceNet);
        return {a.net, a.tax, a.finalAmount, ratePercent, carries, a.discount};
    }
};
