#pragma once

#include <QString>

#include <functional>
#include <optional>

// Form-field validators: the translated message to show under the field, or
// nothing when the value is valid.
//
// type: "username", "email", "number", "phone", or anything else for plain
// text. An empty value is "required" ("79") whatever the kind; then the kind
// is checked, then the length in UTF-16 code units against min and max.
// Numbers and phone numbers may be typed in Arabic-Indic or Persian digits
// (latinDigits).
std::optional<QString> validInput(const QString& value, int min, int max, const QString& type);

// What a field's validator checks, found by running it once (runValidator
// calls it on a sample value): the kind and the most characters of the first
// validInput it reached; maxLength 0 when it reached none. The kit's text
// field takes its length limit and its number keyboard from it.
struct InputRule {
    int maxLength = 0;
    QString kind;
};
InputRule probeInputRule(const std::function<void()>& runValidator);

// A blank (null, empty or white space only) value is valid; any other is
// checked by validInput with the lengths 1 to 50.
std::optional<QString> optionalInput(const QString& value, const QString& type);
