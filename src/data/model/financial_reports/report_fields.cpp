/*
 * Turns loosely typed QVariant values into the texts, numbers, maps and rows that report records
 * hold. The key-based readers fetch a value with at() and then apply a value rule such as
 * countText, textOf or strict. A key that is not in the map comes back as an invalid QVariant, so
 * missing keys and nulls take the same path through present(). Maps and lists have their kind
 * checked before conversion, so a wrong kind raises an error that names the key. The functions
 * share no state and may be called in any order.
 */
#include "data/model/financial_reports/report_fields.h"

#include "core/functions/json_read.h"
#include "data/model/report_row.h"
#include "data/model/whole_number_text.h"

#include <QLocale>

#include <cmath>

namespace ReportFields {

namespace {

using JsonRead::RecordReadError;

bool isReal(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::Double || t == QMetaType::Float;
}

bool isMap(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::QVariantMap || t == QMetaType::QVariantHash || ReportRow::isRow(v);
}

bool isList(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::QVariantList || t == QMetaType::QStringList;
}

// A hash is copied entry by entry into a map ordered by key. Callers check isMap() first, so this
// function does not report a wrong kind itself.
QVariantMap asMap(const QVariant& v) {
    if (v.typeId() == QMetaType::QVariantHash) {
        QVariantMap out;
        const QVariantHash h = v.toHash();
        for (auto it = h.begin(); it != h.end(); ++it) out.insert(it.key(), it.value());
        return out;
    }
    return v.toMap();
}

// The text a number is read from.
QString numberText(const QVariant& v) {
    // A bool is shut out here because toString() would turn it into a word. The empty text stands
    // for "no number" and goes on to whole()'s reader.
    if (!present(v) || isMap(v) || isList(v) || v.typeId() == QMetaType::Bool) return {};
    if (isReal(v)) return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString().trimmed();
}

QVariant at(const QVariantMap& m, const char* key) { return m.value(QString::fromLatin1(key)); }

}  // namespace

// An empty text counts as present, so textOf returns it as it is and does not use the fallback.
bool present(const QVariant& v) { return v.isValid() && !v.isNull(); }

QString countText(const QVariant& v) {
    if (!present(v)) return QStringLiteral("0");
    if (isReal(v)) {
        const double d = v.toDouble();
        QString t = QString::number(d, 'g', QLocale::FloatingPointShortest);
        // The shortest form drops the fraction of a whole real: 3.0 gives "3" and gets ".0" back.
        // Texts with a point or an exponent stay unchanged, and so do infinity and NaN, where a
        // suffix would make no sense.
        if (std::isfinite(d) && !t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
        return t;
    }
    return v.toString();
}

QString textOf(const QVariant& v, const QString& fallback) {
    if (!present(v)) return fallback;
    if (isReal(v)) return countText(v);
    return v.toString();
}

std::optional<QString> textOrNone(const QVariant& v) {
    if (!present(v)) return std::nullopt;
    return textOf(v);
}

// A real 3.0 reads "3" here but "3.0" through textOf, because this skips countText.
QString wordOf(const QVariant& v) { return present(v) ? v.toString() : QString(); }

double strict(const QVariant& v, const char* what) {
    if (!present(v)) return 0.0;
    const std::optional<double> d = JsonRead::groupedOrNull(v);
    if (!d) throw RecordReadError(QStringLiteral("%1 is no number: %2").arg(QString::fromLatin1(what), v.toString()));
    return *d;
}

double amountAt(const QVariantMap& m, const char* key) { return JsonRead::groupedDouble(at(m, key)); }
QString countAt(const QVariantMap& m, const char* key) { return countText(at(m, key)); }
QString textAt(const QVariantMap& m, const char* key) { return textOf(at(m, key)); }
double strictAt(const QVariantMap& m, const char* key) { return strict(at(m, key), key); }

// The missing case is settled first, so an absent result means only that a value was there and
// could not be read. written is set in that case alone; otherwise it keeps what the caller put in
// it.
std::optional<double> quantityAt(const QVariantMap& m, const char* key, QString& written) {
    const QVariant q = at(m, key);
    if (!present(q)) return 0.0;
    if (const std::optional<double> d = JsonRead::safeDoubleOrNull(q)) return d;
    written = q.toString();
    return std::nullopt;
}

// A real 7.0 reaches the reader as "7", while a text "7.0" arrives trimmed but otherwise
// unchanged.
qint64 whole(const QVariant& v) { return WholeNumberText::read(numberText(v)); }

QVariantMap mapAt(const QVariantMap& m, const char* key) {
    const QVariant v = at(m, key);
    if (!present(v)) return {};
    if (!isMap(v)) throw RecordReadError(QStringLiteral("%1 is no map").arg(QString::fromLatin1(key)));
    return asMap(v);
}

// Entries past the limit are never looked at, so with a limit of 10 a bad eleventh row does not
// fail the report. A string list passes the list check, but its first entry read throws because a
// text is no map.
QList<QVariantMap> rowsOf(const QVariantMap& m, const char* key, int limit) {
    const QVariant v = at(m, key);
    if (!present(v)) return {};
    if (!isList(v)) throw RecordReadError(QStringLiteral("%1 is no list").arg(QString::fromLatin1(key)));
    const QVariantList list = v.toList();
    QList<QVariantMap> out;
    const int n = limit < 0 ? int(list.size()) : std::min<int>(limit, int(list.size()));
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (!isMap(list.at(i)))
            throw RecordReadError(QStringLiteral("a row of %1 is no map").arg(QString::fromLatin1(key)));
        out.append(asMap(list.at(i)));
    }
    return out;
}

QList<QVariantMap> lastRowsFirst(const QVariantMap& m, const char* key, int n) {
    const QVariant v = at(m, key);
    if (!present(v)) return {};
    if (!isList(v)) throw RecordReadError(QStringLiteral("%1 is no list").arg(QString::fromLatin1(key)));
    const QVariantList list = v.toList();
    QList<QVariantMap> out;
    // Walks back from the end: with 12 entries and n = 10 it takes indexes 11 down to 2, and
    // entries 1 and 0 are not checked. A shorter list is returned whole, reversed.
    for (int i = int(list.size()) - 1; i >= 0 && out.size() < n; --i) {
        if (!isMap(list.at(i)))
            throw RecordReadError(QStringLiteral("a row of %1 is no map").arg(QString::fromLatin1(key)));
        out.append(asMap(list.at(i)));
    }
    return out;
}

// A missing or null value is returned as it came, so callers test present() or go through wordOf.
// A number is refused, not converted.
QVariant textValue(const QVariantMap& row, const char* key) {
    const QVariant v = at(row, key);
    if (present(v) && v.typeId() != QMetaType::QString)
        throw RecordReadError(QStringLiteral("%1 is no text").arg(QString::fromLatin1(key)));
    return v;
}

QString strictWord(const QVariantMap& row, const char* key) { return wordOf(textValue(row, key)); }

}  // namespace ReportFields
