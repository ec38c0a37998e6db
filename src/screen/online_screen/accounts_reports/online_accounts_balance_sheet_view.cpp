#include "screen/online_screen/accounts_reports/online_accounts_balance_sheet_view.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/accounts_financial_reports/accounts_statements_screen.h"

#include <QVBoxLayout>

OnlineAccountsBalanceSheetView::OnlineAccountsBalanceSheetView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineAccountsBalanceSheetView"));
    auto* c = Services::find<AccountsFinancialReportsController>();
    m_content = new AccountsStatementsScreen(AccountsStatementsScreen::Kind::BalanceSheet, c);
    auto* frame = new CustomOnlineMainLayout(m_content, {.showBackButton = true, .title = AccountsStatementsScreen::titleOf(AccountsStatementsScreen::Kind::BalanceSheet)});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
