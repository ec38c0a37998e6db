#include "screen/local_screen/advanced_reports/local_cash_flow_view.h"

#include "controller/advanced_reports/cash_flow_controller.h"
#include "core/services/service_registry.h"
#include "widget/advanced_reports/cash_flow_page.h"

#include <QVBoxLayout>

LocalCashFlowView::LocalCashFlowView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCashFlowView"));
    auto* c = Services::find<CashFlowController>();
    m_page = new CashFlowPage(c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
