#include "screen/local_screen/accounts/local_accounts_view.h"

#include "controller/accounts/accounts_tree_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/accounts_tree_page.h"

#include <QVBoxLayout>

LocalAccountsView::LocalAccountsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAccountsView"));
    m_page = new AccountsTreePage(Services::find<AccountsTreeController>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
