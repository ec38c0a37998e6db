/*
 * Declares the widget that hosts the budget analysis page and exposes it through page().
 */
#pragma once

#include <QWidget>

class BudgetAnalysisPage;

class LocalBudgetAnalysis : public QWidget {
    Q_OBJECT
public:
    explicit LocalBudgetAnalysis(QWidget* parent = nullptr);
    BudgetAnalysisPage* page() const { return m_page; }

private:
    BudgetAnalysisPage* m_page = nullptr;
};
