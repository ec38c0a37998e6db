/*
 * Converts a store item between its row and its record, and picks the department name to show. The
 * department's names are read with the item but toJson leaves them out and writes only
 * category_id, so a record rebuilt from that map has no department name until a row supplies it
 * again.
 */
#include "data/model/warehouse_item_model.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/model/warehouse_json_read.h"

WarehouseItemModel WarehouseItemModel::fromJson(const QVariantMap& json) {
    using namespace WarehouseJsonRead;
    WarehouseItemModel m;
    m.id = idText(json, QStringLiteral("id"));
    m.branchId = idText(json, QStringLiteral("branch_id"));
    m.code = textOr(json, QStringLiteral("code"));
    m.nameAr = textOr(json, QStringLiteral("name_ar"));
    m.nameEn = textOr(json, QStringLiteral("name_en"));
    m.categoryId = idText(json, QStringLiteral("category_id"));
    m.categoryNameAr = optionalText(json, QStringLiteral("category_name_ar"));
    m.categoryNameEn = optionalText(json, QStringLiteral("category_name_en"));
    // The call matters for its exception alone: a prefix that is neither text nor null fails the
    // whole record, as a bad name does.
    optionalText(json, QStringLiteral("category_prefix"));  // checked, not kept
    // The stock may come as a number or as a text such as "12.5"; an absent one counts as 0.
    m.currentStock = JsonRead::realOrNull(json, QStringLiteral("current_stock")).value_or(0.0);
    m.createdAt = dateTime(json, QStringLiteral("created_at"));
    m.updatedAt = dateTime(json, QStringLiteral("updated_at"));
    return m;
}

QVariantMap WarehouseItemModel::toJson() const {
    // An absent date becomes a null value, so the key is still present in the map.
    const auto iso = [](const std::optional<QDateTime>& d) {
        return d ? QVariant(WarehouseJsonRead::isoText(*d)) : QVariant();
    };
    return {{QStringLiteral("id"), JsonRead::value(id)},
            {QStringLiteral("branch_id"), JsonRead::value(branchId)},
            {QStringLiteral("code"), code},
            {QStringLiteral("name_ar"), nameAr},
            {QStringLiteral("name_en"), nameEn},
            {QStringLiteral("category_id"), JsonRead::value(categoryId)},
            {QStringLiteral("current_stock"), currentStock},
            {QStringLiteral("created_at"), iso(createdAt)},
            {QStringLiteral("updated_at"), iso(updatedAt)}};
}

QString WarehouseItemModel::categoryDisplayName() const {
    // One missing name is passed on as an empty text; only when both are missing is the
    // translation skipped.
    if (!categoryNameAr && !categoryNameEn) return {};
    return translateDatabase(categoryNameAr.value_or(QString()), categoryNameEn.value_or(QString()));
}
