#pragma once

#include <QColor>
#include <QString>
#include "core/constant/kit_palette.h"

// The words and colours the cash box and bank screens and statements share.
namespace CashTexts {

// "in", "out", "transfer" as Deposit, Withdrawal, Transfer; else "-".
QString transactionTypeText(const QString& type);
// The origin of a movement; types without a word of their own give "-".
QString referenceTypeText(const QString& type);
// A stored number as a double; 0 when missing or not a number.
double number(const QString& text);
// Two decimals when the text is a number, else the text as it is.
QString moneyOrText(const QString& text);

inline const QColor kGreen = KitPalette::green;
inline const QColor kRed = KitPalette::red;
inline const QColor kNavy = KitPalette::navy;
inline const QColor kGrey = KitPalette::grey;
inline const QColor kDarkNavy = KitPalette::darkNavy;

// Green for money in, red for money out, navy for transfers, grey otherwise.
QColor typeColour(const QString& type);
// Green at 0 or more, red below.
inline QColor signColour(double v) { return v >= 0 ? kGreen : kRed; }

}  // namespace CashTexts
