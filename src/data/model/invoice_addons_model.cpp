/*
 * Converts an add-on line to and from a map keyed by column name. The map overload only wraps its
 * argument in a MapRecord, so both sources share one set of reading rules.
 */
#include "data/model/invoice_addons_model.h"

#include "core/functions/json_read.h"

InvoiceAddonsModel InvoiceAddonsModel::fromJson(const QVariantMap& json) { return fromJson(JsonRead::MapRecord(json)); }

InvoiceAddonsModel InvoiceAddonsModel::fromJson(const JsonRead::Record& json) {
    InvoiceAddonsModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.invoiceDetailId = JsonRead::integer(json, QStringLiteral("invoice_detail_id"));
    r.addonsName = JsonRead::requiredString(json, QStringLiteral("addons_name"));
    r.addonsPrice = JsonRead::requiredNumber(json, QStringLiteral("addons_price"));
    r.addonsQuantity = JsonRead::requiredNumber(json, QStringLiteral("addons_quantity"));
    return r;
}

// Both id keys are written even when the ids are absent, so the map has the same five keys for a
// new line and a stored one.
QVariantMap InvoiceAddonsModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("invoice_detail_id"), JsonRead::value(invoiceDetailId));
    m.insert(QStringLiteral("addons_name"), addonsName);
    m.insert(QStringLiteral("addons_price"), addonsPrice);
    m.insert(QStringLiteral("addons_quantity"), addonsQuantity);
    return m;
}
