/*
 * Fills a widget with one aging report page built on the customers controller. The controller is
 * looked up in the service registry first, because the page takes it at construction.
 */
#include "screen/local_screen/advanced_reports/local_customers_aging_view.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "core/services/service_registry.h"
#include "widget/advanced_reports/aging_report_page.h"

#include <QVBoxLayout>

LocalCustomersAgingView::LocalCustomersAgingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCustomersAgingView"));
    auto* c = Services::find<CustomersAgingController>();
    m_page = new AgingReportPage(c, false);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Adding the page to the layout makes this view its parent and owner.
    root->addWidget(m_page);
}
