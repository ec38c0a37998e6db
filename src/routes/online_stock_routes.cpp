/*
 * Describes the online stock list and its adjustment and transfer logs as routes. The list route
 * binds one controller over the online stock store, while each log route gives the same id key to
 * its controller spec and to the page built from the opening arguments, so the two uses must
 * change together.
 */
#include "routes/online_stock_routes.h"

#include "controller/stock/stock_adjustments_history_controller.h"
#include "controller/stock/stock_transfers_history_controller.h"
#include "controller/stock/stock_view_controller.h"
#include "data/data_source/remote/stock_data/online_stock_store.h"
#include "routes/route_builder.h"
#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"
#include "screen/online_screen/online_stock/online_stock_transfers_history_view.h"
#include "screen/online_screen/online_stock/online_stock_view.h"

namespace OnlineStockRoutes {

AppRoute onlineStockView() {
    return {QStringLiteral("/onlineStockView"), QStringLiteral("OnlineStockView"), BindingKind::Single,
            {controllerOf<StockViewController>([] { return new StockViewController(std::make_unique<OnlineStockStore>()); })}, pageOf<OnlineStockView>(), {}};
}

AppRoute onlineStockAdjustmentsHistory() {
    AppRoute r;
    // The name comes from the stock list's controller, so both use one constant and cannot drift
    // apart.
    r.name = StockViewController::kAdjustmentsRoute;
    r.pageClass = QStringLiteral("OnlineStockAdjustmentsHistoryView");
    r.binding = BindingKind::Fresh;
    r.controllers = {routes::historyControllerOf<StockAdjustmentsHistoryController, OnlineStockStore>("stock_id")};
    r.page = [](const QVariant& args) {
        // Runs when the page is built, not when the route is described, so each opening reads its
        // own arguments.
        const routes::HistoryPageArgs a = routes::HistoryPageArgs::read(args, QStringLiteral("stock_id"));
        return static_cast<QWidget*>(new OnlineStockAdjustmentsHistoryView(a.id, a.itemName));
    };
    return r;
}

AppRoute onlineStockTransfersHistory() {
    AppRoute r;
    r.name = StockViewController::kTransfersRoute;
    r.pageClass = QStringLiteral("OnlineStockTransfersHistoryView");
    r.binding = BindingKind::Fresh;
    r.controllers = {routes::historyControllerOf<StockTransfersHistoryController>("item_id")};
    r.page = [](const QVariant& args) {
        // Transfers are looked up by "item_id", where the adjustments log uses "stock_id".
        const routes::HistoryPageArgs a = routes::HistoryPageArgs::read(args, QStringLiteral("item_id"));
        return static_cast<QWidget*>(new OnlineStockTransfersHistoryView(a.id, a.itemName));
    };
    return r;
}

}  // namespace OnlineStockRoutes
