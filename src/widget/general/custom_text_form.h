#pragma once

#include "core/class/field_validator.h"
#include "core/constant/app_icon.h"
#include "widget/general/kit_form_field.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class FieldFrame;
class FocusNode;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TextEditingController;

// What Enter does before the focus goes to nextFocusNode or onSubmit runs.
enum class TextInputAction {
    Unspecified,  // Next when a nextFocusNode is given, else Done
    Next,         // the focus moves on to the next control
    Done,         // the field gives up the focus
};

// The kit's text field: a hint inside the empty field, an optional label on
// its top border, a trailing icon with an optional action, an error text
// under it, and a read-only look. Its text lives in the caller's
// TextEditingController. Enter never inserts a line break: it moves on or
// submits (see TextInputAction); a held Enter acts once.
// It holds no more characters than its validator's length rule allows (the
// max of the validInput it calls; kDefaultMaxLength without one), refused as
// they are typed or pasted. A number field (isNumber, or a validator of kind
// "number" or "phone") takes Arabic-Indic and Persian digits as the digits
// they are: the field shows and holds 0-9 (latinDigits). A field of a
// number to read (isNumber, or kind "number") is the kit's NumberField.
//
//   new CustomTextForm({.hintText = txt("60"), .icon = AppIcon::Search, .controller = c->search});
class CustomTextForm : public QWidget, public KitFormField {
    Q_OBJECT
public:
    struct Options {
        QString hintText{};   // shown as given
        QString labelText{};  // "" draws no label
        AppIcon icon = AppIcon::None;
        TextEditingController* controller = nullptr;
        TextValidator validator{};
        bool isNumber = false;
        bool obscureText = false;  // one-line fields only
        std::function<void()> onIconTap{};
        TextInputAction textInputAction = TextInputAction::Unspecified;
        bool readOnly = false;
        FocusNode* focusNode = nullptr;
        FocusNode* nextFocusNode = nullptr;
        std::function<void()> onSubmit{};  // run by Enter when there is no nextFocusNode
        std::function<void(const QString&)> onChanged{};
        int maxLines = 1;
        bool isRequired = false;  // a red "*" after the label
    };

    explicit CustomTextForm(Options options, QWidget* parent = nullptr);

    // Without a length rule: a line, and a field of several lines.
    static constexpr int kDefaultMaxLength = 1000;
    static constexpr int kDefaultMaxLengthOfLines = 5000;
    int maxLength() const { return m_maxLength; }
    bool isNumberField() const { return m_numberField; }

    QString text() const;
    void setText(const QString& text);
    bool isReadOnly() const { return m_o.readOnly; }
    // The QLineEdit, or the QPlainTextEdit of a field of several lines.
    QWidget* editor() const;
    QLineEdit* lineEdit() const { return m_line; }
    QAbstractButton* iconButton() const { return m_iconButton; }
    FieldFrame* frame() const { return m_frame; }

    QString errorText() const;
    void setErrorText(const QString& text);
    bool validateField() override;

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void onEditorText(const QString& text);
    void onEnter();
    void applyLook();
    void makeRoomForMessage();

    Options m_o;
    QPointer<TextEditingController> m_controller;
    FieldFrame* m_frame;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    QAbstractButton* m_iconButton = nullptr;
    QLabel* m_error;
    bool m_syncing = false;
    bool m_setting = false;  // setText at work: a stored value is never cut
    int m_maxLength = kDefaultMaxLength;
    bool m_numberField = false;
};
