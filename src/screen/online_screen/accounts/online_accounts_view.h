#pragma once

#include <QWidget>

class AccountsTreePage;

class OnlineAccountsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAccountsView(QWidget* parent = nullptr);
    AccountsTreePage* page() const { return m_page; }

private:
    AccountsTreePage* m_page = nullptr;
};
