#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <exception>
#include <optional>

// What the salary and deduction stores of LocalEmployeeData share: the reply
// shapes, the trace, the connection, plain queries and a month's salary row.
namespace LocalSalaryParts {

inline const QString kStatus = QStringLiteral("status");
inline const QString kMessage = QStringLiteral("message");

QVariantMap fail(const QString& message);
void trace(const QString& line);
QString nowText();
QString errorText(const std::exception& e);
QList<QVariantMap> query(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The open store; throws when it is not open.
QSqlDatabase openDb();
QVariantList asList(const QList<QVariantMap>& rows);
// A salary row counts as settled when it is "paid", or paid at least its net.
bool settled(const QVariantMap& salary);
// The employee's salary row of that month, if the month was run.
std::optional<QVariantMap> monthSalary(const QSqlDatabase& db, qint64 employee, qint64 month, qint64 year);

}  // namespace LocalSalaryParts
