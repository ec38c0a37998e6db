/*
 * Wraps one CashMovementsPage over the registered bank transactions controller, filling the
 * widget.
 */
#include "screen/online_screen/online_treasury_and_bank/online_bank_transactions_view.h"

#include "controller/treasury/cash_movements_controller.h"
#include "core/services/service_registry.h"
#include "widget/treasury/cash_movements_page.h"

#include <QVBoxLayout>

OnlineBankTransactionsView::OnlineBankTransactionsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBankTransactionsView"));
    m_page = new CashMovementsPage(Services::find<BankTransactionsControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The page has no parent until this call, which makes the widget its owner.
    root->addWidget(m_page);
}
