#include "screen/online_screen/online_treasury_and_bank/online_treasury_transactions_view.h"

#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_movements_controllers.h"
#include "core/services/service_registry.h"
#include "widget/treasury/cash_movements_page.h"

#include <QVBoxLayout>

OnlineTreasuryTransactionsView::OnlineTreasuryTransactionsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineTreasuryTransactionsView"));
    m_page = new CashMovementsPage(Services::find<OnlineTreasuryTransactionsControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
