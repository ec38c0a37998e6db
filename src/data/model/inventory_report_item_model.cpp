/*
 * Builds one counted line from a map. The three ids are read without a fallback, while an empty
 * category name stays distinguishable from a missing one only in the two optional members.
 */
#include "data/model/inventory_report_item_model.h"

#include "data/model/warehouse_json_read.h"
#include "core/functions/json_read.h"

InventoryReportItemModel InventoryReportItemModel::fromJson(const QVariantMap& json) {
    using namespace WarehouseJsonRead;
    InventoryReportItemModel m;
    m.id = strictInteger(json, QStringLiteral("id"), std::nullopt);
    m.reportId = strictInteger(json, QStringLiteral("report_id"), std::nullopt);
    m.itemId = strictInteger(json, QStringLiteral("item_id"), std::nullopt);
    m.code = textOr(json, QStringLiteral("code"));
    m.nameAr = textOr(json, QStringLiteral("name_ar"));
    m.nameEn = textOr(json, QStringLiteral("name_en"));
    m.categoryNameAr = optionalText(json, QStringLiteral("category_name_ar"));
    m.categoryNameEn = optionalText(json, QStringLiteral("category_name_en"));
    // A figure that is absent or not a number becomes 0 and does not refuse the line.
    m.stockAtReport = JsonRead::realOrNull(json, QStringLiteral("stock_at_report")).value_or(0.0);
    return m;
}
