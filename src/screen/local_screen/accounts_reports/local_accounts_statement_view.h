#pragma once

#include <QWidget>

class AccountStatementPage;

// The general ledger screen of the local system, in its main layout, over the
// route's own statements controller.
class LocalAccountsStatementView : public QWidget {
    Q_OBJECT
public:
    explicit LocalAccountsStatementView(QWidget* parent = nullptr);
    AccountStatementPage* content() const { return m_content; }

private:
    AccountStatementPage* m_content = nullptr;
};
