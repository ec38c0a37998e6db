/*
 * Links a line edit and a controller, starting from the controller's text.
 */
#include "widget/sales/pos/pos_text_binding.h"

#include "core/class/text_editing_controller.h"

#include <QLineEdit>

void bindPosLineEdit(QLineEdit* edit, TextEditingController* text) {
    edit->setText(text->text());
    // textEdited comes from typing only, so a setText from the controller does not echo back.
    QObject::connect(edit, &QLineEdit::textEdited, text, [text](const QString& typed) { text->setText(typed); });
    QObject::connect(text, &TextEditingController::textChanged, edit, [edit](const QString& now) {
        if (edit->text() != now) edit->setText(now);
    });
}
