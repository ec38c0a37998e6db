#include "routes/financial_reports_routes.h"

#include "controller/local_controller/financial_reports/local_financial_reports_controller.h"
#include "controller/online_controller/financial_reports/online_financial_reports_controller.h"

namespace FinancialReportsRoutes {

namespace {

template <class C>
AppRoute reportsRoute(const char* name, const char* pageClass) {
    AppRoute r;
    r.name = QString::fromLatin1(name);
    r.pageClass = QString::fromLatin1(pageClass);
    r.binding = BindingKind::Single;
    r.controllers = {controllerOf<C>()};
    // The screen's cards come with their own page; until then the frame
    // with the screen's title.
    r.page = placeholderPageOf(r.pageClass, r.name);
    return r;
}

}  // namespace

AppRoute localFinancialReportsView() {
    return reportsRoute<LocalFinancialReportsControllerImp>("/localFinancialReportsView", "LocalFinancialReportsView");
}

AppRoute onlineFinancialReportsView() {
    return reportsRoute<OnlineFinancialReportsControllerImp>("/onlineFinancialReportsView", "OnlineFinancialReportsView");
}

}  // namespace FinancialReportsRoutes
