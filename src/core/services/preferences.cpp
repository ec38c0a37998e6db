#include "core/services/preferences.h"

#include "core/services/app_paths.h"
#include "core/services/durable_file.h"
#include "core/services/preferences_ini.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>

#include <utility>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace {

// A value as QSettings writes it and its INI reader takes it back: "@"
// doubled at the start, control characters escaped, everything else as
// UTF-8, and in quotes only where the text has a comma, a semicolon, an "="
// or a blank at either end (so they stay the text's own), as QSettings
// quotes: a file written either way reads the same to both.
void appendQuoted(const QString& value, QString& out) {
    const qsizetype start = out.size();
    bool needsQuotes = false;
    if (value.startsWith(QLatin1Char('@'))) out += QLatin1Char('@');
    bool escapeHexDigit = false;
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (escapeHexDigit && hexDigit) {
            // After "\x..": a digit would be read as part of that number.
            out += QStringLiteral("\\x") + QString::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += QStringLiteral("\\x") + QString::number(c, 16);
                escapeHexDigit = true;
            } else {
                out += qc;
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == QLatin1Char(' ') || out.back() == QLatin1Char(' ')))) {
        out.insert(start, QLatin1Char('"'));
        out += QLatin1Char('"');
    }
}

// A key as the INI reader takes it back: "/" as "\", other characters than
// letters, digits, "_", "-" and "." as "%XX" or "%UXXXX".
void appendKey(const QString& key, QString& out) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') out += QLatin1Char('\\');
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                 c == '.')
            out += qc;
        else if (c <= 0xff)
            out += QLatin1Char('%') + QStringLiteral("%1").arg(uint(c), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
}

// The values in memory. The QSettings underneath only reads the file (at
// the start and when asked to read it again): it is never given a value, so
// it never writes the file (its writes wait for the disk on every change).
//
// Another writer of the same file (a second Preferences on it, another
// program) is merged as QSettings merges: before a change is written, a file
// that changed since this store last wrote or read it is read again, and only
// the changed keys are put on top of it.
class PreferencesStore : public QSettings {
public:
    explicit PreferencesStore(const QString& path) : QSettings(path, QSettings::IniFormat) { read(); }
    void read() {
        values.clear();
        for (const QString& key : allKeys()) values.insert(key, QSettings::value(key));
        m_seen = stampNow();
    }
    // Before a change: the file as it is now.
    void catchUp() {
        if (stampNow() == m_seen) return;
        QSettings::sync();
        read();
    }
    // After this store's own write.
    void wrote() { m_seen = stampNow(); }
    QMap<QString, QVariant> values;

private:
    // The file's size and modification time: one stat of the file, taken
    // before and after every change.
    std::pair<qint64, qint64> stampNow() const {
#ifdef Q_OS_LINUX
        struct stat st {};
        if (::stat(m_nativePath.constData(), &st) != 0) return {-1, -1};
        return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000};
#else
        const QFileInfo info(fileName());
        if (!info.exists()) return {-1, -1};
        return {info.size(), info.lastModified().toMSecsSinceEpoch()};
#endif
    }
    const QByteArray m_nativePath = QFile::encodeName(fileName());
    std::pair<qint64, qint64> m_seen{-1, -1};
};

PreferencesStore& storeOf(const std::unique_ptr<QSettings>& settings) {
    return *static_cast<PreferencesStore*>(settings.get());
}

// Every change is in the file when its setter returns: the whole file is
// written anew and renamed over the old one (DurableFile), so a program
// killed at any moment leaves the file as it was before or after a change,
// never a part of one. The flush to the disk follows in the background (and
// before the program ends): a change costs no wait for the disk.
void writeValues(const QString& path, const QMap<QString, QVariant>& values) {
    const QByteArray text = PreferencesIni::text(values);
    QString error;
    if (DurableFile::write(path, text, &error)) return;
    // The folder went while the program runs: made again owner-only.
    if (AppPaths::prepareOwnerOnlyFile(path) && DurableFile::write(path, text, &error)) return;
    qWarning("preferences not written: %s", qUtf8Printable(error));
}

}  // namespace

Preferences::Preferences(const QString& filePath) {
    // The folder and the file exist owner-only before the first write.
    AppPaths::prepareOwnerOnlyFile(filePath);
    m_settings = std::make_unique<PreferencesStore>(filePath);
}

QByteArray PreferencesIni::text(const QMap<QString, QVariant>& values) {
    if (values.isEmpty()) return {};
    QString out = QStringLiteral("[General]\n");
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        appendKey(it.key(), out);
        out += QLatin1Char('=');
        if (it.value().typeId() == QMetaType::QStringList) {
            // A list someone wrote into the file by hand: kept a list.
            const QStringList list = it.value().toStringList();
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (i) out += QStringLiteral(", ");
                appendQuoted(list.at(i), out);
            }
        } else {
            appendQuoted(it.value().toString(), out);
        }
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool Preferences::contains(const QString& key) const {
    QMutexLocker lock(&m_lock);
    return storeOf(m_settings).values.contains(key);
}

std::optional<QVariant> Preferences::stored(const QString& key) const {
    QMutexLocker lock(&m_lock);
    const auto it = storeOf(m_settings).values.constFind(key);
    if (it == storeOf(m_settings).values.cend()) return std::nullopt;
    return *it;
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    QMutexLocker lock(&m_lock);
    return storeOf(m_settings).values.value(key, fallback);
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
    storeOf(m_settings).catchUp();
    storeOf(m_settings).values.insert(key, v);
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
    storeOf(m_settings).catchUp();
    if (storeOf(m_settings).values.remove(key)) syncLocked();
}
void Preferences::removeAll(const QStringList& keys) {
    QMutexLocker lock(&m_lock);
    storeOf(m_settings).catchUp();
    bool removed = false;
    for (const QString& key : keys) removed = storeOf(m_settings).values.remove(key) > 0 || removed;
    if (removed) syncLocked();
}
QStringList Preferences::keys() const {
    QMutexLocker lock(&m_lock);
    return storeOf(m_settings).values.keys();
}
void Preferences::sync() {
    // Every change of this program is in the file already: it goes to the
    // disk now (callers sync before the program quits), then the file is
    // read again, as another program may have changed it.
    DurableFile::flushPending();
    QMutexLocker lock(&m_lock);
    PreferencesStore& store = storeOf(m_settings);
    store.QSettings::sync();
    store.read();
}
void Preferences::syncLocked() {
    writeValues(m_settings->fileName(), storeOf(m_settings).values);
    storeOf(m_settings).wrote();
}
QString Preferences::filePath() const {
    QMutexLocker lock(&m_lock);
    return m_settings->fileName();
}
