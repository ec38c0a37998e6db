#include "screen/local_screen/accounts_reports/local_accounts_statement_view.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/accounts_financial_reports/account_statement_page.h"

#include <QVBoxLayout>

LocalAccountsStatementView::LocalAccountsStatementView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAccountsStatementView"));
    auto* c = Services::find<AccountsFinancialReportsController>();
    m_content = new AccountStatementPage(c);
    auto* frame = new CustomLocalMainLayout(m_content, {.showBackButton = true, .title = translateDatabase("دفتر الأستاذ", "General Ledger")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
