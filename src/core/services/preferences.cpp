#include "core/services/preferences.h"

#include "core/services/app_paths.h"

#include <QFileInfo>
#include <QJsonDocument>

Preferences::Preferences(const QString& filePath) {
    // The file exists owner-only before QSettings first writes it, and its
    // atomic rewrites keep the permissions of the file they replace.
    AppPaths::prepareOwnerOnlyFile(filePath);
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

bool Preferences::contains(const QString& key) const { return m_settings->contains(key); }

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    return m_settings->value(key, fallback);
}

QString Preferences::getString(const QString& key, const QString& fallback) const {
    if (!contains(key)) return fallback;
    return m_settings->value(key).toString();
}

bool Preferences::getBool(const QString& key, bool fallback) const {
    if (!contains(key)) return fallback;
    const QString s = m_settings->value(key).toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1")) return true;
    if (s == QLatin1String("false") || s == QLatin1String("0")) return false;
    return fallback;
}

double Preferences::getDouble(const QString& key, double fallback) const {
    if (!contains(key)) return fallback;
    bool ok = false;
    const double d = m_settings->value(key).toString().toDouble(&ok);
    return ok ? d : fallback;
}

int Preferences::getInt(const QString& key, int fallback) const {
    if (!contains(key)) return fallback;
    bool ok = false;
    const int i = m_settings->value(key).toString().toInt(&ok);
    return ok ? i : fallback;
}

QStringList Preferences::getStringList(const QString& key) const {
    const QVariant v = getJson(key);
    return v.toStringList();
}

QVariant Preferences::getJson(const QString& key) const {
    if (!contains(key)) return {};
    const QByteArray text = m_settings->value(key).toString().toUtf8();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError) return {};
    return doc.toVariant();
}

void Preferences::setString(const QString& key, const QString& v) { m_settings->setValue(key, v); sync(); }
void Preferences::setBool(const QString& key, bool v) { setString(key, v ? QStringLiteral("true") : QStringLiteral("false")); }
void Preferences::setDouble(const QString& key, double v) { setString(key, QString::number(v, 'g', 17)); }
void Preferences::setInt(const QString& key, int v) { setString(key, QString::number(v)); }

void Preferences::setStringList(const QString& key, const QStringList& v) { setJson(key, v); }

void Preferences::setJson(const QString& key, const QVariant& v) {
    const QJsonDocument doc = QJsonDocument::fromVariant(v);
    setString(key, QString::fromUtf8(doc.toJson(QJsonDocument::Compact)));
}

void Preferences::remove(const QString& key) { m_settings->remove(key); sync(); }
void Preferences::removeAll(const QStringList& keys) {
    for (const QString& key : keys) m_settings->remove(key);
    sync();
}
QStringList Preferences::keys() const { return m_settings->allKeys(); }
void Preferences::sync() {
    // Deleted while the program runs: written again owner-only.
    if (!QFileInfo::exists(m_settings->fileName())) AppPaths::prepareOwnerOnlyFile(m_settings->fileName());
    m_settings->sync();
}
QString Preferences::filePath() const { return m_settings->fileName(); }
