#include "screen/online_screen/accounts/online_accounts_add.h"

#include "controller/accounts/accounts_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/account_form_page.h"

#include <QVBoxLayout>

OnlineAccountsAdd::OnlineAccountsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineAccountsAdd"));
    m_page = new AccountFormPage(Services::find<AccountsAddControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
