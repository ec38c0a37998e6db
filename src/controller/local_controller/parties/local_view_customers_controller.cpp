#include "controller/local_controller/parties/local_view_customers_controller.h"

#include "core/services/service_registry.h"

void LocalViewCustomersControllerImp::printCustomers() { printLocalList(); }

LocalViewCustomersControllerImp* LocalViewCustomersControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalViewCustomersControllerImp>()) return c;
    return Services::put<LocalViewCustomersControllerImp>(new LocalViewCustomersControllerImp);
}
