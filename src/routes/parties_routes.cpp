/*
 * Describes the customer and supplier lists and forms of the local and online systems as routes,
 * and offers the list controllers separately for other routes to bind. Both systems use the same
 * controller classes; what differs is the store a controller is built over and the page shown. The
 * page routes all go through one template, so they share a binding kind and an empty closing list,
 * and a change there reaches all twelve.
 */
#include "routes/parties_routes.h"

#include "controller/parties/party_form_controller.h"
#include "controller/parties/party_list_controller.h"
#include "data/data_source/local/parties/local_parties_store.h"
#include "data/data_source/remote/parties/online_parties_store.h"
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

// Each page binds its controller over its system's store of its kind.
template <class Page, class C, class Store>
AppRoute partyRoute(const char* name, const char* pageClass) {
    // The names arrive as plain char pointers, so they are converted at run time; QStringLiteral
    // works on literals only. fromLatin1 suits them as long as they stay within Latin-1.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

}  // namespace

// These four return only the controller's recipe, without a page or a binding kind, so the route
// that takes it decides when it is bound. The online purchase invoice route, for example, places
// onlineSuppliersList() in a Lazy binding, while the supplier page below binds the same controller
// and store as Single.
ControllerSpec localCustomersList() { return controllerOver<CustomersViewController, LocalCustomersStore>(); }
ControllerSpec onlineCustomersList() { return controllerOver<CustomersViewController, OnlineCustomersStore>(); }
ControllerSpec localSuppliersList() { return controllerOver<SupplierViewController, LocalSuppliersStore>(); }
ControllerSpec onlineSuppliersList() { return controllerOver<SupplierViewController, OnlineSuppliersStore>(); }

// The three template arguments are chosen independently, so page, controller and store have to be
// matched by hand: a customers' controller goes with a customers' store, and a local page with a
// local store.
AppRoute localCustomersView() {
    return partyRoute<LocalCustomersView, CustomersViewController, LocalCustomersStore>("/localCustomersView", "LocalCustomersView");
}
AppRoute localCustomersAdd() {
    return partyRoute<LocalCustomersAdd, CustomersAddController, LocalCustomersStore>("/localCustomersAdd", "LocalCustomersAdd");
}
AppRoute localCustomersEdit() {
    return partyRoute<LocalCustomersEdit, CustomersEditController, LocalCustomersStore>("/localCustomersEdit", "LocalCustomersEdit");
}
AppRoute localSupplierView() {
    return partyRoute<LocalSupplierView, SupplierViewController, LocalSuppliersStore>("/localSupplierView", "LocalSupplierView");
}
AppRoute localSupplierAdd() {
    return partyRoute<LocalSupplierAdd, SupplierAddController, LocalSuppliersStore>("/localSupplierAdd", "LocalSupplierAdd");
}
AppRoute localSupplierEdit() {
    return partyRoute<LocalSupplierEdit, SupplierEditController, LocalSuppliersStore>("/localSupplierEdit", "LocalSupplierEdit");
}

// The online routes repeat the local ones with the online stores and pages.
// CustomersViewController, for instance, is built over OnlineCustomersStore here and over
// LocalCustomersStore for "/localCustomersView".
AppRoute onlineCustomersView() {
    return partyRoute<OnlineCustomersView, CustomersViewController, OnlineCustomersStore>("/onlineCustomersView", "OnlineCustomersView");
}
AppRoute onlineCustomersAdd() {
    return partyRoute<OnlineCustomersAdd, CustomersAddController, OnlineCustomersStore>("/onlineCustomersAdd", "OnlineCustomersAdd");
}
AppRoute onlineCustomersEdit() {
    return partyRoute<OnlineCustomersEdit, CustomersEditController, OnlineCustomersStore>("/onlineCustomersEdit", "OnlineCustomersEdit");
}
AppRoute onlineSupplierView() {
    return partyRoute<OnlineSupplierView, SupplierViewController, OnlineSuppliersStore>("/onlineSupplierView", "OnlineSupplierView");
}
AppRoute onlineSupplierAdd() {
    return partyRoute<OnlineSupplierAdd, SupplierAddController, OnlineSuppliersStore>("/onlineSupplierAdd", "OnlineSupplierAdd");
}
AppRoute onlineSupplierEdit() {
    return partyRoute<OnlineSupplierEdit, SupplierEditController, OnlineSuppliersStore>("/onlineSupplierEdit", "OnlineSupplierEdit");
}

}  // namespace PartiesRoutes
