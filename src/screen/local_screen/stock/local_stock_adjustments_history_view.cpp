/*
 * Builds the adjustment log page for one stock id. The public constructor registers the controller
 * and delegates, so the base and m_c receive the same one.
 */
#include "screen/local_screen/stock/local_stock_adjustments_history_view.h"

#include "widget/general/custom_local_main_layout.h"

LocalStockAdjustmentsHistoryView::LocalStockAdjustmentsHistoryView(std::optional<QString> stockId,
                                                                   std::optional<QString> itemName, QWidget* parent)
    : LocalStockAdjustmentsHistoryView(registerController<LocalStockAdjustmentsHistoryController>(stockId), stockId, itemName,
                                       parent) {}

// Takes the controller as an argument because the base needs it before m_c is initialised.
LocalStockAdjustmentsHistoryView::LocalStockAdjustmentsHistoryView(LocalStockAdjustmentsHistoryController* c,
                                                                   const std::optional<QString>& stockId,
                                                                   const std::optional<QString>& itemName, QWidget* parent)
    : StockAdjustmentsHistoryViewBase(c, stockId, itemName, false, parent), m_c(c) {
    setObjectName(QStringLiteral("LocalStockAdjustmentsHistoryView"));
    // body() and title() can be used here because the base is already constructed.
    place(new CustomLocalMainLayout(body(), {.showBackButton = true, .title = title()}));
}
