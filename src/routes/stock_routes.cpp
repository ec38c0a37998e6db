/*
 * Builds the local stock list route and the adjustment history route of a stock row. The list has
 * a Single controller, while the history gets a Fresh one made from the arguments of each opening.
 */
#include "routes/stock_routes.h"

#include "controller/stock/stock_adjustments_history_controller.h"
#include "controller/stock/stock_view_controller.h"
#include "data/data_source/local/stock/local_stock_store.h"
#include "routes/route_builder.h"
#include "screen/local_screen/stock/local_stock_adjustments_history_view.h"
#include "screen/local_screen/stock/local_stock_view.h"

namespace StockRoutes {

AppRoute localStockView() {
    // The controller is given its own store through a unique_ptr, so the store is not shared with
    // the history route.
    return {QStringLiteral("/localStockView"), QStringLiteral("LocalStockView"), BindingKind::Single,
            {controllerOf<StockViewController>([] { return new StockViewController(std::make_unique<LocalStockStore>()); })}, pageOf<LocalStockView>(), {}};
}

AppRoute localStockAdjustmentsHistory() {
    AppRoute r;
    r.name = QStringLiteral("/local_stock_adjustments_history_view");
    r.pageClass = QStringLiteral("LocalStockAdjustmentsHistoryView");
    r.binding = BindingKind::Fresh;
    // The controller takes its id from the navigator's arguments and the page takes it from those
    // passed to the lambda below. Both must use the key "stock_id", or page and controller would
    // disagree on the row.
    r.controllers = {routes::historyControllerOf<StockAdjustmentsHistoryController, LocalStockStore>("stock_id")};
    r.page = [](const QVariant& args) {
        // Both values are optional: without an id or a name the page is still built, with nullopt
        // in that place.
        const routes::HistoryPageArgs a = routes::HistoryPageArgs::read(args, QStringLiteral("stock_id"));
        return static_cast<QWidget*>(new LocalStockAdjustmentsHistoryView(a.id, a.itemName));
    };
    return r;
}

}  // namespace StockRoutes
