#pragma once

#include <QPointer>
#include <QWidget>

class AccountsFinancialReportsController;
class BalanceSheetBaseView;
class IncomeStatementBaseView;
class ReportDateBar;
class TrialBalanceBaseView;

// The content of a trial balance, income statement or balance sheet screen
// of either system: the date bar (an online administrator's bar starts with
// the branch filter) over the statement's body, shown again from the
// controller at each of its changes.
class AccountsStatementsScreen : public QWidget {
    Q_OBJECT
public:
    enum class Kind { TrialBalance, IncomeStatement, BalanceSheet };
    AccountsStatementsScreen(Kind kind, AccountsFinancialReportsController* controller, QWidget* parent = nullptr);

    ReportDateBar* dateBar() const { return m_bar; }
    TrialBalanceBaseView* trialView() const { return m_trial; }
    IncomeStatementBaseView* incomeView() const { return m_income; }
    BalanceSheetBaseView* balanceView() const { return m_balance; }

    // The screen's title, by kind, in the interface language.
    static QString titleOf(Kind kind);

private:
    void refresh();

    Kind m_kind;
    QPointer<AccountsFinancialReportsController> m_c;
    ReportDateBar* m_bar = nullptr;
    TrialBalanceBaseView* m_trial = nullptr;
    IncomeStatementBaseView* m_income = nullptr;
    BalanceSheetBaseView* m_balance = nullptr;
};
