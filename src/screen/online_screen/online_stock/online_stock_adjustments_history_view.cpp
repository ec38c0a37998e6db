/*
 * Opens the adjustments log of one stock row: a controller is registered for that row, the shared
 * base view is built on it, and the result is placed in the online layout with a back button.
 */
#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"

#include "widget/general/custom_online_main_layout.h"

// Delegates so that the controller exists before the base class is built; the base and m_c then
// get the same pointer from one registration.
OnlineStockAdjustmentsHistoryView::OnlineStockAdjustmentsHistoryView(std::optional<QString> stockId,
                                                                     std::optional<QString> itemName, QWidget* parent)
    : OnlineStockAdjustmentsHistoryView(registerController<OnlineStockAdjustmentsHistoryController>(stockId), stockId, itemName,
                                        parent) {}

OnlineStockAdjustmentsHistoryView::OnlineStockAdjustmentsHistoryView(OnlineStockAdjustmentsHistoryController* c,
                                                                     const std::optional<QString>& stockId,
                                                                     const std::optional<QString>& itemName, QWidget* parent)
    : StockAdjustmentsHistoryViewBase(c, stockId, itemName, true, parent), m_c(c) {
    setObjectName(QStringLiteral("OnlineStockAdjustmentsHistoryView"));
    place(new CustomOnlineMainLayout(body(), {.showBackButton = true, .title = title()}));
}
