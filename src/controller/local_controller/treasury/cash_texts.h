#pragma once

#include <QColor>
#include <QString>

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

inline const QColor kGreen{0x3D, 0x6B, 0x2A};
inline const QColor kRed{0xC0, 0x39, 0x2B};
inline const QColor kNavy{0x1F, 0x3A, 0x6E};
inline const QColor kGrey{0x8A, 0x9B, 0xB5};
inline const QColor kDarkNavy{0x16, 0x24, 0x47};

// Green for money in, red for money out, navy for transfers, grey otherwise.
QColor typeColour(const QString& type);
// Green at 0 or more, red below.
inline QColor signColour(double v) { return v >= 0 ? kGreen : kRed; }

}  // namespace CashTexts
