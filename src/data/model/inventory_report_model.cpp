/*
 * Reads a saved count's header from a map; the id has no fallback, while a missing counter becomes
 * 0. The counters are taken as sent, not checked against each other.
 */
#include "data/model/inventory_report_model.h"

#include "data/model/warehouse_json_read.h"

InventoryReportModel InventoryReportModel::fromJson(const QVariantMap& json) {
    using namespace WarehouseJsonRead;
    InventoryReportModel m;
    m.id = strictInteger(json, QStringLiteral("id"), std::nullopt);
    m.reportDate = textOr(json, QStringLiteral("report_date"));
    m.notes = optionalText(json, QStringLiteral("notes"));
    m.totalItems = strictInteger(json, QStringLiteral("total_items"), 0);
    m.inStock = strictInteger(json, QStringLiteral("in_stock"), 0);
    m.lowStock = strictInteger(json, QStringLiteral("low_stock"), 0);
    m.outOfStock = strictInteger(json, QStringLiteral("out_of_stock"), 0);
    // Read without being kept: the model has no member for these three columns.
    optionalText(json, QStringLiteral("created_at"));
    optionalText(json, QStringLiteral("branch_name_ar"));
    optionalText(json, QStringLiteral("branch_name_en"));
    return m;
}
