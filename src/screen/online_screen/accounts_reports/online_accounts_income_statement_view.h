#pragma once

#include <QWidget>

class AccountsStatementsScreen;

// The income statement screen of the online system, in its main layout, over the
// route's own statements controller.
class OnlineAccountsIncomeStatementView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAccountsIncomeStatementView(QWidget* parent = nullptr);
    AccountsStatementsScreen* content() const { return m_content; }

private:
    AccountsStatementsScreen* m_content = nullptr;
};
