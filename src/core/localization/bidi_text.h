#pragma once

#include <QString>

// Dates, numbers with separators, paths and codes set inside Arabic text are
// reordered by the bidi algorithm ("2026-12-16" shows as "16-12-2026");
// isolating them keeps them reading left to right in either direction.
inline QString ltrIsolate(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

// Text without any right-to-left letter (an amount such as "-75.50", a date,
// a phone number, a code) isolated left to right; other text unchanged. For
// cells and labels that show values of either kind.
inline QString isolateIfNeutral(const QString& text) {
    for (const QChar c : text) {
        const auto dir = c.direction();
        if (dir == QChar::DirR || dir == QChar::DirAL) return text;
    }
    return text.isEmpty() ? text : ltrIsolate(text);
}

// A period that reads from its start in either direction: the two dates
// isolated, the arrow pointing the way the text reads ("2026-01-01 → 2026-01-31";
// right to left the start stands at the right, "←" leading to the end).
inline QString readingRange(const QString& from, const QString& to, bool rightToLeft) {
    return ltrIsolate(from) + (rightToLeft ? QStringLiteral(" ← ") : QStringLiteral(" → ")) + ltrIsolate(to);
}
