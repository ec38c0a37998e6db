#pragma once

#include <QWidget>

class AccountFormPage;

class LocalAccountsAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalAccountsAdd(QWidget* parent = nullptr);
    AccountFormPage* page() const { return m_page; }

private:
    AccountFormPage* m_page = nullptr;
};
