#pragma once

#include "controller/local_controller/stock/stock_adjustments_history_base.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"

#include <QString>

#include <optional>

// The server's log of one stock row (one item, unit and branch): loaded when
// the screen opens and on refresh, then filtered by period, reason and type,
// searched and counted in memory. Read-only. Only a reply of "success"
// replaces the rows, so a failed reload leaves the last good ones under its
// status.
class OnlineStockAdjustmentsHistoryController : public StockAdjustmentsHistoryBase {
    Q_OBJECT
public:
    explicit OnlineStockAdjustmentsHistoryController(std::optional<QString> stockId = std::nullopt,
                                                     QObject* parent = nullptr);

    void getData() override;

private:
    OnlineStockData m_stockData;
};
