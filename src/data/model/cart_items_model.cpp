#include "data/model/cart_items_model.h"

#include "data/model/json_read.h"

#include <QStringList>

QVariantList CartItemsModel::selectedAddonsJson() const {
    QVariantList list;
    for (const InvoiceAddonsModel& a : selectedAddons) list.append(a.toJson());
    return list;
}

QString CartItemsModel::addonsDisplayText() const {
    QStringList names;
    for (const InvoiceAddonsModel& a : selectedAddons) names.append(a.addonsName);
    return names.join(QStringLiteral(", "));
}

QString CartItemsModel::toString() const {
    return QStringLiteral("CartItemsModel{items: ") + items.itemsNameAr.value_or(QStringLiteral("null")) +
           QStringLiteral(", quantity: ") + JsonRead::realText(quantity) + QStringLiteral(", price: ") +
           JsonRead::realText(price) + QStringLiteral(", unit: ") + unit.value_or(QStringLiteral("null")) +
           QStringLiteral(", addons: ") + JsonRead::textOf(selectedAddonsJson()) + QStringLiteral(", addonsTotal: ") +
           JsonRead::realText(addonsTotal) + QStringLiteral(", total: ") + JsonRead::realText(total()) +
           QLatin1Char('}');
}
