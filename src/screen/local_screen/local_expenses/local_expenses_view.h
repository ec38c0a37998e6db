/*
 * Declares the widget around an expenses list page, whose pointer starts out null.
 */
#pragma once

#include <QWidget>

class ExpensesListPage;

class LocalExpensesView : public QWidget {
    Q_OBJECT
public:
    explicit LocalExpensesView(QWidget* parent = nullptr);
    ExpensesListPage* page() const { return m_page; }

private:
    ExpensesListPage* m_page = nullptr;
};
