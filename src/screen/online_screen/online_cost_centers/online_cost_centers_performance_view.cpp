/*
 * Fills a widget with the shared cost centers performance page, driven by the controller from the
 * service registry.
 */
#include "screen/online_screen/online_cost_centers/online_cost_centers_performance_view.h"

#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "core/services/service_registry.h"
#include "widget/cost_center/cost_centers_performance_page.h"

#include <QVBoxLayout>

OnlineCostCentersPerformanceView::OnlineCostCentersPerformanceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCostCentersPerformanceView"));
    // Created without a parent; the layout takes it into this widget a few lines later.
    m_page = new CostCentersPerformancePage(Services::find<CostCentersPerformanceControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
