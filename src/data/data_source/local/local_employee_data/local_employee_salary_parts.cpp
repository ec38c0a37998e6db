/*
 * Small shared steps for working with salary data: getting an open connection, running a query
 * into maps, wording errors and judging a salary row. openDb throws instead of handing back a
 * closed connection, and query and monthSalary run on whichever connection the caller passes them.
 * Nothing is cached here, so monthSalary reads the table again on every call.
 */
#include "data/data_source/local/local_employee_data/local_employee_salary_parts.h"

#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/model/employee_salary_model.h"

#include <QSqlQuery>

namespace LocalSalaryParts {

using SalaryValues::toDouble;

QVariantMap fail(const QString& message) { return {{kStatus, QStringLiteral("fail")}, {kMessage, message}}; }

void trace(const QString& line) { SqlRunner::console(QStringLiteral("[SALARY_DB] ") + line); }

QString nowText() { return LocalClock::nowText(); }

// SqlRunner::Error has its own message() text, so it is tried first; any other exception has its
// what() bytes read as UTF-8.
QString errorText(const std::exception& e) {
    if (const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e)) return sql->message();
    return QString::fromUtf8(e.what());
}

QList<QVariantMap> query(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    return SqlRunner::rows(q);
}

QSqlDatabase openDb() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) throw SqlRunner::Error(QStringLiteral("database is not open: ") + SqliteService::lastError());
    return db;
}

QVariantList asList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

// Against a net of 3000, 3000 paid is settled and 2999 is not, unless the status is "paid". The
// paid > 0 test keeps a row with net 0 and nothing paid from counting as settled by amount.
bool settled(const QVariantMap& salary) {
    const double paid = toDouble(salary.value(QStringLiteral("paid_amount")));
    const double net = toDouble(salary.value(QStringLiteral("net_salary")));
    return salary.value(QStringLiteral("payment_status")).toString() == QLatin1String("paid") ||
           (paid > 0 && paid >= net);
}

std::optional<QVariantMap> monthSalary(const QSqlDatabase& db, qint64 employee, qint64 month, qint64 year) {
    const auto rows = query(db,
                            QStringLiteral("SELECT * FROM employee_salaries WHERE employee_id = ? AND "
                                           "salary_month = ? AND salary_year = ? LIMIT 1"),
                            {employee, month, year});
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

}  // namespace LocalSalaryParts
