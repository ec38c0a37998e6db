#pragma once

#include "data/model/employee_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The local payroll's one data source for employees. Every operation answers
// with a map ("status" "success" or "failure", "message", and its data)
// instead of throwing. Calls are synchronous on the interface thread.
class LocalEmployeeData {
public:
    // Every employee, newest first, each map ready for EmployeeModel::fromJson:
    // numbers other than the ids turned into their decimal text, with its
    // "allowances" and its twelve latest "salaries".
    QVariantMap getData() const;
    // The same employees as records, read straight from two queries (the
    // register's load). Throws SqlRunner::Error when a query fails.
    QList<EmployeeModel> getRecords() const;

    // employee: column names of "employees" (an "allowances" entry is dropped);
    // photoPath: the picked photo, stored as it is. Allowance maps with no
    // kind, no amount or an amount that is not above 0 are skipped. One commit.
    QVariantMap addEmployee(QVariantMap employee, const std::optional<QString>& photoPath,
                            const QVariantList& allowances) const;
    // employee holds "id"; the employee's allowance rows are replaced.
    QVariantMap editEmployee(QVariantMap employee, const std::optional<QString>& photoPath,
                             const QVariantList& allowances) const;
    // Marks the employee "inactive"; nothing is removed.
    QVariantMap deleteEmployee(const QString& id) const;

    // Named points of the writes ("employee_row", "allowances_cleared",
    // "allowance_rows", "before_commit") for the kill harness.
    static void setWritePointHookForTesting(std::function<void(const QString&)> hook);

    // A value as getData hands it over: integers kept for the given keys,
    // other numbers as decimal text ("5000.0").
    static QVariant convertValue(const QString& key, const QVariant& value, const QStringList& integerKeys);
};
