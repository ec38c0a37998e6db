/*
 * Gives a cart line its outward forms: the add-ons as a list or as joined names, a one-line text,
 * and the line for the customer display. The amounts come from the line's own total(), so the text
 * and the display agree.
 */
#include "data/model/cart_items_model.h"

#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/customer_display_line.h"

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

// Shows the Arabic name whatever the interface language, and writes "null" for a missing name or
// unit.
QString CartItemsModel::toString() const {
    return QStringLiteral("CartItemsModel{items: ") + items.itemsNameAr.value_or(QStringLiteral("null")) +
           QStringLiteral(", quantity: ") + JsonRead::realText(quantity) + QStringLiteral(", price: ") +
           JsonRead::realText(price) + QStringLiteral(", unit: ") + unit.value_or(QStringLiteral("null")) +
           QStringLiteral(", addons: ") + JsonRead::textOf(selectedAddonsJson()) + QStringLiteral(", addonsTotal: ") +
           JsonRead::realText(addonsTotal) + QStringLiteral(", total: ") + JsonRead::realText(total()) +
           QLatin1Char('}');
}

CustomerDisplayLine CartItemsModel::displayLine() const {
    CustomerDisplayLine out;
    // A missing name is passed on as empty text, since the translation takes two plain strings.
    out.name = translateDatabase(items.itemsNameAr.value_or(QString()), items.itemsNameEn.value_or(QString()));
    out.quantity = quantity;
    out.price = price;
    // Includes the add-ons, so it can differ from price times quantity: 2 at 10 with add-ons of 3
    // gives 23.
    out.total = total();
    return out;
}
