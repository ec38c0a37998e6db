/*
 * Describes the routes of eight accounting pages: trial balance, income statement, balance sheet
 * and account statement, each in a local and an online form. Every public function names a page
 * type, a store, a path and a class name, and statementsRoute turns them into an AppRoute. No
 * state is kept here; each call builds a new value. The compiler checks the page and store types
 * but not the two strings, so a renamed page needs its strings changed by hand.
 */
#include "routes/accounts_reports_routes.h"

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "data/data_source/local/accounts/local_accounts_statements_store.h"
#include "data/data_source/remote/accounts/online_accounts_statements_store.h"
#include "screen/local_screen/accounts_reports/local_accounts_balance_sheet_view.h"
#include "screen/local_screen/accounts_reports/local_accounts_income_statement_view.h"
#include "screen/local_screen/accounts_reports/local_accounts_statement_view.h"
#include "screen/local_screen/accounts_reports/local_accounts_trial_balance_view.h"
#include "screen/online_screen/accounts_reports/online_accounts_balance_sheet_view.h"
#include "screen/online_screen/accounts_reports/online_accounts_income_statement_view.h"
#include "screen/online_screen/accounts_reports/online_accounts_statement_view.h"
#include "screen/online_screen/accounts_reports/online_accounts_trial_balance_view.h"

namespace AccountsReportsRoutes {

namespace {

// The four pages of a system share one controller over that system's store.
template <class Page, class Store>
AppRoute statementsRoute(const char* name, const char* pageClass) {
    // The controller binding depends on Store and not on Page, which is what gives the pages of
    // one system the same controller type. The fields are filled by position, so their order must
    // follow AppRoute; the last one is left empty.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<AccountsFinancialReportsController, Store>()}, pageOf<Page>(), {}};
}

using Local = LocalAccountsStatementsStore;
using Online = OnlineAccountsStatementsStore;

}  // namespace

// The path is the class name with a slash in front and a small first letter:
// LocalAccountsTrialBalanceView is reached at /localAccountsTrialBalanceView. The other routes
// here follow the same pattern.
AppRoute localTrialBalance() {
    return statementsRoute<LocalAccountsTrialBalanceView, Local>("/localAccountsTrialBalanceView", "LocalAccountsTrialBalanceView");
}
AppRoute localIncomeStatement() {
    return statementsRoute<LocalAccountsIncomeStatementView, Local>("/localAccountsIncomeStatementView",
                                                                    "LocalAccountsIncomeStatementView");
}
AppRoute localBalanceSheet() {
    return statementsRoute<LocalAccountsBalanceSheetView, Local>("/localAccountsBalanceSheetView", "LocalAccountsBalanceSheetView");
}
AppRoute localStatement() {
    return statementsRoute<LocalAccountsStatementView, Local>("/localAccountsStatementView", "LocalAccountsStatementView");
}
// From here on the routes use the Online store. A page paired with the other system's alias could
// still compile, so check both template arguments when adding a route.
AppRoute onlineTrialBalance() {
    return statementsRoute<OnlineAccountsTrialBalanceView, Online>("/onlineAccountsTrialBalanceView", "OnlineAccountsTrialBalanceView");
}
AppRoute onlineIncomeStatement() {
    return statementsRoute<OnlineAccountsIncomeStatementView, Online>("/onlineAccountsIncomeStatementView",
                                                                      "OnlineAccountsIncomeStatementView");
}
AppRoute onlineBalanceSheet() {
    return statementsRoute<OnlineAccountsBalanceSheetView, Online>("/onlineAccountsBalanceSheetView", "OnlineAccountsBalanceSheetView");
}
AppRoute onlineStatement() {
    return statementsRoute<OnlineAccountsStatementView, Online>("/onlineAccountsStatementView", "OnlineAccountsStatementView");
}

}  // namespace AccountsReportsRoutes
