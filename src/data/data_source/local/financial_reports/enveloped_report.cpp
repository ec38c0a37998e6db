/*
 * Wraps a report's map in a status envelope: run calls the body and passes its map to success, or
 * the text of a SqlRunner::Error to failure.
 */
#include "data/data_source/local/financial_reports/enveloped_report.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/financial_reports/report_sql.h"

namespace EnvelopedReport {

QVariantMap success(const QVariantMap& data) {
    return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("data"), data}};
}

QVariantMap failure(const QString& prefix, const QString& why) {
    return {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), prefix + why}};
}

QVariantMap run(const QSqlDatabase& db, const QString& errorPrefix,
                const std::function<QVariantMap(const QSqlDatabase&)>& body) {
    try {
        // Lives until the result is built, so all queries of body fall inside it. Exceptions of
        // other types pass on to the caller.
        ReportSql::Snapshot snapshot(db);
        return success(body(db));
    } catch (const SqlRunner::Error& e) {
        return failure(errorPrefix, e.message());
    }
}

}  // namespace EnvelopedReport
