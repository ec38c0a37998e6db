#include "screen/online_screen/accounts_reports/online_accounts_statement_view.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/accounts_financial_reports/account_statement_page.h"

#include <QVBoxLayout>

OnlineAccountsStatementView::OnlineAccountsStatementView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineAccountsStatementView"));
    auto* c = Services::find<AccountsFinancialReportsController>();
    m_content = new AccountStatementPage(c);
    auto* frame = new CustomOnlineMainLayout(m_content, {.showBackButton = true, .title = translateDatabase("دفتر الأستاذ", "General Ledger")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
