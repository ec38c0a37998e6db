#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <stdexcept>

class QJsonObject;

// The one reader of record fields, shared by every record type. A map is a
// database row or one object of a server reply; a missing key reads as null.
// Strict rules throw RecordReadError; tolerant rules never do.
namespace JsonRead {

class RecordReadError : public std::runtime_error {
public:
    explicit RecordReadError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Missing, invalid or null.
bool isNull(const QVariant& value);
bool isInteger(const QVariant& value);
bool isNumber(const QVariant& value);
bool isList(const QVariant& value);

// The text form of a value: text unchanged; an integer in plain digits; a real in
// its shortest round-trip form with ".0" when whole (5.0, 12.5, 1e+21); true and
// false as words; null as "null".
QString textOf(const QVariant& value);
QString realText(double value);
// Appends text as a JSON string literal, quotes included, escaped exactly as
// Qt's own JSON writer escapes it (UTF-8; quote, backslash and control
// characters escaped; a lone surrogate as \uXXXX).
void appendJsonString(QByteArray& out, QStringView text);
// Appends a real as a JSON number in its realText form (5.0, 12.5).
void appendJsonReal(QByteArray& out, double value);
// Appends an invoice line's common fields, without braces, in the order the
// company's server reads them: "product_id", "product_name", "quantity",
// "unit_price", "total_price", "unit".
void appendLineFields(QByteArray& out, QStringView productId, QStringView productName, double quantity,
                      double unitPrice, double totalPrice, QStringView unit);

// "text": the text form; a missing key or null gives "null".
QString text(const QVariantMap& map, const QString& key);
// "text or null": null stays absent, anything else becomes its text form.
std::optional<QString> textOrNull(const QVariantMap& map, const QString& key);
// "string": must be text or null.
std::optional<QString> string(const QVariantMap& map, const QString& key);
// Text that must be present: null, a missing key or a non-text value fails.
QString requiredString(const QVariantMap& map, const QString& key);
// "integer": must be an integer or null; a real or a text fails.
std::optional<qint64> integer(const QVariantMap& map, const QString& key);
// "real, strict": null gives 0.0; otherwise the text form must parse as a real.
double realStrict(const QVariantMap& map, const QString& key);
// "real or null": the text form parsed as a real; absent when missing, null or
// not a number (never fails).
std::optional<double> realOrNull(const QVariantMap& map, const QString& key);
// "number as real": null stays absent; an integer or a real becomes a real;
// anything else fails.
std::optional<double> numberAsReal(const QVariantMap& map, const QString& key);
// A number that must be present: null, a missing key or a text fails.
double requiredNumber(const QVariantMap& map, const QString& key);
// The text form parsed as a whole number; `fallback` when missing or not a number.
qint64 parsedIntegerOr(const QVariantMap& map, const QString& key, qint64 fallback);
// Numbers from stored or JSON values: the one family of readers. Each name
// says its rule; every reader trims the text it reads and takes "." as the
// point. The outcomes over odd inputs (empty, null, "1,234.50", Arabic-Indic
// digits, words, booleans, lists) are pinned by the readers' table test.
//
// Any value as a real, never failing: missing or null gives 0, a number its
// value, anything else its text form read as a decimal number (0 when it is
// not one, so a word or a list gives 0; "inf" and "nan" read as such).
double safeDouble(const QVariant& value);
// safeDouble for figures that are added up and shown: a value that is not
// finite gives 0.
double finiteDouble(const QVariant& value);
// The strict twin, for a value that must be a number: the "real or null"
// rule of a record field (absent when missing, null or no decimal number;
// the words NaN and Infinity are numbers, "inf" is not).
std::optional<double> realOrNull(const QVariant& value);
// realOrNull that is also absent for a value that is not finite.
std::optional<double> finiteOrNull(const QVariant& value);
// Amounts as a sheet or a report row may write them, thousands separators
// allowed ("1,234.50" is 1234.5): absent when missing, null, empty, a
// boolean, a list, a map, not a number or not finite.
std::optional<double> groupedOrNull(const QVariant& value);
// groupedOrNull, 0 when absent.
double groupedDouble(const QVariant& value);
// True for the number 1 and for true; false for anything else, "1" included.
bool isOneOrTrue(const QVariantMap& map, const QString& key);

// One object read field by field: a map (MapRecord), or a record read
// straight from a reply's bytes, so a record type with many lines is read
// without a map being built for it first.
class Record {
public:
    virtual ~Record() = default;
    // As the map would hold it: invalid when missing.
    virtual QVariant value(const QString& key) const = 0;
    enum class List { Read, Null, NotList, NotObject };
    // Each object of the list under key, in order. Null: missing or null;
    // NotList: any other value; NotObject: an element is no object.
    virtual List forEachObject(const QString& key, const std::function<void(const Record&)>& onObject) const = 0;
};

class MapRecord final : public Record {
public:
    explicit MapRecord(const QVariantMap& map) : m_map(map) {}
    QVariant value(const QString& key) const override { return m_map.value(key); }
    List forEachObject(const QString& key, const std::function<void(const Record&)>& onObject) const override;

private:
    const QVariantMap& m_map;
};

// The rules above, read from a record.
QString text(const Record& record, const QString& key);
std::optional<QString> textOrNull(const Record& record, const QString& key);
std::optional<QString> string(const Record& record, const QString& key);
QString requiredString(const Record& record, const QString& key);
std::optional<qint64> integer(const Record& record, const QString& key);
std::optional<double> realOrNull(const Record& record, const QString& key);
std::optional<double> numberAsReal(const Record& record, const QString& key);
double requiredNumber(const Record& record, const QString& key);

// A list of maps read element by element with `read`; `whenNull` when the value
// is missing or null; any other non-list value fails, and so does an element
// that is not a map or that `read` refuses.
template <typename T, typename Read>
std::optional<QList<T>> listOf(const QVariantMap& map, const QString& key, Read read,
                               std::optional<QList<T>> whenNull) {
    const QVariant value = map.value(key);
    if (isNull(value)) return whenNull;
    if (!isList(value)) throw RecordReadError(QStringLiteral("\"%1\" must be a list").arg(key));
    QList<T> out;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap && element.typeId() != QMetaType::QVariantHash)
            throw RecordReadError(QStringLiteral("an element of \"%1\" is not an object").arg(key));
        out.append(read(element.toMap()));
    }
    return out;
}

// listOf over a record: the same outcomes and refusals.
template <typename T, typename Read>
std::optional<QList<T>> listOf(const Record& record, const QString& key, Read read,
                               std::optional<QList<T>> whenNull) {
    QList<T> out;
    switch (record.forEachObject(key, [&out, &read](const Record& element) { out.append(read(element)); })) {
    case Record::List::Read: return out;
    case Record::List::Null: return whenNull;
    case Record::List::NotList: throw RecordReadError(QStringLiteral("\"%1\" must be a list").arg(key));
    case Record::List::NotObject: break;
    }
    throw RecordReadError(QStringLiteral("an element of \"%1\" is not an object").arg(key));
}

// listOf over a record, leaving out the elements that read refuses (their
// count in *leftOut): one unreadable line must not cost a document the rest.
template <typename T, typename Read>
QList<T> readableListOf(const Record& record, const QString& key, Read read, int* leftOut) {
    QList<T> out;
    int left = 0;
    const Record::List outcome = record.forEachObject(key, [&out, &read, &left](const Record& element) {
        try {
            out.append(read(element));
        } catch (const RecordReadError&) {
            ++left;
        }
    });
    if (leftOut) *leftOut = left;
    switch (outcome) {
    case Record::List::Read: return out;
    case Record::List::Null: return {};
    case Record::List::NotList: throw RecordReadError(QStringLiteral("\"%1\" must be a list").arg(key));
    case Record::List::NotObject: break;
    }
    throw RecordReadError(QStringLiteral("an element of \"%1\" is not an object").arg(key));
}

// The objects of a server reply's "data" list; throws RecordReadError when
// "data" is no list or holds anything but objects.
QList<QVariantMap> dataObjectsOf(const QJsonObject& reply);
// The same objects read as records of type T (T::fromJson).
template <typename T>
QList<T> dataRecordsOf(const QJsonObject& reply) {
    QList<T> out;
    for (const QVariantMap& m : dataObjectsOf(reply)) out.append(T::fromJson(m));
    return out;
}

// A map value for toJson: absent becomes null.
template <typename T>
QVariant value(const std::optional<T>& field) {
    return field ? QVariant::fromValue(*field) : QVariant();
}

// A progress or problem line on the standard output (not the error log).
void console(const QString& line);

// readers for stored text

// safeDouble's reading with its failures kept: absent when missing, null or
// where safeDouble finds no number (so "inf" and "nan" read as such, and
// "Infinity" is absent), for a caller that must tell "0" from no number.
std::optional<double> safeDoubleOrNull(const QVariant& value);

}  // namespace JsonRead
