/*
 * Rebuilds a sale from a kept invoice's columns and converts its lines to and from variant maps.
 * fromStoredInvoice copies the header figures, passes the details through SaleLine::listFromJson,
 * and then sums the line totals, because that sum helps decide whether the prices include tax. A
 * text missing from a map comes out empty.
 */
#include "data/model/saved_sale.h"

#include "core/functions/document_totals.h"
#include "core/functions/json_read.h"

namespace {

double numberAt(const QVariantMap& m, const QString& key) { return JsonRead::safeDouble(m.value(key)); }

}  // namespace

SaleLine SaleLine::fromJson(const QVariantMap& json) {
    SaleLine l;
    l.productId = json.value(QStringLiteral("product_id")).toString();
    l.productName = json.value(QStringLiteral("product_name")).toString();
    l.unit = json.value(QStringLiteral("unit")).toString();
    // Trimmed so that an id made only of blanks becomes empty, which makes toJson leave the key
    // out.
    l.categoryId = json.value(QStringLiteral("category_id")).toString().trimmed();
    l.quantity = numberAt(json, QStringLiteral("quantity"));
    l.unitPrice = numberAt(json, QStringLiteral("unit_price"));
    l.addonsPrice = numberAt(json, QStringLiteral("addons_price"));
    l.totalPrice = numberAt(json, QStringLiteral("total_price"));
    const QVariant addons = json.value(QStringLiteral("addons"));
    // Only a value already held as a list is walked; another type, such as a text, leaves addons
    // empty. An element that is not a map still adds an add-on, with an empty name.
    if (addons.typeId() == QMetaType::QVariantList || addons.typeId() == QMetaType::QStringList) {
        for (const QVariant& a : addons.toList()) {
            const QVariantMap m = a.toMap();
            l.addons.append({m.value(QStringLiteral("addons_name")).toString(),
                             numberAt(m, QStringLiteral("addons_price")),
                             numberAt(m, QStringLiteral("addons_quantity"))});
        }
    }
    return l;
}

QVariantMap SaleLine::toJson() const {
    QVariantList addonMaps;
    addonMaps.reserve(addons.size());
    for (const SaleLineAddon& a : addons)
        addonMaps.append(QVariantMap{{QStringLiteral("addons_name"), a.name},
                                     {QStringLiteral("addons_price"), a.price},
                                     {QStringLiteral("addons_quantity"), a.quantity}});
    QVariantMap out{
        {QStringLiteral("product_id"), productId},   {QStringLiteral("product_name"), productName},
        {QStringLiteral("quantity"), quantity},      {QStringLiteral("unit_price"), unitPrice},
        {QStringLiteral("total_price"), totalPrice}, {QStringLiteral("unit"), unit},
        {QStringLiteral("addons"), addonMaps},       {QStringLiteral("addons_price"), addonsPrice},
    };
    // Unlike unit, which is written even when empty, this key appears only when there is an id.
    if (!categoryId.isEmpty()) out.insert(QStringLiteral("category_id"), categoryId);
    return out;
}

// Keeps order and count: an element that is not a map becomes a line with empty texts and is not
// dropped.
QList<SaleLine> SaleLine::listFromJson(const QVariantList& maps) {
    QList<SaleLine> out;
    out.reserve(maps.size());
    for (const QVariant& m : maps) out.append(fromJson(m.toMap()));
    return out;
}

QVariantList SaleLine::listToJson(const QList<SaleLine>& lines) {
    QVariantList out;
    out.reserve(lines.size());
    for (const SaleLine& l : lines) out.append(l.toJson());
    return out;
}

// company, receivedAmount and changeAmount are not set here and keep their defaults of none, 0 and
// 0.
SavedSale SavedSale::fromStoredInvoice(const QVariantMap& invoice) {
    SavedSale sale;
    sale.invoiceId = JsonRead::safeDouble(invoice.value(QStringLiteral("id")));
    sale.createdAt = invoice.value(QStringLiteral("created_at")).toString();
    sale.totalAmount = numberAt(invoice, QStringLiteral("total_amount"));
    sale.taxPercent = numberAt(invoice, QStringLiteral("tax_percent"));
    sale.discountPercent = numberAt(invoice, QStringLiteral("discount_percent"));
    sale.taxAmount = numberAt(invoice, QStringLiteral("tax_amount"));
    sale.discountAmount = numberAt(invoice, QStringLiteral("discount_amount"));
    sale.finalAmount = numberAt(invoice, QStringLiteral("final_amount"));
    sale.lines = SaleLine::listFromJson(invoice.value(QStringLiteral("details")).toList());
    sale.paymentMethod = invoice.value(QStringLiteral("selected_payment_method")).toString();
    sale.paymentKind = invoice.value(QStringLiteral("selected_network_or_cash_payment")).toString();
    sale.deliveryNumber = invoice.value(QStringLiteral("delivery_number")).toString();
    sale.exchangeAmount = numberAt(invoice, QStringLiteral("exchange_amount"));
    // Derived from the kept amount, not the percent: a tax_percent of 15 with a tax_amount of 0
    // gives false.
    sale.taxEnabled = sale.taxAmount != 0.0;
    double linesSum = 0;
    for (const SaleLine& l : sale.lines) linesSum += l.totalPrice;
    // The flag has three states: 1 gives true, another number such as 0 gives false, and a missing
    // or null column gives nullopt, which is passed on as it is together with the total, the line
    // sum and the percent.
    const QVariant flag = invoice.value(QStringLiteral("tax_inclusive"));
    const std::optional<bool> flagged =
        flag.isValid() && !flag.isNull() ? std::optional<bool>(JsonRead::safeDouble(flag) == 1) : std::nullopt;
    sale.taxInclusive = DocumentTotals::keptPricesIncludeTax(flagged, sale.totalAmount, linesSum, sale.taxPercent);
    const QString customerName = invoice.value(QStringLiteral("customer_name")).toString();
    const QString customerTax = invoice.value(QStringLiteral("customer_tax_number")).toString();
    // Either text alone is enough to create the customer; with both empty it stays nullopt. Only
    // these two fields are filled, the rest keep the defaults of CustomersModel.
    if (!customerName.isEmpty() || !customerTax.isEmpty()) {
        CustomersModel customer;
        customer.name = customerName;
        customer.taxNumber = customerTax;
        sale.customer = customer;
    }
    return sale;
}
