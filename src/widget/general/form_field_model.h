#pragma once

#include "core/class/field_validator.h"
#include "core/constant/app_icon.h"

#include <QList>
#include <QString>

#include <functional>
#include <variant>

class FocusNode;
class QWidget;
class TextEditingController;

struct LocalKitTag;
struct OnlineKitTag;

// The description of one text field of a form: plain data, made afresh by
// the page. The local and the online kit each have their own class over it
// (LocalKit::FormFieldModel, OnlineKit::FormFieldModel); a form screen draws
// the fields of its own kit only, and a field of the other kit leaves an
// empty slot in its row.
struct FormFieldDescription {
    QString hint{};   // a text key or a ready text
    QString label{};  // a text key or a ready text
    AppIcon icon = AppIcon::None;
    TextEditingController* controller = nullptr;  // owned by the page's controller
    TextValidator validator{};
    bool obscureText = false;
    std::function<void()> onIconTap{};
    bool readOnly = false;
    FocusNode* focusNode = nullptr;      // owned by the page's controller
    FocusNode* nextFocusNode = nullptr;  // where Enter sends the focus
    int maxLines = 1;
    bool isRequired = false;  // a red "*" after the label
};

template <class Kit>
struct BasicFormFieldModel : FormFieldDescription {};

namespace LocalKit {
using FormFieldModel = BasicFormFieldModel<LocalKitTag>;
}
namespace OnlineKit {
using FormFieldModel = BasicFormFieldModel<OnlineKitTag>;
}
// The online pages' name for their field model.
using FormFieldModel = OnlineKit::FormFieldModel;

// One item of a form row: a text field of either kit, or a ready-made
// element (a drop-down, a date box, anything else). The form screen takes
// ownership of the elements.
using FormRowItem = std::variant<LocalKit::FormFieldModel, OnlineKit::FormFieldModel, QWidget*>;
