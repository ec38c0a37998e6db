/*
 * Declares the online expenses page, a frame around the shared list page.
 */
#pragma once

#include <QWidget>

class ExpensesListPage;

class OnlineExpensesView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineExpensesView(QWidget* parent = nullptr);
    ExpensesListPage* page() const { return m_page; }

private:
    ExpensesListPage* m_page = nullptr;
};
