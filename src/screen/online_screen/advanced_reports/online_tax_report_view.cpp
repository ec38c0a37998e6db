#include "screen/online_screen/advanced_reports/online_tax_report_view.h"

#include "controller/advanced_reports/tax_report_controller.h"
#include "core/services/service_registry.h"
#include "widget/advanced_reports/tax_report_page.h"

#include <QVBoxLayout>

OnlineTaxReportView::OnlineTaxReportView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTaxReportView"));
    auto* c = Services::find<TaxReportController>();
    m_page = new TaxReportPage(c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
