/*
 * Declares the widget that hosts the budgets list and exposes it through page().
 */
#pragma once

#include <QWidget>

class BudgetsListPage;

class LocalBudgetsView : public QWidget {
    Q_OBJECT
public:
    explicit LocalBudgetsView(QWidget* parent = nullptr);
    BudgetsListPage* page() const { return m_page; }

private:
    BudgetsListPage* m_page = nullptr;
};
