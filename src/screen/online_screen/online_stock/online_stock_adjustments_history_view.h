#pragma once

#include <optional>

#include "controller/online_controller/stock/online_stock_adjustments_history_controller.h"
#include "widget/stock/stock_adjustments_history_view_base.h"

// The server's log of one stock row.
class OnlineStockAdjustmentsHistoryView : public StockAdjustmentsHistoryViewBase {
    Q_OBJECT
public:
    OnlineStockAdjustmentsHistoryView(std::optional<QString> stockId, std::optional<QString> itemName,
                                      QWidget* parent = nullptr);

    OnlineStockAdjustmentsHistoryController* controller() const { return m_c; }

private:
    OnlineStockAdjustmentsHistoryView(OnlineStockAdjustmentsHistoryController* c, const std::optional<QString>& stockId,
                                      const std::optional<QString>& itemName, QWidget* parent);

    QPointer<OnlineStockAdjustmentsHistoryController> m_c;
};
