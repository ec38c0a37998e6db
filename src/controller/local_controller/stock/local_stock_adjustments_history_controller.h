#pragma once

#include "controller/stock/stock_adjustments_history_base.h"
#include "data/data_source/local/stock/local_stock_data.h"

#include <QString>

#include <optional>

// The log of one stock row: loaded once when the screen opens (and on
// refresh), then filtered by period, reason and type, searched and counted
// in memory. Read-only.
class LocalStockAdjustmentsHistoryController : public StockAdjustmentsHistoryBase {
    Q_OBJECT
public:
    explicit LocalStockAdjustmentsHistoryController(std::optional<QString> stockId = std::nullopt,
                                                    QObject* parent = nullptr);

    void getData() override;

private:
    LocalStockData m_stockData;
};
