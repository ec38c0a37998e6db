#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

// Small statement helpers for the database service: every value goes in as a
// bound parameter, and a failing statement becomes an exception that carries
// SQLite's message and the statement, so one catch at the top of an open can
// roll the whole transaction back.
namespace SqlRunner {

class Error : public std::runtime_error {
public:
    Error(const QString& message, const QString& statement = QString());
    const QString& message() const { return m_message; }
    const QString& statement() const { return m_statement; }

private:
    QString m_message;
    QString m_statement;
};

// SQLite's own words when it has any ("table x already exists"), else Qt's.
QString describe(const QSqlError& error);
// What the user reads of a write that threw: a refused statement's words
// (describe's: a closed period, a full disk, a read-only file); nothing for
// any other failure, where the caller says its own text.
QString refusalWords(const std::exception& failure);
// describe for a write of sql with the values bound: a write refused because
// the account it names (a column "account_id" or "..._account_id") is not in
// the chart says which account, in the interface's language.
QString describe(const QSqlError& error, const QString& sql, const QVariantList& values);
// That refusal's words for the account with that id.
QString missingAccountText(const QVariant& accountId);
// What a write refused because the database file is read-only says: that
// the file cannot be written, and where it is. describe gives it for every
// such refusal.
QString readOnlyDatabaseText(const QString& path);
// What a write refused because another connection held the file's write
// lock past the wait says: that another program is writing to the data file
// and to try again. describe gives it for every such refusal.
QString busyDatabaseText();
// What a write refused because the disk is full says: that the disk holding
// the folder is full, what it has free, how much to free (at least what is
// missing of needed), and where it is. describe gives it for a database
// write, with what databaseWriteNeed says that write needs.
// which: the folder the user knows it as.
enum class DiskFolder { Data, Backups };
QString diskFullText(const QString& folder, qint64 needed, DiskFolder which = DiskFolder::Data);
// SQLite's or the system's words for a disk with no room left.
bool isDiskFull(const QString& error);
// Whether a message holds diskFullText's words (in either language).
bool isDiskFullText(const QString& message);
// The help for that message: what it means and how to free room, in the
// interface's language.
QString diskFullHelpTitle();
QString diskFullHelpText();
// What a refused write of the database file at path needs to go through:
// its journal as it stands (a write-ahead log moves into the file at its
// next checkpoint, so the file may grow by as much) and kDatabaseRoom for
// the transaction's own pages and SQLite's temporary files. A shop's sale
// writes a few pages: a fixed margin of tens of megabytes would ask a small
// disk for more than it holds.
qint64 databaseWriteNeed(const QString& path);
inline constexpr qint64 kDatabaseRoom = 4LL * 1024 * 1024;

// Runs one statement; throws Error when it fails.
void exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Runs one statement; false (and the statement left undone) when it fails.
bool tryExec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// First column of every row.
QVariantList column(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Prepares once and runs the statement for every row of values.
class Batch {
public:
    Batch(const QSqlDatabase& db, const QString& sql);
    void run(const QVariantList& values);

private:
    QString m_sql;
    std::unique_ptr<QSqlQuery> m_query;
};

// Turns a query's rows into maps keyed by column name. The columns are read
// once into an empty row of every key; each row is a copy of it (the tree
// copied as it stands: no key comparisons, no rebalancing) with the values
// filled in key order: lists run to hundreds of thousands of rows. A name
// that comes twice keeps its last column, as plain inserts would.
//
// A list that keeps many rows but names only those it shows (a register's
// page) keeps each row's values() by position, one allocation a row rather
// than one a column, and reads a row's map from them when it is asked for.
class RowReader {
public:
    explicit RowReader(const QSqlQuery& q);
    QVariantMap read(const QSqlQuery& q) const;
    // The current row's values in the result's column order.
    QVariantList values(const QSqlQuery& q) const;
    // The map of a row kept as values().
    QVariantMap read(const QVariantList& values) const;
    // The column's position in the result, or -1.
    int indexOf(const QString& name) const;

private:
    template <class ValueAt> QVariantMap filled(const ValueAt& valueAt) const;

    QList<QPair<QString, int>> m_columns;  // in key order
    QVariantMap m_empty;                   // every key, null values
    int m_width = 0;                       // the result's columns
};

// The current row of a query.
QVariantMap row(const QSqlQuery& q);
// Every row still ahead of the query, in order.
QList<QVariantMap> rows(QSqlQuery& q);
QVariantList rowList(QSqlQuery& q);

bool tableExists(const QSqlDatabase& db, const QString& table);
QStringList tableColumns(const QSqlDatabase& db, const QString& table);

// A progress line on the standard output (not the error log).
void console(const QString& line);

}  // namespace SqlRunner
