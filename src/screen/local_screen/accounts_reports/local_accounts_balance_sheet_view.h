#pragma once

#include <QWidget>

class AccountsStatementsScreen;

// The balance sheet screen of the local system, in its main layout, over the
// route's own statements controller.
class LocalAccountsBalanceSheetView : public QWidget {
    Q_OBJECT
public:
    explicit LocalAccountsBalanceSheetView(QWidget* parent = nullptr);
    AccountsStatementsScreen* content() const { return m_content; }

private:
    AccountsStatementsScreen* m_content = nullptr;
};
