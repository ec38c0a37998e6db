#pragma once

#include "controller/stock/stock_adjustments_history_controller.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/stock/stock_adjustments_history_view_of.h"

// The logged changes of one stock row.
class LocalStockAdjustmentsHistoryView
    : public StockAdjustmentsHistoryViewOf<LocalStockAdjustmentsHistoryView, StockAdjustmentsHistoryController,
                                           CustomLocalMainLayout, false> {
    Q_OBJECT
public:
    using StockAdjustmentsHistoryViewOf::StockAdjustmentsHistoryViewOf;
};
