#pragma once

#include "core/table/table_row.h"
#include "data/model/expenses_model.h"

#include <QHash>
#include <QWidget>

#include <functional>

class BranchesMixin;
class CountedRowsTableModel;
class CustomTableViewScreen;
class ExpensesListController;
class HandlingDataView;
class QLabel;
class QPushButton;
class QComboBox;
class DateField;

// What differs between the two expenses lists.
struct ExpensesListHooks {
    bool online = false;
    BranchesMixin* branches = nullptr;  // online: the branch filter
    std::function<void()> add{};
    std::function<void(const ExpensesModel&)> edit{};
    // Deletes and calls back whether it worked.
    std::function<void(const ExpensesModel&, std::function<void(bool)>)> remove{};
    std::function<void()> print{};
    std::function<void()> retry{};
};

// The expenses list of either system: the filter card with the count and
// total, the print button, and the table (search, add, eight columns).
// Rows are built as they are painted, from the controller's shown list.
class ExpensesListPage : public QWidget {
    Q_OBJECT
public:
    ExpensesListPage(ExpensesListController* controller, ExpensesListHooks hooks, QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QComboBox* categoryBox() const { return m_category; }
    DateField* fromField() const { return m_from; }
    DateField* toField() const { return m_to; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* printButton() const { return m_print; }
    QLabel* countLabel() const { return m_count; }
    QLabel* totalLabel() const { return m_total; }
    QWidget* summary() const { return m_summary; }

    // The delete confirmation ("14", "15", "34" / "141") and what follows it.
    void confirmDelete(const ExpensesModel& expense);
    void showInvoice(const ExpensesModel& expense);

private:
    void refresh();
    void rebuildRows();

    ExpensesListController* m_c;
    ExpensesListHooks m_hooks;
    int m_version = -1;
    int m_shownVersion = -1;
    CountedRowsTableModel* m_rows = nullptr;
    // A category's pill, made once per load.
    QHash<QString, TableCell> m_pills;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QComboBox* m_category = nullptr;
    DateField* m_from = nullptr;
    DateField* m_to = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_total = nullptr;
    QWidget* m_summary = nullptr;
    QWidget* m_branchFilter = nullptr;
    QWidget* m_overlay = nullptr;
};
