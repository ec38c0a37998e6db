/*
 * Fills a widget with one closure report page on the controller found in the registry. The page
 * gets that controller at construction, and the layout without margins makes this widget its
 * owner.
 */
#include "screen/local_screen/cashier_closure/local_cashier_closure_report.h"

#include "controller/cashier_closure/closure_report_controller.h"
#include "core/services/service_registry.h"
#include "widget/cashier_closure/closure_report_page.h"

#include <QVBoxLayout>

LocalCashierClosureReport::LocalCashierClosureReport(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCashierClosureReport"));
    auto* c = Services::find<ClosureReportController>();
    m_page = new ClosureReportPage(c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
