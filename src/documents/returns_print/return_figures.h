#pragma once

#include "data/domain/returns/return_amounts.h"
#include "data/model/returns/saved_return.h"

// The money a printed return shows: the same net, tax, discount and final
// amount the submission worked out and stored (ReturnAmounts), from the
// return's line total and the returned invoice's rate, tax amount,
// tax-inclusive flag, discount and net total, with the rate and whether the
// invoice carried tax beside them.
struct ReturnFigures : ReturnAmounts {
    double rate = 0;
    bool taxShown = false;  // the invoice carried tax

    // invoiceFinal: the invoice's stored final amount, by which a return of
    // the whole invoice prints exactly what it took (0: not known).
    static ReturnFigures of(double lineTotal, double ratePercent, double invoiceTaxAmount, bool pricesIncludeTax,
                            double invoiceDiscount = 0, double invoiceNet = 0, double invoiceFinal = 0) {
        const bool carries = invoiceTaxAmount != 0;
        ReturnFigures f;
        static_cast<ReturnAmounts&>(f) = ReturnAmounts::of(lineTotal, ratePercent, carries, pricesIncludeTax)
                                             .lessInvoiceDiscount(invoiceDiscount, invoiceNet)
                                             .wholeInvoiceAsStored(invoiceNet, invoiceTaxAmount, invoiceDiscount,
                                                                   invoiceFinal, pricesIncludeTax && carries);
        f.rate = ratePercent;
        f.taxShown = carries;
        return f;
    }

    // A saved return's figures, at the returned invoice's own rate (the
    // return's stored rate when the invoice's is not known).
    // A return whose amounts the company's server sent prints them as sent.
    static ReturnFigures ofReturn(const SavedReturn& r) {
        if (r.amountsAsSent) {
            ReturnFigures f;
            f.total = f.net = Money::round(r.totalReturnAmount);
            f.tax = Money::round(r.totalReturnAmount * r.taxReturnPercent / 100);
            f.finalAmount = Money::round(r.finalReturnAmount);
            f.rate = r.taxReturnPercent;
            f.taxShown = r.taxReturnPercent != 0;
            return f;
        }
        return of(r.totalReturnAmount, r.invoiceTaxPercent.value_or(r.taxReturnPercent), r.invoiceTaxAmount,
                  r.invoiceTaxInclusive, r.invoiceDiscountAmount, r.invoiceTotalAmount,
                  r.originalInvoiceAmount.value_or(0));
    }
};
