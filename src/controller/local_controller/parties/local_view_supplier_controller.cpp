/*
 * Forwards the supplier list's print action to the inherited printLocalList().
 */
#include "controller/local_controller/parties/local_view_supplier_controller.h"

#include "core/services/service_registry.h"

void LocalViewSupplierControllerImp::printSuppliers() { printLocalList(); }
