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

bool Preferences::contains(const QString& key) const {
    QMutexLocker lock(&m_lock);
    return m_settings->contains(key);
}

std::optional<QVariant> Preferences::stored(const QString& key) const {
    QMutexLocker lock(&m_lock);
    if (!m_settings->contains(key)) return std::nullopt;
    return m_settings->value(key);
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    QMutexLocker lock(&m_lock);
    return m_settings->value(key, fallback);
}

QString Preferences::getString(const QString& key, const QString& fallback) const {
    const std::optional<QVariant> v = stored(key);
    return v ? v->toString() : fallback;
}

bool Preferences::getBool(const QString& key, bool fallback) const {
    const std::optional<QVariant> v = stored(key);
    if (!v) return fallback;
    const QString s = v->toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1")) return true;
    if (s == QLatin1String("false") || s == QLatin1String("0")) return false;
    return fallback;
}

double Preferences::getDouble(const QString& key, double fallback) const {
    const std::optional<QVariant> v = stored(key);
    if (!v) return fallback;
    bool ok = false;
    const double d = v->toString().toDouble(&ok);
    return ok ? d : fallback;
}

int Preferences::getInt(const QString& key, int fallback) const {
    const std::optional<QVariant> v = stored(key);
    if (!v) return fallback;
    bool ok = false;
    const int i = v->toString().toInt(&ok);
    return ok ? i : fallback;
}

QStringList Preferences::getStringList(const QString& key) const {
    const QVariant v = getJson(key);
    return v.toStringList();
}

QVariant Preferences::getJson(const QString& key) const {
    const std::optional<QVariant> v = stored(key);
    if (!v) return {};
    const QByteArray text = v->toString().toUtf8();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError) return {};
    return doc.toVariant();
}

void Preferences::setString(const QString& key, const QString& v) {
    QMutexLocker lock(&m_lock);
    m_settings->setValue(key, v);
    syncLocked();
}
void Preferences::setBool(const QString& key, bool v) { setString(key, v ? QStringLiteral("true") : QStringLiteral("false")); }
void Preferences::setDouble(const QString& key, double v) { setString(key, QString::number(v, 'g', 17)); }
void Preferences::setInt(const QString& key, int v) { setString(key, QString::number(v)); }

void Preferences::setStringList(const QString& key, const QStringList& v) { setJson(key, v); }

void Preferences::setJson(const QString& key, const QVariant& v) {
    const QJsonDocument doc = QJsonDocument::fromVariant(v);
    setString(key, QString::fromUtf8(doc.toJson(QJsonDocument::Compact)));
}

void Preferences::remove(const QString& key) {
    QMutexLocker lock(&m_lock);
    m_settings->remove(key);
    syncLocked();
}
void Preferences::removeAll(const QStringList& keys) {
    QMutexLocker lock(&m_lock);
    for (const QString& key : keys) m_settings->remove(key);
    syncLocked();
}
QStringList Preferences::keys() const {
    QMutexLocker lock(&m_lock);
    return m_settings->allKeys();
}
void Preferences::sync() {
    QMutexLocker lock(&m_lock);
    syncLocked();
}
void Preferences::syncLocked() {
    // Deleted while the program runs: written again owner-only.
    if (!QFileInfo::exists(m_settings->fileName())) AppPaths::prepareOwnerOnlyFile(m_settings->fileName());
    m_settings->sync();
}
QString Preferences::filePath() const {
    QMutexLocker lock(&m_lock);
    return m_settings->fileName();
}
