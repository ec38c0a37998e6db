#pragma once

#include "routes/app_route.h"

// The routes of the local return entry pages and of the two return registers.
namespace ReturnsRoutes {

AppRoute localReturnsSalesInvoiceAdd();
AppRoute localReturnsPurchasesInvoiceAdd();
AppRoute localReturnsSalesInvoiceView();
AppRoute localReturnsPurchasesInvoiceView();

AppRoute onlineReturnsSalesInvoiceAdd();
AppRoute onlineReturnsPurchasesInvoiceAdd();
AppRoute onlineReturnsSalesInvoiceView();
AppRoute onlineReturnsPurchasesInvoiceView();

}  // namespace ReturnsRoutes
