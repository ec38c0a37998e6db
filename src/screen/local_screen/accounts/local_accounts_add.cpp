#include "screen/local_screen/accounts/local_accounts_add.h"

#include "controller/accounts/accounts_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/account_form_page.h"

#include <QVBoxLayout>

LocalAccountsAdd::LocalAccountsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAccountsAdd"));
    m_page = new AccountFormPage(Services::find<AccountsAddControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
