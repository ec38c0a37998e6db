#pragma once

#include "routes/app_route.h"

// The routes of the customer and supplier lists and forms of both systems.
namespace PartiesRoutes {

// The customers' and suppliers' lists of a system, as the invoices' routes
// bind them beside their carts.
ControllerSpec localCustomersList();
ControllerSpec onlineCustomersList();
ControllerSpec localSuppliersList();
ControllerSpec onlineSuppliersList();

AppRoute localCustomersView();
AppRoute localCustomersAdd();
AppRoute localCustomersEdit();
AppRoute localSupplierView();
AppRoute localSupplierAdd();
AppRoute localSupplierEdit();
AppRoute onlineCustomersView();
AppRoute onlineCustomersAdd();
AppRoute onlineCustomersEdit();
AppRoute onlineSupplierView();
AppRoute onlineSupplierAdd();
AppRoute onlineSupplierEdit();

}  // namespace PartiesRoutes
