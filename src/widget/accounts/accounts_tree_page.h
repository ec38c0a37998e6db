#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>

class AccountsTreeController;
class AccountTreeModel;
class HandlingDataView;
class QComboBox;
class QLabel;
class QLineEdit;

class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeView;

// The chart-of-accounts page of either system: the filters section (search,
// type, add, print, clear; the status chips and, locally, the counter) over
// the tree of accounts. The tree is a QTreeView on AccountTreeModel.
class AccountsTreePage : public QWidget {
    Q_OBJECT
public:
    explicit AccountsTreePage(AccountsTreeController* controller, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QComboBox* typeFilter() const { return m_type; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* printButton() const { return m_print; }
    QToolButton* clearButton() const { return m_clear; }
    QPushButton* allChip() const { return m_allChip; }  // local only
    QPushButton* activeChip() const { return m_activeChip; }
    QPushButton* finalChip() const { return m_finalChip; }
    QLabel* counter() const { return m_counter; }  // local only
    QTreeView* tree() const { return m_tree; }
    AccountTreeModel* model() const { return m_model; }
    HandlingDataView* statusView() const { return m_view; }
    QLabel* emptyState() const { return m_empty; }
    // The node menu last opened ("edit", "delete").
    QMenu* nodeMenu() const { return m_menu; }

    // The node menu of a row, as a tap on its "more" button opens it; nothing
    // for a protected system account of the local chart.
    void openNodeMenu(const QModelIndex& index);

private:
    QWidget* buildFilters();
    void refresh();

    QPointer<AccountsTreeController> m_c;
    bool m_online = false;
    QLineEdit* m_search = nullptr;
    QComboBox* m_type = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_printBusy = nullptr;
    QToolButton* m_clear = nullptr;
    QPushButton* m_allChip = nullptr;
    QPushButton* m_activeChip = nullptr;
    QPushButton* m_finalChip = nullptr;
    QLabel* m_counter = nullptr;
    QTreeView* m_tree = nullptr;
    AccountTreeModel* m_model = nullptr;
    HandlingDataView* m_view = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_empty = nullptr;
    QPointer<QMenu> m_menu;
};
