/*
 * Hosts the closure report page. The route's arguments are read into the controller before the
 * page is built on it; if the controller or the navigator is missing, that step is skipped and the
 * page is created all the same.
 */
#include "screen/online_screen/cashier_closure/online_cashier_closure_report.h"

#include "controller/cashier_closure/closure_report_controller.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "widget/cashier_closure/closure_report_page.h"

#include <QVBoxLayout>

OnlineCashierClosureReport::OnlineCashierClosureReport(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCashierClosureReport"));
    auto* c = Services::find<ClosureReportController>();
    if (c && Navigator::get()) c->readArguments(Navigator::get()->arguments());
    m_page = new ClosureReportPage(c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
