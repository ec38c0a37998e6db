#include "data/data_source/local/financial_reports/report_sql.h"

#include "core/services/sqlite/sql_runner.h"

#include <QSqlQuery>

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
