#include "controller/local_controller/parties/local_view_customers_controller.h"

#include "core/services/service_registry.h"
#include "documents/print/party_list_print.h"

void LocalViewCustomersControllerImp::printCustomers() { PartyListPrint::printLocal(*this); }
