#pragma once

// The bodies of the printed accounting statements, laid inside
// AccountsStatementsFrame. Texts are Arabic in both interface languages;
// account names follow the language. Amounts are formatAmount without the
// currency's blank.

#include "controller/accounts_reports/accounts_statements.h"
#include "helper/print/print_blocks.h"

#include <QVariantMap>

namespace AccountsStatementsDocument {

// Every loaded row (the screen's filter plays no part), the totals and the
// balance line. totalLabel: "الإجمالي", or "Total" in the online English interface.
Print::Blocks trialBalance(const TrialBalanceFigures& figures, const QString& totalLabel, const Print::PrintFont& font);
Print::Blocks incomeStatement(const IncomeStatementFigures& figures, const Print::PrintFont& font);
Print::Blocks balanceSheet(const BalanceSheetFigures& figures, const Print::PrintFont& font);
// statement: "account", "transactions" (with running_balance) and "summary".
Print::Blocks accountStatement(const QVariantMap& statement, const Print::PrintFont& font);

}  // namespace AccountsStatementsDocument
