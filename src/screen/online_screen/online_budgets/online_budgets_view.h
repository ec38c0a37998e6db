/*
 * Declares a widget around one budgets list page, reachable through page().
 */
#pragma once

#include <QWidget>

class BudgetsListPage;

class OnlineBudgetsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBudgetsView(QWidget* parent = nullptr);
    BudgetsListPage* page() const { return m_page; }

private:
    BudgetsListPage* m_page = nullptr;
};
