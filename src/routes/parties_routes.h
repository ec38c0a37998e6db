#pragma once

#include "routes/app_route.h"

// The routes of the customer and supplier lists and forms of both systems.
namespace PartiesRoutes {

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
