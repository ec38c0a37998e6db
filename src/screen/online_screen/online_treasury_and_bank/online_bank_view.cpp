/*
 * Wraps one CashListPage over the registered bank controller, filling the widget.
 */
#include "screen/online_screen/online_treasury_and_bank/online_bank_view.h"

#include "controller/treasury/cash_list_controller.h"
#include "core/services/service_registry.h"
#include "widget/treasury/cash_list_page.h"

#include <QVBoxLayout>

OnlineBankView::OnlineBankView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBankView"));
    m_page = new CashListPage(Services::find<BankControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Adding the page to the layout hands its ownership to this widget.
    root->addWidget(m_page);
}
