#pragma once

// The readers of a financial report's fields, as the company's server writes
// them and as the local system builds the same shape: numbers, numeric
// texts, texts, nested maps and lists, any of them missing. The reports'
// records are read through them once, where the report is taken.
//
// Readers never guess: a value of the wrong kind where a map, a list or a
// text is expected, a row that is no map, or a figure the report relies on
// that is no number throws JsonRead::RecordReadError, so a print of the
// report fails as a whole and nothing half-built is output. Other figures
// read with JsonRead::groupedDouble: a missing or unreadable one is 0.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace ReportFields {

// Whether the value is there (neither missing nor null).
bool present(const QVariant& v);
// The value's own text form: a whole number its digits, a real number its
// shortest form with a decimal point (3.0, 1500.0, 33.33333333333333), a text
// unchanged; "0" when missing.
QString countText(const QVariant& v);
// The value's text form; fallback when missing or null.
QString textOf(const QVariant& v, const QString& fallback = {});
// The value's text form, absent when missing or null (where the paper puts
// a text of its own in the interface language).
std::optional<QString> textOrNone(const QVariant& v);
// The value's plain text (QVariant::toString) when present, else empty: the
// kinds and methods that are compared with fixed words.
QString wordOf(const QVariant& v);
// A present value that is no number (JsonRead::groupedOrNull) throws; a
// missing one is 0.
double strict(const QVariant& v, const char* what);
// JsonRead::groupedDouble of the key.
double amountAt(const QVariantMap& m, const char* key);
// countText of the key.
QString countAt(const QVariantMap& m, const char* key);
// textOf of the key.
QString textAt(const QVariantMap& m, const char* key);
// strict of the key, named by it.
double strictAt(const QVariantMap& m, const char* key);
// A quantity that prints as written where it is no number: its value (0
// when missing), or absent with its text in written.
std::optional<double> quantityAt(const QVariantMap& m, const char* key, QString& written);
// A whole number: digits, or a whole value written with ".0" (7.0, "7.0");
// anything else 0.
qint64 whole(const QVariant& v);

// A nested map: empty when missing or null; another kind throws.
QVariantMap mapAt(const QVariantMap& m, const char* key);
// The rows of a list: empty when missing or null; a value that is no list,
// or an entry (within the first limit) that is no map, throws.
QList<QVariantMap> rowsOf(const QVariantMap& m, const char* key, int limit = -1);
// The last n rows, the last one first.
QList<QVariantMap> lastRowsFirst(const QVariantMap& m, const char* key, int n);
// A text value that must be a text when present (weekday names, payment kinds).
QVariant textValue(const QVariantMap& row, const char* key);
// wordOf a value that must be a text when present.
QString strictWord(const QVariantMap& row, const char* key);

}  // namespace ReportFields
