/*
 * Describes the entry pages and registers for sales and purchase returns, in both systems, as
 * routes. One store class per system serves both sides and is told at construction whether it
 * works on sales or purchases. Each route therefore fixes three things together: the controller
 * class for its side and task, the store class for its system, and the matching ReturnSide value.
 */
#include "routes/returns_routes.h"

#include "controller/returns/return_side_controllers.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "data/data_source/remote/returns/online_returns_side_store.h"
#include "routes/route_builder.h"
#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_add.h"
#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_view.h"
#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_add.h"
#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_view.h"
#include "screen/local_screen/returns/local_returns_purchases_invoice_add.h"
#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"
#include "screen/local_screen/returns_register/local_returns_purchases_invoice_view.h"
#include "screen/local_screen/returns_register/local_returns_sales_invoice_view.h"

namespace ReturnsRoutes {

namespace {

// A side's controller over that side's store of the route's system.
template <class C, class Store> ControllerSpec overSide(ReturnSide side) {
    // The store needs the side as a constructor argument, so the factory is written out here. The
    // side is captured by value because the factory can run long after this function has returned.
    // Each run makes a new store and moves it into a new controller, so two controllers never
    // share a store object.
    return controllerOf<C>(std::function<C*()>([side] { return new C(std::make_unique<Store>(side)); }));
}

}  // namespace

// Each entry page's controller lives with its route: every opening starts
// with an empty form.
AppRoute localReturnsSalesInvoiceAdd() {
    // The side appears twice, in the controller's class and in the ReturnSide value, and the
    // compiler does not check that they agree. A sales controller given ReturnSide::Purchases
    // would still compile.
    return {QStringLiteral("/localReturnsSalesInvoiceAdd"), QStringLiteral("LocalReturnsSalesInvoiceAdd"),
            BindingKind::Single, {overSide<ReturnsSalesInvoiceAddControllerImp, LocalReturnsSideStore>(ReturnSide::Sales)},
            pageOf<LocalReturnsSalesInvoiceAdd>(), {}};
}

AppRoute localReturnsPurchasesInvoiceAdd() {
    return {QStringLiteral("/localReturnsPurchasesInvoiceAdd"), QStringLiteral("LocalReturnsPurchasesInvoiceAdd"),
            BindingKind::Single, {overSide<ReturnsPurchasesInvoiceAddControllerImp, LocalReturnsSideStore>(ReturnSide::Purchases)},
            pageOf<LocalReturnsPurchasesInvoiceAdd>(), {}};
}

// The register's controller lives with its route and loads at once.
AppRoute localReturnsSalesInvoiceView() {
    // The register uses the same store class and side as the entry page, but through a store
    // object of its own.
    return {QStringLiteral("/localReturnsSalesInvoiceView"), QStringLiteral("LocalReturnsSalesInvoiceView"),
            BindingKind::Single, {overSide<ReturnsSalesInvoiceViewControllerImp, LocalReturnsSideStore>(ReturnSide::Sales)},
            pageOf<LocalReturnsSalesInvoiceView>(), {}};
}

AppRoute localReturnsPurchasesInvoiceView() {
    return {QStringLiteral("/localReturnsPurchasesInvoiceView"), QStringLiteral("LocalReturnsPurchasesInvoiceView"),
            BindingKind::Single, {overSide<ReturnsPurchasesInvoiceViewControllerImp, LocalReturnsSideStore>(ReturnSide::Purchases)},
            pageOf<LocalReturnsPurchasesInvoiceView>(), {}};
}

// The online twins: the same pages over the company's server.
AppRoute onlineReturnsSalesInvoiceAdd() {
    // Only the store and the page change from the local route. Here the factory makes a
    // ReturnsSalesInvoiceAddControllerImp over an OnlineReturnsSideStore built with
    // ReturnSide::Sales.
    return {QStringLiteral("/onlineReturnsSalesInvoiceAdd"), QStringLiteral("OnlineReturnsSalesInvoiceAdd"),
            BindingKind::Single, {overSide<ReturnsSalesInvoiceAddControllerImp, OnlineReturnsSideStore>(ReturnSide::Sales)},
            pageOf<OnlineReturnsSalesInvoiceAdd>(), {}};
}

AppRoute onlineReturnsPurchasesInvoiceAdd() {
    return {QStringLiteral("/onlineReturnsPurchasesInvoiceAdd"), QStringLiteral("OnlineReturnsPurchasesInvoiceAdd"),
            BindingKind::Single, {overSide<ReturnsPurchasesInvoiceAddControllerImp, OnlineReturnsSideStore>(ReturnSide::Purchases)},
            pageOf<OnlineReturnsPurchasesInvoiceAdd>(), {}};
}

AppRoute onlineReturnsSalesInvoiceView() {
    return {QStringLiteral("/onlineReturnsSalesInvoiceView"), QStringLiteral("OnlineReturnsSalesInvoiceView"),
            BindingKind::Single, {overSide<ReturnsSalesInvoiceViewControllerImp, OnlineReturnsSideStore>(ReturnSide::Sales)},
            pageOf<OnlineReturnsSalesInvoiceView>(), {}};
}

// The purchase side differs from the sales register above in controller class, side value and
// page, and all three have to change together.
AppRoute onlineReturnsPurchasesInvoiceView() {
    return {QStringLiteral("/onlineReturnsPurchasesInvoiceView"), QStringLiteral("OnlineReturnsPurchasesInvoiceView"),
            BindingKind::Single, {overSide<ReturnsPurchasesInvoiceViewControllerImp, OnlineReturnsSideStore>(ReturnSide::Purchases)},
            pageOf<OnlineReturnsPurchasesInvoiceView>(), {}};
}

}  // namespace ReturnsRoutes
