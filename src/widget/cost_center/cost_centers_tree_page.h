#pragma once

#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CostCenterTreeModel;
class CostCentersViewControllerImp;
using CostCentersViewController = CostCentersViewControllerImp;
class HandlingDataView;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

// The cost-center tree page of either system: title-bar buttons for adding a
// center and the performance comparison, a bar with (online, for
// administrators) the branch filter, the search, the inactive switch and
// Refresh, and the tree as a QTreeView over CostCenterTreeModel, every row
// collapsed at first.
class CostCentersTreePage : public QWidget {
    Q_OBJECT
public:
    explicit CostCentersTreePage(CostCentersViewController* controller, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QPushButton* inactiveSwitch() const { return m_switch; }
    QToolButton* refreshButton() const { return m_refresh; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* performanceButton() const { return m_performance; }
    BranchFilterWidget* branchFilter() const { return m_branchFilter; }
    QTreeView* tree() const { return m_tree; }
    CostCenterTreeModel* model() const { return m_model; }
    HandlingDataView* statusView() const { return m_view; }

private:
    QWidget* buildBar();
    QWidget* buildTitleActions();
    void onClicked(const QModelIndex& index);
    void refresh();

    QPointer<CostCentersViewController> m_c;
    bool m_online = false;
    QLineEdit* m_search = nullptr;
    QPushButton* m_switch = nullptr;
    QToolButton* m_refresh = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_performance = nullptr;
    BranchFilterWidget* m_branchFilter = nullptr;
    QWidget* m_branchDivider = nullptr;
    QTreeView* m_tree = nullptr;
    CostCenterTreeModel* m_model = nullptr;
    HandlingDataView* m_view = nullptr;
};
