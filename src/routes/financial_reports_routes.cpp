#include "routes/financial_reports_routes.h"

#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "data/data_source/remote/financial_reports/online_financial_reports_store.h"
#include "screen/local_screen/financial_reports/local_financial_reports_view.h"
#include "screen/online_screen/financial_reports/online_financial_reports_view.h"

#include <memory>

namespace FinancialReportsRoutes {

namespace {

// The one reports controller over the system's store S.
template <class S, class P>
AppRoute reportsRoute(const char* name, const char* pageClass) {
    AppRoute r;
    r.name = QString::fromLatin1(name);
    r.pageClass = QString::fromLatin1(pageClass);
    r.binding = BindingKind::Single;
    r.controllers = {controllerOver<FinancialReportsController, S>()};
    r.page = pageOf<P>();
    return r;
}

}  // namespace

AppRoute localFinancialReportsView() {
    return reportsRoute<LocalFinancialReportsStore, LocalFinancialReportsView>("/localFinancialReportsView", "LocalFinancialReportsView");
}

AppRoute onlineFinancialReportsView() {
    return reportsRoute<OnlineFinancialReportsStore, OnlineFinancialReportsView>("/onlineFinancialReportsView", "OnlineFinancialReportsView");
}

}  // namespace FinancialReportsRoutes
