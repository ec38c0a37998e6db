#pragma once

#include "core/class/field_validator.h"
#include "core/constant/app_icon.h"
#include "core/localization/my_translation.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/dropdown_item.h"
#include "widget/general/form_field_model.h"

#include <QDate>
#include <QList>

#include <functional>
#include <optional>

class FocusNode;
class TextEditingController;

// The named arguments of textField().
struct TextFieldOptions {
    FocusNode* focusNode = nullptr;
    FocusNode* nextFocusNode = nullptr;
    bool readOnly = false;
    int maxLines = 1;
    bool isRequired = false;
};

// What the two kits' builders share; LocalCustomFormFieldBuilder and
// CustomFormFieldBuilder differ only in whether the labels of drop-downs and
// date boxes are looked up as text keys.
namespace FormFieldBuilding {

// Marks a row item as one that takes an equal share of its row.
QWidget* shareRow(QWidget* item);

template <class Model>
Model textField(TextEditingController* controller, const QString& hint, AppIcon icon, const QString& label,
                TextValidator validator, const TextFieldOptions& o) {
    Model m;
    m.controller = controller;
    m.hint = hint;
    m.icon = icon;
    m.label = label;
    m.validator = std::move(validator);
    m.focusNode = o.focusNode;
    m.nextFocusNode = o.nextFocusNode;
    m.readOnly = o.readOnly;
    m.maxLines = o.maxLines;
    m.isRequired = o.isRequired;
    return m;
}

template <class Model>
Model passwordField(TextEditingController* controller, FocusNode* focusNode, FocusNode* nextFocusNode,
                    TextValidator validator) {
    Model m;
    m.controller = controller;
    m.hint = QStringLiteral("3013");
    m.label = QStringLiteral("3013");
    // Decoration only: the icon reveals nothing.
    m.icon = AppIcon::VisibilityOff;
    m.obscureText = true;
    m.focusNode = focusNode;
    m.nextFocusNode = nextFocusNode;
    m.validator = std::move(validator);
    return m;
}

// value must match exactly one item to be shown; any other value (a stale
// id, a duplicate) shows the hint, and the validator sees no value.
template <class T>
QWidget* dropdown(const QString& hint, AppIcon icon, const QList<DropdownItem<T>>& items, const QString& label,
                  std::function<void(const T&)> onChanged, const std::optional<T>& value,
                  FieldValidator<std::optional<T>> validator) {
    QStringList texts;
    int index = -1;
    int matches = 0;
    for (int i = 0; i < items.size(); ++i) {
        texts.append(items[i].text);
        if (value && items[i].value == *value) {
            index = i;
            ++matches;
        }
    }
    if (matches != 1) index = -1;
    auto onChosen = [items, onChanged](int i) {
        if (onChanged && i >= 0 && i < items.size()) onChanged(items[i].value);
    };
    DropdownField::IndexValidator check;
    if (validator) {
        check = [items, validator](int i) {
            return validator(i >= 0 && i < items.size() ? std::optional<T>(items[i].value) : std::nullopt);
        };
    }
    return shareRow(new DropdownField(label, hint, icon, texts, index, onChosen, check));
}

QWidget* datePicker(const QString& placeholder, const QString& label, std::function<void(const QDate&)> onPicked,
                    std::optional<QDate> date, DateValidator validator, bool readOnly);

}  // namespace FormFieldBuilding
