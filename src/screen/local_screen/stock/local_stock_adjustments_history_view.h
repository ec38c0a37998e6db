#pragma once

#include <optional>

#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"
#include "widget/stock/stock_adjustments_history_view_base.h"

// The logged changes of one stock row.
class LocalStockAdjustmentsHistoryView : public StockAdjustmentsHistoryViewBase {
    Q_OBJECT
public:
    LocalStockAdjustmentsHistoryView(std::optional<QString> stockId, std::optional<QString> itemName,
                                     QWidget* parent = nullptr);

    LocalStockAdjustmentsHistoryController* controller() const { return m_c; }

private:
    LocalStockAdjustmentsHistoryView(LocalStockAdjustmentsHistoryController* c, const std::optional<QString>& stockId,
                                     const std::optional<QString>& itemName, QWidget* parent);

    QPointer<LocalStockAdjustmentsHistoryController> m_c;
};
