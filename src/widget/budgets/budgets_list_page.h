#pragma once

#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class BudgetsViewControllerImp;
using BudgetsViewController = BudgetsViewControllerImp;
class CustomDataTable;
class HandlingDataView;
class QComboBox;
class QPushButton;

// The budgets of one fiscal year, either system: the year bar (online, the
// branch filter for administrators), then one row per budget with its name,
// dates and status and the actions its status allows, under the list's
// load status. Rows are data; the page makes no widget per budget.
class BudgetsListPage : public QWidget {
    Q_OBJECT
public:
    explicit BudgetsListPage(BudgetsViewController* controller, QWidget* parent = nullptr);

    enum Column { Name, Dates, Status, Actions };

    QComboBox* yearCombo() const { return m_year; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* addButton() const { return m_add; }
    CustomDataTable* table() const { return m_table; }
    HandlingDataView* dataView() const { return m_view; }
    BranchFilterWidget* branchFilter() const { return m_branch; }

private:
    void follow();

    QPointer<BudgetsViewController> m_c;
    QComboBox* m_year = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_add = nullptr;
    CustomDataTable* m_table = nullptr;
    HandlingDataView* m_view = nullptr;
    BranchFilterWidget* m_branch = nullptr;
};
