/*
 * Turns database or server rows into the invoice and lines that a return is made from. A missing
 * amount on the invoice becomes 0 and a missing party name becomes empty text, but a line lacking
 * one of its essential values is dropped as a whole. The tax flag alone keeps "absent" apart from
 * "no", because pricesIncludeTax() passes that difference on when it decides how the prices are to
 * be read.
 */
#include "data/domain/returns/return_invoice_view.h"

#include "core/functions/document_totals.h"
#include "core/functions/json_read.h"

namespace {

QString viewText(const QVariant& v) { return JsonRead::isNull(v) ? QString() : v.toString(); }

}  // namespace

ReturnInvoiceView ReturnInvoiceView::fromRow(const QVariantMap& row) {
    ReturnInvoiceView v;
    v.id = row.value(QStringLiteral("id")).toLongLong();
    const QVariant created = row.value(QStringLiteral("created_at"));
    if (!JsonRead::isNull(created)) v.createdAt = created.toString();
    v.finalAmount = JsonRead::realOrNull(row, QStringLiteral("final_amount")).value_or(0);
    v.taxPercent = JsonRead::realOrNull(row, QStringLiteral("tax_percent")).value_or(0);
    v.taxAmount = JsonRead::realOrNull(row, QStringLiteral("tax_amount")).value_or(0);
    v.paymentMethod = row.value(QStringLiteral("selected_payment_method")).toString();
    v.totalAmount = JsonRead::realOrNull(row, QStringLiteral("total_amount")).value_or(0);
    v.discountAmount = JsonRead::realOrNull(row, QStringLiteral("discount_amount")).value_or(0);
    v.customerName = viewText(row.value(QStringLiteral("customer_name")));
    v.customerTaxNumber = viewText(row.value(QStringLiteral("customer_tax_number")));
    v.supplierName = viewText(row.value(QStringLiteral("supplier_name")));
    v.supplierTaxNumber = viewText(row.value(QStringLiteral("supplier_tax_number")));
    v.deliveryNumber = viewText(row.value(QStringLiteral("delivery_number")));
    const QVariant flag = row.value(QStringLiteral("tax_inclusive"));
    // 1 means inclusive and any other value exclusive; a null or missing flag leaves the optional
    // empty.
    if (!JsonRead::isNull(flag)) v.taxInclusiveFlag = JsonRead::safeDouble(flag) == 1;
    return v;
}

bool ReturnInvoiceView::pricesIncludeTax(const QList<ReturnInvoiceLine>& lines) const {
    // Adds the amounts as invoiced, not quantity times unit price, so a line without total_price
    // counts as 0.
    double sum = 0;
    for (const ReturnInvoiceLine& l : lines) sum += l.totalPrice;
    return DocumentTotals::keptPricesIncludeTax(taxInclusiveFlag, totalAmount, sum, taxPercent);
}

std::optional<ReturnInvoiceLine> ReturnInvoiceLine::fromRow(const QVariantMap& row) {
    const auto quantity = JsonRead::realOrNull(row, QStringLiteral("quantity"));
    const auto price = JsonRead::realOrNull(row, QStringLiteral("unit_price"));
    const QVariant id = row.value(QStringLiteral("id"));
    const QVariant name = row.value(QStringLiteral("product_name"));
    // This tests for presence, not for value: a quantity or price of 0 is kept, while a missing
    // one refuses the line.
    if (JsonRead::isNull(id) || JsonRead::isNull(name) || !quantity || !price) return std::nullopt;
    ReturnInvoiceLine l;
    l.id = id.toLongLong();
    l.productName = name.toString();
    l.quantity = *quantity;
    l.unitPrice = *price;
    const QVariant unit = row.value(QStringLiteral("unit"));
    if (!JsonRead::isNull(unit)) l.unit = unit.toString();
    l.totalPrice = JsonRead::realOrNull(row, QStringLiteral("total_price")).value_or(0);
    l.addons = row.value(QStringLiteral("addons")).toList();
    return l;
}
