#pragma once

// Statement helpers of the local report queries: rows as maps in the
// query's column order, bound values only, failures as SqlRunner::Error.

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace ReportSql {

// A report's statement run forward only, seen by the statement observer.
QSqlQuery query(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Every row of the statement.
QVariantList list(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The returns of one side made on the days of a range (a period's range(),
// DocumentTime::daysValues): every return, whatever tax it took back,
// counted and summed ("total_returns", "total_amount",
// "average_return_amount"). sales: the sales returns, else the purchase
// returns. The returns report and the tax
// report read their returns' count and total here.
QVariantMap returnsOfRange(const QSqlDatabase& db, bool sales, const QVariantList& range);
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

// A statement stepped straight on the connection's SQLite handle, for a
// report that sums many rows itself: a cell is read as a number or as its
// UTF-8 bytes, with no string or variant made per cell. Seen by the
// statement observer; failures are SqlRunner::Error. The statement lives
// for one read (finalized at destruction, before any reopen).
class RawRows {
public:
    RawRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values);
    ~RawRows();
    RawRows(const RawRows&) = delete;
    RawRows& operator=(const RawRows&) = delete;

    // The next row; false after the last.
    bool next();
    bool isNull(int column) const;
    qint64 integer(int column) const;
    // The cell read as a number the way the database's own sums read it
    // (a text by its leading number, null as 0).
    double real(int column) const;
    // The cell's text; empty for null.
    QByteArrayView bytes(int column) const;

private:
    friend class RawRow;
    [[noreturn]] void fail() const;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

// The current row of RawRows read as the Qt driver would give its cells,
// for a caller that reads many rows of few columns: only the cells it asks
// for are read, numbers without a QVariant.
class RawRow {
public:
    explicit RawRow(const RawRows& rows) : m_statement(rows.m_stmt) {}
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
// The parts' statement read through RawRows: `row(part, r)` reads the
// part's name i as column i + 1.
using RawPartRow = std::function<void(qsizetype part, const RawRow& r)>;
void eachRawPartRow(const QSqlDatabase& db, const QString& with, const QList<Part>& parts, const QVariantList& values,
                    const RawPartRow& row);

// Lines of one item sold or bought under its name in either language are
// one product: itemKey groups a line by its item (the items row joined as
// `items`, matched on the line's product_id; a line whose item is gone by
// the name it was stored with), itemName names it in the report's language
// (the other language's name when that one is empty).
QString itemKey(const QString& items, const QString& storedName);
QString itemName(const QString& items, const QString& storedName, bool english);

// The first row, or an empty map.
QVariantMap one(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row, or a null QVariant.
QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// JsonRead::safeDouble, then whole.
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
