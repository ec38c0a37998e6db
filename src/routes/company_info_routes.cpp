/*
 * Describes the company information view, add and edit pages of both systems as routes. The three
 * controller classes serve both systems, and the route's store type decides which data source a
 * newly made controller works on. Pages and controllers are created when the stored callables run,
 * so building the route list stays cheap.
 */
#include "routes/company_info_routes.h"

#include "controller/company_info/company_info_add_controller.h"
#include "controller/company_info/company_info_edit_controller.h"
#include "controller/company_info/company_info_view_controller.h"
#include "data/data_source/local/company_info/local_company_info_store.h"
#include "data/data_source/remote/company_info/online_company_info_store.h"
#include "screen/local_screen/company_info/local_company_info_add.h"
#include "screen/local_screen/company_info/local_company_info_edit.h"
#include "screen/local_screen/company_info/local_company_info_view.h"
#include "screen/online_screen/company_info/online_company_info_add.h"
#include "screen/online_screen/company_info/online_company_info_edit.h"
#include "screen/online_screen/company_info/online_company_info_view.h"

namespace CompanyInfoRoutes {

namespace {

// The one controller of the page over the system's store.
template <class Page, class C, class Store>
AppRoute companyRoute(const char* name, const char* pageClass) {
    // The closing empty braces are the middleware list: these routes never redirect. The
    // opensAlone member after it is left out and stays false, so opening one does not close the
    // pages beneath.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()},
            pageOf<Page>(), {}};
}

}  // namespace

// The function names leave out the feature, so callers should qualify them with the namespace; the
// route text carries the full name.
AppRoute localView() {
    return companyRoute<LocalCompanyInfoView, CompanyInfoViewControllerImp, LocalCompanyInfoStore>(
        "/localCompanyInfoView", "LocalCompanyInfoView");
}
AppRoute localAdd() {
    return companyRoute<LocalCompanyInfoAdd, CompanyInfoAddControllerImp, LocalCompanyInfoStore>(
        "/localCompanyInfoAdd", "LocalCompanyInfoAdd");
}
AppRoute localEdit() {
    return companyRoute<LocalCompanyInfoEdit, CompanyInfoEditControllerImp, LocalCompanyInfoStore>(
        "/localCompanyInfoEdit", "LocalCompanyInfoEdit");
}
// Differs from localView in page, store and texts; the controller's registry key is the same for
// both.
AppRoute onlineView() {
    return companyRoute<OnlineCompanyInfoView, CompanyInfoViewControllerImp, OnlineCompanyInfoStore>(
        "/onlineCompanyInfoView", "OnlineCompanyInfoView");
}
AppRoute onlineAdd() {
    return companyRoute<OnlineCompanyInfoAdd, CompanyInfoAddControllerImp, OnlineCompanyInfoStore>(
        "/onlineCompanyInfoAdd", "OnlineCompanyInfoAdd");
}
AppRoute onlineEdit() {
    return companyRoute<OnlineCompanyInfoEdit, CompanyInfoEditControllerImp, OnlineCompanyInfoStore>(
        "/onlineCompanyInfoEdit", "OnlineCompanyInfoEdit");
}

}  // namespace CompanyInfoRoutes
