/*
 * Declares the widget that hosts the budget form for an existing budget.
 */
#pragma once

#include <QWidget>

class BudgetFormPage;

class LocalBudgetsEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalBudgetsEdit(QWidget* parent = nullptr);
    BudgetFormPage* page() const { return m_page; }

private:
    BudgetFormPage* m_page = nullptr;
};
