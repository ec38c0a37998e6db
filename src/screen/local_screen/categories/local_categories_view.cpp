/*
 * Places the shared categories list inside the local layout, using the controller from the
 * registry.
 */
#include "screen/local_screen/categories/local_categories_view.h"

#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"

LocalCategoriesView::LocalCategoriesView(QWidget* parent)
    : CategoriesListPage(Services::find<CategoriesViewController>(), parent) {
    setObjectName(QStringLiteral("LocalCategoriesView"));
    place(new CustomLocalMainLayout(statusView(), {.showBackButton = true, .title = QStringLiteral("44")}));
}

void LocalCategoriesView::remove(const QString& id) {
    // Deleting goes through the controller's confirmation; without a controller nothing happens.
    if (m_controller) m_controller->confirmDelete(id);
}
