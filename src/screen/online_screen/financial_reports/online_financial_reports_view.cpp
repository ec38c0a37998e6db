/*
 * Wraps the shared financial reports page in a widget for the online system, with the controller
 * taken from the service registry.
 */
#include "screen/online_screen/financial_reports/online_financial_reports_view.h"

#include "controller/financial_reports/financial_reports_controller.h"
#include "core/services/service_registry.h"
#include "widget/financial_reports/financial_reports_page.h"

#include <QVBoxLayout>

OnlineFinancialReportsView::OnlineFinancialReportsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineFinancialReportsView"));
    auto* c = Services::find<FinancialReportsController>();
    // The same controller fills both parameters. The layout below becomes responsible for placing
    // the page and reparents it to this widget.
    m_page = new FinancialReportsPage(c, c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
