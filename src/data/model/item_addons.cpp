/*
 * Converts an item's add-on to and from a map, keeping price and quantity as text without any
 * number check.
 */
#include "data/model/item_addons.h"

#include "core/functions/json_read.h"

ItemAddons ItemAddons::fromJson(const QVariantMap& json) {
    ItemAddons a;
    a.addonsNameAr = JsonRead::requiredString(json, QStringLiteral("addons_name_ar"));
    a.addonsNameEn = JsonRead::requiredString(json, QStringLiteral("addons_name_en"));
    a.addonsPrice = JsonRead::text(json, QStringLiteral("addons_price"));
    a.quantity = JsonRead::text(json, QStringLiteral("quantity"));
    return a;
}

// A price that was missing when read goes out as the text "null", not as a null value.
QVariantMap ItemAddons::toJson() const {
    return {{QStringLiteral("addons_name_ar"), addonsNameAr},
            {QStringLiteral("addons_name_en"), addonsNameEn},
            {QStringLiteral("addons_price"), addonsPrice},
            {QStringLiteral("quantity"), quantity}};
}
