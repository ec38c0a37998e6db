#include "routes/company_info_routes.h"

#include "controller/local_controller/company_info/local_add_company_info_controller.h"
#include "controller/local_controller/company_info/local_edit_company_info_controller.h"
#include "controller/local_controller/company_info/local_view_company_info_controller.h"
#include "controller/online_controller/company_info/online_company_info_add_controller.h"
#include "controller/online_controller/company_info/online_company_info_edit_controller.h"
#include "controller/online_controller/company_info/online_company_info_view_controller.h"
#include "screen/local_screen/company_info/local_company_info_add.h"
#include "screen/local_screen/company_info/local_company_info_edit.h"
#include "screen/local_screen/company_info/local_company_info_view.h"
#include "screen/online_screen/company_info/online_company_info_add.h"
#include "screen/online_screen/company_info/online_company_info_edit.h"
#include "screen/online_screen/company_info/online_company_info_view.h"

namespace CompanyInfoRoutes {

namespace {

template <class Page, class C>
AppRoute companyRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localView() {
    return companyRoute<LocalCompanyInfoView, LocalViewCompanyInfoControllerImp>("/localCompanyInfoView",
                                                                                 "LocalCompanyInfoView");
}
AppRoute localAdd() {
    return companyRoute<LocalCompanyInfoAdd, LocalAddCompanyInfoControllerImp>("/localCompanyInfoAdd",
                                                                               "LocalCompanyInfoAdd");
}
AppRoute localEdit() {
    return companyRoute<LocalCompanyInfoEdit, LocalEditCompanyInfoControllerImp>("/localCompanyInfoEdit",
                                                                                 "LocalCompanyInfoEdit");
}
AppRoute onlineView() {
    return companyRoute<OnlineCompanyInfoView, OnlineCompanyInfoViewControllerImp>("/onlineCompanyInfoView",
                                                                                   "OnlineCompanyInfoView");
}
AppRoute onlineAdd() {
    return companyRoute<OnlineCompanyInfoAdd, OnlineCompanyInfoAddControllerImp>("/onlineCompanyInfoAdd",
                                                                                 "OnlineCompanyInfoAdd");
}
AppRoute onlineEdit() {
    return companyRoute<OnlineCompanyInfoEdit, OnlineCompanyInfoEditControllerImp>("/onlineCompanyInfoEdit",
                                                                                   "OnlineCompanyInfoEdit");
}

}  // namespace CompanyInfoRoutes
