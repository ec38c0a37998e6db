#pragma once

#include <QWidget>

class AccountsStatementsScreen;

// The balance sheet screen of the online system, in its main layout, over the
// route's own statements controller.
class OnlineAccountsBalanceSheetView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAccountsBalanceSheetView(QWidget* parent = nullptr);
    AccountsStatementsScreen* content() const { return m_content; }

private:
    AccountsStatementsScreen* m_content = nullptr;
};
