#pragma once

#include <QWidget>

class AccountFormPage;

class OnlineAccountsAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAccountsAdd(QWidget* parent = nullptr);
    AccountFormPage* page() const { return m_page; }

private:
    AccountFormPage* m_page = nullptr;
};
