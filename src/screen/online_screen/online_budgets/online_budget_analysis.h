/*
 * Declares a widget around one budget analysis page, which page() returns for direct access.
 */
#pragma once

#include <QWidget>

class BudgetAnalysisPage;

class OnlineBudgetAnalysis : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBudgetAnalysis(QWidget* parent = nullptr);
    BudgetAnalysisPage* page() const { return m_page; }

private:
    BudgetAnalysisPage* m_page = nullptr;
};
