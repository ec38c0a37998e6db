/*
 * Fills a widget with the shared budgets list page, driven by the controller from the service
 * registry.
 */
#include "screen/online_screen/online_budgets/online_budgets_view.h"

#include "controller/budgets/budgets_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/budgets/budgets_list_page.h"

#include <QVBoxLayout>

OnlineBudgetsView::OnlineBudgetsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBudgetsView"));
    m_page = new BudgetsListPage(Services::find<BudgetsViewControllerImp>());
    auto* root = new QVBoxLayout(this);
    // Without this the layout would add the style's default margins around the page.
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
