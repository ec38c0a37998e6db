#pragma once

#include <QWidget>

class AccountFormPage;

class LocalAccountsEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalAccountsEdit(QWidget* parent = nullptr);
    AccountFormPage* page() const { return m_page; }

private:
    AccountFormPage* m_page = nullptr;
};
