#pragma once

#include "documents/print/document_print_data.h"

#include <QString>

#include <optional>
#include <utility>

// The shared filling of a printed quotation or purchase order from its
// record: Doc has taxPercent, totalAmount, discountAmount, taxAmount and
// finalAmount; a line has productName, unit, quantity, unitPrice and
// totalPrice.
namespace TaxedDocumentPrint {

// What the stored prices are divided by on paper: 1 + rate when the lines
// hold their tax (their sum is over the subtotal by more than half the
// tax), else 1.
template <class Doc, class Lines>
double taxDivisor(const Doc& doc, const Lines& lines) {
    double sum = 0;
    for (const auto& line : lines) sum += line.totalPrice;
    const double r = doc.taxPercent;
    if (r > 0 && doc.totalAmount > 0 && sum > 0 && sum / doc.totalAmount > 1 + r / 200) return 1 + r / 100;
    return 1;
}

inline QString unitText(const QString& unit) { return unit; }
inline QString unitText(const std::optional<QString>& unit) { return unit.value_or(QString()); }

// The document's lines (prices divided by divisor), each with its share of
// the document's net and tax, and its amounts as stored.
template <class Doc, class Lines>
void fillLinesAndAmounts(DocumentPrintData& d, const Doc& doc, const Lines& lines, double divisor) {
    d.lines.reserve(d.lines.size() + lines.size());
    for (const auto& line : lines) {
        TaxInvoiceLine l;
        l.name = line.productName.value_or(QString());
        l.unit = unitText(line.unit);
        l.quantity = line.quantity;
        l.price = line.unitPrice / divisor;
        l.total = line.totalPrice / divisor;
        d.lines.append(std::move(l));
    }
    // The rows share out the document's stored figures, as they were stored.
    TaxInvoiceLines::share(d.lines, doc.totalAmount, doc.taxAmount, divisor);
    d.taxPercent = doc.taxPercent;
    d.subtotal = doc.totalAmount;
    d.discount = doc.discountAmount;
    d.taxAmount = doc.taxAmount;
    d.total = doc.finalAmount;
}

}  // namespace TaxedDocumentPrint
