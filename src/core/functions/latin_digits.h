#pragma once

#include <QString>

// Numbers as an Arabic keyboard types them: Arabic-Indic (٠-٩) and Persian
// (۰-۹) digits are the digits 0-9, the Arabic decimal separator (٫) is the
// point and the Arabic thousands separator (٬) is left out. Every other
// character stays as it is. What number fields and number readers see.
QString latinDigits(const QString& text);
// Whether text holds a digit or separator that latinDigits changes.
bool hasEasternDigits(const QString& text);
