#include "screen/online_screen/accounts/online_accounts_view.h"

#include "controller/accounts/accounts_tree_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/accounts_tree_page.h"

#include <QVBoxLayout>

OnlineAccountsView::OnlineAccountsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineAccountsView"));
    m_page = new AccountsTreePage(Services::find<AccountsTreeController>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
