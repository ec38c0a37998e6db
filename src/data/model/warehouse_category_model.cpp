/*
 * Converts a store-room department between its row and its record. Ids may arrive as numbers or
 * texts, while the names, prefix, color and icon must be texts or the record fails. Missing names
 * and prefix become empty texts, but a missing id, color or icon stays absent and is written back
 * as null.
 */
#include "data/model/warehouse_category_model.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/model/warehouse_json_read.h"

namespace {

// The server writes the flag as 1, "1" or true; anything else is inactive.
bool activeFlag(const QVariant& v) {
    if (JsonRead::isNull(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // Only the exact text "1" counts, so "true" and "1.0" read as inactive. A number goes through
    // the last line, where 1 and 1.0 are active and 2 is not.
    if (v.typeId() == QMetaType::QString) return v.toString() == QLatin1String("1");
    return JsonRead::isNumber(v) && JsonRead::safeDouble(v) == 1.0;
}

}  // namespace

WarehouseCategoryModel WarehouseCategoryModel::fromJson(const QVariantMap& json) {
    using namespace WarehouseJsonRead;
    WarehouseCategoryModel m;
    m.id = idText(json, QStringLiteral("id"));
    m.branchId = idText(json, QStringLiteral("branch_id"));
    m.nameAr = textOr(json, QStringLiteral("name_ar"));
    m.nameEn = textOr(json, QStringLiteral("name_en"));
    m.prefix = textOr(json, QStringLiteral("prefix"));
    m.color = optionalText(json, QStringLiteral("color"));
    m.icon = optionalText(json, QStringLiteral("icon"));
    m.isActive = activeFlag(json.value(QStringLiteral("is_active")));
    m.sortOrder = int(JsonRead::parsedIntegerOr(json, QStringLiteral("sort_order"), 0));
    return m;
}

QVariantMap WarehouseCategoryModel::toJson() const {
    return {{QStringLiteral("id"), JsonRead::value(id)},
            {QStringLiteral("branch_id"), JsonRead::value(branchId)},
            {QStringLiteral("name_ar"), nameAr},
            {QStringLiteral("name_en"), nameEn},
            {QStringLiteral("prefix"), prefix},
            {QStringLiteral("color"), JsonRead::value(color)},
            {QStringLiteral("icon"), JsonRead::value(icon)},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("sort_order"), sortOrder}};
}

QString WarehouseCategoryModel::displayName() const { return translateDatabase(nameAr, nameEn); }
