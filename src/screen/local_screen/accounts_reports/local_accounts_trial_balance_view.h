#pragma once

#include <QWidget>

class AccountsStatementsScreen;

// The trial balance screen of the local system, in its main layout, over the
// route's own statements controller.
class LocalAccountsTrialBalanceView : public QWidget {
    Q_OBJECT
public:
    explicit LocalAccountsTrialBalanceView(QWidget* parent = nullptr);
    AccountsStatementsScreen* content() const { return m_content; }

private:
    AccountsStatementsScreen* m_content = nullptr;
};
