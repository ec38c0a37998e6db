/*
 * Declares the add widget, which holds one budget form page behind page().
 */
#pragma once

#include <QWidget>

class BudgetFormPage;

class OnlineBudgetsAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBudgetsAdd(QWidget* parent = nullptr);
    BudgetFormPage* page() const { return m_page; }

private:
    BudgetFormPage* m_page = nullptr;
};
