#include "routes/parties_routes.h"

#include "controller/local_controller/parties/local_add_customers_controller.h"
#include "controller/local_controller/parties/local_add_supplier_controller.h"
#include "controller/local_controller/parties/local_edit_customers_controller.h"
#include "controller/local_controller/parties/local_edit_supplier_controller.h"
#include "controller/local_controller/parties/local_view_customers_controller.h"
#include "controller/local_controller/parties/local_view_supplier_controller.h"
#include "controller/online_controller/parties/online_customers_add_controller.h"
#include "controller/online_controller/parties/online_customers_edit_controller.h"
#include "controller/online_controller/parties/online_customers_view_controller.h"
#include "controller/online_controller/parties/online_supplier_add_controller.h"
#include "controller/online_controller/parties/online_supplier_edit_controller.h"
#include "controller/online_controller/parties/online_supplier_view_controller.h"
#include "screen/online_screen/parties/online_customers_add.h"
#include "screen/online_screen/parties/online_customers_edit.h"
#include "screen/online_screen/parties/online_customers_view.h"
#include "screen/online_screen/parties/online_supplier_add.h"
#include "screen/online_screen/parties/online_supplier_edit.h"
#include "screen/online_screen/parties/online_supplier_view.h"
#include "screen/local_screen/parties/local_customers_add.h"
#include "screen/local_screen/parties/local_customers_edit.h"
#include "screen/local_screen/parties/local_customers_view.h"
#include "screen/local_screen/parties/local_supplier_add.h"
#include "screen/local_screen/parties/local_supplier_edit.h"
#include "screen/local_screen/parties/local_supplier_view.h"

namespace PartiesRoutes {

namespace {

template <class Page, class C>
AppRoute partyRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localCustomersView() {
    return partyRoute<LocalCustomersView, LocalViewCustomersControllerImp>("/localCustomersView", "LocalCustomersView");
}
AppRoute localCustomersAdd() {
    return partyRoute<LocalCustomersAdd, LocalAddCustomersControllerImp>("/localCustomersAdd", "LocalCustomersAdd");
}
AppRoute localCustomersEdit() {
    return partyRoute<LocalCustomersEdit, LocalEditCustomersControllerImp>("/localCustomersEdit", "LocalCustomersEdit");
}
AppRoute localSupplierView() {
    return partyRoute<LocalSupplierView, LocalViewSupplierControllerImp>("/localSupplierView", "LocalSupplierView");
}
AppRoute localSupplierAdd() {
    return partyRoute<LocalSupplierAdd, LocalAddSupplierControllerImp>("/localSupplierAdd", "LocalSupplierAdd");
}
AppRoute localSupplierEdit() {
    return partyRoute<LocalSupplierEdit, LocalEditSupplierControllerImp>("/localSupplierEdit", "LocalSupplierEdit");
}

AppRoute onlineCustomersView() { return partyRoute<OnlineCustomersView, OnlineCustomersViewControllerImp>("/onlineCustomersView", "OnlineCustomersView"); }
AppRoute onlineCustomersAdd() { return partyRoute<OnlineCustomersAdd, OnlineCustomersAddControllerImp>("/onlineCustomersAdd", "OnlineCustomersAdd"); }
AppRoute onlineCustomersEdit() { return partyRoute<OnlineCustomersEdit, OnlineCustomersEditControllerImp>("/onlineCustomersEdit", "OnlineCustomersEdit"); }
AppRoute onlineSupplierView() { return partyRoute<OnlineSupplierView, OnlineSupplierViewControllerImp>("/onlineSupplierView", "OnlineSupplierView"); }
AppRoute onlineSupplierAdd() { return partyRoute<OnlineSupplierAdd, OnlineSupplierAddControllerImp>("/onlineSupplierAdd", "OnlineSupplierAdd"); }
AppRoute onlineSupplierEdit() { return partyRoute<OnlineSupplierEdit, OnlineSupplierEditControllerImp>("/onlineSupplierEdit", "OnlineSupplierEdit"); }

}  // namespace PartiesRoutes
