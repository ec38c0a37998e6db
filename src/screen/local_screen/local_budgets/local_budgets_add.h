/*
 * Declares the widget that hosts the budget form for a new budget.
 */
#pragma once

#include <QWidget>

class BudgetFormPage;

class LocalBudgetsAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalBudgetsAdd(QWidget* parent = nullptr);
    BudgetFormPage* page() const { return m_page; }

private:
    BudgetFormPage* m_page = nullptr;
};
