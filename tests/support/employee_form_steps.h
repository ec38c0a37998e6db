#pragma once

#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/employees/employee_form_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

// What a user does on the employee form (either system's), through the window.
namespace EmployeeFormSteps {

// Clicks into the named field, selects what it holds and types text over it.
inline void typeField(EmployeeFormPage* p, const char* name, const QString& text) {
    CustomTextForm* f = p->field(QString::fromLatin1(name));
    ASSERT_TRUE(f) << name;
    QLineEdit* e = f->lineEdit();
    ASSERT_TRUE(e) << name;
    WindowInput::scrollTo(e);
    WindowInput::click(e);
    e->selectAll();
    WindowInput::type(e, text);
}

// Opens the list with a click and walks to the entry with the keys. True when
// the entry is then chosen, or when the pick rebuilt the card that held the
// box (an allowance's pick does).
inline bool choose(DropdownField* f, const QString& text) {
    if (!f) return false;
    QComboBox* box = f->comboBox();
    const int target = box->findText(text);
    if (target < 0) return false;
    WindowInput::scrollTo(box);
    WindowInput::click(box);
    QAbstractItemView* list = box->view();
    if (!list || !list->isVisible()) {
        ADD_FAILURE() << "list not open for " << text.toStdString();
        return false;
    }
    // The list's own current row (the pointer may rest on another entry).
    const int from = list->currentIndex().isValid() ? list->currentIndex().row() : 0;
    const Qt::Key step = target >= from ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < std::abs(target - from); ++i) WindowInput::key(box, step);
    QPointer<QComboBox> alive(box);
    WindowInput::key(box, Qt::Key_Return);
    RealScreens::settle();
    if (!alive) return true;
    if (box->currentIndex() != target) ADD_FAILURE() << "at " << box->currentIndex() << " wanted " << target;
    return box->currentIndex() == target;
}

}  // namespace EmployeeFormSteps
