/*
 * Picks the wording a help section shows: its own Arabic or English text where it carries one,
 * otherwise the text behind its keys. Titles of sections and subsections share literalOrKey, while
 * displayBody makes the same choice for whole lists of paragraphs.
 */
#include "core/help_center/help_section.h"

#include "core/localization/my_translation.h"

#include <QRegularExpression>

namespace {

bool arabicInterface() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

QString literalOrKey(const QString& key, const std::optional<QString>& ar, const std::optional<QString>& en) {
    // The Arabic text decides: without it the key is used even if an English text is set. An
    // Arabic text without an English one is shown in both languages.
    if (!ar) return txt(key);
    if (!arabicInterface() && en) return *en;
    return *ar;
}

bool digitsOnly(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

}  // namespace

QString HelpSubsection::displayTitle() const { return literalOrKey(titleKey, titleAr, titleEn); }

QStringList HelpSubsection::displayBody() const {
    if (bodyAr) return !arabicInterface() && bodyEn ? *bodyEn : *bodyAr;
    QStringList out;
    for (const QString& key : bodyKeys) {
        const QString text = txt(key);
        if (text.isEmpty() || digitsOnly(text)) continue;
        out.append(text);
    }
    return out;
}

QString HelpSection::displayTitle() const { return literalOrKey(titleKey, titleAr, titleEn); }

bool HelpSection::holds(HelpTopic topic) const {
    for (const HelpSubsection& s : subsections)
        if (s.topic == topic) return true;
    return false;
}
