#include "screen/online_screen/accounts/online_accounts_edit.h"

#include "controller/accounts/accounts_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/account_form_page.h"

#include <QVBoxLayout>

OnlineAccountsEdit::OnlineAccountsEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineAccountsEdit"));
    m_page = new AccountFormPage(Services::find<AccountsEditControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
