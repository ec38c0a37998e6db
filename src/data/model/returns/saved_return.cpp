/*
 * Builds the record of a saved return from keyed maps, either from a return row with its lines or
 * from the server's details of one return. Both ways go through SavedReturn::fromJson(), which
 * reads with the small helpers below and then settles whether the invoice's prices hold their tax.
 * The server's way checks the reply first, since the shared reading reports no errors, and
 * afterwards overwrites the tax fields with its own. The two sums over lines match a return's
 * lines to an invoice line by its id.
 */
#include "data/model/returns/saved_return.h"

#include "core/functions/document_totals.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "data/domain/document_time/document_time.h"

#include <QDateTime>

namespace {

// The explicit null text keeps a missing value apart from one that was given empty.
QString savedText(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    return JsonRead::isNull(v) ? QString() : v.toString();
}

double savedNumber(const QVariantMap& m, const char* key) {
    return JsonRead::safeDouble(m.value(QString::fromLatin1(key)));
}

// Keeps "not known" apart from a real 0, which savedNumber() cannot do.
std::optional<double> savedNumberOrNull(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v)) return std::nullopt;
    return JsonRead::safeDouble(v);
}

// A missing value gives nullopt; for one that is present the fallback is 0, so callers that need a
// plain id add value_or(0) themselves.
std::optional<qint64> savedId(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v)) return std::nullopt;
    return JsonRead::parsedIntegerOr(m, QString::fromLatin1(key), 0);
}

QString notFound() { return translateDatabase(QStringLiteral("المرتجع غير موجود"), QStringLiteral("Return invoice not found")); }

}  // namespace

SavedReturnLine SavedReturnLine::fromJson(const QVariantMap& json) {
    SavedReturnLine l;
    l.originalItemId = savedId(json, "original_item_id").value_or(0);
    l.productName = savedText(json, "product_name");
    l.unit = savedText(json, "unit");
    l.returnQuantity = savedNumber(json, "return_quantity");
    l.unitPrice = savedNumber(json, "unit_price");
    l.returnAmount = savedNumber(json, "return_amount");
    return l;
}

ReturnedInvoiceLine ReturnedInvoiceLine::fromJson(const QVariantMap& json) {
    ReturnedInvoiceLine l;
    l.id = savedId(json, "id").value_or(0);
    l.productName = savedText(json, "product_name");
    l.unit = savedText(json, "unit");
    l.unitPrice = savedNumber(json, "unit_price");
    l.totalPrice = savedNumber(json, "total_price");
    return l;
}

// Adds up, as one return may hold several lines of the same invoice line: quantities 2 and 1 give
// 3.
double SavedReturn::returnedQuantity(qint64 invoiceLineId) const {
    double q = 0;
    for (const SavedReturnLine& l : lines)
        if (l.originalItemId == invoiceLineId) q += l.returnQuantity;
    return q;
}

// Lines with amount 0 are passed over, so the result stays nullopt until a real amount turns up:
// amounts 0 and 12.5 give 12.5, a single 0 gives nullopt.
std::optional<double> SavedReturn::returnedAmount(qint64 invoiceLineId) const {
    std::optional<double> amount;
    for (const SavedReturnLine& l : lines)
        if (l.originalItemId == invoiceLineId && l.returnAmount != 0) amount = amount.value_or(0) + l.returnAmount;
    return amount;
}

QDateTime SavedReturn::timeOf(const QString& raw) { return DocumentTime::read(raw); }

SavedReturn SavedReturn::fromJson(bool purchases, const QVariantMap& row, const QVariantList& lines,
                                  const QVariantList& invoiceLines) {
    SavedReturn r;
    r.purchases = purchases;
    r.id = savedId(row, "id").value_or(0);
    r.createdAt = savedText(row, "created_at");
    r.totalReturnAmount = savedNumber(row, "total_return_amount");
    r.taxReturnPercent = savedNumber(row, "tax_return_percent");
    r.finalReturnAmount = savedNumber(row, "final_return_amount");
    r.refundMethod = savedText(row, "refund_method");
    r.returnReason = savedText(row, "return_reason");
    r.notes = savedText(row, "notes");
    r.originalInvoiceNumber = savedId(row, "original_invoice_number");
    r.originalInvoiceDate = savedText(row, "original_invoice_date");
    r.originalInvoiceAmount = savedNumberOrNull(row, "original_invoice_amount");
    r.invoiceTaxPercent = savedNumberOrNull(row, "invoice_tax_percent");
    r.invoiceTaxAmount = savedNumber(row, "invoice_tax_amount");
    // A first reading only, where a missing flag counts as false; it is settled further down, once
    // the invoice's lines and subtotal are known.
    r.invoiceTaxInclusive = savedNumber(row, "invoice_tax_inclusive") != 0;
    r.invoiceDiscountAmount = savedNumber(row, "invoice_discount_amount");
    r.invoiceTotalAmount = savedNumber(row, "invoice_total_amount");
    r.partyName = savedText(row, "party_name");
    r.partyTaxNumber = savedText(row, "party_tax_number");
    r.deliveryNumber = savedText(row, "delivery_number");
    r.lines.reserve(lines.size());
    for (const QVariant& l : lines) r.lines.append(SavedReturnLine::fromJson(l.toMap()));
    r.invoiceLines.reserve(invoiceLines.size());
    for (const QVariant& l : invoiceLines) r.invoiceLines.append(ReturnedInvoiceLine::fromJson(l.toMap()));
    // The invoice's prices hold its tax as its flag says, or (a file from
    // before the flag, a purchase converted from an order without it) as
    // its stored lines say against its subtotal.
    double linesSum = 0;
    for (const ReturnedInvoiceLine& l : r.invoiceLines) linesSum += l.totalPrice;
    // The flag is both an input and the result here. The invoice's own unrounded rate is
    // preferred, and the return's copy stands in when the invoice has none. Without invoice lines
    // the sum handed over is 0.
    r.invoiceTaxInclusive = DocumentTotals::keptPricesIncludeTax(r.invoiceTaxInclusive, r.invoiceTotalAmount, linesSum,
                                                                 r.invoiceTaxPercent.value_or(r.taxReturnPercent));
    return r;
}

SavedReturnRead SavedReturn::fromServerDetails(bool purchases, const QVariantMap& details) {
    const QVariantMap info = details.value(QStringLiteral("return_info")).toMap();
    // A reply without "return_info" reads as an empty map and ends here as well.
    if (savedText(info, "id").isEmpty()) return {std::nullopt, notFound()};
    // Read separately before fromJson(), whose plain numbers could not tell an absent subtotal or
    // rate from a real 0.
    const std::optional<double> total = JsonRead::safeDoubleOrNull(info.value(QStringLiteral("total_return_amount")));
    const std::optional<double> rate = JsonRead::safeDoubleOrNull(info.value(QStringLiteral("tax_return_percent")));
    if (!total || !rate)
        return {std::nullopt, translateDatabase(QStringLiteral("مبالغ المرتجع غير مقروءة"),
                                                QStringLiteral("The return's amounts cannot be read"))};
    // A missing date is accepted and stays null; only one that is given but does not read refuses
    // the record.
    const QString createdAt = savedText(info, "created_at");
    if (!createdAt.isEmpty() && !timeOf(createdAt).isValid())
        return {std::nullopt, translateDatabase(QStringLiteral("تاريخ المرتجع غير مقروء"),
                                                QStringLiteral("The return's date cannot be read"))};
    // No invoice lines are passed, so invoiceLines stays empty in a record from the server.
    SavedReturn r = fromJson(purchases, info, details.value(QStringLiteral("return_details")).toList());
    r.amountsAsSent = true;
    // The tax is the rate on top of the subtotal, as the server stored it.
    r.invoiceTaxAmount = *rate;
    r.invoiceTaxPercent = *rate;
    // Has to follow fromJson(), which has just set this flag from an empty set of invoice lines.
    r.invoiceTaxInclusive = false;
    return {r, QString()};
}
