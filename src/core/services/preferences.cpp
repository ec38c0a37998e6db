#include "core/services/preferences.h"

#include "core/services/app_paths.h"
#include "core/services/durable_file.h"
#include "core/services/file_stamp.h"
#include "core/services/preferences_ini.h"
#include "core/functions/json_read.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QSettings>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <utility>


namespace {

// A value's characters as QSettings writes them and its INI reader takes
// them back: control characters escaped, everything else as UTF-8, written
// straight into the file's bytes (a stored cart is a long value written on
// every change of a line). marks is set when a comma, a semicolon or an "="
// is met (the value is then quoted). A value may be written in parts split
// after any printable character that is no half of a surrogate pair.
void appendEscaped(QStringView value, QByteArray& out, bool& marks) {
    const qsizetype start = out.size();
    const qsizetype n = value.size();
    // At most four bytes a character ("\\x1f", or a surrogate pair's four).
    out.resize(start + 4 * n);
    char* const begin = out.data() + start;
    char* p = begin;
    bool needsQuotes = marks;
    static constexpr char hex[] = "0123456789abcdef";
    const auto escapeHex = [&p](char16_t c) {
        *p++ = '\\';
        *p++ = 'x';
        // The escaped characters are all below 0x80: two digits at most.
        if (c >= 0x10) *p++ = hex[(c >> 4) & 0xf];
        *p++ = hex[c & 0xf];
    };
    bool escapeHexDigit = false;
    const char16_t* const chars = value.utf16();
    for (qsizetype i = 0; i < n; ++i) {
#ifdef __SSE2__
        // Eight characters at a time while they are plain printable ASCII
        // (no backslash, no double quote): copied as they are.
        if (!escapeHexDigit) {
            const __m128i high = _mm_set1_epi16(qint16(0xff80));
            const __m128i space = _mm_set1_epi16(0x20);
            const __m128i del = _mm_set1_epi16(0x7f);
            const __m128i backslash = _mm_set1_epi16('\\');
            const __m128i quote = _mm_set1_epi16('"');
            const __m128i semicolon = _mm_set1_epi16(';');
            const __m128i comma = _mm_set1_epi16(',');
            const __m128i equals = _mm_set1_epi16('=');
            while (i + 8 <= n) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
                __m128i odd = _mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128());
                odd = _mm_andnot_si128(odd, _mm_set1_epi16(-1));
                odd = _mm_or_si128(odd, _mm_cmplt_epi16(v, space));
                odd = _mm_or_si128(odd, _mm_cmpeq_epi16(v, del));
                odd = _mm_or_si128(odd, _mm_cmpeq_epi16(v, backslash));
                odd = _mm_or_si128(odd, _mm_cmpeq_epi16(v, quote));
                if (_mm_movemask_epi8(odd) != 0) break;
                if (!needsQuotes) {
                    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, semicolon), _mm_cmpeq_epi16(v, comma)),
                                                       _mm_cmpeq_epi16(v, equals));
                    needsQuotes = _mm_movemask_epi8(marks) != 0;
                }
                _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
                p += 8;
                i += 8;
            }
            if (i >= n) break;
        }
#endif
        const char16_t c = chars[i];
        if (c >= 0x80) {
            escapeHexDigit = false;
            if (c < 0x800) {
                *p++ = char(0xc0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3f));
            } else if (c < 0xd800 || c > 0xdfff) {
                *p++ = char(0xe0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3f));
                *p++ = char(0x80 | (c & 0x3f));
            } else {
                // A surrogate pair, or a lone half, as Qt's own encoder
                // writes it.
                const qsizetype len = QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(chars[i + 1]) ? 2 : 1;
                const QByteArray utf8 = value.sliced(i, len).toUtf8();
                std::memcpy(p, utf8.constData(), size_t(utf8.size()));
                p += utf8.size();
                i += len - 1;
            }
            continue;
        }
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (escapeHexDigit && hexDigit) {
            // After "\\x..": a digit would be read as part of that number.
            escapeHex(c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\\': *p++ = '\\'; *p++ = '\\'; break;
        case '"': *p++ = '\\'; *p++ = '"'; break;
        case '\n': *p++ = '\\'; *p++ = 'n'; break;
        case '\r': *p++ = '\\'; *p++ = 'r'; break;
        case '\t': *p++ = '\\'; *p++ = 't'; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                escapeHex(c);
                escapeHexDigit = true;
            } else {
                *p++ = char(c);
            }
        }
    }
    marks = needsQuotes;
    out.truncate(p - out.constData());
}

// A value whole as QSettings writes it: "@" doubled at the start, and in
// quotes only where the text has a comma, a semicolon, an "=" or a blank at
// either end (so they stay the text's own), as QSettings quotes: a file
// written either way reads the same to both.
bool quoted(QStringView value, bool marks) {
    return marks || value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
}

void appendQuoted(QStringView value, QByteArray& out) {
    const qsizetype start = out.size();
    if (value.startsWith(QLatin1Char('@'))) out += '@';
    bool marks = false;
    appendEscaped(value, out, marks);
    if (quoted(value, marks)) {
        out.insert(start, '"');
        out += '"';
    }
}

// A long value's file form kept in pieces, each ending right after a "}"
// (a stored cart: a list of lines), so that a value changed in one place is
// encoded again only there: the pieces before and after the change are
// found equal to the former value's and taken as they were.
class LongValue {
public:
    static constexpr qsizetype kPiece = 2048;
    static bool fits(const QVariant& value) {
        return value.typeId() == QMetaType::QString && get(value).size() >= 2 * kPiece;
    }

    void appendTo(const QString& value, QByteArray& out) {
        const QList<qsizetype> ends = endsOf(value);
        const qsizetype pieces = ends.size(), former = m_ends.size();
        QList<QByteArray> bytes(pieces);
        QList<bool> marks(pieces, false);
        const auto startOf = [](const QList<qsizetype>& e, qsizetype i) { return i == 0 ? qsizetype(0) : e.at(i - 1); };
        const auto piece = [&startOf](const QString& v, const QList<qsizetype>& e, qsizetype i) {
            return QStringView(v).sliced(startOf(e, i), e.at(i) - startOf(e, i));
        };
        qsizetype front = 0;
        while (front < pieces && front < former && ends.at(front) == m_ends.at(front) &&
               piece(value, ends, front) == piece(m_raw, m_ends, front)) {
            bytes[front] = m_bytes.at(front);
            marks[front] = m_marks.at(front);
            ++front;
        }
        qsizetype back = 0;
        while (back < pieces - front && back < former - front) {
            const qsizetype i = pieces - 1 - back, j = former - 1 - back;
            if (piece(value, ends, i) != piece(m_raw, m_ends, j)) break;
            bytes[i] = m_bytes.at(j);
            marks[i] = m_marks.at(j);
            ++back;
        }
        for (qsizetype i = front; i < pieces - back; ++i) {
            bool m = false;
            appendEscaped(piece(value, ends, i), bytes[i], m);
            marks[i] = m;
        }
        m_raw = value;
        m_ends = ends;
        m_bytes = std::move(bytes);
        m_marks = std::move(marks);

        bool anyMarks = false;
        qsizetype size = 3;
        for (qsizetype i = 0; i < pieces; ++i) {
            anyMarks = anyMarks || m_marks.at(i);
            size += m_bytes.at(i).size();
        }
        const bool quotes = quoted(value, anyMarks);
        out.reserve(out.size() + size);
        if (quotes) out += '"';
        if (value.startsWith(QLatin1Char('@'))) out += '@';
        for (const QByteArray& b : m_bytes) out += b;
        if (quotes) out += '"';
    }

private:
    static const QString& get(const QVariant& value) { return *static_cast<const QString*>(value.constData()); }
    // Where each piece ends: past kPiece characters, right after the next
    // "}" (never after a control character, so each piece escapes alone).
    static QList<qsizetype> endsOf(QStringView value) {
        QList<qsizetype> ends;
        qsizetype at = 0;
        while (at < value.size()) {
            const qsizetype brace = at + kPiece < value.size() ? value.indexOf(QLatin1Char('}'), at + kPiece) : -1;
            at = brace < 0 ? value.size() : brace + 1;
            ends.append(at);
        }
        return ends;
    }

    QString m_raw;
    QList<qsizetype> m_ends;
    QList<QByteArray> m_bytes;
    QList<bool> m_marks;
};

// A key as the INI reader takes it back: "/" as "\", other characters than
// letters, digits, "_", "-" and "." as "%XX" or "%UXXXX".
void appendKey(const QString& key, QByteArray& out) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xff) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xf];
        }
    }
}

// One key's line of the file: "key=value\n"; a long value through its
// pieces when it has them.
QByteArray lineOf(const QString& key, const QVariant& value, LongValue* pieces = nullptr) {
    QByteArray out;
    appendKey(key, out);
    out += '=';
    if (pieces) {
        pieces->appendTo(value.toString(), out);
    } else if (value.typeId() == QMetaType::QStringList) {
        // A list someone wrote into the file by hand: kept a list.
        const QStringList list = value.toStringList();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i) out += ", ";
            appendQuoted(list.at(i), out);
        }
    } else {
        appendQuoted(value.toString(), out);
    }
    out += '\n';
    return out;
}

QByteArray textOf(const QMap<QString, QByteArray>& lines) {
    if (lines.isEmpty()) return {};
    static constexpr char head[] = "[General]\n";
    qsizetype size = qsizetype(sizeof head) - 1;
    for (const QByteArray& line : lines) size += line.size();
    QByteArray out;
    out.reserve(size);
    out += head;
    for (const QByteArray& line : lines) out += line;
    return out;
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
        m_lines.clear();
        m_long.clear();
        m_linesMade = false;
        for (const QString& key : allKeys()) values.insert(key, QSettings::value(key));
        m_seen = stampNow();
    }
    void set(const QString& key, const QVariant& value) {
        values.insert(key, value);
        if (m_linesMade) makeLine(key, value);
    }
    bool take(const QString& key) {
        m_long.remove(key);
        m_lines.remove(key);
        return values.remove(key) > 0;
    }
    // Each value's line of the file. Made at the first write after a read
    // (not at start-up), then kept as values change: a change writes the
    // file without encoding the other values again.
    const QMap<QString, QByteArray>& lines() {
        if (!m_linesMade) {
            for (auto it = values.cbegin(); it != values.cend(); ++it) makeLine(it.key(), it.value());
            m_linesMade = true;
        }
        return m_lines;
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
    void makeLine(const QString& key, const QVariant& value) {
        if (LongValue::fits(value)) {
            m_lines.insert(key, lineOf(key, value, &m_long[key]));
        } else {
            m_long.remove(key);
            m_lines.insert(key, lineOf(key, value));
        }
    }

    // The file's size and modification time: one stat of the file, taken
    // before and after every change.
    FileStamp stampNow() const { return fileStamp(fileName(), m_nativePath); }
    const QByteArray m_nativePath = QFile::encodeName(fileName());
    QMap<QString, QByteArray> m_lines;
    bool m_linesMade = false;
    QHash<QString, LongValue> m_long;
    FileStamp m_seen;
};

PreferencesStore& storeOf(const std::unique_ptr<QSettings>& settings) {
    return *static_cast<PreferencesStore*>(settings.get());
}

// Every change is in the file when its setter returns: the whole file is
// written anew and renamed over the old one (DurableFile), so a program
// killed at any moment leaves the file as it was before or after a change,
// never a part of one. The flush to the disk follows in the background (and
// before the program ends): a change costs no wait for the disk.
bool writeLines(const QString& path, const QMap<QString, QByteArray>& lines) {
    const QByteArray text = textOf(lines);
    QString error;
    if (DurableFile::write(path, text, &error)) return true;
    // The folder went while the program runs: made again owner-only.
    if (AppPaths::prepareOwnerOnlyFile(path) && DurableFile::write(path, text, &error)) return true;
    qWarning("preferences not written: %s", qUtf8Printable(error));
    return false;
}

}  // namespace

Preferences::Preferences(const QString& filePath) {
    // The folder and the file exist owner-only before the first write.
    AppPaths::prepareOwnerOnlyFile(filePath);
    m_settings = std::make_unique<PreferencesStore>(filePath);
}

QByteArray PreferencesIni::text(const QMap<QString, QVariant>& values) {
    QMap<QString, QByteArray> lines;
    for (auto it = values.cbegin(); it != values.cend(); ++it) lines.insert(it.key(), lineOf(it.key(), it.value()));
    return textOf(lines);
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
    return JsonRead::safeDoubleOrNull(*v).value_or(fallback);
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
    storeOf(m_settings).set(key, v);
    syncLocked();
}
bool Preferences::setStrings(const QList<QPair<QString, QString>>& values) {
    QMutexLocker lock(&m_lock);
    storeOf(m_settings).catchUp();
    for (const auto& [key, v] : values) storeOf(m_settings).set(key, v);
    return syncLocked();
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
    if (storeOf(m_settings).take(key)) syncLocked();
}
void Preferences::removeAll(const QStringList& keys) {
    QMutexLocker lock(&m_lock);
    storeOf(m_settings).catchUp();
    bool removed = false;
    for (const QString& key : keys) removed = storeOf(m_settings).take(key) || removed;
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
bool Preferences::syncLocked() {
    ++m_writes;
    const bool written = writeLines(m_settings->fileName(), storeOf(m_settings).lines());
    storeOf(m_settings).wrote();
    return written;
}
qint64 Preferences::writesDone() const {
    QMutexLocker lock(&m_lock);
    return m_writes;
}
QString Preferences::filePath() const {
    QMutexLocker lock(&m_lock);
    return m_settings->fileName();
}
