/*
 * Describes the aging, cash-flow and tax report pages of both systems as routes. A shared template
 * turns a page type, a controller type and a store type into an AppRoute, so the functions below
 * differ just in those types and two texts. The store is handed to the controller's constructor
 * when the controller is made, not when the route is described.
 */
#include "routes/advanced_reports_routes.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "data/data_source/local/advanced_reports/local_advanced_reports_store.h"
#include "data/data_source/remote/advanced_reports/online_advanced_reports_store.h"
#include "screen/local_screen/advanced_reports/local_cash_flow_view.h"
#include "screen/local_screen/advanced_reports/local_customers_aging_view.h"
#include "screen/local_screen/advanced_reports/local_suppliers_aging_view.h"
#include "screen/local_screen/advanced_reports/local_tax_report_view.h"
#include "screen/online_screen/advanced_reports/online_cash_flow_view.h"
#include "screen/online_screen/advanced_reports/online_customers_aging_view.h"
#include "screen/online_screen/advanced_reports/online_suppliers_aging_view.h"
#include "screen/online_screen/advanced_reports/online_tax_report_view.h"

#include <memory>

namespace AdvancedReportsRoutes {

namespace {

// Each opening of the route makes its controller, over the system's store
// S, afresh and the route's closing ends it, so a revisit loads again.
template <class Page, class C, class S>
AppRoute reportRoute(const char* name, const char* pageClass) {
    // With Single, runBinding looks up the controller's class name first. If nothing is registered
    // there, it calls create and registers the result; if something is, it makes nothing and calls
    // onRevisit on the kept object, provided that object is a Lifecycle.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, S>()}, pageOf<Page>(), {}};
}

}  // namespace

// The second text repeats the page type by hand and the compiler does not compare the two, so
// rename both together.
AppRoute localCustomersAging() {
    return reportRoute<LocalCustomersAgingView, CustomersAgingController, LocalAdvancedReportsStore>("/local_customers_aging_view",
                                                                                 "LocalCustomersAgingView");
}
// A controller class of its own gives this page a registry key apart from the customers page. That
// relies on the class having its own Q_OBJECT, since className() otherwise returns the name of the
// base class.
AppRoute localSuppliersAging() {
    return reportRoute<LocalSuppliersAgingView, SuppliersAgingController, LocalAdvancedReportsStore>("/local_suppliers_aging_view",
                                                                                 "LocalSuppliersAgingView");
}
AppRoute onlineCustomersAging() {
    return reportRoute<OnlineCustomersAgingView, CustomersAgingController, OnlineAdvancedReportsStore>("/online_customers_aging_view",
                                                                                   "OnlineCustomersAgingView");
}
AppRoute onlineSuppliersAging() {
    return reportRoute<OnlineSuppliersAgingView, SuppliersAgingController, OnlineAdvancedReportsStore>("/online_suppliers_aging_view",
                                                                                   "OnlineSuppliersAgingView");
}
AppRoute localCashFlow() {
    return reportRoute<LocalCashFlowView, CashFlowController, LocalAdvancedReportsStore>("/local_cash_flow_view", "LocalCashFlowView");
}
AppRoute onlineCashFlow() {
    return reportRoute<OnlineCashFlowView, CashFlowController, OnlineAdvancedReportsStore>("/online_cash_flow_view", "OnlineCashFlowView");
}
// The tax routes are named in camel case without the View suffix, unlike the underscored names
// above; code that opens them must use this exact text.
AppRoute localTaxReport() {
    return reportRoute<LocalTaxReportView, TaxReportController, LocalAdvancedReportsStore>("/localTaxReport", "LocalTaxReportView");
}
AppRoute onlineTaxReport() {
    return reportRoute<OnlineTaxReportView, TaxReportController, OnlineAdvancedReportsStore>("/onlineTaxReport", "OnlineTaxReportView");
}

}  // namespace AdvancedReportsRoutes
