/*
 * Hosts the depreciation page on its registered controller, with a default-initialized second
 * argument; the layout makes the page a child of this widget, which then deletes it.
 */
#include "screen/local_screen/local_depreciation_calculate/local_depreciation_calculate.h"

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "core/services/service_registry.h"
#include "widget/depreciation/depreciation_page.h"

#include <QVBoxLayout>

LocalDepreciationCalculate::LocalDepreciationCalculate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalDepreciationCalculate"));
    m_page = new DepreciationPage(Services::find<DepreciationCalculateControllerImp>(), {});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
