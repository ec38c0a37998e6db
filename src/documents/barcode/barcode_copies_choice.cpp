/*
 * Each function reads the field through countOf, so the arrows and the print check agree on the
 * number a text stands for.
 */
#include "documents/barcode/barcode_copies_choice.h"

namespace BarcodeCopiesChoice {

int countOf(const QString& fieldText) {
    bool ok = false;
    const int n = fieldText.trimmed().toInt(&ok);
    // toInt also fails outside the int range, so an overlong number counts as 1 too.
    return ok ? n : 1;
}

QString up(const QString& fieldText) {
    const int n = countOf(fieldText);
    // Unreadable text steps from 1, so "abc" becomes "2"; from 100 on the text comes back as
    // typed.
    return n < kMaxCopies ? QString::number(n + 1) : fieldText;
}

QString down(const QString& fieldText) {
    const int n = countOf(fieldText);
    // At 1 or less the text comes back as typed, so "abc" stays "abc".
    return n > 1 ? QString::number(n - 1) : fieldText;
}

std::optional<QString> refusal(const QString& fieldText) {
    const int n = countOf(fieldText);
    if (n <= 0) return QStringLiteral("1877");
    if (n > kMaxCopies) return QStringLiteral("1878");
    return std::nullopt;
}

}  // namespace BarcodeCopiesChoice
