#pragma once

#include "widget/general/custom_data_table.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

// The content of a list page: an optional tool bar (a search field that
// reports its whole text at every change, an add button) over a
// CustomDataTable. The page puts it in its main layout and, as a rule, in
// HandlingDataView for its loading and no-data states, and calls setRows()
// when its controller changes; the search text stays. Rows are data
// (TableRow), so the page never makes a widget per row; a register read
// lazily from SQLite goes in through table()->showModel().
//
//   auto* list = new CustomTableViewScreen({
//       .onSearch = [c](const QString& q) { c->search(q); },
//       .onAdd = [] { Navigator::get()->to("/localCategoriesAdd"); },
//       .addButtonText = txt("30"),
//       .showSearch = true,
//       .showAddButton = true,
//       .columns = {txt("37"), txt("38"), ""},
//   });
//   list->setRows(c->rows());   // TableRow{id, {name, qty, TableAction{...}}}
class CustomTableViewScreen : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<void(const QString&)> onSearch{};
        std::function<void()> onAdd{};
        QString addButtonText{};  // shown as given
        bool showSearch = false;
        bool showAddButton = false;
        QStringList columns{};
        QList<TableRow> rows{};
    };

    explicit CustomTableViewScreen(Options options, QWidget* parent = nullptr);

    void setRows(QList<TableRow> rows);
    CustomDataTable* table() const { return m_table; }
    // nullptr when not shown.
    QLineEdit* searchField() const { return m_search; }
    QPushButton* addButton() const { return m_add; }
    QWidget* toolBar() const { return m_toolBar; }

    static constexpr int kAddButtonHeight = 44;

private:
    QWidget* buildToolBar();

    Options m_o;
    QWidget* m_toolBar = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_add = nullptr;
    CustomDataTable* m_table;
};
