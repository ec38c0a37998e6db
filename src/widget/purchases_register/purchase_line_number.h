#pragma once

#include "core/localization/my_translation.h"

#include <QString>

#include <cmath>
#include <optional>

// The one rule of both line dialogs of the purchase register: a quantity or
// price is a number above 0 (fractions welcome: goods are bought by weight).
namespace PurchaseLineNumber {

inline std::optional<double> read(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Empty when the text is acceptable, else the message to show under the field.
inline QString problem(const QString& text) {
    if (text.trimmed().isEmpty()) return txt("223");
    const std::optional<double> v = read(text);
    if (!v || !(*v > 0)) return txt("226");
    return {};
}

}  // namespace PurchaseLineNumber
