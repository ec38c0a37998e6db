#include "routes/cost_center_routes.h"

#include "controller/local_controller/cost_centers/local_cost_centers_add_controller.h"
#include "controller/local_controller/cost_centers/local_cost_centers_edit_controller.h"
#include "controller/local_controller/cost_centers/local_cost_centers_view_controller.h"
#include "controller/cost_centers/cost_center_report_controller.h"
#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "controller/online_controller/cost_centers/online_cost_center_report_controller.h"
#include "controller/online_controller/cost_centers/online_cost_centers_performance_controller.h"
#include "controller/online_controller/cost_centers/online_cost_centers_add_controller.h"
#include "controller/online_controller/cost_centers/online_cost_centers_edit_controller.h"
#include "controller/online_controller/cost_centers/online_cost_centers_view_controller.h"
#include "screen/local_screen/local_cost_centers/local_cost_center_report_view.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_performance_view.h"
#include "screen/online_screen/online_cost_centers/online_cost_center_report_view.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_performance_view.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_add.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_edit.h"
#include "screen/local_screen/local_cost_centers/local_cost_centers_view.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_add.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_edit.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_view.h"

namespace CostCenterRoutes {

namespace {

template <class Page, class C>
AppRoute costCenterRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localCostCentersView() {
    return costCenterRoute<LocalCostCentersView, LocalCostCentersViewControllerImp>("/local-cost-centers-view",
                                                                                    "LocalCostCentersView");
}
AppRoute localCostCentersAdd() {
    return costCenterRoute<LocalCostCentersAdd, LocalCostCentersAddControllerImp>("/local-cost-centers-add", "LocalCostCentersAdd");
}
AppRoute localCostCentersEdit() {
    return costCenterRoute<LocalCostCentersEdit, LocalCostCentersEditControllerImp>("/local-cost-centers-edit",
                                                                                    "LocalCostCentersEdit");
}
AppRoute onlineCostCentersView() {
    return costCenterRoute<OnlineCostCentersView, OnlineCostCentersViewControllerImp>("/online-cost-centers-view",
                                                                                      "OnlineCostCentersView");
}
AppRoute onlineCostCentersAdd() {
    return costCenterRoute<OnlineCostCentersAdd, OnlineCostCentersAddControllerImp>("/online-cost-centers-add",
                                                                                    "OnlineCostCentersAdd");
}
AppRoute onlineCostCentersEdit() {
    return costCenterRoute<OnlineCostCentersEdit, OnlineCostCentersEditControllerImp>("/online-cost-centers-edit",
                                                                                      "OnlineCostCentersEdit");
}

AppRoute localCostCentersPerformance() {
    return costCenterRoute<LocalCostCentersPerformanceView, LocalCostCentersPerformanceControllerImp>(
        "/local-cost-center-performance", "LocalCostCentersPerformanceView");
}
AppRoute localCostCenterReport() {
    return costCenterRoute<LocalCostCenterReportView, LocalCostCenterReportControllerImp>("/local-cost-center-report",
                                                                                          "LocalCostCenterReportView");
}
AppRoute onlineCostCentersPerformance() {
    return costCenterRoute<OnlineCostCentersPerformanceView, OnlineCostCentersPerformanceControllerImp>(
        "/online-cost-center-performance", "OnlineCostCentersPerformanceView");
}
AppRoute onlineCostCenterReport() {
    return costCenterRoute<OnlineCostCenterReportView, OnlineCostCenterReportControllerImp>("/online-cost-center-report",
                                                                                            "OnlineCostCenterReportView");
}

}  // namespace CostCenterRoutes
