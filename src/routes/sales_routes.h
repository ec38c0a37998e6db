#pragma once

#include "routes/app_route.h"

// The routes of the local and online points of sale.
namespace SalesRoutes {

AppRoute localSalesInvoiceAdd();
AppRoute onlineSalesInvoiceAdd();

}  // namespace SalesRoutes
