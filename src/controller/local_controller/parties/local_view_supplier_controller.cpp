#include "controller/local_controller/parties/local_view_supplier_controller.h"

#include "core/services/service_registry.h"
#include "documents/print/party_list_print.h"

void LocalViewSupplierControllerImp::printSuppliers() { PartyListPrint::printLocal(*this); }
