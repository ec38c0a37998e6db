/*
 * Turns Eastern digits and separators into ASCII, then parses the result as a real or a whole
 * number. Both parsers convert and trim first, so one number may mix digit families.
 */
#include "core/functions/latin_digits.h"

#include "core/functions/json_read.h"

#include <cmath>

namespace {

// Must cover each character latinDigits rewrites, separators too: one left out here could make it
// return the text unconverted.
bool isEastern(char16_t c) {
    return (c >= u'\u0660' && c <= u'\u0669') || (c >= u'\u06F0' && c <= u'\u06F9') || c == u'\u066B' || c == u'\u066C';
}

}  // namespace

bool hasEasternDigits(const QString& text) {
    for (const QChar ch : text)
        if (isEastern(ch.unicode())) return true;
    return false;
}

QString latinDigits(const QString& text) {
    if (!hasEasternDigits(text)) return text;
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // The offset from the family's zero is the digit: U+0663 - U+0660 = 3 gives '3'.
        if (c >= u'\u0660' && c <= u'\u0669')
            out.append(QChar(u'0' + (c - u'\u0660')));
        else if (c >= u'\u06F0' && c <= u'\u06F9')
            out.append(QChar(u'0' + (c - u'\u06F0')));
        else if (c == u'\u066B')
            out.append(QLatin1Char('.'));
        else if (c != u'\u066C')
            out.append(ch);
    }
    return out;
}

std::optional<double> typedNumber(const QString& text) {
    const QString plain = latinDigits(text).trimmed();
    if (plain.isEmpty()) return std::nullopt;
    const std::optional<double> read = JsonRead::safeDoubleOrNull(plain);
    // safeDoubleOrNull accepts "inf" and "nan", so they are refused here.
    if (!read || !std::isfinite(*read)) return std::nullopt;
    return read;
}

double typedNumberOr0(const QString& text) { return typedNumber(text).value_or(0.0); }

std::optional<qint64> typedWholeNumber(const QString& text) {
    bool ok = false;
    // Parsed directly as an integer, since a double would lose digits above 2^53.
    const qint64 whole = latinDigits(text).trimmed().toLongLong(&ok);
    if (ok) return whole;
    return std::nullopt;
}
