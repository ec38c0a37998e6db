#pragma once

#include <QColor>
#include <QString>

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

inline const QColor kRed{0xC0, 0x39, 0x2B};
inline const QColor kGreen{0x3D, 0x6B, 0x2A};
inline const QColor kGold{0xC9, 0xA8, 0x4C};
inline const QColor kPrintGreen{0x10, 0xB9, 0x81};
inline const QColor kPrintRed{0xEF, 0x44, 0x44};
inline const QColor kPrintAmber{0xF5, 0x9E, 0x0B};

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
