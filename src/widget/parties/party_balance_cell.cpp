/*
 * Turns a party's balance into a badged table cell, with PartyBalance::state deciding arrow,
 * amount, label and colour.
 */
#include "widget/parties/party_balance_cell.h"

#include "core/localization/my_translation.h"

TableCell partyBalanceCell(PartyKind kind, const QString& balance) {
    const PartyBalanceState s = PartyBalance::state(kind, balance);
    QColor tint = s.badgeColor;
    tint.setAlphaF(0.1);
    // Without an arrow its space is dropped too.
    const QString arrow = s.arrow.isEmpty() ? QString() : s.arrow + QLatin1Char(' ');
    return TableCell::badged(arrow + s.amount + QStringLiteral("  ") + txt(s.labelKey), tint,
                             s.badgeColor);
}
