#pragma once

#include "routes/app_route.h"

// The routes of the local point of sale.
namespace SalesRoutes {

AppRoute localSalesInvoiceAdd();

}  // namespace SalesRoutes
