#pragma once

#include "core/functions/money.h"
#include "data/data_source/local/treasury/cash_kind.h"
#include "data/model/employee_model.h"
#include "data/model/employee_salary_model.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The local payroll's one data source for employees. Every operation answers
// with a map ("status" "success" or "failure", "message", and its data)
// instead of throwing. Calls are synchronous on the interface thread.
//
// A payment reckons its amounts in halalas. Each change of a deduction
// recalculates its month's salary row, the net and the remaining amount
// floored at 0; downloadSalaries reads grouped and writes in one unit of
// work, its answer carrying the mail jobs.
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
    // Whether an employee, active or not, has the code. Throws SqlRunner::Error.
    bool employeeCodeTaken(const QString& code) const;

    // --- salaries and deductions (local_employee_salaries.cpp) --------------
    // Salary and deduction operations answer "success" or "fail" with an
    // Arabic "message"; lists carry "data".

    // The active deduction types by Arabic name; an empty catalogue is filled first.
    QVariantMap getDeductionTypes() const;
    // request: optional "employee_id". Active entries, newest first.
    QVariantMap getEmployeeDeductions(const QVariantMap& request = {}) const;
    // request: employee_id, deduction_type_id, deduction_amount, deduction_reason,
    // salary_month, salary_year. The month's salary row is recalculated with it.
    QVariantMap addEmployeeDeduction(const QVariantMap& request) const;
    // request: deduction_id, deduction_amount, deduction_reason.
    QVariantMap updateEmployeeDeduction(const QVariantMap& request) const;
    QVariantMap deleteEmployeeDeduction(const QVariantMap& request) const;

    // Creates the month's pending rows for every active employee in one
    // commit. On success also "summary", "report_rows", "email_jobs" and
    // "company_email" for the mail step that follows the commit.
    QVariantMap downloadSalaries(int month, int year, bool sendEmails) const;
    // True when the month has no salary row yet (also when the read fails).
    static bool canDownloadSalaries(int month, int year);

    // How a payment is posted: the switch, the paying account and the
    // entry's cost center and user.
    struct SalaryPosting {
        bool journalOn = false;
        std::optional<qint64> payingAccountId;
        // The cash box or bank the user paid from; unset: the one linked to
        // payingAccountId. Its kind is the method the payment records.
        std::optional<std::pair<CashKind, qint64>> source;
        std::optional<qint64> costCenterId;
        QString userId;
    };
    // request: action ("pay_salary_full" / "pay_salary_partial"), salary_id,
    // payment_amount, payment_method, transaction_reference, notes. The row,
    // its history row and (switch on) the entry with its cash box or bank
    // movement are one commit; a refused entry refuses the payment whole
    // ("fail" with the entry's reason, nothing written).
    QVariantMap paySalary(const QVariantMap& request, const SalaryPosting& posting) const;
    // Empty when a payment of amount from the account may go ahead; else the
    // message to show, in the interface's language with both amounts in two
    // decimals. A balance that cannot be read refuses.
    static QString checkLiquidBalance(std::optional<qint64> accountId, double amount, bool allowNegative,
                                      Money::Source source = Money::Source::CashBox);
    // What the paying account holds; nullopt without such an account.
    // Throws when it cannot be read.
    static std::optional<double> liquidBalance(qint64 accountId);
    // The salary rows with their employees' names, year and month newest
    // first then by Arabic name; rows of missing or "deleted" employees are left out.
    QVariantMap getSalariesList() const;
    // The same rows read straight into records (the page's load). Throws
    // SqlRunner::Error when the database cannot be read.
    QList<EmployeeSalaryModel> getSalaryRecords() const;
    // The cash box (else bank) that pays through this account, if any.
    static std::optional<std::pair<CashKind, qint64>> cashOwnerOfAccount(qint64 accountId);

    static void _recalculateSalary(const QSqlDatabase& db, qint64 employeeId, qint64 month, qint64 year);

    static void writePoint(const char* name);

    // A value as getData hands it over: integers kept for the given keys,
    // other numbers as decimal text ("5000.0").
    static QVariant convertValue(const QString& key, const QVariant& value, const QStringList& integerKeys);
};
