#pragma once

#include "widget/general/form_field_builders.h"

// A kit's row items over its field model. Text fields look their label and
// hint up; a drop-down's and a date box's texts go through Text first (the
// local kit looks them up, the online kit takes them as given).
template <class M, QString (*Text)(const QString&)> class FormFieldBuilderOf {
public:
    using Model = M;

    static Model textField(TextEditingController* controller, const QString& hint, AppIcon icon, const QString& label,
                           TextValidator validator = {}, const TextFieldOptions& options = {}) {
        return FormFieldBuilding::textField<Model>(controller, hint, icon, label, std::move(validator), options);
    }

    // The mailbox app password of the company pages ("3013").
    static Model passwordField(TextEditingController* controller, FocusNode* focusNode = nullptr,
                               FocusNode* nextFocusNode = nullptr, TextValidator validator = {}) {
        return FormFieldBuilding::passwordField<Model>(controller, focusNode, nextFocusNode, std::move(validator));
    }

    template <class T>
    static QWidget* dropdown(const QString& hint, AppIcon icon, const QList<DropdownItem<T>>& items,
                             const QString& label, std::function<void(const T&)> onChanged,
                             const std::optional<T>& value, FieldValidator<std::optional<T>> validator = {}) {
        return FormFieldBuilding::dropdown<T>(Text(hint), icon, items, Text(label), std::move(onChanged), value,
                                              std::move(validator));
    }

    static QWidget* datePicker(const QString& placeholder, const QString& label,
                               std::function<void(const QDate&)> onPicked, std::optional<QDate> date,
                               DateValidator validator = {}, bool readOnly = false) {
        return FormFieldBuilding::datePicker(Text(placeholder), Text(label), std::move(onPicked), date,
                                             std::move(validator), readOnly);
    }
};

inline QString formTextAsGiven(const QString& text) { return text; }
