#pragma once

#include "controller/sales/cart_line_pieces.h"
#include "core/functions/document_totals.h"
#include "data/model/document_amounts.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QString>

#include <cmath>

// The money of a sale or a purchase cart, recomputed from the cart's fields
// on every read: its lines' sum under the terms its fields make, rounded to
// halalas as the document is stored and printed. Nothing is cached, so a page
// may read them as often as it repaints. Cart is the class deriving from this
// one; it gives cartItems, taxPercentController, terms() and discountText().
template <class Cart>
class CartAmounts {
public:
    // The tax of the lines' sum, as every later step of the document (an
    // edit, a return, the paper) takes it again; a paper that prints a tax
    // per line shares this one out over its lines.
    DocumentTotals totals() const { return DocumentTotals::of(cartLinesAmount(cart().cartItems), cart().terms()); }
    double totalAmount() const { return totals().total; }
    double taxAmount() const { return totals().tax; }
    // 0 for any text that is no number from 0 to 100.
    double discountPercent() const {
        const double p = numberOf(cart().discountText());
        return p >= 0.0 && p <= 100.0 ? p : 0.0;
    }
    double discountAmount() const { return totals().discount; }
    double finalAmount() const { return totals().finalAmount; }
    // The six amounts a document of this cart is stored with, the tax rate
    // the caller names beside them (as typed, or as the save checked it);
    // the discount percent is the one applied.
    DocumentAmounts documentAmounts(double taxPercent) const {
        const DocumentTotals t = totals();
        return {t.total, taxPercent, discountPercent(), t.tax, t.discount, t.finalAmount};
    }
    // The same amounts in the head of a document the company server records
    // (OnlineInvoiceHead), the two percents as their fields hold them.
    template <class Head>
    void writeOnlineAmounts(Head& head) const {
        const DocumentTotals t = totals();
        head.totalAmount = t.total;
        head.taxPercentText = latinDigits(cart().taxPercentController.text());
        head.discountPercentText = latinDigits(cart().discountText());
        head.taxAmount = t.tax;
        head.discountAmount = t.discount;
        head.finalAmount = t.finalAmount;
    }

    // A field's text as a number: anything that is not one counts as 0.
    // A percent or amount as typed (in any digits the keyboard types).
    static double numberOf(const QString& text) { return typedNumberOr0(text); }

protected:
    // The tax rate as typed.
    double rate() const { return numberOf(cart().taxPercentController.text()); }

private:
    const Cart& cart() const { return static_cast<const Cart&>(*this); }
};
