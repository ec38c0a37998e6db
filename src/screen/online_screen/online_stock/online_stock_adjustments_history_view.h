#pragma once

#include "controller/stock/stock_adjustments_history_controller.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/stock/stock_adjustments_history_view_of.h"

// The server's log of one stock row.
class OnlineStockAdjustmentsHistoryView
    : public StockAdjustmentsHistoryViewOf<OnlineStockAdjustmentsHistoryView, StockAdjustmentsHistoryController,
                                           CustomOnlineMainLayout, true> {
    Q_OBJECT
public:
    using StockAdjustmentsHistoryViewOf::StockAdjustmentsHistoryViewOf;
};
