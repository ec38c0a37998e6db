#include "routes/online_stock_routes.h"

#include "controller/online_controller/stock/online_stock_view_controller.h"
#include "routes/route_builder.h"
#include "screen/online_screen/online_stock/online_stock_view.h"

namespace OnlineStockRoutes {

AppRoute onlineStockView() {
    return {QStringLiteral("/onlineStockView"), QStringLiteral("OnlineStockView"), BindingKind::Single,
            {controllerOf<OnlineStockViewControllerImp>()}, pageOf<OnlineStockView>(), {}};
}

}  // namespace OnlineStockRoutes
