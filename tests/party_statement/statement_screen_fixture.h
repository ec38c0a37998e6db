#pragma once

#include "controller/statement/statement_view_controller.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/statement/statement_dialogs.h"
#include "widget/statement/statement_page.h"
#include "widget/statement/statement_widgets.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

// Reading and driving the statement page through its window.
namespace StatementScreen {

inline QString labelText(QWidget* root, const char* name) {
    auto* l = root->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// The column of a kit table whose first row holds the action with this id.
inline int actionColumn(CustomDataTable* table, const QString& id) {
    QAbstractItemModel* m = table->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        const TableCell* cell = KitTableModel::cellAt(m->index(0, c));
        if (cell && !cell->actions.isEmpty() && cell->actions.first().id == id) return c;
    }
    return -1;
}

inline QString cellText(CustomDataTable* table, int row, int column) {
    const TableCell* cell = KitTableModel::cellAt(table->model()->index(row, column));
    return cell ? cell->text : QString();
}

// Picks a day in the statement's date picker: a click on the date field,
// the calendar walked with the keyboard, then OK, all through the window.
inline bool pickDate(QLineEdit* field, const QDate& target) {
    WindowInput::click(field);
    RealScreens::settle();
    QDialog* picker = nullptr;
    for (QWidget* w : field->window()->findChildren<QDialog*>(QStringLiteral("statementDatePicker")))
        if (w->isVisible()) picker = static_cast<QDialog*>(w);
    if (!picker) return false;
    if (!WindowInput::walkCalendar(picker->findChild<QCalendarWidget*>(), target)) return false;
    auto* ok = picker->findChild<QPushButton*>(QStringLiteral("statementDateOk"));
    if (!ok) return false;
    WindowInput::click(ok);
    RealScreens::settle();
    return field->text() == target.toString(QStringLiteral("yyyy-MM-dd"));
}

template <class D> D* openDialog(QWidget* anyInWindow) {
    for (D* d : anyInWindow->window()->findChildren<D*>())
        if (d->isVisible()) return d;
    return nullptr;
}

inline void clickItem(QListWidget* list, int row) {
    WindowInput::click(list->viewport(), list->visualItemRect(list->item(row)).center());
}

}  // namespace StatementScreen
