#include "data/domain/parties/party_balance.h"

#include "core/functions/money.h"

#include <cmath>

namespace PartyBalance {

double read(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString absoluteAmount(double value) {
    const double a = std::fabs(value);
    return Money::text(a);
}

QString signedAmount(double value) {
    const QString abs = absoluteAmount(value);
    // -0.001 rounds to "0.00": no sign in front of a zero.
    if (value < 0 && abs != QLatin1String("0.00")) return QLatin1Char('-') + abs;
    return abs;
}

PartyBalanceState state(PartyKind kind, double value) {
    PartyBalanceState s;
    s.value = value;
    s.amount = absoluteAmount(value);
    const bool customer = kind == PartyKind::Customer;
    // A balance that rounds to 0.00 is zero: no side and no sign.
    if (s.amount == QLatin1String("0.00")) value = 0;
    if (value > 0) {
        s.labelKey = customer ? QStringLiteral("316") : QStringLiteral("1966");
        s.badgeColor = customer ? kRed : kGreen;
        s.printColor = customer ? kPrintGreen : kPrintRed;
        s.arrow = customer ? QStringLiteral("↓") : QStringLiteral("↑");
    } else if (value < 0) {
        s.labelKey = customer ? QStringLiteral("315") : QStringLiteral("1967");
        s.badgeColor = customer ? kGreen : kRed;
        s.printColor = customer ? kPrintRed : kPrintGreen;
        s.arrow = customer ? QStringLiteral("↑") : QStringLiteral("↓");
    } else {
        s.labelKey = QStringLiteral("317");
        s.badgeColor = kGold;
        s.printColor = kPrintAmber;
        // Zero has no sign: a dash in front of "0.00" reads as minus.
        s.arrow.clear();
    }
    return s;
}

bool keeps(PartyKind kind, const QString& filter, double value) {
    const bool customer = kind == PartyKind::Customer;
    // Filtered by the side it shows: a balance that rounds to 0.00 is zero.
    if (absoluteAmount(value) == QLatin1String("0.00")) value = 0;
    if (filter == QLatin1String("negative")) return customer ? value > 0 : value < 0;
    if (filter == QLatin1String("positive")) return customer ? value < 0 : value > 0;
    if (filter == QLatin1String("zero")) return value == 0;
    return true;
}

}  // namespace PartyBalance
