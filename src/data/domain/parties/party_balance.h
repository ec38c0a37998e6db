#pragma once

#include <QColor>
#include <QString>
#include "core/constant/kit_palette.h"

enum class PartyKind { Customer, Supplier };

// How a customer's or supplier's balance is told without its sign: by a state
// text, a colour and an arrow. A positive balance is what a customer owes the
// shop, or what the shop owes a supplier.
struct PartyBalanceState {
    double value = 0;      // the balance as read (0 for text that is no number)
    QString amount;        // absolute value, two decimals, no grouping
    QString labelKey;      // "316", "315", "1966", "1967" or "317"
    QColor badgeColor;     // the list pages' badge
    QColor printColor;     // the printed lists (the opposite colours)
    QString arrow;         // "↓" or "↑"; none for zero
};

namespace PartyBalance {

inline const QColor kRed = KitPalette::red;
inline const QColor kGreen = KitPalette::green;
inline const QColor kGold = KitPalette::gold;
inline const QColor kPrintGreen = KitPalette::Tailwind::emerald500;
inline const QColor kPrintRed = KitPalette::Tailwind::red500;
inline const QColor kPrintAmber = KitPalette::Tailwind::amber500;

// Text that does not read as a number counts as 0.
double read(const QString& text);
// Two decimals without the sign; a negative zero prints "0.00".
QString absoluteAmount(double value);
// Two decimals with the sign ("-50.00"); a negative zero prints "0.00".
QString signedAmount(double value);
PartyBalanceState state(PartyKind kind, double value);
inline PartyBalanceState state(PartyKind kind, const QString& text) { return state(kind, read(text)); }

// The balance filter: "negative" is the debtor side and "positive" the
// creditor side, so the two keep opposite signs for customers and suppliers.
// "all" and any unknown value keep everything.
bool keeps(PartyKind kind, const QString& filter, double value);

}  // namespace PartyBalance
