#pragma once

#include "core/localization/my_translation.h"
#include "core/functions/latin_digits.h"
#include "core/functions/json_read.h"

#include <QString>

#include <cmath>
#include <optional>

// The one rule of both line dialogs of the purchase register: a quantity or
// price is a number above 0 (fractions welcome: goods are bought by weight).
namespace PurchaseLineNumber {

// Empty when the text is acceptable, else the message to show under the field.
inline QString problem(const QString& text) {
    if (text.trimmed().isEmpty()) return txt("223");
    const std::optional<double> v = typedNumber(text);
    if (!v || !(*v > 0)) return txt("226");
    return {};
}

}  // namespace PurchaseLineNumber
