#pragma once

#include "routes/app_route.h"

// The routes of the local purchase screens.
namespace PurchasesRoutes {

AppRoute localPurchasesInvoiceAdd();

}  // namespace PurchasesRoutes
