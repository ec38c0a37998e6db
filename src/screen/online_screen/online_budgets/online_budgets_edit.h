/*
 * Declares the edit widget, which holds the same form page type as the add widget.
 */
#pragma once

#include <QWidget>

class BudgetFormPage;

class OnlineBudgetsEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBudgetsEdit(QWidget* parent = nullptr);
    BudgetFormPage* page() const { return m_page; }

private:
    BudgetFormPage* m_page = nullptr;
};
