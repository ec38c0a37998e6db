#include "routes/catalogue_routes.h"

#include "controller/local_controller/categories/local_add_categories_controller.h"
#include "controller/local_controller/categories/local_edit_categories_controller.h"
#include "controller/local_controller/categories/local_view_categories_controller.h"
#include "controller/branches/online_branches_add_controller.h"
#include "controller/branches/online_branches_edit_controller.h"
#include "controller/branches/online_branches_view_controller.h"
#include "screen/local_screen/categories/local_categories_add.h"
#include "screen/local_screen/categories/local_categories_edit.h"
#include "screen/local_screen/categories/local_categories_view.h"
#include "screen/online_screen/branches/online_branches_add.h"
#include "screen/online_screen/branches/online_branches_edit.h"
#include "screen/online_screen/branches/online_branches_view.h"

namespace CatalogueRoutes {

namespace {

template <class Page, class C>
AppRoute catalogueRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localCategoriesView() {
    return catalogueRoute<LocalCategoriesView, LocalViewCategoriesControllerImp>("/localCategoriesView",
                                                                                 "LocalCategoriesView");
}
AppRoute localCategoriesAdd() {
    return catalogueRoute<LocalCategoriesAdd, LocalAddCategoriesControllerImp>("/localCategoriesAdd", "LocalCategoriesAdd");
}
AppRoute localCategoriesEdit() {
    return catalogueRoute<LocalCategoriesEdit, LocalEditCategoriesControllerImp>("/localCategoriesEdit",
                                                                                 "LocalCategoriesEdit");
}
AppRoute onlineBranchesView() {
    return catalogueRoute<OnlineBranchesView, OnlineBranchesViewControllerImp>("/onlineBranchesView", "OnlineBranchesView");
}
AppRoute onlineBranchesAdd() {
    return catalogueRoute<OnlineBranchesAdd, OnlineBranchesAddControllerImp>("/onlineBranchesAdd", "OnlineBranchesAdd");
}
AppRoute onlineBranchesEdit() {
    return catalogueRoute<OnlineBranchesEdit, OnlineBranchesEditControllerImp>("/onlineBranchesEdit", "OnlineBranchesEdit");
}

}  // namespace CatalogueRoutes
