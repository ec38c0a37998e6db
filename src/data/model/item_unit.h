#pragma once

#include <QString>
#include <QVariantMap>

// One named selling unit of an item, as an item record carries it. All four
// fields are text; an empty price means the unit has no fixed price.
class ItemUnit {
public:
    QString unitNameAr;
    QString unitNameEn;
    QString unitPrice;
    QString quantity;

    // Names must be text; a missing, null or zero price ("0", "0.0", "0.00")
    // becomes the empty text; a missing quantity reads "null". "id" is not kept.
    static ItemUnit fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
