#pragma once

#include "routes/app_route.h"

// The routes of the local return entry pages, and the return registers'
// stand-in pages that lead to them until the registers exist.
namespace ReturnsRoutes {

AppRoute localReturnsSalesInvoiceAdd();
AppRoute localReturnsPurchasesInvoiceAdd();
AppRoute localReturnsSalesInvoiceView();
AppRoute localReturnsPurchasesInvoiceView();

}  // namespace ReturnsRoutes
