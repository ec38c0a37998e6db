#pragma once

#include "routes/app_route.h"

// The route of the local purchase invoice register.
namespace PurchasesRegisterRoutes {

AppRoute localPurchasesInvoiceView();

}  // namespace PurchasesRegisterRoutes
