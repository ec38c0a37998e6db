#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <optional>

// How the e-invoicing records read and write their stored rows: a missing or
// null column is an absent text, an absent text is written back as null, and
// a date-time column must hold this subsystem's ISO text.
namespace ZatcaRow {

// The column as text; absent when missing or null.
std::optional<QString> optionalText(const QVariantMap& row, const QString& key);
// The text, or a null value when absent.
QVariant orNull(const std::optional<QString>& v);
// The column's ISO date-time text (a QDateTime is written as such text);
// throws JsonRead::RecordReadError when missing, null or not ISO text.
QString strictTime(const QVariantMap& row, const QString& key);
// The same when the column holds a value; absent when missing or null.
std::optional<QString> optionalStrictTime(const QVariantMap& row, const QString& key);
// The column as an integer; fallback when missing or null.
qint64 integerOr(const QVariantMap& row, const QString& key, qint64 fallback);
// The stored row id; absent when missing or null.
std::optional<qint64> optionalId(const QVariantMap& row);
// A null text written as an empty one.
inline QString orEmpty(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// One optional text column of a record and the member that holds it; a
// record lists its text columns once, for reading and for writing.
template <class Record> struct TextColumn {
    const char* key;
    std::optional<QString> Record::*member;
};

template <class Record>
void readTexts(const QVariantMap& row, Record& r, std::initializer_list<TextColumn<Record>> columns) {
    for (const TextColumn<Record>& c : columns) r.*c.member = optionalText(row, QString::fromLatin1(c.key));
}

template <class Record>
void writeTexts(QVariantMap& out, const Record& r, std::initializer_list<TextColumn<Record>> columns) {
    for (const TextColumn<Record>& c : columns) out.insert(QString::fromLatin1(c.key), orNull(r.*c.member));
}

}  // namespace ZatcaRow
