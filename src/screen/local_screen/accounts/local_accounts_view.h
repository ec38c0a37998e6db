#pragma once

#include <QWidget>

class AccountsTreePage;

class LocalAccountsView : public QWidget {
    Q_OBJECT
public:
    explicit LocalAccountsView(QWidget* parent = nullptr);
    AccountsTreePage* page() const { return m_page; }

private:
    AccountsTreePage* m_page = nullptr;
};
