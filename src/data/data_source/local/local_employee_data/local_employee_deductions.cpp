// The deductions of LocalEmployeeData: the deduction catalogue and the
// entries against a month's salary.
#include "core/functions/app_clock.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/data_source/local/local_employee_data/local_employee_salary_parts.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/model/employee_salary_model.h"
#include "core/functions/json_read.h"

#include <QDate>
#include <QSqlQuery>

#include <exception>
#include <variant>

namespace {

using namespace LocalSalaryParts;
using SalaryValues::toDouble;
using SalaryValues::toInt;

// One default deduction type: its Arabic name, its English name and its kind, "percentage" or
// "fixed". The names hold UTF-8 bytes and are read back with fromUtf8. The kind is only stored and
// listed here: the salary sums take deduction_amount as money whatever the kind, so an entry of
// 200 under "Income Tax" lowers the net by 200, not by 200 percent.
struct CatalogueRow {
    const char* ar;
    const char* en;
    const char* kind;
};
// Written to the table only when getDeductionTypes finds no active type, so a change here does not
// reach a database that already has some. Entries point to a type by its id, not by these names.
const CatalogueRow kDeductionCatalogue[] = {
    {"تأمينات اجتماعية", "Social Insurance", "percentage"},
    {"ضريبة الدخل", "Income Tax", "percentage"},
    {"غياب بدون عذر", "Unexcused Absence", "fixed"},
    {"تأخير", "Late Arrival", "fixed"},
    {"انصراف مبكر", "Early Departure", "fixed"},
    {"جزاءات إدارية", "Administrative Penalties", "fixed"},
    {"قرض شخصي", "Personal Loan", "fixed"},
    {"سلفة", "Advance Payment", "fixed"},
    {"مخالفات", "Violations", "fixed"},
    {"تأمين صحي", "Health Insurance", "percentage"},
    {"صندوق الموظفين", "Employee Fund", "percentage"},
    {"خصومات غرامات مرورية", "Traffic Fines", "fixed"},
    {"خصم ساعات إضافية سالبة", "Negative Overtime Adjustment", "fixed"},
    {"خصم بدل المواصلات", "Transportation Deduction", "fixed"},
    {"خصم بدل السكن", "Housing Deduction", "fixed"},
    {"إجازة بدون راتب", "Unpaid Leave", "fixed"},
    {"جزاء سوء سلوك", "Misconduct Penalty", "fixed"},
    {"خصم من مستحقات نهاية الخدمة", "End of Service Deduction", "fixed"},
};

// getDeductionTypes runs this read before and after filling the table, so a freshly filled
// catalogue comes back with its database ids and in the same order as later calls.
QList<QVariantMap> activeTypes(const QSqlDatabase& db) {
    return query(db,
                 QStringLiteral("SELECT id, deduction_name_ar, deduction_name_en, deduction_type, is_active "
                                "FROM employee_deduction_types WHERE is_active = ? ORDER BY deduction_name_ar"),
                 {1});
}

// Month and year fall back to today separately: a request with a year but no month means the
// current month of that year. The same fallback serves requests and stored entries.
qint64 monthOr(const QVariant& v) { return toInt(v).value_or(AppClock::today().month()); }
qint64 yearOr(const QVariant& v) { return toInt(v).value_or(AppClock::today().year()); }

// An amount as a request carries it: a number above 0, or nothing.
std::optional<double> positiveAmount(const QVariant& v) {
    // Rounding comes before the test against 0, so an amount that vanishes in halalas is refused:
    // 0.004 becomes 0 and gives nothing, while 0.006 becomes 0.01 and is kept.
    const std::optional<double> read = JsonRead::finiteOrNull(v);
    if (!read) return std::nullopt;
    const double d = Money::round(*read);
    if (d <= 0) return std::nullopt;
    return d;
}

const QString kBadDeduction = QStringLiteral("البيانات المطلوبة غير مكتملة أو مبلغ الخصم غير صالح");

// The end of every deduction write inside work: the month's salary worked
// out again when the month has one, the commit, and the success answer with
// message and that salary as it now stands.
QVariantMap deductionWritten(const QSqlDatabase& db, UnitOfWork& work, bool hasSalary, qint64 employee, qint64 month,
                             qint64 year, const QString& message) {
    LocalEmployeeData::writePoint("deduction_entry");
    // Recalculated before the commit, so the entry and the salary figures are kept or lost
    // together. Without a row for the month there is nothing to update; downloadSalaries sums the
    // stored entries when it creates that row.
    if (hasSalary) LocalEmployeeData::_recalculateSalary(db, employee, month, year);
    // A failed commit is turned into an exception, so the caller's catch answers "fail" instead of
    // reporting a write that was not kept.
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    // Read again after the commit, so the answer carries the figures as stored, floors included,
    // and not the copy the caller checked earlier. "salary" is an invalid value when the month has
    // no row.
    const auto after = hasSalary ? monthSalary(db, employee, month, year) : std::nullopt;
    return {{kStatus, QStringLiteral("success")},
            {kMessage, message},
            {QStringLiteral("salary"), after ? QVariant(*after) : QVariant()}};
}

}  // namespace

QVariantMap LocalEmployeeData::getDeductionTypes() const {
    try {
        const QSqlDatabase db = openDb();
        trace(QStringLiteral("data.getDeductionTypes: query BEFORE"));
        QList<QVariantMap> rows = activeTypes(db);
        trace(QStringLiteral("data.getDeductionTypes: query AFTER (%1)").arg(rows.size()));
        // With no active type the defaults are inserted and the list is read a second time,
        // because the first result has neither the new rows nor their ids.
        if (rows.isEmpty()) {
            const QString now = nowText();
            for (const CatalogueRow& r : kDeductionCatalogue)
                SqlRunner::exec(db,
                                QStringLiteral("INSERT INTO employee_deduction_types (deduction_name_ar, "
                                               "deduction_name_en, deduction_type, is_active, created_at) "
                                               "VALUES (?, ?, ?, 1, ?)"),
                                {QString::fromUtf8(r.ar), QString::fromUtf8(r.en), QString::fromLatin1(r.kind), now});
            trace(QStringLiteral("data.getDeductionTypes: defaults inserted"));
            rows = activeTypes(db);
            trace(QStringLiteral("data.getDeductionTypes: query AFTER (%1)").arg(rows.size()));
        }
        return {{kStatus, QStringLiteral("success")}, {QStringLiteral("data"), asList(rows)}};
    } catch (const std::exception& e) {
        return fail(QStringLiteral("خطأ أثناء جلب أنواع الخصومات: ") + errorText(e));
    }
}

QVariantMap LocalEmployeeData::getEmployeeDeductions(const QVariantMap& request) const {
    try {
        const QSqlDatabase db = openDb();
        // Only fixed text is added to the condition; the employee's id travels as a bound value,
        // so args must hold as many values as where has placeholders.
        QString where = QStringLiteral("ede.is_active = 1");
        QVariantList args;
        const QVariant employee = request.value(QStringLiteral("employee_id"));
        if (!JsonRead::isNull(employee) && !JsonRead::textOf(employee).isEmpty()) {
            where += QStringLiteral(" AND ede.employee_id = ?");
            args.append(employee);
        }
        // The inner joins leave out an entry whose employee or deduction type no longer has a row.
        // The id breaks ties between entries created at the same moment, which keeps newest first.
        const auto rows = query(
            db,
            QStringLiteral("SELECT ede.id, ede.employee_id, e.name_ar as employee_name, e.employee_code, "
                           "dt.deduction_name_ar, dt.deduction_name_en, dt.deduction_type, ede.deduction_amount, "
                           "ede.deduction_reason, ede.salary_month, ede.salary_year, ede.created_at "
                           "FROM employee_deduction_entries ede "
                           "INNER JOIN employees e ON ede.employee_id = e.id "
                           "INNER JOIN employee_deduction_types dt ON ede.deduction_type_id = dt.id WHERE ") +
                where + QStringLiteral(" ORDER BY ede.created_at DESC, ede.id DESC"),
            args);
        return {{kStatus, QStringLiteral("success")}, {QStringLiteral("data"), asList(rows)}};
    } catch (const std::exception& e) {
        return fail(QStringLiteral("خطأ أثناء جلب خصومات الموظفين: ") + errorText(e));
    }
}

// Works the month out from all its active entries instead of applying a difference, so an
// addition, an edit and a removal can share it. It opens no unit of work of its own: the caller
// must have written the entry already and commits afterwards. When the month has no salary row the
// update matches nothing.
void LocalEmployeeData::_recalculateSalary(const QSqlDatabase& db, qint64 employeeId, qint64 month, qint64 year) {
    // COALESCE makes the sum 0 when the last active entry was removed, which brings the net back
    // to the full pay. The total is bound three times below: for deductions, for the net and for
    // the remaining amount. In SQLite, MAX with two arguments gives the larger of them. Basic
    // 5000, allowances 500, total 800 and paid 1000 give a net of 4700 and 3700 remaining; a total
    // of 6000 gives 0 for both.
    const double total = Money::round(toDouble(SqlRunner::scalar(
        db,
        QStringLiteral("SELECT COALESCE(SUM(deduction_amount), 0) as total_deductions FROM employee_deduction_entries "
                       "WHERE employee_id = ? AND salary_month = ? AND salary_year = ? AND is_active = 1"),
        {employeeId, month, year})));
    // Net and remaining never go below 0, as at the run, and stay in halalas.
    SqlRunner::exec(
        db,
        QStringLiteral("UPDATE employee_salaries SET deductions = ?, "
                       "net_salary = ROUND(MAX((basic_salary + COALESCE(allowances, 0) + COALESCE(bonuses, 0)) - ?, 0), 2), "
                       "remaining_balance = ROUND(MAX(MAX((basic_salary + COALESCE(allowances, 0) + COALESCE(bonuses, 0)) - ?, 0) "
                       "- COALESCE(paid_amount, 0), 0), 2), updated_at = ? "
                       "WHERE employee_id = ? AND salary_month = ? AND salary_year = ?"),
        {total, total, total, nowText(), employeeId, month, year});
}

// All refusals come before the unit of work opens, so a refused request writes nothing. The checks
// run in order: the request's values, the employee's status, then the month's salary row if there
// is one.
QVariantMap LocalEmployeeData::addEmployeeDeduction(const QVariantMap& request) const {
    try {
        const QSqlDatabase db = openDb();
        const auto employee = toInt(request.value(QStringLiteral("employee_id")));
        const auto type = toInt(request.value(QStringLiteral("deduction_type_id")));
        const double amount = Money::round(toDouble(request.value(QStringLiteral("deduction_amount"))));
        const QVariant reasonValue = request.value(QStringLiteral("deduction_reason"));
        const QString reason = JsonRead::isNull(reasonValue) ? QString(QLatin1String("")) : JsonRead::textOf(reasonValue);
        const qint64 month = monthOr(request.value(QStringLiteral("salary_month")));
        const qint64 year = yearOr(request.value(QStringLiteral("salary_year")));
        // Written as a negated comparison so that a value that is not a number is refused too,
        // since any comparison with it is false.
        if (!employee || !type || !(amount > 0)) return fail(kBadDeduction);
        if (!SqlRunner::scalar(db, QStringLiteral("SELECT 1 FROM employees WHERE id = ? AND employee_status = ?"),
                               {*employee, QStringLiteral("active")})
                 .isValid())
            return fail(QStringLiteral("الموظف غير موجود أو غير نشط"));
        // No row means the month has not been run for this employee. The entry is then accepted
        // without the payment checks and waits for the run.
        const auto salary = monthSalary(db, *employee, month, year);
        if (salary) {
            if (settled(*salary)) return fail(QStringLiteral("لا يمكن إضافة خصم بعد دفع الراتب"));
            const double paid = toDouble(salary->value(QStringLiteral("paid_amount")));
            const double net = toDouble(salary->value(QStringLiteral("net_salary")));
            // The new net may not fall below what was already paid. With a net of 4700 and 4000
            // paid, a deduction of 700 passes (4000 is not above 4000) and 800 is refused (4000 is
            // above 3900). With nothing paid a deduction may exceed the net, which then stops at
            // 0.
            if (paid > 0 && paid > net - amount) return fail(QStringLiteral("الخصم سيؤثر على المبلغ المدفوع مسبقاً"));
        }
        UnitOfWork work(db);
        // Without an open transaction SQLite would commit each statement by itself, and the entry
        // could stay without its recalculated salary.
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        SqlRunner::exec(db,
                        QStringLiteral("INSERT INTO employee_deduction_entries (employee_id, deduction_type_id, "
                                       "deduction_amount, deduction_reason, salary_month, salary_year, is_active, "
                                       "created_at) VALUES (?, ?, ?, ?, ?, ?, 1, ?)"),
                        {*employee, *type, amount, reason, month, year, nowText()});
        return deductionWritten(db, work, salary.has_value(), *employee, month, year, QStringLiteral("تم إضافة الخصم بنجاح"));
    } catch (const std::exception& e) {
        return fail(translateDatabase(QStringLiteral("خطأ أثناء إضافة خصم الموظف: "), QStringLiteral("Adding the employee deduction failed: ")) + errorText(e));
    }
}

namespace {

// The shared start of an edit and a delete: the entry, its month's salary
// row and the refusals before any write.
struct EntryAt {
    // The entry's own id, the only key the two updates write by.
    qint64 id = 0;
    // Together the key of the salary row this entry counts in, with the month and year fallbacks
    // already applied.
    qint64 employee = 0, month = 0, year = 0;
    // What the entry already takes off the stored net; an edit adds it back before testing the new
    // amount.
    double oldAmount = 0;
    // Unset when the month has no salary row for the employee; the callers then skip the
    // recalculation.
    std::optional<QVariantMap> salary;
};

// Answers with the entry or with the text of the refusal, so both callers turn a QString into a
// "fail" answer. settledText differs per caller because the refusal names the action. Only active
// entries are found, so a second delete of the same entry is answered as not existing.
std::variant<EntryAt, QString> entryFor(const QSqlDatabase& db, const QVariantMap& request, const QString& settledText) {
    const auto id = toInt(request.value(QStringLiteral("deduction_id")));
    if (!id) return QStringLiteral("معرف الخصم مطلوب");
    const auto rows =
        query(db, QStringLiteral("SELECT * FROM employee_deduction_entries WHERE id = ? AND is_active = 1"), {*id});
    if (rows.isEmpty()) return QStringLiteral("الخصم غير موجود");
    const QVariantMap& entry = rows.first();
    EntryAt at;
    at.id = *id;
    const auto employee = toInt(entry.value(QStringLiteral("employee_id")));
    if (!employee) return QStringLiteral("بيانات الموظف في السجل غير صحيحة");
    at.employee = *employee;
    at.month = monthOr(entry.value(QStringLiteral("salary_month")));
    at.year = yearOr(entry.value(QStringLiteral("salary_year")));
    at.oldAmount = toDouble(entry.value(QStringLiteral("deduction_amount")));
    at.salary = monthSalary(db, at.employee, at.month, at.year);
    // A settled salary closes its month to edits and deletes alike, and addEmployeeDeduction makes
    // the same test for new entries.
    if (at.salary && settled(*at.salary)) return settledText;
    return at;
}

}  // namespace

// Changes the amount and the reason only: the entry keeps its employee, type and month, so a
// single salary row needs recalculating.
QVariantMap LocalEmployeeData::updateEmployeeDeduction(const QVariantMap& request) const {
    try {
        const QSqlDatabase db = openDb();
        const auto found = entryFor(db, request, QStringLiteral("لا يمكن تعديل الخصم بعد دفع الراتب"));
        if (const auto* why = std::get_if<QString>(&found)) return fail(*why);
        const EntryAt at = std::get<EntryAt>(found);
        // An edit keeps an amount above 0, as an addition does.
        const auto amount = positiveAmount(request.value(QStringLiteral("deduction_amount")));
        if (!amount) return fail(kBadDeduction);
        const QVariant reasonValue = request.value(QStringLiteral("deduction_reason"));
        const QString reason = JsonRead::isNull(reasonValue) ? QString(QLatin1String("")) : JsonRead::textOf(reasonValue);
        if (at.salary) {
            const double paid = toDouble(at.salary->value(QStringLiteral("paid_amount")));
            const double net = toDouble(at.salary->value(QStringLiteral("net_salary")));
            // The stored net already contains the old amount, so that is added back before the new
            // one comes off. With a net of 4700, an old amount of 300 and 4000 paid, a new amount
            // of 1000 passes (4700 + 300 - 1000 = 4000) and 1001 is refused. The 1e-9 keeps binary
            // rounding from refusing an exact match.
            if (paid > 0 && paid > net + at.oldAmount - *amount + 1e-9)
                return fail(QStringLiteral("التعديل سيؤثر على المبالغ المدفوعة مسبقاً"));
        }
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        SqlRunner::exec(db,
                        QStringLiteral("UPDATE employee_deduction_entries SET deduction_amount = ?, "
                                       "deduction_reason = ?, updated_at = ? WHERE id = ?"),
                        {*amount, reason, nowText(), at.id});
        return deductionWritten(db, work, at.salary.has_value(), at.employee, at.month, at.year,
                                QStringLiteral("تم تعديل الخصم بنجاح"));
    } catch (const std::exception& e) {
        return fail(translateDatabase(QStringLiteral("خطأ أثناء تعديل خصم الموظف: "), QStringLiteral("Editing the employee deduction failed: ")) + errorText(e));
    }
}

// The row stays in the table as inactive, and the sums and lists leave it out through their
// is_active filter. No check against the paid amount is needed, as removing a deduction cannot
// lower the net.
QVariantMap LocalEmployeeData::deleteEmployeeDeduction(const QVariantMap& request) const {
    try {
        const QSqlDatabase db = openDb();
        const auto found = entryFor(db, request, QStringLiteral("لا يمكن حذف الخصم بعد دفع الراتب"));
        if (const auto* why = std::get_if<QString>(&found)) return fail(*why);
        const EntryAt at = std::get<EntryAt>(found);
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        SqlRunner::exec(db, QStringLiteral("UPDATE employee_deduction_entries SET is_active = 0, updated_at = ? WHERE id = ?"),
                        {nowText(), at.id});
        return deductionWritten(db, work, at.salary.has_value(), at.employee, at.month, at.year,
                                QStringLiteral("تم حذف الخصم بنجاح"));
    } catch (const std::exception& e) {
        return fail(translateDatabase(QStringLiteral("خطأ أثناء حذف خصم الموظف: "), QStringLiteral("Deleting the employee deduction failed: ")) + errorText(e));
    }
}
