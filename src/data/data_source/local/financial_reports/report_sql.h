#pragma once

// Statement helpers of the local report queries: rows as maps in the
// query's column order, bound values only, failures as SqlRunner::Error.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

struct sqlite3_stmt;

namespace ReportSql {

// Every row of the statement.
QVariantList list(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Sees every report statement with its values before it runs (tests that
// check the query plans). Not thread-safe: set it before loads start.
using StatementObserver = std::function<void(const QString& sql, const QVariantList& values)>;
void setStatementObserverForTesting(StatementObserver observer);

// Several lists a report reads from the same rows, run as ONE statement:
// each part is a whole SELECT (its ORDER BY and LIMIT kept) naming its result
// columns `names[i]`; `with` (may be empty) opens the statement, so rows
// summed once in a materialized common table serve every part. The lists
// come back in part order, each row a map of its part's names.
struct Part {
    QString select;
    QStringList names;
};
// Appends a part whose names are given blank-separated; its index.
qsizetype addPart(QList<Part>& parts, const QString& select, const QString& names);
QString partsStatement(const QString& with, const QList<Part>& parts);
QList<QVariantList> parts(const QSqlDatabase& db, const QString& with, const QList<Part>& parts,
                          const QVariantList& values);
// The same statement with each row handed over as it is read, for a caller
// that sums or merges rows itself instead of keeping them: `row(part, q)`
// reads the part's name i as q.value(i + 1).
using PartRow = std::function<void(qsizetype part, const QSqlQuery& q)>;
void eachPartRow(const QSqlDatabase& db, const QString& with, const QList<Part>& parts, const QVariantList& values,
                 const PartRow& row);

// The same again read straight from the connection's SQLite handle, for a
// caller that reads many rows of few columns: only the cells it asks for
// are read, numbers without a QVariant. The statement is made for the call
// and finalized before it returns. `row(part, r)` reads the part's name i
// as column i + 1.
class RawRow {
public:
    explicit RawRow(sqlite3_stmt* statement) : m_statement(statement) {}
    bool isNull(int column) const;
    // The cell as a whole number / real number (SQLite's reading of it).
    qint64 integer(int column) const;
    // A number as QVariant::toDouble() reads the driver's value (a text by
    // its whole form, else 0).
    double real(int column) const;
    // The cell as the Qt driver gives it (a NULL as a null text).
    QVariant value(int column) const;

private:
    sqlite3_stmt* m_statement;
};
using RawPartRow = std::function<void(qsizetype part, const RawRow& r)>;
void eachRawPartRow(const QSqlDatabase& db, const QString& with, const QList<Part>& parts, const QVariantList& values,
                    const RawPartRow& row);

// The first row, or an empty map.
QVariantMap one(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row, or a null QVariant.
QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// A value read as a real number from its text form; 0 for null or unreadable.
double real(const QVariant& v);
// As real(), then whole.
qint64 integer(const QVariant& v);

// One read transaction around a report's statements, so its figures all come
// from one moment of the file (a savepoint, so it also nests inside a unit of
// work on the interface thread's connection). Ends at destruction.
class Snapshot {
public:
    explicit Snapshot(const QSqlDatabase& db);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

}  // namespace ReportSql
