#pragma once

#include "widget/general/form_field_builders.h"

// The local kit's row items. Texts given to it may be text keys or ready
// texts: labels, hints and placeholders are looked up.
//
//   LocalFormRowModel{{
//       LocalCustomFormFieldBuilder::textField(c->name, "37", AppIcon::Person, "37", nameRule, {.isRequired = true}),
//       LocalCustomFormFieldBuilder::dropdown<int>("12", AppIcon::Category, categories, "12",
//                                                  [c](const int& id) { c->setCategory(id); }, c->categoryId()),
//   }}
class LocalCustomFormFieldBuilder {
public:
    using Model = LocalKit::FormFieldModel;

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
        return FormFieldBuilding::dropdown<T>(txt(hint), icon, items, txt(label), std::move(onChanged), value,
                                              std::move(validator));
    }

    static QWidget* datePicker(const QString& placeholder, const QString& label,
                               std::function<void(const QDate&)> onPicked, std::optional<QDate> date,
                               DateValidator validator = {}, bool readOnly = false) {
        return FormFieldBuilding::datePicker(txt(placeholder), txt(label), std::move(onPicked), date,
                                             std::move(validator), readOnly);
    }

    // Any element as a row item with an equal share of its row (both kits
    // use this one).
    static QWidget* custom(QWidget* child) { return FormFieldBuilding::shareRow(child); }
};
