#pragma once

#include <QChar>
#include <QString>

// A title drawn beside an icon of its own: a leading emoji of the text
// ("❌ Error", "🛒 Add to Cart") would say the same thing twice, so the icon
// alone says it. The text tables keep the emoji for places without an icon.
inline QString titleBesideIcon(const QString& title) {
    qsizetype i = 0;
    while (i < title.size()) {
        char32_t cp = title.at(i).unicode();
        qsizetype width = 1;
        if (title.at(i).isHighSurrogate() && i + 1 < title.size() && title.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(title.at(i), title.at(i + 1));
            width = 2;
        }
        const bool joiner = cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E;
        if (!joiner && QChar::category(cp) != QChar::Symbol_Other) break;
        i += width;
    }
    if (i == 0) return title;
    const QString rest = title.mid(i).trimmed();
    return rest.isEmpty() ? title : rest;
}
