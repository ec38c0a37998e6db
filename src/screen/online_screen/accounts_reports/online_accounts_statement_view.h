#pragma once

#include <QWidget>

class AccountStatementPage;

// The general ledger screen of the online system, in its main layout, over the
// route's own statements controller.
class OnlineAccountsStatementView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAccountsStatementView(QWidget* parent = nullptr);
    AccountStatementPage* content() const { return m_content; }

private:
    AccountStatementPage* m_content = nullptr;
};
