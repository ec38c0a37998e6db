#include "screen/online_screen/advanced_reports/online_suppliers_aging_view.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "core/services/service_registry.h"
#include "widget/advanced_reports/aging_report_page.h"

#include <QVBoxLayout>

OnlineSuppliersAgingView::OnlineSuppliersAgingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineSuppliersAgingView"));
    auto* c = Services::find<SuppliersAgingController>();
    m_page = new AgingReportPage(c, true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
