#pragma once

#include <QString>

#include <optional>

// Numbers as an Arabic keyboard types them: Arabic-Indic (٠-٩) and Persian
// (۰-۹) digits are the digits 0-9, the Arabic decimal separator (٫) is the
// point and the Arabic thousands separator (٬) is left out. Every other
// character stays as it is. What number fields and number readers see.
QString latinDigits(const QString& text);
// Whether text holds a digit or separator that latinDigits changes.
bool hasEasternDigits(const QString& text);

// The one reader of a number a user types or a sheet holds as text (prices,
// quantities, amounts, rates): white space trimmed, the digits as
// latinDigits reads them, "." as the point. Absent when the text is no
// finite number ("", "12a", "1,234.50", "inf").
std::optional<double> typedNumber(const QString& text);
// typedNumber, 0 when absent.
double typedNumberOr0(const QString& text);
// typedNumber for a count: absent unless the number is whole.
std::optional<qint64> typedWholeNumber(const QString& text);
