#include "routes/fixed_assets_routes.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_store.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_add.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_edit.h"
#include "screen/local_screen/local_fixed_assets/local_fixed_assets_view.h"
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

// Both systems bind the one controller of each asset screen; the route picks its store.
template <class Page, class C, class Store>
AppRoute fixedAssetsRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

using View = FixedAssetsViewControllerImp;
using Add = FixedAssetsAddControllerImp;
using Edit = FixedAssetsEditControllerImp;
using Depreciation = DepreciationCalculateControllerImp;

}  // namespace

AppRoute localFixedAssetsView() {
    return fixedAssetsRoute<LocalFixedAssetsView, View, LocalFixedAssetsStore>("/local-fixed-assets-view", "LocalFixedAssetsView");
}
AppRoute localFixedAssetsAdd() {
    return fixedAssetsRoute<LocalFixedAssetsAdd, Add, LocalFixedAssetsStore>("/local-fixed-assets-add", "LocalFixedAssetsAdd");
}
AppRoute localFixedAssetsEdit() {
    return fixedAssetsRoute<LocalFixedAssetsEdit, Edit, LocalFixedAssetsStore>("/local-fixed-assets-edit", "LocalFixedAssetsEdit");
}

AppRoute onlineFixedAssetsView() {
    return fixedAssetsRoute<OnlineFixedAssetsView, View, OnlineFixedAssetsStore>("/online-fixed-assets-view",
                                                                                "OnlineFixedAssetsView");
}
AppRoute onlineFixedAssetsAdd() {
    return fixedAssetsRoute<OnlineFixedAssetsAdd, Add, OnlineFixedAssetsStore>("/online-fixed-assets-add", "OnlineFixedAssetsAdd");
}
AppRoute onlineFixedAssetsEdit() {
    return fixedAssetsRoute<OnlineFixedAssetsEdit, Edit, OnlineFixedAssetsStore>("/online-fixed-assets-edit",
                                                                                "OnlineFixedAssetsEdit");
}

AppRoute localDepreciationCalculate() {
    return fixedAssetsRoute<LocalDepreciationCalculate, Depreciation, LocalDepreciationStore>(
        "/local-depreciation-calculate", "LocalDepreciationCalculate");
}
AppRoute onlineDepreciationCalculate() {
    return fixedAssetsRoute<OnlineDepreciationCalculate, Depreciation, OnlineDepreciationStore>(
        "/online-depreciation-calculate", "OnlineDepreciationCalculate");
}

}  // namespace FixedAssetsRoutes
