#include "controller/local_controller/parties/local_view_supplier_controller.h"

#include "helper/print/party_list_print.h"

void LocalViewSupplierControllerImp::printSuppliers() { PartyListPrint::printLocal(*this); }
