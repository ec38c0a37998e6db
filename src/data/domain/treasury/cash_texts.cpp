/*
 * Turns the stored codes and amounts of cash movements into what a screen or statement shows: a
 * translated word, formatted money or a colour, with a neutral result for a code it does not know.
 */
#include "data/domain/treasury/cash_texts.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

namespace CashTexts {

QString transactionTypeText(const QString& type) {
    if (type == QLatin1String("in")) return txt("1985");
    if (type == QLatin1String("out")) return txt("1986");
    if (type == QLatin1String("transfer")) return txt("1987");
    return QStringLiteral("-");
}

QString referenceTypeText(const QString& type) {
    if (type == QLatin1String("receipt_voucher")) return txt("1973");
    if (type == QLatin1String("payment_voucher")) return txt("1975");
    if (type == QLatin1String("transfer")) return txt("1987");
    if (type == QLatin1String("initial")) return txt("1988");
    if (type == QLatin1String("adjustment")) return txt("1989");
    return QStringLiteral("-");
}

double number(const QString& text) { return JsonRead::safeDouble(text); }

QString moneyOrText(const QString& text) {
    // The optional keeps a real 0 apart from text that is no number: a zero is formatted as money,
    // while a word passes through unchanged. number() gives 0 for both.
    const std::optional<double> v = JsonRead::safeDoubleOrNull(text);
    return v ? Money::text(*v) : text;
}

QColor typeColour(const QString& type) {
    if (type == QLatin1String("in")) return kGreen;
    if (type == QLatin1String("out")) return kRed;
    if (type == QLatin1String("transfer")) return kNavy;
    return kGrey;
}

}  // namespace CashTexts
