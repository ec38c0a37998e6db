#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTableView;
class WarehouseController;
class CustomDataTable;

// The store-room's items tab: search, department filter (and online, for an
// administrator, the branch filter and column), Reset and Add Item over the
// table of the controller's filtered items. It holds no state of its own and
// rebuilds from the controller on every change it announces.
class WarehouseItemsTab : public QWidget {
    Q_OBJECT
public:
    explicit WarehouseItemsTab(WarehouseController* controller, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QComboBox* categoryFilter() const { return m_category; }
    // Null unless online and the manager may see every branch.
    QComboBox* branchFilter() const { return m_branch; }
    QTableView* table() const;
    bool showsEmptyState() const;
    bool showsLoadingOverlay() const;
    void pressReset();
    void pressAddItem();
    // The row's Edit and Delete, as the table's buttons run them.
    void editRow(int row);
    void deleteRow(int row);

private:
    void _buildItemsTab();
    QWidget* _buildItemsTable();
    void refresh();
    void rebuildCategoryEntries();
    void rebuildBranchEntries();

    WarehouseController* m_c;
    QLineEdit* m_search = nullptr;
    QComboBox* m_category = nullptr;
    QComboBox* m_branch = nullptr;
    CustomDataTable* m_table = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_overlay = nullptr;
    bool m_syncing = false;
};
