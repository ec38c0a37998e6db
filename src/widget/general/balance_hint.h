#pragma once

#include "core/constant/kit_palette.h"
#include "core/functions/money.h"

#include <QLabel>

// Shows Money::balanceHint on the label under a form's cash-box or bank
// choice: "✔" and green while the choice holds enough, "⚠" and red while it
// is short (its "positive" property says which).
inline void showBalanceHint(QLabel* label, const Money::BalanceHint& hint) {
    label->setText((hint.enough ? QStringLiteral("✔ ") : QStringLiteral("⚠ ")) + hint.text);
    label->setStyleSheet(KitPalette::textSheet(hint.enough ? KitPalette::green : KitPalette::red));
    label->setProperty("positive", hint.enough);
}
