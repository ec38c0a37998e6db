#pragma once

#include <QString>
#include <QVariantMap>

// One add-on offered with an item, as an item record carries it. All four
// fields are text.
class ItemAddons {
public:
    QString addonsNameAr;
    QString addonsNameEn;
    QString addonsPrice;
    QString quantity;

    // Names must be text; price and quantity are the values' text forms (a
    // missing one reads "null"). "id" is not kept.
    static ItemAddons fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
