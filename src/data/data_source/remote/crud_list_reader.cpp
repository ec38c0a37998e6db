#include "data/data_source/remote/crud_list_reader.h"

#include "core/functions/json_read.h"

#include <vector>

#include <QJsonDocument>
#include <QJsonValue>
#include <QVariantList>

#include <array>
#include <charconv>
#include <cstring>
#include <memory>

// Equal short texts of one reply share a QString: names of branches, units
// and items repeat on many rows.
// A small direct-mapped cache rather than a full table: the texts that
// repeat (units, branches, dates) stay in it, the ones that do not (most
// item names) cost one slot check, and the lookups stay in the processor's
// cache at any list size.
class CrudListReader::TextPool {
public:
    // 2^bits slots: a list's thousands of repeated texts, or the few
    // member names of one record (a table that size costs more to make
    // than a record takes to read).
    explicit TextPool(int bits = 12) : m_shift(64 - bits), m_slots(size_t(1) << bits) {}

    QString text(QByteArrayView raw) {
        if (raw.size() > 64) return QString::fromUtf8(raw);
        const quint64 h = quickHash(raw);
        Slot& slot = m_slots[size_t(h >> m_shift)];
        if (slot.hash == h && slot.key == raw) return slot.text;
        slot.hash = h;
        slot.key = raw;
        slot.text = QString::fromUtf8(raw);
        return slot.text;
    }

private:
    // The length and the first and last eight bytes: enough to tell the
    // texts of one list apart, at a fixed cost per text.
    static quint64 quickHash(QByteArrayView raw) {
        quint64 h = quint64(raw.size()) * 0x9E3779B97F4A7C15ULL;
        if (raw.size() >= 8) {
            quint64 a = 0;
            quint64 b = 0;
            std::memcpy(&a, raw.data(), 8);
            std::memcpy(&b, raw.data() + raw.size() - 8, 8);
            h ^= a * 0xC2B2AE3D27D4EB4FULL;
            h = (h << 31 | h >> 33) * 0x165667B19E3779F9ULL;
            h ^= b * 0x27D4EB2F165667C5ULL;
        } else {
            for (const char c : raw) h = (h ^ quint8(c)) * 0x100000001B3ULL;
        }
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ULL;
        return h ^ (h >> 32);
    }

    struct Slot {
        quint64 hash = 0;
        QByteArrayView key;
        QString text;
    };
    int m_shift;
    std::vector<Slot> m_slots;
};

namespace {

using CrudField = CrudListReader::Row::Field;

struct CrudCursor {
    const char* p;
    const char* end;
    bool failed = false;
    const char* why = nullptr;

    void fail(const char* reason) {
        if (!failed) why = reason;
        failed = true;
        p = end;
    }
    void skipBlanks() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }
    bool at(char c) {
        skipBlanks();
        return p < end && *p == c;
    }
};

// After the opening quote: up to the closing one, which is consumed.
QByteArrayView crudScanString(CrudCursor& c, bool* escaped) {
    const char* start = c.p;
    const auto* quote = static_cast<const char*>(std::memchr(c.p, '"', size_t(c.end - c.p)));
    if (!quote) {
        c.fail("a text without its closing quote");
        return {};
    }
    // Most texts hold no escape: two scans of the machine's fast kind.
    if (!std::memchr(c.p, '\\', size_t(quote - c.p))) {
        c.p = quote + 1;
        return QByteArrayView(start, quote - start);
    }
    while (c.p < c.end) {
        const char ch = *c.p;
        if (ch == '"') {
            QByteArrayView out(start, c.p - start);
            ++c.p;
            return out;
        }
        if (ch == '\\') {
            *escaped = true;
            c.p += 2;
            continue;
        }
        ++c.p;
    }
    c.fail("a text without its closing quote");
    return {};
}

// Members after "{" up to and with "}": onMember(name) finds the cursor
// after the member's colon and reads its value. A name's escapes are kept
// as they stand (names are plain words).
template <class OnMember>
void crudMembers(CrudCursor& c, OnMember&& onMember) {
    if (c.at('}')) {
        ++c.p;
        return;
    }
    while (!c.failed) {
        if (!c.at('"')) return c.fail("a member without a name");
        ++c.p;
        bool escaped = false;
        const QByteArrayView key = crudScanString(c, &escaped);
        if (!c.at(':')) return c.fail("a member without a colon");
        ++c.p;
        onMember(key);
        if (c.at(',')) {
            ++c.p;
            continue;
        }
        if (c.at('}')) {
            ++c.p;
            return;
        }
        return c.fail("members not parted by a comma");
    }
}

// Entries after "[" up to and with "]": onEntry reads each where it stands.
template <class OnEntry>
void crudEntries(CrudCursor& c, OnEntry&& onEntry) {
    if (c.at(']')) {
        ++c.p;
        return;
    }
    while (!c.failed) {
        onEntry();
        if (c.at(',')) {
            ++c.p;
            continue;
        }
        if (c.at(']')) {
            ++c.p;
            return;
        }
        return c.fail("list entries not parted by a comma");
    }
}

bool crudWord(CrudCursor& c, const char* word) {
    const size_t n = std::strlen(word);
    if (size_t(c.end - c.p) < n || std::memcmp(c.p, word, n) != 0) return false;
    c.p += n;
    return true;
}

// Any value, recorded as a field: nested objects and arrays are only
// checked for balance here and read when someone asks for them.
void crudScanValue(CrudCursor& c, CrudField* f) {
    c.skipBlanks();
    if (c.p >= c.end) return c.fail("a value is missing");
    const char first = *c.p;
    if (first == '"') {
        ++c.p;
        f->kind = 's';
        f->raw = crudScanString(c, &f->escaped);
        return;
    }
    if (first == '{' || first == '[') {
        const char* start = c.p;
        int depth = 0;
        while (c.p < c.end) {
            const char ch = *c.p;
            if (ch == '"') {
                ++c.p;
                bool ignored = false;
                crudScanString(c, &ignored);
                continue;
            }
            if (ch == '{' || ch == '[') ++depth;
            if (ch == '}' || ch == ']') {
                if (--depth == 0) {
                    ++c.p;
                    f->kind = first == '{' ? 'o' : 'a';
                    f->raw = QByteArrayView(start, c.p - start);
                    return;
                }
            }
            ++c.p;
        }
        return c.fail("an object or list without its end");
    }
    if (crudWord(c, "true")) {
        f->kind = 't';
        return;
    }
    if (crudWord(c, "false")) {
        f->kind = 'f';
        return;
    }
    if (crudWord(c, "null")) {
        f->kind = 'z';
        return;
    }
    if (first == '-' || (first >= '0' && first <= '9')) {
        const char* start = c.p;
        while (c.p < c.end) {
            const char ch = *c.p;
            if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.' || ch == 'e' || ch == 'E')
                ++c.p;
            else
                break;
        }
        f->kind = 'n';
        f->raw = QByteArrayView(start, c.p - start);
        return;
    }
    c.fail("an unknown value");
}

QString crudUnescape(QByteArrayView raw) {
    QString out;
    out.reserve(raw.size());
    const char* p = raw.data();
    const char* end = p + raw.size();
    const char* run = p;
    const auto hex4 = [](const char* h, char16_t* v) {
        unsigned n = 0;
        for (int i = 0; i < 4; ++i) {
            const char ch = h[i];
            n <<= 4;
            if (ch >= '0' && ch <= '9') n |= unsigned(ch - '0');
            else if (ch >= 'a' && ch <= 'f') n |= unsigned(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F') n |= unsigned(ch - 'A' + 10);
            else return false;
        }
        *v = char16_t(n);
        return true;
    };
    while (p < end) {
        if (*p != '\\') {
            ++p;
            continue;
        }
        out += QString::fromUtf8(run, p - run);
        if (p + 1 >= end) break;
        const char e = p[1];
        p += 2;
        switch (e) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'u': {
            char16_t v = 0;
            if (end - p >= 4 && hex4(p, &v)) {
                out += QChar(v);
                p += 4;
            }
            break;
        }
        default: out += QLatin1Char(e); break;  // \" \\ \/
        }
        run = p;
    }
    out += QString::fromUtf8(run, end - run);
    return out;
}

QVariant crudNumber(QByteArrayView raw) {
    const char* b = raw.data();
    const char* e = b + raw.size();
    const bool whole = std::memchr(b, '.', size_t(raw.size())) == nullptr &&
                       std::memchr(b, 'e', size_t(raw.size())) == nullptr &&
                       std::memchr(b, 'E', size_t(raw.size())) == nullptr;
    if (whole) {
        qint64 n = 0;
        const auto r = std::from_chars(b, e, n);
        if (r.ec == std::errc() && r.ptr == e) return QVariant(qlonglong(n));
    }
    double d = 0;
    const auto r = std::from_chars(b, e, d);
    if (r.ec == std::errc() && r.ptr == e) return QVariant(d);
    return {};
}

QVariant crudParseAny(CrudCursor& c, CrudListReader::TextPool* pool);

QVariant crudFieldVariant(const CrudField& f, CrudListReader::TextPool* pool) {
    switch (f.kind) {
    case 's':
        return QVariant(f.escaped ? crudUnescape(f.raw) : (pool ? pool->text(f.raw) : QString::fromUtf8(f.raw)));
    case 'n': return crudNumber(f.raw);
    case 't': return QVariant(true);
    case 'f': return QVariant(false);
    case 'o':
    case 'a': {
        CrudCursor c{f.raw.data(), f.raw.data() + f.raw.size()};
        const QVariant v = crudParseAny(c, pool);
        return c.failed ? QVariant() : v;
    }
    default: return {};
    }
}

// Object members after "{": fields until "}".
void crudScanMembers(CrudCursor& c, QVarLengthArray<CrudField, 24>* fields) {
    crudMembers(c, [&](QByteArrayView key) {
        CrudField f;
        f.key = key;
        crudScanValue(c, &f);
        fields->append(f);
    });
}

// One pass: a nested object or list is parsed where it stands, never
// skipped first and read again (a record's lines and their add-ons would be
// scanned once per level otherwise).
QVariant crudParseAny(CrudCursor& c, CrudListReader::TextPool* pool) {
    c.skipBlanks();
    if (c.p < c.end && *c.p == '{') {
        ++c.p;
        QVariantMap map;
        // Member names repeat on every row: shared through the pool.
        crudMembers(c, [&](QByteArrayView key) {
            map.insert(pool ? pool->text(key) : QString::fromUtf8(key), crudParseAny(c, pool));
        });
        return map;
    }
    if (c.p < c.end && *c.p == '[') {
        ++c.p;
        QVariantList list;
        crudEntries(c, [&] { list.append(crudParseAny(c, pool)); });
        return list;
    }
    CrudField f;
    crudScanValue(c, &f);
    return crudFieldVariant(f, pool);
}

}  // namespace

// Fills rows in place: one Row (and its field array) serves every object.
struct CrudRowBuilder {
    // One object (its "{" already passed) handed over as a row.
    static void scanOne(CrudCursor& c, CrudListReader::TextPool* pool,
                        const std::function<void(const CrudListReader::Row&)>& onRow, qsizetype* rows) {
        CrudListReader::Row row;
        row.m_pool = pool;
        crudScanMembers(c, &row.m_fields);
        if (c.failed) return;
        ++*rows;
        if (onRow) onRow(row);
    }
    // An object (its "{" already passed) whose member listKey is a list:
    // the list's objects handed to onListRow where they stand, then the
    // object to onObject with every member as crudScanMembers records it.
    static void scanNested(CrudCursor& c, CrudListReader::TextPool* pool, QByteArrayView listKey,
                           const std::function<void(const CrudListReader::Row&)>& onListRow,
                           const std::function<void(const CrudListReader::Row&)>& onObject, qsizetype* rows,
                           qsizetype* skipped) {
        CrudListReader::Row object;
        object.m_pool = pool;
        crudMembers(c, [&](QByteArrayView key) {
            CrudField f;
            f.key = key;
            if (f.key == listKey && c.at('[')) {
                const char* start = c.p;
                ++c.p;
                scanList(c, pool, onListRow, rows, skipped);
                f.kind = 'a';
                f.raw = QByteArrayView(start, c.p - start);
            } else {
                crudScanValue(c, &f);
            }
            object.m_fields.append(f);
        });
        if (!c.failed && onObject) onObject(object);
    }
    static void scanList(CrudCursor& c, CrudListReader::TextPool* pool,
                         const std::function<void(const CrudListReader::Row&)>& onRow, qsizetype* rows,
                         qsizetype* skipped) {
        CrudListReader::Row row;
        row.m_pool = pool;
        crudEntries(c, [&] {
            if (c.at('{')) {
                ++c.p;
                row.m_fields.clear();
                crudScanMembers(c, &row.m_fields);
                if (c.failed) return;
                ++*rows;
                if (onRow) onRow(row);
            } else {
                CrudField ignored;
                crudScanValue(c, &ignored);
                ++*skipped;
            }
        });
    }
};

const CrudListReader::Row::Field* CrudListReader::Row::find(QLatin1StringView key, int* hint) const {
    const qsizetype n = key.size();
    const auto same = [&key, n](const Field& f) {
        return f.key.size() == n && std::memcmp(f.key.data(), key.data(), size_t(n)) == 0;
    };
    if (hint && *hint >= 0 && *hint < m_fields.size() && same(m_fields[*hint])) return &m_fields[*hint];
    for (int i = 0; i < int(m_fields.size()); ++i)
        if (same(m_fields[i])) {
            if (hint) *hint = i;
            return &m_fields[i];
        }
    return nullptr;
}

QVariant CrudListReader::Row::valueOf(const Field& f) const { return crudFieldVariant(f, m_pool); }

QVariant CrudListReader::Row::value(QLatin1StringView key, int* hint) const {
    const Field* f = find(key, hint);
    return f ? valueOf(*f) : QVariant();
}

std::optional<QString> CrudListReader::Row::string(QLatin1StringView key) const {
    const Field* f = find(key);
    if (!f || f->kind != 's') return std::nullopt;
    return valueOf(*f).toString();
}

std::optional<QString> CrudListReader::Row::textOrNull(QLatin1StringView key, int* hint, bool shared) const {
    const Field* f = find(key, hint);
    if (!f || f->kind == 'z') return std::nullopt;
    if (f->kind == 's') {
        if (f->escaped) return crudUnescape(f->raw);
        return shared && m_pool ? m_pool->text(f->raw) : QString::fromUtf8(f->raw);
    }
    return valueOf(*f).toString();
}

std::optional<qint64> CrudListReader::Row::wholeNumber(QLatin1StringView key, int* hint) const {
    const Field* f = find(key, hint);
    if (!f) return std::nullopt;
    if (f->kind == 'n') {
        const QVariant v = crudNumber(f->raw);
        if (v.typeId() == QMetaType::LongLong) return v.toLongLong();
        if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            // Only a value inside qint64's range converts (12e200 is no
            // count; converting it would be undefined).
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
            const auto n = qint64(d);
            if (double(n) == d) return n;
        }
        return std::nullopt;
    }
    if (f->kind != 's') return std::nullopt;
    QByteArrayView t = f->escaped ? QByteArrayView() : f->raw.trimmed();
    if (f->escaped) return std::nullopt;
    if (!t.isEmpty() && t.front() == '+') t = t.sliced(1);
    qint64 n = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.isEmpty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return n;
}

std::optional<double> CrudListReader::Row::number(QLatin1StringView key, int* hint) const {
    const Field* f = find(key, hint);
    if (!f || f->kind == 'z') return std::nullopt;
    if (f->kind == 'n' || (f->kind == 's' && !f->escaped)) {
        bool ok = false;
        const double d = QByteArray::fromRawData(f->raw.data(), f->raw.size()).trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
        return d;
    }
    return JsonRead::safeDoubleOrNull(valueOf(*f));
}

bool CrudListReader::Row::forEachObject(QLatin1StringView key, const std::function<void(const Row&)>& onRow,
                                        int* skipped) const {
    const Field* f = find(key);
    if (!f || f->kind != 'a') return false;
    CrudCursor c{f->raw.data() + 1, f->raw.data() + f->raw.size()};
    qsizetype rows = 0;
    qsizetype others = 0;
    CrudRowBuilder::scanList(c, m_pool, onRow, &rows, &others);
    if (skipped) *skipped += int(others);
    return !c.failed;
}

QVariantMap CrudListReader::Row::toVariantMap() const {
    QVariantMap map;
    for (const Field& f : m_fields) map.insert(m_pool ? m_pool->text(f.key) : QString::fromUtf8(f.key), valueOf(f));
    return map;
}

CrudListReader::Outcome CrudListReader::read(QByteArrayView body, const std::function<void(const Row&)>& onRow) {
    return read(body, onRow, false);
}

CrudListReader::Outcome CrudListReader::readRecord(QByteArrayView body, const std::function<void(const Row&)>& onData) {
    return read(body, onData, true);
}

CrudListReader::Outcome CrudListReader::readNestedList(QByteArrayView body, QLatin1StringView listKey,
                                                       const std::function<void(const Row&)>& onListRow,
                                                       const std::function<void(const Row&)>& onData) {
    return read(body, onData, true, listKey, onListRow);
}

CrudListReader::Outcome CrudListReader::read(QByteArrayView body, const std::function<void(const Row&)>& onRow,
                                             bool dataObjectAsRow, QLatin1StringView nestedList,
                                             const std::function<void(const Row&)>& onNested) {
    Outcome out;
    qsizetype start = 0;
    while (start < body.size() && body[start] != '{' && body[start] != '[') ++start;
    if (start >= body.size()) {
        out.error = QStringLiteral("no JSON in the reply");
        return out;
    }
    if (body[start] != '{') {
        out.error = QStringLiteral("the reply is not an object");
        return out;
    }
    auto pool = std::make_unique<TextPool>(dataObjectAsRow ? 7 : 12);
    CrudCursor c{body.data() + start + 1, body.data() + body.size()};
    const bool nested = !nestedList.isEmpty();
    crudMembers(c, [&](QByteArrayView key) {
        if (!nested && key == QByteArrayView("data") && c.at('[')) {
            ++c.p;
            out.dataIsList = true;
            CrudRowBuilder::scanList(c, pool.get(), onRow, &out.rows, &out.skipped);
        } else if (nested && key == QByteArrayView("data") && c.at('{')) {
            ++c.p;
            CrudRowBuilder::scanNested(c, pool.get(), QByteArrayView(nestedList.data(), nestedList.size()), onNested,
                                       onRow, &out.rows, &out.skipped);
        } else if (dataObjectAsRow && key == QByteArrayView("data") && c.at('{')) {
            ++c.p;
            CrudRowBuilder::scanOne(c, pool.get(), onRow, &out.rows);
        } else {
            CrudField f;
            crudScanValue(c, &f);
            if (!c.failed)
                out.envelope.insert(QString::fromUtf8(key), QJsonValue::fromVariant(crudFieldVariant(f, pool.get())));
        }
    });
    c.skipBlanks();
    if (!c.failed && c.p != c.end) c.fail("text after the reply");
    if (c.failed) {
        out.error = QString::fromLatin1(c.why ? c.why : "not JSON");
        out.envelope = {};
        return out;
    }
    out.ok = true;
    return out;
}

void CrudListReader::forEachRow(const QJsonArray& data, const std::function<void(const Row&)>& onRow) {
    const QByteArray bytes = QJsonDocument(data).toJson(QJsonDocument::Compact);
    auto pool = std::make_unique<TextPool>();
    CrudCursor c{bytes.constData(), bytes.constData() + bytes.size()};
    if (!c.at('[')) return;
    ++c.p;
    qsizetype rows = 0;
    qsizetype skipped = 0;
    CrudRowBuilder::scanList(c, pool.get(), onRow, &rows, &skipped);
}
