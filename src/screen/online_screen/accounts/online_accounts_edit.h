#pragma once

#include <QWidget>

class AccountFormPage;

class OnlineAccountsEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineAccountsEdit(QWidget* parent = nullptr);
    AccountFormPage* page() const { return m_page; }

private:
    AccountFormPage* m_page = nullptr;
};
