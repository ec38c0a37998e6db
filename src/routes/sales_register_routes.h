#pragma once

#include "routes/app_route.h"

// The route of the local sales invoice register. Its binding also brings the
// point-of-sale item source and the item controller, which the register's
// add-item dialog borrows for as long as the route is open.
namespace SalesRoutes {

AppRoute localSalesInvoiceView();
// The online register: its controller, and lazily the point of sale's item
// browser and the item form controller its add-line dialog borrows.
AppRoute onlineSalesInvoiceView();

}  // namespace SalesRoutes
