#include "routes/stock_routes.h"

#include "controller/local_controller/stock/local_stock_view_controller.h"
#include "routes/route_builder.h"
#include "screen/local_screen/stock/local_stock_adjustments_history_view.h"
#include "screen/local_screen/stock/local_stock_view.h"

namespace StockRoutes {

AppRoute localStockView() {
    return {QStringLiteral("/localStockView"), QStringLiteral("LocalStockView"), BindingKind::Single,
            {controllerOf<LocalStockViewControllerImp>()}, pageOf<LocalStockView>(), {}};
}

AppRoute localStockAdjustmentsHistory() {
    AppRoute r;
    r.name = QStringLiteral("/local_stock_adjustments_history_view");
    r.pageClass = QStringLiteral("LocalStockAdjustmentsHistoryView");
    r.binding = BindingKind::Fresh;
    r.controllers = {routes::historyControllerOf<LocalStockAdjustmentsHistoryController>("stock_id")};
    r.page = [](const QVariant& args) {
        const routes::HistoryPageArgs a = routes::HistoryPageArgs::read(args, QStringLiteral("stock_id"));
        return static_cast<QWidget*>(new LocalStockAdjustmentsHistoryView(a.id, a.itemName));
    };
    return r;
}

}  // namespace StockRoutes
