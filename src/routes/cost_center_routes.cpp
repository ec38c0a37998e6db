/*
 * Describes the cost center list, forms, performance and report pages of both systems as routes.
 * One template builds them all from a page, a controller and a store type, so a change to how they
 * bind is made in one place. Each page kind has its own controller class, shared by its local and
 * online routes. Since the registry key is that class name, a local and an online page of the same
 * kind use one key.
 */
#include "routes/cost_center_routes.h"

#include "controller/cost_centers/cost_center_form_controller.h"
#include "controller/cost_centers/cost_center_report_controller.h"
#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "controller/cost_centers/cost_centers_view_controller.h"
#include "data/data_source/local/cost_centers/local_cost_centers_store.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_store.h"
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

// Both systems bind the same controller; the route picks its store.
template <class Page, class C, class Store>
AppRoute costCenterRoute(const char* name, const char* pageClass) {
    // Naming the controller and store as types lets the route hold a factory instead of an object:
    // nothing is allocated until runBinding calls create. An opening that finds the key taken
    // never calls it, so no unused store is made either.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

}  // namespace

// The template arguments go page, controller, store, and the texts go route name, page class. Both
// texts are plain pointers, so swapping them would still compile and leave the route under the
// wrong name.
AppRoute localCostCentersView() {
    return costCenterRoute<LocalCostCentersView, CostCentersViewControllerImp, LocalCostCentersStore>("/local-cost-centers-view",
                                                                                    "LocalCostCentersView");
}
AppRoute localCostCentersAdd() {
    return costCenterRoute<LocalCostCentersAdd, CostCentersAddControllerImp, LocalCostCentersStore>("/local-cost-centers-add", "LocalCostCentersAdd");
}
// The edit form can open over the list without touching the list's controller, because their class
// names differ. Opening the edit route again while its controller is registered reuses that
// controller.
AppRoute localCostCentersEdit() {
    return costCenterRoute<LocalCostCentersEdit, CostCentersEditControllerImp, LocalCostCentersStore>("/local-cost-centers-edit",
                                                                                    "LocalCostCentersEdit");
}
// The store type is the part that makes a new controller read online data; the page type and the
// route name do not affect it.
AppRoute onlineCostCentersView() {
    return costCenterRoute<OnlineCostCentersView, CostCentersViewControllerImp, OnlineCostCentersStore>("/online-cost-centers-view",
                                                                                      "OnlineCostCentersView");
}
AppRoute onlineCostCentersAdd() {
    return costCenterRoute<OnlineCostCentersAdd, CostCentersAddControllerImp, OnlineCostCentersStore>("/online-cost-centers-add",
                                                                                    "OnlineCostCentersAdd");
}
AppRoute onlineCostCentersEdit() {
    return costCenterRoute<OnlineCostCentersEdit, CostCentersEditControllerImp, OnlineCostCentersStore>("/online-cost-centers-edit",
                                                                                      "OnlineCostCentersEdit");
}

// The route name says cost-center in the singular while the page class says CostCenters, so
// neither text can be derived from the other.
AppRoute localCostCentersPerformance() {
    return costCenterRoute<LocalCostCentersPerformanceView, CostCentersPerformanceControllerImp, LocalCostCentersStore>(
        "/local-cost-center-performance", "LocalCostCentersPerformanceView");
}
// The page builder ignores the route's arguments, so a value passed on opening does not reach the
// page through its constructor.
AppRoute localCostCenterReport() {
    return costCenterRoute<LocalCostCenterReportView, CostCenterReportControllerImp, LocalCostCentersStore>("/local-cost-center-report",
                                                                                          "LocalCostCenterReportView");
}
AppRoute onlineCostCentersPerformance() {
    return costCenterRoute<OnlineCostCentersPerformanceView, CostCentersPerformanceControllerImp, OnlineCostCentersStore>(
        "/online-cost-center-performance", "OnlineCostCentersPerformanceView");
}
// Like the other routes here it has no middleware, so opening it is not redirected.
AppRoute onlineCostCenterReport() {
    return costCenterRoute<OnlineCostCenterReportView, CostCenterReportControllerImp, OnlineCostCentersStore>("/online-cost-center-report",
                                                                                            "OnlineCostCenterReportView");
}

}  // namespace CostCenterRoutes
