/*
 * Describes the local category pages and the online branch pages as routes. Two templates do the
 * work because the controllers are built differently: those for branches have a default
 * constructor, while those for categories are given a store. Both kinds bind as Single under the
 * controller's class name.
 */
#include "routes/catalogue_routes.h"

#include "controller/categories/categories_view_controller.h"
#include "controller/categories/category_form_controller.h"
#include "controller/branches/online_branches_add_controller.h"
#include "controller/branches/online_branches_edit_controller.h"
#include "controller/branches/online_branches_view_controller.h"
#include "screen/local_screen/categories/local_categories_add.h"
#include "screen/local_screen/categories/local_categories_edit.h"
#include "screen/local_screen/categories/local_categories_view.h"
#include "screen/online_screen/branches/online_branches_add.h"
#include "screen/online_screen/branches/online_branches_edit.h"
#include "screen/online_screen/branches/online_branches_view.h"
#include "data/data_source/local/categories/local_categories_store.h"

namespace CatalogueRoutes {

namespace {

// For controllers that need no constructor argument. One that takes a store does not compile here,
// because controllerOf without an argument calls new C.
template <class Page, class C>
AppRoute catalogueRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

// The category routes bind the one controller of each page over the file's store.
template <class Page, class C>
AppRoute localCategoryRoute(const char* name, const char* pageClass) {
    // C has to be spelled out, since it cannot be deduced from a lambda passed as a std::function.
    // The lambda makes a new store on each call, so no two controllers share one; the result
    // equals controllerOver with LocalCategoriesStore.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOf<C>([] { return new C(std::make_unique<LocalCategoriesStore>()); })}, pageOf<Page>(), {}};
}

AppRoute localCategoriesView() {
    return localCategoryRoute<LocalCategoriesView, CategoriesViewController>("/localCategoriesView", "LocalCategoriesView");
}
AppRoute localCategoriesAdd() {
    return localCategoryRoute<LocalCategoriesAdd, CategoriesAddController>("/localCategoriesAdd", "LocalCategoriesAdd");
}
AppRoute localCategoriesEdit() {
    return localCategoryRoute<LocalCategoriesEdit, CategoriesEditController>("/localCategoriesEdit", "LocalCategoriesEdit");
}
// The Online prefix is part of the controller class here, and so of its registry key, unlike the
// category controllers, whose names carry no system.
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
