/*
 * Hosts the cost center form for editing; it differs from the add screen in its object name and in
 * the registered controller it looks up.
 */
#include "screen/local_screen/local_cost_centers/local_cost_centers_edit.h"

#include "controller/cost_centers/cost_center_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/cost_center/cost_center_form_page.h"

#include <QVBoxLayout>

LocalCostCentersEdit::LocalCostCentersEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCostCentersEdit"));
    m_page = new CostCenterFormPage(Services::find<CostCentersEditControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
