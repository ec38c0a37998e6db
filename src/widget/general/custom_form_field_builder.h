#pragma once

#include "widget/general/form_field_builders.h"

// The online kit's row items. Text fields look their label and hint up;
// drop-downs and date boxes show their texts as given (online pages pass
// ready texts). For an element of its own, a page uses
// LocalCustomFormFieldBuilder::custom.
class CustomFormFieldBuilder {
public:
    using Model = OnlineKit::FormFieldModel;

    static Model textField(TextEditingController* controller, const QString& hint, AppIcon icon, const QString& label,
                           TextValidator validator = {}, const TextFieldOptions& options = {}) {
        return FormFieldBuilding::textField<Model>(controller, hint, icon, label, std::move(validator), options);
    }

    static Model passwordField(TextEditingController* controller, FocusNode* focusNode = nullptr,
                               FocusNode* nextFocusNode = nullptr, TextValidator validator = {}) {
        return FormFieldBuilding::passwordField<Model>(controller, focusNode, nextFocusNode, std::move(validator));
    }

    template <class T>
    static QWidget* dropdown(const QString& hint, AppIcon icon, const QList<DropdownItem<T>>& items,
                             const QString& label, std::function<void(const T&)> onChanged,
                             const std::optional<T>& value, FieldValidator<std::optional<T>> validator = {}) {
        return FormFieldBuilding::dropdown<T>(hint, icon, items, label, std::move(onChanged), value,
                                              std::move(validator));
    }

    static QWidget* datePicker(const QString& placeholder, const QString& label,
                               std::function<void(const QDate&)> onPicked, std::optional<QDate> date,
                               DateValidator validator = {}, bool readOnly = false) {
        return FormFieldBuilding::datePicker(placeholder, label, std::move(onPicked), date, std::move(validator),
                                             readOnly);
    }
};
