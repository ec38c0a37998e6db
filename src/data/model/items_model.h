#pragma once

#include "data/model/item_addons.h"
#include "data/model/item_unit.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One item as the item queries give it: the columns of `items` prefixed
// "items_", the joined category's prefixed "categories_" and, from the server
// only, the branch's prefixed "branches_". Ids are held as text.
class ItemsModel {
public:
    std::optional<QString> itemsId;
    std::optional<QString> itemsNameAr;
    std::optional<QString> itemsNameEn;
    std::optional<QString> itemsDescriptionAr;
    std::optional<QString> itemsDescriptionEn;
    std::optional<QString> itemsImage;
    std::optional<QString> itemsCategoriesId;
    std::optional<QString> categoriesId;  // id of the joined category row
    std::optional<QString> categoriesNameAr;
    std::optional<QString> categoriesNameEn;
    std::optional<QString> branchId;  // "null" when the reply has no branch
    std::optional<QString> branchesNameAr;
    std::optional<QString> branchesNameEn;
    std::optional<QString> branchesLocationAr;
    std::optional<QString> branchesLocationEn;
    std::optional<QString> branchesDate;
    // Absent in an item built in code (a saved cart's line); fromJson always
    // gives lists, empty when the value is not a list or an entry is unreadable.
    std::optional<QList<ItemUnit>> units;
    std::optional<QList<ItemAddons>> addons;
    std::optional<QString> itemsBarcode;

    static ItemsModel fromJson(const QVariantMap& json);
    // "units" and "addons" are written only when the lists are present.
    QVariantMap toJson() const;
};
