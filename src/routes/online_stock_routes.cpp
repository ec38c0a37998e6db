#include "routes/online_stock_routes.h"

#include "controller/online_controller/stock/online_stock_view_controller.h"
#include "routes/route_builder.h"
#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"
#include "screen/online_screen/online_stock/online_stock_transfers_history_view.h"
#include "screen/online_screen/online_stock/online_stock_view.h"

namespace OnlineStockRoutes {

AppRoute onlineStockView() {
    return {QStringLiteral("/onlineStockView"), QStringLiteral("OnlineStockView"), BindingKind::Single,
            {controllerOf<OnlineStockViewControllerImp>()}, pageOf<OnlineStockView>(), {}};
}

AppRoute onlineStockAdjustmentsHistory() {
    AppRoute r;
    r.name = OnlineStockViewControllerImp::kAdjustmentsRoute;
    r.pageClass = QStringLiteral("OnlineStockAdjustmentsHistoryView");
    r.binding = BindingKind::Fresh;
    r.controllers = {routes::historyControllerOf<OnlineStockAdjustmentsHistoryController>("stock_id")};
    r.page = [](const QVariant& args) {
        const routes::HistoryPageArgs a = routes::HistoryPageArgs::read(args, QStringLiteral("stock_id"));
        return static_cast<QWidget*>(new OnlineStockAdjustmentsHistoryView(a.id, a.itemName));
    };
    return r;
}

AppRoute onlineStockTransfersHistory() {
    AppRoute r;
    r.name = OnlineStockViewControllerImp::kTransfersRoute;
    r.pageClass = QStringLiteral("OnlineStockTransfersHistoryView");
    r.binding = BindingKind::Fresh;
    r.controllers = {routes::historyControllerOf<OnlineStockTransfersHistoryController>("item_id")};
    r.page = [](const QVariant& args) {
        const routes::HistoryPageArgs a = routes::HistoryPageArgs::read(args, QStringLiteral("item_id"));
        return static_cast<QWidget*>(new OnlineStockTransfersHistoryView(a.id, a.itemName));
    };
    return r;
}

}  // namespace OnlineStockRoutes
