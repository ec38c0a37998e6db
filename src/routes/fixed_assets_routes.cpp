#include "routes/fixed_assets_routes.h"

#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_add_controller.h"
#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_edit_controller.h"
#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_view_controller.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_add.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_edit.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_view.h"
#include "controller/online_controller/fixed_assets/online_fixed_assets_add_controller.h"
#include "controller/online_controller/fixed_assets/online_fixed_assets_edit_controller.h"
#include "controller/online_controller/fixed_assets/online_fixed_assets_view_controller.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_add.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_edit.h"
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_view.h"
#include "controller/depreciation/depreciation_calculate_controller.h"
#include "data/data_source/local/local_fixed_assets_data/local_depreciation_store.h"
#include "data/data_source/remote/fixed_assets/online_depreciation_store.h"
#include "screen/local_screen/local_depreciation_calculate/local_depreciation_calculate.h"
#include "screen/online_screen/online_depreciation_calculate/online_depreciation_calculate.h"

namespace FixedAssetsRoutes {

namespace {

template <class Page, class C>
AppRoute fixedAssetsRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

// Both systems bind the one depreciation controller; the route picks its store.
template <class Page, class Store>
AppRoute depreciationRoute(const char* name, const char* pageClass) {
    using C = DepreciationCalculateControllerImp;
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

}  // namespace

AppRoute localFixedAssetsView() {
    return fixedAssetsRoute<LocalFixedAssetsView, LocalFixedAssetsViewControllerImp>("/local-fixed-assets-view",
                                                                                      "LocalFixedAssetsView");
}
AppRoute localFixedAssetsAdd() {
    return fixedAssetsRoute<LocalFixedAssetsAdd, LocalFixedAssetsAddControllerImp>("/local-fixed-assets-add",
                                                                                    "LocalFixedAssetsAdd");
}
AppRoute localFixedAssetsEdit() {
    return fixedAssetsRoute<LocalFixedAssetsEdit, LocalFixedAssetsEditControllerImp>("/local-fixed-assets-edit",
                                                                                      "LocalFixedAssetsEdit");
}

AppRoute onlineFixedAssetsView() {
    return fixedAssetsRoute<OnlineFixedAssetsView, OnlineFixedAssetsViewControllerImp>("/online-fixed-assets-view",
                                                                                        "OnlineFixedAssetsView");
}
AppRoute onlineFixedAssetsAdd() {
    return fixedAssetsRoute<OnlineFixedAssetsAdd, OnlineFixedAssetsAddControllerImp>("/online-fixed-assets-add",
                                                                                      "OnlineFixedAssetsAdd");
}
AppRoute onlineFixedAssetsEdit() {
    return fixedAssetsRoute<OnlineFixedAssetsEdit, OnlineFixedAssetsEditControllerImp>("/online-fixed-assets-edit",
                                                                                        "OnlineFixedAssetsEdit");
}

AppRoute localDepreciationCalculate() {
    return depreciationRoute<LocalDepreciationCalculate, LocalDepreciationStore>(
        "/local-depreciation-calculate", "LocalDepreciationCalculate");
}
AppRoute onlineDepreciationCalculate() {
    return depreciationRoute<OnlineDepreciationCalculate, OnlineDepreciationStore>(
        "/online-depreciation-calculate", "OnlineDepreciationCalculate");
}

}  // namespace FixedAssetsRoutes
