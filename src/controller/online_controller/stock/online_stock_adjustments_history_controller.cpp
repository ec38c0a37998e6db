/*
 * Ties the shared online log to the adjustments request and names the four row fields its search
 * reads; the request and reply handling come from OnlineStockLogOf.
 */
#include "controller/online_controller/stock/online_stock_adjustments_history_controller.h"

OnlineStockAdjustmentsHistoryController::OnlineStockAdjustmentsHistoryController(std::optional<QString> stockId,
                                                                                 QObject* parent)
    : OnlineStockLogOf(std::move(stockId),
                       {QStringLiteral("item_name_ar"), QStringLiteral("item_name_en"), QStringLiteral("branch_name_ar"),
                        QStringLiteral("notes")},
                       &OnlineStockData::getAdjustmentsHistory, parent) {}
