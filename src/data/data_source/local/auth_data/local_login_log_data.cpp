#include "data/data_source/local/auth_data/local_login_log_data.h"

#include "core/functions/app_clock.h"
#include "core/services/sqlite/sql_runner.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite_service.h"
#include "data/domain/document_time/document_time.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The text the log's writer stores: local time with a "T" and milliseconds.
QString logTime(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

std::optional<QSqlQuery> run(const QString& sql, const QVariantList& values) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) return std::nullopt;
    return SqlRunner::tryForwardQuery(db, sql, values);
}

}  // namespace

LocalLoginLogData::LocalLoginLogData(Clock clock) : m_clock(std::move(clock)) {}

QDateTime LocalLoginLogData::now() const { return m_clock ? m_clock() : AppClock::now(); }

QString LocalLoginLogData::conditions(const Filters& f, QVariantList* values) {
    QStringList parts;
    if (!f.search.isEmpty()) {
        parts << QStringLiteral("username LIKE ?");
        values->append(QLatin1Char('%') + f.search + QLatin1Char('%'));
    }
    if (!f.status.isEmpty()) {
        parts << QStringLiteral("login_status = ?");
        values->append(f.status);
    }
    // A login's day in the shop, a time stored with a zone too.
    const QString day = QStringLiteral("yyyy-MM-dd");
    DocumentTime::appendInDays(parts, *values, QStringLiteral("login_date"), QDate::fromString(f.dateFrom, day),
                               QDate::fromString(f.dateTo, day));
    return parts.join(QStringLiteral(" AND "));
}

std::optional<QList<QVariantMap>> LocalLoginLogData::getLogs(const Filters& f, int offset) const {
    QVariantList values;
    const QString where = conditions(f, &values);
    QString sql = QStringLiteral("SELECT * FROM login_log");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY login_date DESC LIMIT ? OFFSET ?");
    values << kPageSize << qMax(0, offset);
    std::optional<QSqlQuery> q = run(sql, values);
    if (!q) return std::nullopt;
    return SqlRunner::rows(*q);
}

std::optional<int> LocalLoginLogData::getTotalCount(const Filters& f) const {
    // Without a search or dates the count is the outcomes' tally, kept by
    // the log's triggers, instead of a pass over every login of the years.
    QVariantList values;
    QString sql;
    if (f.search.isEmpty() && f.dateFrom.isEmpty() && f.dateTo.isEmpty()) {
        sql = QStringLiteral("SELECT COALESCE(SUM(row_count), 0) FROM ext_login_status_counts");
        if (!f.status.isEmpty()) {
            sql += QStringLiteral(" WHERE tally = ?");
            values.append(f.status);
        }
    } else {
        sql = QStringLiteral("SELECT COUNT(*) as c FROM login_log WHERE ") + conditions(f, &values);
    }
    std::optional<QSqlQuery> q = run(sql, values);
    if (!q || !q->next()) return std::nullopt;
    return q->value(0).toInt();
}

std::optional<QVariantMap> LocalLoginLogData::getStats() const {
    // The three outcomes from their tally; today's rows through the date
    // index, a login's day in the shop deciding.
    const QDate today = now().date();
    const auto outcome = [](const char* status) {
        return QStringLiteral("COALESCE((SELECT row_count FROM ext_login_status_counts WHERE tally = '%1'), 0)")
            .arg(QLatin1String(status));
    };
    std::optional<QSqlQuery> q = run(
        QStringLiteral("SELECT %1, %2, %3, (SELECT COUNT(*) FROM login_log WHERE %4)")
            .arg(outcome("success"), outcome("failed"), outcome("locked"),
                 DocumentTime::inDaysSql(QStringLiteral("login_date"))),
        DocumentTime::daysValues(today, today));
    if (!q || !q->next()) return std::nullopt;
    return QVariantMap{{QStringLiteral("total_success"), q->value(0).toInt()},
                       {QStringLiteral("total_failed"), q->value(1).toInt()},
                       {QStringLiteral("total_locked"), q->value(2).toInt()},
                       {QStringLiteral("today"), q->value(3).toInt()}};
}

std::optional<int> LocalLoginLogData::deleteOldLogs(int days) const {
    // Days of 24 hours, not calendar days: across a change of summer time the
    // cut-off is still exactly that many hours back.
    const QDateTime cutOff = now().addMSecs(-qint64(days) * 24 * 3600 * 1000);
    std::optional<QSqlQuery> q = run(QStringLiteral("DELETE FROM login_log WHERE login_date < ?"), {logTime(cutOff)});
    if (!q) return std::nullopt;
    return q->numRowsAffected();
}
