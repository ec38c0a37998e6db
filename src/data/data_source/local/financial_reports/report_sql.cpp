#include "data/data_source/local/financial_reports/report_sql.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"

#include <QScopeGuard>

#include <QSqlQuery>

#include <algorithm>

namespace ReportSql {

namespace {

StatementObserver& statementObserver() {
    static StatementObserver observer;
    return observer;
}

QSqlQuery runReportStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    if (const StatementObserver& observer = statementObserver()) observer(sql, values);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    return q;
}

}  // namespace

void setStatementObserverForTesting(StatementObserver observer) {
    statementObserver() = std::move(observer);
}

QVariantList list(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = runReportStatement(db, sql, values);
    return SqlRunner::rowList(q);
}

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
        const bool limited = select.section(QLatin1Char(' '), -2, -2).compare(QLatin1String("LIMIT"), Qt::CaseInsensitive) == 0;
        branches.append(QStringLiteral("SELECT %1 FROM (%2%3)")
                            .arg(columns.join(QStringLiteral(", ")), select,
                                 limited ? QString() : QStringLiteral(" LIMIT -1")));
    }
    return with + branches.join(QStringLiteral(" UNION ALL "));
}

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

void eachPartRow(const QSqlDatabase& db, const QString& with, const QList<Part>& parts, const QVariantList& values,
                 const PartRow& row) {
    const QString sql = partsStatement(with, parts);
    if (const StatementObserver& observer = statementObserver()) observer(sql, values);
    QSqlQuery& q = partStatements().run(db, sql, values);
    const QScopeGuard finish([&q] { q.finish(); });
    while (q.next()) {
        const int part = q.value(0).toInt();
        if (part >= 0 && part < parts.size()) row(part, q);
    }
}

QList<QVariantList> parts(const QSqlDatabase& db, const QString& with, const QList<Part>& parts,
                          const QVariantList& values) {
    const QString sql = partsStatement(with, parts);
    if (const StatementObserver& observer = statementObserver()) observer(sql, values);
    QSqlQuery& q = partStatements().run(db, sql, values);
    const QScopeGuard finish([&q] { q.finish(); });
    // Each part's names in key order with their columns: a row's map is then
    // filled from its end, without a search per key.
    QList<QList<std::pair<QString, int>>> sorted(parts.size());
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

QVariantMap one(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = runReportStatement(db, sql, values);
    if (!q.next()) return {};
    return SqlRunner::row(q);
}

QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = runReportStatement(db, sql, values);
    if (!q.next()) return {};
    return q.value(0);
}

double real(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return 0.0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

qint64 integer(const QVariant& v) {
    return static_cast<qint64>(real(v));
}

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
