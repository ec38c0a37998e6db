#pragma once

// The bodies of the printed accounting statements, laid inside
// AccountsStatementsFrame. Texts are Arabic in both interface languages;
// account names follow the language. Amounts are formatAmount without the
// currency's blank.

#include "data/domain/financial_reports/accounts_statements.h"
#include "documents/print/print_blocks.h"

namespace AccountsStatementsDocument {

// Every loaded row (the screen's filter plays no part), the totals and the
// balance line. totalLabel: "الإجمالي", or "Total" in the online English interface.
// arabicNames: account names in Arabic (the interface's language, read by
// the caller: the bodies may be built on a worker thread).
Print::Blocks trialBalance(const TrialBalanceRecord& statement, const QString& totalLabel, bool arabicNames,
                           const Print::PrintFont& font);
Print::Blocks incomeStatement(const IncomeStatementRecord& statement, bool arabicNames, const Print::PrintFont& font);
Print::Blocks balanceSheet(const BalanceSheetRecord& statement, bool arabicNames, const Print::PrintFont& font);
// The account box, one row per ledger line and the totals box.
Print::Blocks accountStatement(const AccountStatementFigures& statement, bool arabicNames, const Print::PrintFont& font);

}  // namespace AccountsStatementsDocument
