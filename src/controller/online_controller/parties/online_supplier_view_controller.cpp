/*
 * Hands out the registered supplier list controller, and creates and registers one without a
 * parent if none is found.
 */
#include "controller/online_controller/parties/online_supplier_view_controller.h"

#include "core/services/service_registry.h"

OnlineSupplierViewControllerImp* OnlineSupplierViewControllerImp::findOrCreate() {
    if (auto* c = Services::find<OnlineSupplierViewControllerImp>()) return c;
    return Services::put<OnlineSupplierViewControllerImp>(new OnlineSupplierViewControllerImp);
}
