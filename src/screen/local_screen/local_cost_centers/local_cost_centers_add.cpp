/*
 * Hosts the cost center form for adding: the same CostCenterFormPage type also serves editing, and
 * here it receives the registered add controller.
 */
#include "screen/local_screen/local_cost_centers/local_cost_centers_add.h"

#include "controller/cost_centers/cost_center_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/cost_center/cost_center_form_page.h"

#include <QVBoxLayout>

LocalCostCentersAdd::LocalCostCentersAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCostCentersAdd"));
    m_page = new CostCenterFormPage(Services::find<CostCentersAddControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
