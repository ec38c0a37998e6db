/*
 * Reads the side's default cost center from the settings as text and parses it whole after
 * trimming, so " 12 " gives 12 while an empty text or "12a" gives nullopt.
 */
#include "data/data_source/local/returns/return_cost_center.h"

#include "core/services/my_services.h"

std::optional<qint64> storedReturnCostCenter(ReturnSide side) {
    bool ok = false;
    const qint64 id = prefs()
                          .getString(side == ReturnSide::Sales ? QStringLiteral("default_sales_cost_center")
                                                               : QStringLiteral("default_purchases_cost_center"))
                          .trimmed()
                          .toLongLong(&ok);
    // A stored 0 parses, so it is returned as 0 and not as absent.
    if (!ok) return std::nullopt;
    return id;
}
