/*
 * Adapts the shared category list to the online frame, with retry and delete passed on to the
 * controller.
 */
#include "screen/online_screen/online_categories/online_categories_view.h"

#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"

OnlineCategoriesView::OnlineCategoriesView(QWidget* parent)
    : CategoriesListPage(Services::find<CategoriesViewController>(), parent) {
    setObjectName(QStringLiteral("OnlineCategoriesView"));
    // The retry callback keeps its own guarded copy, so it does nothing after the controller is
    // destroyed.
    QPointer<CategoriesViewController> c = m_controller;
    statusView()->setRetry([c] {
        if (c) c->getData();
    });
    place(new CustomOnlineMainLayout(statusView(), {.showBackButton = true, .title = QStringLiteral("44")}));
}

// Asks the controller to confirm the deletion instead of deleting directly.
void OnlineCategoriesView::remove(const QString& id) {
    if (m_controller) m_controller->confirmDelete(id);
}
