/*
 * Rounds amounts to two decimals and builds their display texts. text formats what round returns,
 * and grouped and the balance messages build on text, so a non-finite amount shows as 0.00.
 */
#include "core/functions/money.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <cmath>

namespace Money {

double round(double value) {
    if (!std::isfinite(value)) return 0;
    // The nudge away from zero lifts halves that binary stores just too low: 1.005 * 100 is
    // 100.49999999999999, which would otherwise round to 100 instead of 101.
    const double cents = std::round(value * 100.0 + (value >= 0 ? 1e-7 : -1e-7));
    const double rounded = cents / 100.0;
    return rounded == 0 ? 0.0 : rounded;  // no negative zero
}

QString text(double value) { return QString::number(round(value), 'f', 2); }

QString grouped(double value) {
    QString t = text(value);
    const int point = int(t.indexOf(u'.'));
    const int first = t.startsWith(u'-') ? 1 : 0;
    // Works leftwards from the point and stops before the sign: "-1234.50" becomes "-1,234.50",
    // while "-123.00" gets no comma.
    for (int at = point - 3; at > first; at -= 3) t.insert(at, u',');
    return t;
}

QString typed(const QString& entered) {
    const std::optional<double> value = typedNumber(entered);
    // Text that is no number goes back untouched.
    if (!value) return entered;
    // Kept in 0-9 whatever digits it was typed in.
    if (round(*value) == *value) return hasEasternDigits(entered) ? latinDigits(entered).trimmed() : entered;
    return text(*value);
}

QString shortBalanceText(Source source, double available) {
    const QString said = source == Source::Bank
                             ? translateDatabase("رصيد البنك غير كافٍ، المتوفر: ", "Insufficient bank balance, available: ")
                             : translateDatabase("رصيد الخزينة غير كافٍ، المتوفر: ", "Insufficient cash box balance, available: ");
    return said + text(available);
}

QString shortBalanceText(Source source, double available, double required) {
    return shortBalanceText(source, available) + txt("2151") + text(required);
}

BalanceHint balanceHint(Source source, double available, double required) {
    // Rounding the difference ignores a shortfall below half a cent: 100.004 required against 100
    // counts as covered.
    if (round(required - available) > 0) return {shortBalanceText(source, available, required), false};
    return {translateDatabase("الرصيد", "Balance") + QStringLiteral(": ") + text(available), available > 0};
}

}  // namespace Money
