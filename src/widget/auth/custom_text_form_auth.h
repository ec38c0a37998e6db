#pragma once

#include "core/class/field_validator.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class FieldFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TextEditingController;

// The lock dialogs' password field: a filled field in the kit's outline
// (navy while focused) with a hint, an eye button at its end, left-to-right
// text, a red border and a message under it while its validator refuses the
// value, and Enter as "done" (runs onSubmit).
class CustomTextFormAuth : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString hintText;
        TextEditingController* controller = nullptr;
        TextValidator validator;
        bool obscureText = true;
        std::function<void()> onIconTap;
        std::function<void()> onSubmit;
    };

    explicit CustomTextFormAuth(Options options, QWidget* parent = nullptr);

    void setObscureText(bool obscure);
    bool obscureText() const { return m_obscure; }
    // Shows (or clears) the message under the field.
    void setErrorText(const QString& text);
    QString errorText() const;
    // Runs the validator and shows its message; true when valid.
    bool validate();

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* eyeButton() const { return m_eye; }
    FieldFrame* frame() const { return m_frame; }

private:
    void applyLook();

    Options m_o;
    QPointer<TextEditingController> m_controller;
    FieldFrame* m_frame;
    QLineEdit* m_edit;
    QToolButton* m_eye;
    QLabel* m_error;
    bool m_obscure;
    bool m_syncing = false;
};
