/*
 * Reads text as a 64-bit integer, first as plain digits, then with a tail of zero decimals cut
 * off.
 */
#include "data/model/whole_number_text.h"

#include <QRegularExpression>

namespace WholeNumberText {

qint64 read(const QString& text) {
    if (text.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (ok) return n;
    static const QRegularExpression wholeWithZeros(QStringLiteral("^([+-]?\\d+)\\.0+$"));
    const QRegularExpressionMatch m = wholeWithZeros.match(text);
    // "7.0" gives 7 and "7.5" gives 0; digits beyond 64 bits also give 0, which a failed
    // toLongLong returns.
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

}  // namespace WholeNumberText
