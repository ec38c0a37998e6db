#include "routes/advanced_reports_routes.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "controller/online_controller/advanced_reports/online_aging_controller.h"
#include "controller/online_controller/advanced_reports/online_cash_flow_controller.h"
#include "controller/online_controller/advanced_reports/online_tax_report_controller.h"
#include "screen/local_screen/advanced_reports/local_cash_flow_view.h"
#include "screen/local_screen/advanced_reports/local_customers_aging_view.h"
#include "screen/local_screen/advanced_reports/local_suppliers_aging_view.h"
#include "screen/local_screen/advanced_reports/local_tax_report_view.h"
#include "screen/online_screen/advanced_reports/online_cash_flow_view.h"
#include "screen/online_screen/advanced_reports/online_customers_aging_view.h"
#include "screen/online_screen/advanced_reports/online_suppliers_aging_view.h"
#include "screen/online_screen/advanced_reports/online_tax_report_view.h"

namespace AdvancedReportsRoutes {

namespace {

// Each opening of the route makes its controller afresh and the route's
// closing ends it, so a revisit loads again.
template <class Page, class C>
AppRoute reportRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localCustomersAging() {
    return reportRoute<LocalCustomersAgingView, LocalCustomersAgingControllerImp>("/local_customers_aging_view",
                                                                                 "LocalCustomersAgingView");
}
AppRoute localSuppliersAging() {
    return reportRoute<LocalSuppliersAgingView, LocalSuppliersAgingControllerImp>("/local_suppliers_aging_view",
                                                                                 "LocalSuppliersAgingView");
}
AppRoute onlineCustomersAging() {
    return reportRoute<OnlineCustomersAgingView, OnlineCustomersAgingControllerImp>("/online_customers_aging_view",
                                                                                   "OnlineCustomersAgingView");
}
AppRoute onlineSuppliersAging() {
    return reportRoute<OnlineSuppliersAgingView, OnlineSuppliersAgingControllerImp>("/online_suppliers_aging_view",
                                                                                   "OnlineSuppliersAgingView");
}
AppRoute localCashFlow() {
    return reportRoute<LocalCashFlowView, LocalCashFlowControllerImp>("/local_cash_flow_view", "LocalCashFlowView");
}
AppRoute onlineCashFlow() {
    return reportRoute<OnlineCashFlowView, OnlineCashFlowControllerImp>("/online_cash_flow_view", "OnlineCashFlowView");
}
AppRoute localTaxReport() {
    return reportRoute<LocalTaxReportView, LocalTaxReportControllerImp>("/localTaxReport", "LocalTaxReportView");
}
AppRoute onlineTaxReport() {
    return reportRoute<OnlineTaxReportView, OnlineTaxReportControllerImp>("/onlineTaxReport", "OnlineTaxReportView");
}

}  // namespace AdvancedReportsRoutes
