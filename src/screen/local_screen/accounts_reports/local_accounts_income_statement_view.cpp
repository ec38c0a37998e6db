#include "screen/local_screen/accounts_reports/local_accounts_income_statement_view.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/accounts_financial_reports/accounts_statements_screen.h"

#include <QVBoxLayout>

LocalAccountsIncomeStatementView::LocalAccountsIncomeStatementView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAccountsIncomeStatementView"));
    auto* c = Services::find<AccountsFinancialReportsController>();
    m_content = new AccountsStatementsScreen(AccountsStatementsScreen::Kind::IncomeStatement, c);
    auto* frame = new CustomLocalMainLayout(m_content, {.showBackButton = true, .title = AccountsStatementsScreen::titleOf(AccountsStatementsScreen::Kind::IncomeStatement)});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
