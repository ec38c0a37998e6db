#pragma once

#include <QString>

// EAN-13 codes as the item forms generate them. Not a secure source: a
// code only has to look like a product code and carry a valid check digit.
namespace Ean13Code {

// The check digit of twelve digits (weights 1 and 3 alternating from the
// left); -1 when the text is not twelve digits.
int checkDigit(const QString& twelveDigits);
// Twelve uniform random digits (the first may be 0) and their check digit.
QString random();

}  // namespace Ean13Code
