#include "screen/online_screen/online_categories/online_categories_view.h"

#include "core/class/dialog_presenter.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"

OnlineCategoriesView::OnlineCategoriesView(QWidget* parent)
    : CategoriesListPage(Services::find<OnlineCategoriesViewControllerImp>(), parent) {
    setObjectName(QStringLiteral("OnlineCategoriesView"));
    QPointer<OnlineCategoriesViewControllerImp> c = m_controller;
    statusView()->setRetry([c] {
        if (c) c->getData();
    });
    place(new CustomOnlineMainLayout(statusView(), {.showBackButton = true, .title = QStringLiteral("44")}));
}

void OnlineCategoriesView::remove(const QString& id) {
    QPointer<OnlineCategoriesViewControllerImp> guard = m_controller;
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [guard, id](bool yes) {
                                 if (yes && guard) guard->deleteCategories(id);
                             },
                             QStringLiteral("deleteCategory"));
}
