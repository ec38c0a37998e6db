/*
 * Fills a widget with the shared cost centers tree page, driven by the controller from the service
 * registry.
 */
#include "screen/online_screen/online_cost_centers/online_cost_centers_view.h"

#include "controller/cost_centers/cost_centers_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/cost_center/cost_centers_tree_page.h"

#include <QVBoxLayout>

OnlineCostCentersView::OnlineCostCentersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCostCentersView"));
    m_page = new CostCentersTreePage(Services::find<CostCentersViewControllerImp>());
    auto* root = new QVBoxLayout(this);
    // Removes the default margins so that the tree page covers the whole widget.
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
