#pragma once

#include "routes/app_route.h"

// The online stock screen and its two logs. The logs have no binding: each
// page registers its own controller for the row or item named in the
// arguments ("stock_id" or "item_id", and "item_name").
namespace OnlineStockRoutes {

AppRoute onlineStockView();
AppRoute onlineStockAdjustmentsHistory();
AppRoute onlineStockTransfersHistory();

}  // namespace OnlineStockRoutes
