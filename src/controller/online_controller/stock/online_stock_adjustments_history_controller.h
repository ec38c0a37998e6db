#pragma once

#include "controller/online_controller/stock/online_stock_log_of.h"
#include "controller/stock/stock_adjustments_history_base.h"

#include <QString>

#include <optional>

// The server's log of one stock row (one item, unit and branch): loaded when
// the screen opens and on refresh, then filtered by period, reason and type,
// searched and counted in memory. Read-only.
class OnlineStockAdjustmentsHistoryController : public OnlineStockLogOf<StockAdjustmentsHistoryBase> {
    Q_OBJECT
public:
    explicit OnlineStockAdjustmentsHistoryController(std::optional<QString> stockId = std::nullopt,
                                                     QObject* parent = nullptr);
};
