#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

// The JSON side of a transfer: reply bodies read tolerantly, downloaded
// values turned into what SQLite stores, and the upload's slices written
// straight from the rows of a query (columns in the table's own order, which
// QJsonObject would sort away).
namespace MigrationJson {

// A reply body as text by the charset its Content-Type names; without one,
// UTF-8 for "application/json" and Latin-1 for anything else.
QString decodeBody(const QByteArray& body, const QByteArray& contentType);
// A reply's JSON object, from its first "{" or "[" (whatever a server prints
// before its JSON is dropped); nothing, with the transfer's failure text in
// *error, when there is none.
std::optional<QJsonObject> replyObject(const QByteArray& body, const QByteArray& contentType, QString* error);

// One downloaded table's page as the transfer takes it.
struct ExportPage {
    QString error;          // the reply cannot be taken ("rows" is no list)
    QJsonArray rows;        // empty too when the server did not export the table
    qsizetype badRow = -1;  // the first entry of rows that is no object
};
ExportPage exportPage(const QJsonObject& reply);
// A downloaded value as SQLite stores it: null, integer, real and text as
// they are; true and false as 1 and 0; lists and maps as compact JSON.
QVariant toSqlite(const QJsonValue& value);

// Writes the upload bodies {"table": name, "rows": [...]} of one table,
// sliceRows rows each, every row with "branch_id" 1 (in its column's place
// when the table has one, else last).
class SliceWriter {
public:
    SliceWriter(const QString& table, int sliceRows);
    // Reads every row of an executed SELECT * query.
    void addRows(QSqlQuery& query);
    QList<QByteArray> takeSlices();
    qint64 rowCount() const { return m_rows; }

private:
    void beginSlice();
    void endSlice();

    QByteArray m_head;
    int m_sliceRows;
    qint64 m_rows = 0;
    int m_inSlice = 0;
    QByteArray m_current;
    QList<QByteArray> m_slices;
};

// Appends value to out as JSON (strings escaped, UTF-8).
void appendValue(QByteArray& out, const QVariant& value);
void appendString(QByteArray& out, const QString& text);

}  // namespace MigrationJson
