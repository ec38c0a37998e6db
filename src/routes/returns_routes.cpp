#include "routes/returns_routes.h"

#include "controller/local_controller/returns/local_returns_purchases_invoice_add_controller.h"
#include "controller/local_controller/returns/local_returns_purchases_invoice_view_controller.h"
#include "controller/local_controller/returns/local_returns_sales_invoice_add_controller.h"
#include "controller/local_controller/returns/local_returns_sales_invoice_view_controller.h"
#include "controller/online_controller/online_returns_purchases_invoice_controller/online_returns_purchases_invoice_add_controller.h"
#include "controller/online_controller/online_returns_purchases_invoice_controller/online_returns_purchases_invoice_view_controller.h"
#include "controller/online_controller/online_returns_sales_invoice_controller/online_returns_sales_invoice_add_controller.h"
#include "controller/online_controller/online_returns_sales_invoice_controller/online_returns_sales_invoice_view_controller.h"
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

// Each entry page's controller lives with its route: every opening starts
// with an empty form.
AppRoute localReturnsSalesInvoiceAdd() {
    return {QStringLiteral("/localReturnsSalesInvoiceAdd"), QStringLiteral("LocalReturnsSalesInvoiceAdd"),
            BindingKind::Single, {controllerOf<LocalReturnsSalesInvoiceAddControllerImp>()},
            pageOf<LocalReturnsSalesInvoiceAdd>(), {}};
}

AppRoute localReturnsPurchasesInvoiceAdd() {
    return {QStringLiteral("/localReturnsPurchasesInvoiceAdd"), QStringLiteral("LocalReturnsPurchasesInvoiceAdd"),
            BindingKind::Single, {controllerOf<LocalReturnsPurchasesInvoiceAddControllerImp>()},
            pageOf<LocalReturnsPurchasesInvoiceAdd>(), {}};
}

// The register's controller lives with its route and loads at once.
AppRoute localReturnsSalesInvoiceView() {
    return {QStringLiteral("/localReturnsSalesInvoiceView"), QStringLiteral("LocalReturnsSalesInvoiceView"),
            BindingKind::Single, {controllerOf<LocalReturnsSalesInvoiceViewControllerImp>()},
            pageOf<LocalReturnsSalesInvoiceView>(), {}};
}

AppRoute localReturnsPurchasesInvoiceView() {
    return {QStringLiteral("/localReturnsPurchasesInvoiceView"), QStringLiteral("LocalReturnsPurchasesInvoiceView"),
            BindingKind::Single, {controllerOf<LocalReturnsPurchasesInvoiceViewControllerImp>()},
            pageOf<LocalReturnsPurchasesInvoiceView>(), {}};
}

// The online twins: the same pages over the company's server.
AppRoute onlineReturnsSalesInvoiceAdd() {
    return {QStringLiteral("/onlineReturnsSalesInvoiceAdd"), QStringLiteral("OnlineReturnsSalesInvoiceAdd"),
            BindingKind::Single, {controllerOf<OnlineReturnsSalesInvoiceAddControllerImp>()},
            pageOf<OnlineReturnsSalesInvoiceAdd>(), {}};
}

AppRoute onlineReturnsPurchasesInvoiceAdd() {
    return {QStringLiteral("/onlineReturnsPurchasesInvoiceAdd"), QStringLiteral("OnlineReturnsPurchasesInvoiceAdd"),
            BindingKind::Single, {controllerOf<OnlineReturnsPurchasesInvoiceAddControllerImp>()},
            pageOf<OnlineReturnsPurchasesInvoiceAdd>(), {}};
}

AppRoute onlineReturnsSalesInvoiceView() {
    return {QStringLiteral("/onlineReturnsSalesInvoiceView"), QStringLiteral("OnlineReturnsSalesInvoiceView"),
            BindingKind::Single, {controllerOf<OnlineReturnsSalesInvoiceViewControllerImp>()},
            pageOf<OnlineReturnsSalesInvoiceView>(), {}};
}

AppRoute onlineReturnsPurchasesInvoiceView() {
    return {QStringLiteral("/onlineReturnsPurchasesInvoiceView"), QStringLiteral("OnlineReturnsPurchasesInvoiceView"),
            BindingKind::Single, {controllerOf<OnlineReturnsPurchasesInvoiceViewControllerImp>()},
            pageOf<OnlineReturnsPurchasesInvoiceView>(), {}};
}

}  // namespace ReturnsRoutes
