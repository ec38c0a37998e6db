#include "routes/financial_reports_routes.h"

#include "controller/local_controller/financial_reports/local_financial_reports_controller.h"
#include "controller/online_controller/financial_reports/online_financial_reports_controller.h"
#include "screen/local_screen/financial_reports/local_financial_reports_view.h"
#include "screen/online_screen/financial_reports/online_financial_reports_view.h"

namespace FinancialReportsRoutes {

namespace {

template <class C, class P>
AppRoute reportsRoute(const char* name, const char* pageClass) {
    AppRoute r;
    r.name = QString::fromLatin1(name);
    r.pageClass = QString::fromLatin1(pageClass);
    r.binding = BindingKind::Single;
    r.controllers = {controllerOf<C>()};
    r.page = pageOf<P>();
    return r;
}

}  // namespace

AppRoute localFinancialReportsView() {
    return reportsRoute<LocalFinancialReportsControllerImp, LocalFinancialReportsView>("/localFinancialReportsView", "LocalFinancialReportsView");
}

AppRoute onlineFinancialReportsView() {
    return reportsRoute<OnlineFinancialReportsControllerImp, OnlineFinancialReportsView>("/onlineFinancialReportsView", "OnlineFinancialReportsView");
}

}  // namespace FinancialReportsRoutes
