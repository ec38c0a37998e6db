#include "screen/local_screen/accounts/local_accounts_edit.h"

#include "controller/accounts/accounts_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/account_form_page.h"

#include <QVBoxLayout>

LocalAccountsEdit::LocalAccountsEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAccountsEdit"));
    m_page = new AccountFormPage(Services::find<AccountsEditControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
