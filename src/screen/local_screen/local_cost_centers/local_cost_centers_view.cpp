/*
 * Hosts the cost centers tree on its registered controller; the layout makes the tree page a child
 * of this widget and lets it reach the edges.
 */
#include "screen/local_screen/local_cost_centers/local_cost_centers_view.h"

#include "controller/cost_centers/cost_centers_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/cost_center/cost_centers_tree_page.h"

#include <QVBoxLayout>

LocalCostCentersView::LocalCostCentersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCostCentersView"));
    m_page = new CostCentersTreePage(Services::find<CostCentersViewControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
