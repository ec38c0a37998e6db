#include "controller/local_controller/parties/local_view_customers_controller.h"

#include "core/services/service_registry.h"
#include "documents/print/party_list_print.h"

void LocalViewCustomersControllerImp::printCustomers() { PartyListPrint::printLocal(*this); }

LocalViewCustomersControllerImp* LocalViewCustomersControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalViewCustomersControllerImp>()) return c;
    return Services::put<LocalViewCustomersControllerImp>(new LocalViewCustomersControllerImp);
}
