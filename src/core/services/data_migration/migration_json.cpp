/*
 * Converts between a server's JSON and SQLite values in both directions of a transfer. On the way
 * in, replyObject() decodes and parses a body, exportPage() takes the rows from the resulting
 * object, and toSqlite() turns single values into storable ones. On the way out, SliceWriter
 * writes query rows as JSON text by way of appendString() and appendValue(), and cuts them into
 * bodies of limited row count. A SliceWriter takes its rows through addRows() first and hands over
 * the bodies with takeSlices() last.
 */
#include "core/services/data_migration/migration_json.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>

#include <cmath>

namespace MigrationJson {

// The name is searched in the lower-cased copy but cut from the original at the same offset, 8
// being the length of "charset=". From text/html; charset="utf-8"; x=1 the cut leaves "utf-8" in
// quotes, then utf-8. A charset that QStringDecoder does not know falls through to the rules for a
// missing one.
QString decodeBody(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray lower = contentType.toLower();
    const qsizetype at = lower.indexOf("charset=");
    if (at >= 0) {
        QByteArray name = contentType.mid(at + 8);
        const qsizetype end = name.indexOf(';');
        if (end >= 0) name.truncate(end);
        name = name.trimmed();
        if (name.startsWith('"') && name.endsWith('"') && name.size() >= 2) name = name.mid(1, name.size() - 2);
        QStringDecoder decoder(name.constData());
        if (decoder.isValid()) return decoder.decode(body);
    }
    if (lower.contains("application/json")) return QString::fromUtf8(body);
    return QString::fromLatin1(body);
}

std::optional<QJsonObject> replyObject(const QByteArray& body, const QByteArray& contentType, QString* error) {
    QJsonParseError pe{};
    // The text is encoded as UTF-8 again because fromJson() reads only that, whatever charset the
    // body came in.
    const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(decodeBody(body, contentType)).toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = QStringLiteral("FormatException: ") +
                     (pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("not an object"));
        return std::nullopt;
    }
    return doc.object();
}

// A missing or null "rows" counts as an empty list; any other type that is no array sets error. A
// bad entry does not set error and the rows are still returned, so callers must look at badRow as
// well: for [{}, 5, 7] it is 1.
ExportPage exportPage(const QJsonObject& reply) {
    ExportPage page;
    // The server could not export it: the local table stays as it is.
    if (!CrudOutcome::succeeded(reply)) return page;
    const QJsonValue rows = reply.value(QLatin1String("rows"));
    if (!rows.isArray() && !rows.isNull() && !rows.isUndefined()) {
        page.error = QStringLiteral("FormatException: \"rows\" is not a list");
        return page;
    }
    page.rows = rows.toArray();
    for (qsizetype i = 0; i < page.rows.size() && page.badRow < 0; ++i)
        if (!page.rows.at(i).isObject()) page.badRow = i;
    return page;
}

QVariant toSqlite(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QVariant();
    case QJsonValue::Bool:
        return QVariant(qint64(value.toBool() ? 1 : 0));
    case QJsonValue::Double: {
        const double d = JsonRead::safeDouble(value.toVariant());
        // Integers come as doubles in JSON: keep them integers for INTEGER
        // columns and exact comparisons.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return QVariant(qint64(d));
        return QVariant(d);
    }
    case QJsonValue::String:
        return QVariant(value.toString());
    case QJsonValue::Array:
        return QVariant(QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)));
    case QJsonValue::Object:
        return QVariant(QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)));
    }
    return QVariant();
}

void appendString(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out.append('"');
    static const char hex[] = "0123456789abcdef";
    for (const char ch : utf8) {
        // Bytes of non-ASCII characters are 0x80 and above; as a signed char they would be
        // negative and pass the test for control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\f': out.append("\\f", 2); break;
        default:
            if (c < 0x20) {
                const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                out.append(esc, 6);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
}

// NULL is tested first, since a typed null would otherwise be written as 0 or as empty text. Blobs
// go out as Base64 text.
void appendValue(QByteArray& out, const QVariant& value) {
    if (value.isNull()) {
        out.append("null", 4);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out.append(QByteArray::number(value.toLongLong()));
        return;
    case QMetaType::Double: {
        const double d = value.toDouble();
        // JSON has no form for infinity or NaN. Finite numbers get the shortest text that reads
        // back as the same double.
        if (!std::isfinite(d))
            out.append("null", 4);
        else
            out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        return;
    }
    case QMetaType::Bool:
        out.append(value.toBool() ? "true" : "false");
        return;
    case QMetaType::QByteArray:
        appendString(out, QString::fromLatin1(value.toByteArray().toBase64()));
        return;
    default:
        appendString(out, value.toString());
    }
}

// At least one row per slice: with 0 the count in addRows() would never match and no slice would
// be closed there.
SliceWriter::SliceWriter(const QString& table, int sliceRows) : m_sliceRows(qMax(1, sliceRows)) {
    m_head = "{\"table\":";
    appendString(m_head, table);
    m_head += ",\"rows\":[";
}

void SliceWriter::beginSlice() {
    m_current = m_head;
    m_inSlice = 0;
}

// Does nothing without rows, so an empty table yields no body and a slice that was just filled is
// not followed by an empty one.
void SliceWriter::endSlice() {
    if (m_inSlice == 0) return;
    m_current += "]}";
    m_slices.append(std::move(m_current));
    m_current.clear();
    m_inSlice = 0;
}

// Keys are escaped once, before the loop, as they are the same for every row. The open slice
// carries over between calls. With 2 rows per slice, 5 rows close two slices here and leave one
// row for takeSlices().
void SliceWriter::addRows(QSqlQuery& query) {
    const QSqlRecord rec = query.record();
    const int n = rec.count();
    // Each column's key, ready to paste: "name":
    QList<QByteArray> keys;
    int branchColumn = -1;
    for (int i = 0; i < n; ++i) {
        QByteArray k;
        appendString(k, rec.fieldName(i));
        k += ':';
        keys.append(k);
        if (rec.fieldName(i) == QLatin1String("branch_id")) branchColumn = i;
    }
    while (query.next()) {
        if (m_inSlice == 0) beginSlice();
        // beginSlice() leaves the count at 0, so the first row of a slice gets no comma before it.
        if (m_inSlice > 0) m_current += ',';
        m_current += '{';
        for (int i = 0; i < n; ++i) {
            if (i > 0) m_current += ',';
            m_current += keys[i];
            // The stored branch is not read: whatever the row holds, 1 is sent.
            if (i == branchColumn)
                m_current += '1';
            else
                appendValue(m_current, query.value(i));
        }
        if (branchColumn < 0) m_current += n > 0 ? ",\"branch_id\":1" : "\"branch_id\":1";
        m_current += '}';
        ++m_rows;
        if (++m_inSlice == m_sliceRows) endSlice();
    }
}

// Closes the last, partly filled slice first, or its rows would be missing from the upload. The
// list is moved out, so call this once, after the last addRows(); rowCount() keeps its total.
QList<QByteArray> SliceWriter::takeSlices() {
    endSlice();
    return std::move(m_slices);
}

}  // namespace MigrationJson
