/*
 * Converts one purchase invoice line between a map and its typed fields, using the same six keys
 * in both directions. An absent field still gets its key on writing, with whatever JsonRead::value
 * gives for it.
 */
#include "data/model/purchase_invoice_detail_model.h"

#include "core/functions/json_read.h"

PurchaseInvoiceDetailModel PurchaseInvoiceDetailModel::fromJson(const QVariantMap& json) {
    (void)JsonRead::integer(json, QStringLiteral("invoice_id"));  // must be an integer or null; not kept
    PurchaseInvoiceDetailModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.productName = JsonRead::string(json, QStringLiteral("product_name"));
    r.quantity = JsonRead::numberAsReal(json, QStringLiteral("quantity"));
    r.unitPrice = JsonRead::numberAsReal(json, QStringLiteral("unit_price"));
    r.totalPrice = JsonRead::numberAsReal(json, QStringLiteral("total_price"));
    r.unit = JsonRead::string(json, QStringLiteral("unit"));
    return r;
}

// invoice_id is read and then dropped, so a line that is read and written again no longer names
// its invoice; a caller that needs the link must keep it itself.
QVariantMap PurchaseInvoiceDetailModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("product_name"), JsonRead::value(productName));
    m.insert(QStringLiteral("quantity"), JsonRead::value(quantity));
    m.insert(QStringLiteral("unit_price"), JsonRead::value(unitPrice));
    m.insert(QStringLiteral("total_price"), JsonRead::value(totalPrice));
    m.insert(QStringLiteral("unit"), JsonRead::value(unit));
    return m;
}
