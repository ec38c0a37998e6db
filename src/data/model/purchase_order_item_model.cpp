/*
 * Converts one purchase order line. Reading borrows readId and readText from the order, so both
 * levels follow the same rules and an unreadable id becomes absent instead of failing the line.
 * Writing has a single source, orderedJson, from which toJson is filled.
 */
#include "data/model/purchase_order_item_model.h"

#include "core/functions/json_read.h"
#include "data/model/purchase_order_model.h"

PurchaseOrderItemModel PurchaseOrderItemModel::fromJson(const QVariantMap& j) {
    PurchaseOrderItemModel m;
    m.id = PurchaseOrderModel::readId(j.value(QStringLiteral("id")));
    m.orderId = PurchaseOrderModel::readId(j.value(QStringLiteral("order_id")));
    m.productId = PurchaseOrderModel::readId(j.value(QStringLiteral("product_id")));
    m.productName = PurchaseOrderModel::readText(j.value(QStringLiteral("product_name")));
    m.unit = PurchaseOrderModel::readText(j.value(QStringLiteral("unit")));
    // This gives a plain double, so receivedQuantity always holds a value after reading; only a
    // line built in code can have it absent.
    const auto amount = [&j](const char* key) { return JsonRead::safeDouble(j.value(QLatin1String(key))); };
    m.quantity = amount("quantity");
    m.receivedQuantity = amount("received_quantity");
    m.unitPrice = amount("unit_price");
    m.totalPrice = amount("total_price");
    m.notes = PurchaseOrderModel::readText(j.value(QStringLiteral("notes")));
    return m;
}

QList<std::pair<QString, QVariant>> PurchaseOrderItemModel::orderedJson() const {
    using JsonRead::value;
    return {{QStringLiteral("id"), value(id)},
            {QStringLiteral("order_id"), value(orderId)},
            {QStringLiteral("product_id"), value(productId)},
            {QStringLiteral("product_name"), value(productName)},
            {QStringLiteral("unit"), value(unit)},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("received_quantity"), value(receivedQuantity)},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("total_price"), totalPrice},
            {QStringLiteral("notes"), value(notes)}};
}

QVariantMap PurchaseOrderItemModel::toJson() const {
    // QVariantMap sorts its keys, so the order of orderedJson is lost here; text that must keep it
    // has to be built from the list.
    QVariantMap out;
    for (const auto& [key, v] : orderedJson()) out.insert(key, v);
    return out;
}
