/*
 * Converts an item's selling unit to and from a map, folding the spellings of a zero price into
 * one empty text.
 */
#include "data/model/item_unit.h"

#include "core/functions/json_read.h"

ItemUnit ItemUnit::fromJson(const QVariantMap& json) {
    ItemUnit u;
    u.unitNameAr = JsonRead::requiredString(json, QStringLiteral("unit_name_ar"));
    u.unitNameEn = JsonRead::requiredString(json, QStringLiteral("unit_name_en"));
    const QVariant price = json.value(QStringLiteral("unit_price"));
    const QString priceText = JsonRead::textOf(price);
    // The comparison is on text, not on the number: "0.00" becomes empty, while "0.50" and "0.000"
    // are kept as they are.
    const bool noFixedPrice = JsonRead::isNull(price) || priceText == QLatin1String("0") ||
                              priceText == QLatin1String("0.0") || priceText == QLatin1String("0.00");
    u.unitPrice = noFixedPrice ? QString() : priceText;
    u.quantity = JsonRead::text(json, QStringLiteral("quantity"));
    return u;
}

// An empty price is written as empty text, not as zero.
QVariantMap ItemUnit::toJson() const {
    return {{QStringLiteral("unit_name_ar"), unitNameAr},
            {QStringLiteral("unit_name_en"), unitNameEn},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("quantity"), quantity}};
}
