/*
 * Holds the Arabic and English interface texts and the current language, and picks between the two
 * wordings of stored names. Both tables are read from the resources at the first lookup and stay
 * in memory. Keyed lookups follow g_lang, while translateDatabase follows MyServices once that
 * exists, so a language change has to set both.
 */
#include "core/localization/my_translation.h"

#include "core/services/my_services.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A resource that cannot be opened or parsed gives an empty table, and lookups in it then return
// their keys. A value that is not a string becomes an empty text.
MyTranslation::Table loadTable(const QString& resource) {
    MyTranslation::Table t;
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly)) return t;
    const QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
    t.reserve(obj.size());
    for (auto it = obj.begin(); it != obj.end(); ++it) t.insert(it.key(), it.value().toString());
    return t;
}

QString g_lang = QStringLiteral("ar");

}  // namespace

const QHash<QString, MyTranslation::Table>& MyTranslation::keys() {
    static const QHash<QString, Table> tables = [] {
        QHash<QString, Table> t;
        t.insert(QStringLiteral("ar"), loadTable(QStringLiteral(":/assets/texts/ar.json")));
        t.insert(QStringLiteral("en"), loadTable(QStringLiteral(":/assets/texts/en.json")));
        return t;
    }();
    return tables;
}

QString MyTranslation::lookup(const QString& key, const QString& lang) {
    const auto& all = keys();
    const auto table = all.constFind(lang);
    if (table == all.constEnd()) return key;
    const auto it = table->constFind(key);
    return it == table->constEnd() ? key : *it;
}

QString MyTranslation::lookup(const QString& key) { return lookup(key, g_lang); }

QString MyTranslation::currentLanguage() { return g_lang; }

// Keeps g_lang to the two languages that have a table: any code other than "en" counts as Arabic.
void MyTranslation::setCurrentLanguage(const QString& lang) {
    g_lang = lang == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("ar");
}

QString translateDatabase(const QString& ar, const QString& en) {
    MyServices* s = MyServices::instance();
    // Before the services start (a second start that only says the program
    // is open) the language is the one the texts were set to.
    const QString lang = s ? s->lang : MyTranslation::currentLanguage();
    return lang == QLatin1String("ar") ? ar : en;
}

QString translateDatabase(const char* ar, const char* en) {
    return translateDatabase(QString::fromUtf8(ar), QString::fromUtf8(en));
}

// In Arabic, a record with a blank Arabic name and the English name "Cash" shows "Cash". Names
// made only of blanks count as missing.
QString translateName(const QString& ar, const QString& en) {
    const QString shown = translateDatabase(ar, en);
    if (!shown.trimmed().isEmpty()) return shown;
    // The picked name was blank, so this takes the other one. When both are blank, en is returned
    // as it stands.
    return ar.trimmed().isEmpty() ? en : ar;
}

QString translateName(const QVariantMap& row, const QString& arKey, const QString& enKey) {
    return translateName(row.value(arKey).toString(), row.value(enKey).toString());
}
