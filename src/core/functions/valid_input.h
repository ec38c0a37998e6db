#pragma once

#include <QString>

#include <optional>

// Form-field validators: the translated message to show under the field, or
// nothing when the value is valid.
//
// type: "username", "email", "number", "phone", or anything else for plain
// text. The kind is checked first, then emptiness, then the length in UTF-16
// code units against min and max.
std::optional<QString> validInput(const QString& value, int min, int max, const QString& type);

// A blank (null, empty or white space only) value is valid; any other is
// checked by validInput with the lengths 1 to 50.
std::optional<QString> optionalInput(const QString& value, const QString& type);
