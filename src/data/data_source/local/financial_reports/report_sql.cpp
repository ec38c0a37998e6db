/*
 * Runs SQL for the financial reports along three routes that share one statement observer: query()
 * for a single forward read, parts() for several lists answered by one prepared and reused
 * statement, and RawRows, which steps the SQLite handle directly. partsStatement() tags each row
 * with its part's index in column 0, and both parts() and eachRawPartRow() use that tag to hand
 * the row to its part. A Snapshot is opened before such reads when their figures have to agree
 * with one another. The remaining functions build SQL fragments or reduce a result to one row or
 * one value.
 */
#include "data/data_source/local/financial_reports/report_sql.h"

#include "data/domain/document_time/document_time.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/functions/json_read.h"

#include <QScopeGuard>
#include <QSqlDriver>

#include <QSqlQuery>

#include <algorithm>

#include <sqlite3.h>

namespace ReportSql {

namespace {

// Handed out by reference so that the setter replaces the very object the readers test. Until one
// is set, the std::function is empty and tests false, so nothing is called.
StatementObserver& statementObserver() {
    static StatementObserver observer;
    return observer;
}

}  // namespace

// list(), one() and value() come through here, which is how the observer sees their statements.
QSqlQuery query(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    if (const StatementObserver& observer = statementObserver()) observer(sql, values);
    return SqlRunner::forwardQuery(db, sql, values);
}

// An empty function switches observing off again.
void setStatementObserverForTesting(StatementObserver observer) {
    statementObserver() = std::move(observer);
}

QVariantList list(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = query(db, sql, values);
    return SqlRunner::rowList(q);
}

// An aggregate without GROUP BY gives one row even over no returns: total_returns is then 0, while
// the sum and the average are NULL. The placeholders come from inDaysSql, so range must hold its
// values in that order.
QVariantMap returnsOfRange(const QSqlDatabase& db, bool sales, const QVariantList& range) {
    return one(
        db,
        QStringLiteral("SELECT COUNT(*) AS total_returns, SUM(final_return_amount) AS total_amount, "
                       "AVG(final_return_amount) AS average_return_amount FROM %1 "
                       "WHERE %2")
            .arg(sales ? QStringLiteral("returns_sales_invoices") : QStringLiteral("returns_purchases_invoices"),
                 DocumentTime::inDaysSql(QStringLiteral("created_at"))),
        range);
}

// UNION ALL needs the same number of columns in each branch, so shorter parts are padded with
// NULL. With parts of two and three names the width is 3, and the first branch reads SELECT 0,
// "a", "b", NULL FROM (...). Each quoted name must be a result column of the inner select, and
// parts must not be empty, or no SELECT follows the opening text.
QString partsStatement(const QString& with, const QList<Part>& parts) {
    qsizetype width = 0;
    for (const Part& p : parts) width = std::max(width, p.names.size());
    QStringList branches;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QStringList columns{QString::number(i)};
        for (const QString& name : parts.at(i).names) columns.append(QLatin1Char('"') + name + QLatin1Char('"'));
        while (columns.size() < width + 1) columns.append(QStringLiteral("NULL"));
        // LIMIT -1 keeps each part a subquery of its own, so its rows come
        // out in its own order.
        const QString select = parts.at(i).select.trimmed();
        // Looks at the last word but one: "ORDER BY total DESC LIMIT 5" gives LIMIT there, so the
        // part keeps its own limit. Adding a second LIMIT would be a syntax error.
        const bool limited = select.section(QLatin1Char(' '), -2, -2).compare(QLatin1String("LIMIT"), Qt::CaseInsensitive) == 0;
        branches.append(QStringLiteral("SELECT %1 FROM (%2%3)")
                            .arg(columns.join(QStringLiteral(", ")), select,
                                 limited ? QString() : QStringLiteral(" LIMIT -1")));
    }
    return with + branches.join(QStringLiteral(" UNION ALL "));
}

// Names are parted by exactly one blank; a doubled blank would make an empty name that takes up a
// column. The returned index is the part's place in the result of parts() and the number
// eachRawPartRow() passes on.
qsizetype addPart(QList<Part>& parts, const QString& select, const QString& names) {
    parts.append({select, names.split(QLatin1Char(' '))});
    return parts.size() - 1;
}

// A report's statement is the same text at every load: kept prepared
// per connection (a report worker keeps its read connection for the
// program's life), finished after its rows so it holds no read open.
static SqlStatementCache& partStatements() {
    static SqlStatementCache statements;
    return statements;
}

bool RawRow::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 RawRow::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

// The type is asked first because text and blobs take another path than numbers: they go through
// value() and JsonRead::safeDouble, not through SQLite's own conversion as in RawRows::real().
double RawRow::real(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        return 0;
    default:
        return JsonRead::safeDouble(value(column));
    }
}

// A NULL becomes a null variant typed as QString, so isNull() holds and toString() is empty. Text
// is fetched as UTF-16 before its size is asked, since the size must be that of the converted
// form; it comes in bytes, hence the division by 2.
QVariant RawRow::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                                   sqlite3_column_bytes(m_statement, column)));
    default: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
        return QVariant(QString(reinterpret_cast<const QChar*>(text), sqlite3_column_bytes16(m_statement, column) / 2));
    }
    }
}

void eachRawPartRow(const QSqlDatabase& db, const QString& with, const QList<Part>& parts, const QVariantList& values,
                    const RawPartRow& row) {
    RawRows rows(db, partsStatement(with, parts), values);
    // One RawRow serves the whole loop: it holds just the statement pointer, so it shows whichever
    // row was stepped to last. The callback must copy what it wants to keep beyond its call.
    const RawRow r(rows);
    while (rows.next()) {
        const qint64 part = rows.integer(0);
        if (part >= 0 && part < parts.size()) row(part, r);
    }
}

QList<QVariantList> parts(const QSqlDatabase& db, const QString& with, const QList<Part>& parts,
                          const QVariantList& values) {
    const QString sql = partsStatement(with, parts);
    // The cached statement does not pass through query(), so the observer is called here.
    if (const StatementObserver& observer = statementObserver()) observer(sql, values);
    QSqlQuery& q = partStatements().run(db, sql, values);
    // A guard, so the shared statement is also finished when reading a row throws.
    const QScopeGuard finish([&q] { q.finish(); });
    // Each part's names in key order with their columns: a row's map is then
    // filled from its end, without a search per key.
    QList<QList<std::pair<QString, int>>> sorted(parts.size());
    // Names "total name" become (name, 2), (total, 1): sorted by key, each with its column after
    // the part index in column 0. Inserting at the map's end is only cheap in this order.
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const QStringList& names = parts.at(p).names;
        for (qsizetype c = 0; c < names.size(); ++c) sorted[p].append({names.at(c), int(c) + 1});
        std::sort(sorted[p].begin(), sorted[p].end());
    }
    QList<QVariantList> out(parts.size());
    while (q.next()) {
        const int part = q.value(0).toInt();
        if (part < 0 || part >= parts.size()) continue;
        QVariantMap row;
        for (const auto& [name, column] : sorted.at(part)) row.insert(row.cend(), name, q.value(column));
        out[part].append(row);
    }
    return out;
}

RawRows::RawRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values) : m_sql(sql) {
    if (const StatementObserver& observer = statementObserver()) observer(sql, values);
    m_db = SqliteService::rawHandle(db);
    if (!m_db) throw SqlRunner::Error(QStringLiteral("the database is not open"), sql);
    const QByteArray text = sql.toUtf8();
    // A failed prepare leaves the statement null, so there is nothing to finalize before throwing.
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) fail();
    // The destructor does not run when a constructor throws, so the statement is finalized here.
    // The message is copied first, as it belongs to the connection and later calls may replace it.
    const auto bindFailed = [this] {
        const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_stmt);
        throw SqlRunner::Error(why, m_sql);
    };
    // SQLite counts parameters from 1, the list from 0. Numbers keep their type so that
    // comparisons stay numeric; types not named here are bound as their text.
    for (int i = 0; i < int(values.size()); ++i) {
        const QVariant& v = values.at(i);
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt) {
            rc = sqlite3_bind_int64(m_stmt, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(m_stmt, i + 1, v.toDouble());
        } else {
            const QByteArray bound = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes; the local array is gone before the
            // first step.
            rc = sqlite3_bind_text(m_stmt, i + 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) bindFailed();
    }
}

RawRows::~RawRows() {
    sqlite3_finalize(m_stmt);
}

// False means the rows were read to the end; any other outcome, such as a busy database, throws,
// so a partial sum is not taken for a whole one.
bool RawRows::next() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail();
    return false;
}

bool RawRows::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 RawRows::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double RawRows::real(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

// The view points into SQLite's own memory and holds only until the next step or the end of this
// object. The text is requested before its length so that the length counts UTF-8 bytes.
QByteArrayView RawRows::bytes(int column) const {
    const char* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return data ? QByteArrayView(data, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

void RawRows::fail() const {
    throw SqlRunner::Error(QString::fromUtf8(sqlite3_errmsg(m_db)), m_sql);
}

// Joining '#' to a NULL id gives NULL, so a line without its item falls back to the stored name.
// Item 7 gets '#7', which keeps it apart from a vanished item stored under the name "7".
QString itemKey(const QString& items, const QString& storedName) {
    return QStringLiteral("COALESCE('#' || %1.id, %2)").arg(items, storedName);
}

// NULLIF turns an empty name into NULL so that COALESCE moves on: in English, an empty name_en
// gives name_ar, and with both empty the stored name. storedName is an SQL expression placed as
// is, not a bound value.
QString itemName(const QString& items, const QString& storedName, bool english) {
    const QString first = english ? QStringLiteral("name_en") : QStringLiteral("name_ar");
    const QString second = english ? QStringLiteral("name_ar") : QStringLiteral("name_en");
    return QStringLiteral("COALESCE(NULLIF(%1.%2, ''), NULLIF(%1.%3, ''), %4)").arg(items, first, second, storedName);
}

QVariantMap one(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = query(db, sql, values);
    if (!q.next()) return {};
    return SqlRunner::row(q);
}

QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = query(db, sql, values);
    if (!q.next()) return {};
    return q.value(0);
}

// The fraction is cut toward zero, 3.9 to 3 and -3.9 to -3. Passing through a double keeps whole
// numbers exact up to 2^53.
qint64 integer(const QVariant& v) {
    return static_cast<qint64>(JsonRead::safeDouble(v));
}

// Outside a transaction a savepoint starts a deferred one, so the moment is fixed by the first
// read, not here. If it cannot be opened nothing is thrown, and the destructor then leaves the
// connection alone.
Snapshot::Snapshot(const QSqlDatabase& db) : m_db(db) {
    m_open = SqlRunner::tryExec(m_db, QStringLiteral("SAVEPOINT financial_report_read"));
}

Snapshot::~Snapshot() {
    if (!m_open) return;
    // Nothing was written: release ends the read transaction it started.
    if (!SqlRunner::tryExec(m_db, QStringLiteral("RELEASE financial_report_read")))
        SqlRunner::tryExec(m_db, QStringLiteral("ROLLBACK TO financial_report_read"));
}

}  // namespace ReportSql
