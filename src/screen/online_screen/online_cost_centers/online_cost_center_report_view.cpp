/*
 * Fills a widget with the shared cost center report page, driven by the controller from the
 * service registry.
 */
#include "screen/online_screen/online_cost_centers/online_cost_center_report_view.h"

#include "controller/cost_centers/cost_center_report_controller.h"
#include "core/services/service_registry.h"
#include "widget/cost_center/cost_center_report_page.h"

#include <QVBoxLayout>

OnlineCostCenterReportView::OnlineCostCenterReportView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCostCenterReportView"));
    m_page = new CostCenterReportPage(Services::find<CostCenterReportControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Adding the page to the layout makes it a child of this widget, which then deletes it.
    root->addWidget(m_page);
}
