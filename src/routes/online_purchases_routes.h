#pragma once

#include "routes/app_route.h"

// The routes of the online purchase screens.
namespace OnlinePurchasesRoutes {

AppRoute onlinePurchasesInvoiceAdd();
AppRoute onlinePurchasesInvoiceView();

}  // namespace OnlinePurchasesRoutes
