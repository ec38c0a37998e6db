#include "screen/online_screen/online_treasury_and_bank/online_treasury_view.h"

#include "controller/treasury/cash_list_controller.h"
#include "core/services/service_registry.h"
#include "widget/treasury/cash_list_page.h"

#include <QVBoxLayout>

OnlineTreasuryView::OnlineTreasuryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTreasuryView"));
    m_page = new CashListPage(Services::find<TreasuryControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
