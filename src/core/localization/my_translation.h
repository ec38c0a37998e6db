#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

// The keyed interface texts ("105" -> "❌ Error"), Arabic and English, loaded
// once from the compiled-in resources.
class MyTranslation {
public:
    using Table = QHash<QString, QString>;
    // "ar" and "en" tables, built on first use.
    static const QHash<QString, Table>& keys();
    // The text of key in the current language, or key itself when that
    // language lacks it (no fallback to the other language).
    static QString lookup(const QString& key);
    static QString lookup(const QString& key, const QString& lang);
    // The language lookups use now: "ar" or "en".
    static QString currentLanguage();
    static void setCurrentLanguage(const QString& lang);
};

// Short form used everywhere: txt("14").
inline QString txt(const QString& key) { return MyTranslation::lookup(key); }
inline QString txt(const char* key) { return MyTranslation::lookup(QString::fromUtf8(key)); }
// A text that ends in a colon ("Error creating invoice:") followed by what
// it introduces, with the one space between them that the text may lack.
inline QString followedBy(const QString& head, const QString& rest) {
    if (head.isEmpty() || head.back().isSpace() || rest.isEmpty() || rest.front().isSpace()) return head + rest;
    return head + QLatin1Char(' ') + rest;
}

// A record's Arabic name when the interface language is exactly "ar",
// otherwise its English name, unchanged even when empty.
QString translateDatabase(const QString& ar, const QString& en);
// The same for the interface's own bilingual literals (UTF-8 source text).
QString translateDatabase(const char* ar, const char* en);
// A stored record's name in the interface's language: its "name_ar" or
// "name_en" (or the given keys) as translateDatabase picks, the other one
// when the record has only that.
QString translateName(const QString& ar, const QString& en);
QString translateName(const QVariantMap& row, const QString& arKey = QStringLiteral("name_ar"),
                      const QString& enKey = QStringLiteral("name_en"));
