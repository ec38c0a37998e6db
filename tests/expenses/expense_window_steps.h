/*
 * Turns the actions of a user on an expense form into input sent to the window: typing, picking a
 * category, picking a date and submitting. A step scrolls its target into view before clicking,
 * since a click is aimed at a place on the screen. Steps that are handed a single field return
 * false when it is null, so the caller can assert on them; those that take the form expect it to
 * exist.
 */
#pragma once

#include "support/navo_test.h"
#include "support/window_input.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What a user does on the expense forms, sent through the window.
namespace ExpenseWindowSteps {

inline bool typeInto(QLineEdit* e, const QString& text) {
    if (!e) return false;
    WindowInput::scrollTo(e);
    WindowInput::click(e);
    // Selecting the old text first makes the typing replace it and not add to it.
    e->selectAll();
    WindowInput::type(e, text);
    return true;
}

// An index past the last field gives null, which typeInto answers with false.
inline QLineEdit* line(FormScreen* form, int i) {
    CustomTextForm* f = form->textFields().value(i);
    return f ? f->lineEdit() : nullptr;
}

// The description: a field of several lines.
inline void typeDescription(FormScreen* form, const QString& text) {
    QWidget* editor = form->textFields().value(1)->editor();
    WindowInput::scrollTo(editor);
    WindowInput::click(editor);
    WindowInput::type(editor, text);
}

// Works through the open list as a user would. False means that the list did not open, that no
// entry has this text, or that the click did not select it.
inline bool choose(DropdownField* f, const QString& text) {
    if (!f) return false;
    QComboBox* combo = f->comboBox();
    WindowInput::scrollTo(combo);
    WindowInput::click(combo);
    QAbstractItemView* list = combo->view();
    if (!list->isVisible()) return false;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) {
            // The entry's rectangle depends on how far the list is scrolled, so the list is
            // scrolled to the entry before its centre is worked out.
            const QModelIndex index = list->model()->index(i, combo->modelColumn(), combo->rootModelIndex());
            list->scrollTo(index);
            WindowInput::click(list->viewport(), list->visualRect(index).center());
            return combo->currentIndex() == i;
        }
    return false;
}

inline bool pickDate(DateField* field, const QDate& date) {
    if (!field) return false;
    WindowInput::scrollTo(field->box());
    WindowInput::click(field->box());
    QDialog* picker = nullptr;
    // Looks again and again until the picker is visible or the time limit runs out, as it need not
    // be there right after the click.
    const bool shown = QTest::qWaitFor([&picker] {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("datePickerDialog") && w->isVisible()) picker = qobject_cast<QDialog*>(w);
        return picker != nullptr;
    }, testTimeLimit(4000));
    if (!shown) return false;
    // The date is set on the calendar directly; the OK button is then clicked as a user would.
    picker->findChild<QCalendarWidget*>()->setSelectedDate(date);
    WindowInput::click(picker->findChild<QPushButton*>(QStringLiteral("datePickerOk")));
    return true;
}

inline void submit(FormScreen* form) {
    WindowInput::scrollTo(form->submitButton());
    WindowInput::click(form->submitButton());
}

}  // namespace ExpenseWindowSteps
