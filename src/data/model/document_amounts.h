#pragma once

// The six amounts a sales invoice, a purchase invoice, a quotation or a
// purchase order is stored with, as its cart or form fixed them
// (DocumentTotals): the subtotal, the two percentages as given, the tax,
// the discount and the final amount.
// What a document is saved with, and the quotation read back, carry them
// alike, so one document's amounts pass to another whole.
struct DocumentAmounts {
    double totalAmount = 0;
    double taxPercent = 0;
    double discountPercent = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;

    // Takes another document's six amounts; the rest of this one stays.
    void takeAmounts(const DocumentAmounts& other) { *this = other; }
};
