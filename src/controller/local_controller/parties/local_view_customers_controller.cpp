/*
 * Forwards the customer list's print action to the inherited printLocalList().
 */
#include "controller/local_controller/parties/local_view_customers_controller.h"

#include "core/services/service_registry.h"

void LocalViewCustomersControllerImp::printCustomers() { printLocalList(); }
