#include "screen/local_screen/accounts/local_accounts_view.h"

#include "controller/local_controller/accounts/local_accounts_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/accounts/accounts_tree_page.h"

#include <QVBoxLayout>

LocalAccountsView::LocalAccountsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAccountsView"));
    m_page = new AccountsTreePage(Services::find<LocalAccountsViewControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
