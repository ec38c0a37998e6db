#pragma once

#include "routes/app_route.h"

// The local stock screen and the adjustment log of one stock row. The log
// has no binding: its page registers its own controller for the row named
// in the arguments ("stock_id", "item_name").
namespace StockRoutes {

AppRoute localStockView();
AppRoute localStockAdjustmentsHistory();

}  // namespace StockRoutes
