/*
 * Fills the rows of the tax report from keyed maps. Both row readers use the same small cell
 * helpers, so texts, amounts and rates each follow one rule.
 */
#include "data/model/tax_report_figures.h"

#include "core/functions/json_read.h"

namespace {

bool absent(const QVariant& v) { return !v.isValid() || v.isNull(); }

std::optional<QString> cellText(const QVariantMap& row, const char* key) {
    const QVariant v = row.value(QLatin1String(key));
    if (absent(v)) return std::nullopt;
    return v.toString();
}

// An absent amount counts as 0.0, while one that is present but not readable as a number gives
// nullopt, so the two can be told apart.
std::optional<double> amountOf(const QVariantMap& row, const char* key) {
    const QVariant v = row.value(QLatin1String(key));
    if (absent(v)) return 0.0;
    return JsonRead::safeDoubleOrNull(v);
}

TaxRate rateOf(const QVariantMap& row, const char* key) { return TaxRate::of(row.value(QLatin1String(key))); }

}  // namespace

TaxRate TaxRate::of(const QVariant& stored) {
    TaxRate r;
    // With nothing stored, value keeps its initial state; a stored 0 goes on to be assigned.
    if (absent(stored)) return r;
    r.value = JsonRead::safeDouble(stored);
    return r;
}

TaxInvoiceRow TaxInvoiceRow::fromJson(const QVariantMap& row) {
    TaxInvoiceRow r;
    r.number = cellText(row, "invoice_id");
    r.createdAt = cellText(row, "created_at");
    r.partyName = cellText(row, "party_name");
    r.documentType = cellText(row, "document_type").value_or(QString());
    r.totalAmount = amountOf(row, "total_amount");
    r.taxPercent = rateOf(row, "tax_percent");
    r.taxAmount = amountOf(row, "tax_amount");
    r.finalAmount = amountOf(row, "final_amount");
    return r;
}

TaxReturnRow TaxReturnRow::fromJson(const QVariantMap& row) {
    TaxReturnRow r;
    r.number = cellText(row, "return_id");
    r.createdAt = cellText(row, "created_at");
    r.partyName = cellText(row, "party_name");
    // A missing return_type is nullopt, which equals no text, so the row counts as not being a
    // sales return.
    r.salesReturn = cellText(row, "return_type") == QStringLiteral("sales_return");
    r.taxPercent = rateOf(row, "tax_return_percent");
    r.finalAmount = amountOf(row, "final_return_amount");
    return r;
}
