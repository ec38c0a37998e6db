// Salaries of LocalEmployeeData: the monthly run, payments and the lists.
#include "data/data_source/local/local_employee_data/local_employee_data.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/model/employee_salary_model.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>

#include <exception>

#include "data/data_source/local/local_employee_data/local_employee_salary_parts.h"

namespace {

using namespace LocalSalaryParts;
using SalaryValues::toDouble;
using SalaryValues::toInt;

// A payment's statements run on every payment: prepared once, kept.
SqlStatementCache& paymentStatements() {
    // Built on the first call and kept until the program ends, shared by paySalary and
    // cashOwnerOfAccount. A statement is handed out by reference, so its values must be copied out
    // before the same SQL runs again.
    static SqlStatementCache cache;
    return cache;
}

// The first column of the first row of a kept statement, or invalid.
QVariant keptScalar(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = paymentStatements().run(db, sql, values);
    // The value is copied before finish(), which drops the result set. Finishing matters because
    // the statement outlives this call, and a SELECT left open would hold its read on the
    // database.
    const QVariant value = q.next() ? q.value(0) : QVariant();
    q.finish();
    return value;
}

}  // namespace

// --- the monthly run ---------------------------------------------------------------

bool LocalEmployeeData::canDownloadSalaries(int month, int year) {
    // One row of the month, whoever it belongs to, counts as the month being done. An employee
    // added after the run therefore gets no row for that month from a second run.
    try {
        const QSqlDatabase db = openDb();
        return !SqlRunner::scalar(db, QStringLiteral("SELECT 1 FROM employee_salaries WHERE salary_month = ? AND "
                                                     "salary_year = ? LIMIT 1"),
                                  {month, year})
                    .isValid();
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("⚠️ checkCanDownloadSalaries error: ") + errorText(e));
        // A failed read does not block here, because downloadSalaries asks the same question again
        // before it writes.
        return true;
    }
}

QVariantMap LocalEmployeeData::downloadSalaries(int month, int year, bool sendEmails) const {
    const QSqlDatabase db = openDb();
    try {
        // Repeated here so the run does not depend on the caller having asked canDownloadSalaries
        // first; a second run would give employees two rows for one month.
        if (SqlRunner::scalar(db, QStringLiteral("SELECT 1 FROM employee_salaries WHERE salary_month = ? AND "
                                                 "salary_year = ? LIMIT 1"),
                              {month, year})
                .isValid())
            return fail(QStringLiteral("تم تنزيل رواتب هذا الشهر مسبقاً"));

        // The address serves only the mail step, so a failure to read it is logged and leaves the
        // text empty instead of stopping the payroll.
        QString companyEmail;
        try {
            const QVariant e = LocalCompanyInfoData::companyRow(db).value(QStringLiteral("email"));
            if (!JsonRead::isNull(e)) companyEmail = JsonRead::textOf(e);
        } catch (const std::exception& e) {
            JsonRead::console(QStringLiteral("⚠️ لم يتم العثور على بريد الشركة: ") + errorText(e));
        }

        // The notices need the whole row; the run itself a few columns.
        const auto employees = query(
            db,
            sendEmails ? QStringLiteral("SELECT * FROM employees WHERE employee_status = ? ORDER BY name_ar")
                       : QStringLiteral("SELECT id, basic_salary FROM employees WHERE employee_status = ? ORDER BY name_ar"),
            {QStringLiteral("active")});
        // Ends here, before the unit of work, so a month without active employees stays open for a
        // later run.
        if (employees.isEmpty()) return fail(QStringLiteral("لا يوجد موظفين نشطين"));

        // One grouped read per figure instead of a query per employee.
        QHash<qint64, double> allowances, deductions;
        // Only active allowances of type 'fixed' enter the pay. An employee without any gets no
        // entry in the hash, and the later lookup gives 0 for them.
        for (const QVariantMap& r : query(db, QStringLiteral(
                 "SELECT employee_id, COALESCE(SUM(allowance_amount), 0) AS total FROM employee_allowances_data "
                 "WHERE is_active = 1 AND allowance_type = 'fixed' GROUP BY employee_id")))
            allowances.insert(r.value("employee_id").toLongLong(), toDouble(r.value("total")));
        // Picks up the deductions entered before the month was run; addEmployeeDeduction stored
        // them with this month and year and had no salary row to update.
        for (const QVariantMap& r : query(db, QStringLiteral(
                 "SELECT employee_id, COALESCE(SUM(deduction_amount), 0) AS total FROM employee_deduction_entries "
                 "WHERE salary_month = ? AND salary_year = ? AND is_active = 1 GROUP BY employee_id"),
                 {month, year}))
            deductions.insert(r.value("employee_id").toLongLong(), toDouble(r.value("total")));
        // Line by line details for the notices, grouped by employee id. Without mail both stay
        // empty and their two queries are not run.
        QHash<qint64, QVariantList> allowanceDetails, deductionDetails;
        if (sendEmails) {
            for (const QVariantMap& r : query(db, QStringLiteral(
                     "SELECT ead.* FROM employee_allowances_data ead WHERE ead.is_active = 1 ORDER BY ead.id")))
                allowanceDetails[r.value("employee_id").toLongLong()].append(r);
            // The left join keeps a deduction whose type has no row any more, so the notice still
            // lists each entry that the total contains; only its type names are missing.
            for (const QVariantMap& r : query(db, QStringLiteral(
                     "SELECT ede.*, edt.deduction_name_ar, edt.deduction_name_en FROM employee_deduction_entries ede "
                     "LEFT JOIN employee_deduction_types edt ON ede.deduction_type_id = edt.id "
                     "WHERE ede.salary_month = ? AND ede.salary_year = ? AND ede.is_active = 1 ORDER BY ede.id"),
                     {month, year}))
                deductionDetails[r.value("employee_id").toLongLong()].append(r);
        }

        // Summed from the rounded figures of each row, so the summary agrees with what is stored
        // and not with the raw values.
        double totalBasic = 0, totalAllowances = 0, totalDeductions = 0, totalSalaries = 0;
        QVariantList reportRows, jobs;
        int inserted = 0;
        {
            // All rows go in with one commit. A run that stopped halfway and kept its rows would
            // make the check at the start refuse the month, leaving the other employees without a
            // salary.
            UnitOfWork work(db);
            if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
            // The nine placeholders follow the order of the list given to run below. Bonuses and
            // the paid amount start at 0 and the status at 'pending' as fixed values.
            SqlRunner::Batch insert(
                db, QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, "
                                   "deductions, net_salary, salary_month, salary_year, payment_status, paid_amount, "
                                   "remaining_balance, auto_generated, created_at) "
                                   "VALUES (?, ?, ?, 0.0, ?, ?, ?, ?, 'pending', 0.0, ?, 1, ?)"));
            // Taken once, so all rows of a run carry the same creation time.
            const QString now = nowText();
            for (const QVariantMap& e : employees) {
                const qint64 id = e.value(QStringLiteral("id")).toLongLong();
                // The month's row fixes its figures in whole halalas.
                const double basic = Money::round(toDouble(e.value(QStringLiteral("basic_salary"))));
                const double allow = Money::round(allowances.value(id));
                const double ded = Money::round(deductions.value(id));
                // Basic 5000, allowances 500 and deductions 800 give 4700. Basic 1000 with
                // deductions of 1500 gives -500, stored as 0 while the deductions stay 1500, so
                // the run's totals need not satisfy basic plus allowances minus deductions equals
                // salaries.
                double net = Money::round(basic + allow - ded);
                if (net < 0) net = 0;
                // The net is passed twice: as net_salary and as remaining_balance, since nothing
                // has been paid yet.
                insert.run({id, basic, allow, ded, net, month, year, net, now});
                ++inserted;
                writePoint("salary_row");
                totalBasic += basic;
                totalAllowances += allow;
                totalDeductions += ded;
                totalSalaries += net;
                // The report rows and jobs serve the e-mails only.
                if (!sendEmails) continue;
                // Built from the figures just stored, so the notice shows the same amounts as the
                // salary row.
                const QVariantMap salary{{"basic_salary", basic}, {"allowances", allow}, {"deductions", ded},
                                         {"net_salary", net},     {"salary_month", month}, {"salary_year", year}};
                // The report takes each employee of the run, with or without an e-mail address;
                // only the jobs below require one.
                reportRows.append(QVariantMap{{"employee_code", e.value("employee_code")},
                                              {"employee_name", e.value("name_ar")},
                                              {"employee_name_en", e.value("name_en")},
                                              {"department_name", e.value("department_name")},
                                              {"department_name_en", e.value("department_name_en")},
                                              {"basic_salary", basic},
                                              {"allowances", allow},
                                              {"deductions", ded},
                                              {"net_salary", net}});
                const QVariant email = e.value(QStringLiteral("email"));
                if (!JsonRead::isNull(email) && !email.toString().isEmpty())
                    jobs.append(QVariantMap{{"employee", e},
                                            {"salary", salary},
                                            {"allowancesDetails", allowanceDetails.value(id)},
                                            {"deductionsDetails", deductionDetails.value(id)}});
            }
            writePoint("before_commit");
            // The jobs collected so far are handed out only if this succeeds; on failure the
            // exception leads to the "fail" answer, which carries none of them.
            if (!work.commit()) throw SqlRunner::Error(work.lastError());
        }
        // Built after the block has closed the unit of work, from counters that live outside it.
        // The average divides only when a row was inserted.
        const QVariantMap summary{{"employee_count", inserted},
                                  {"total_basic", totalBasic},
                                  {"total_allowances", totalAllowances},
                                  {"total_deductions", totalDeductions},
                                  {"total_salaries", totalSalaries},
                                  {"average_salary", inserted > 0 ? totalSalaries / inserted : 0.0}};
        // emails_sent is 0 because nothing is sent in this method: the caller works through
        // email_jobs after the commit. The two count keys carry the same number, the rows
        // inserted.
        return {{kStatus, QStringLiteral("success")},
                {kMessage, QStringLiteral("تم تنزيل الرواتب بنجاح")},
                {QStringLiteral("processed_count"), inserted},
                {QStringLiteral("downloaded_count"), inserted},
                {QStringLiteral("emails_sent"), 0},
                {QStringLiteral("company_email_sent"), sendEmails && !companyEmail.isEmpty()},
                {QStringLiteral("summary"), summary},
                {QStringLiteral("report_rows"), reportRows},
                {QStringLiteral("email_jobs"), jobs},
                {QStringLiteral("company_email"), companyEmail}};
    } catch (const std::exception& e) {
        return fail(translateDatabase(QStringLiteral("خطأ أثناء تنزيل الرواتب: "), QStringLiteral("Salary generation failed: ")) + errorText(e));
    }
}

// --- payments ---------------------------------------------------------------------

std::optional<std::pair<CashKind, qint64>> LocalEmployeeData::cashOwnerOfAccount(qint64 accountId) {
    // Cash boxes are asked before banks, so an account linked to both is taken as a cash box.
    // Among several active owners the default one wins, then the lowest id. Nothing found is a
    // normal answer: paySalary then keeps the requested method and writes no cash movement.
    const QSqlDatabase db = SqliteService::db();
    static const QString boxSql = QStringLiteral(
        "SELECT id FROM treasuries WHERE is_active = 1 AND account_id = ? ORDER BY is_default DESC, id ASC LIMIT 1");
    static const QString bankSql =
        QStringLiteral("SELECT id FROM banks WHERE is_active = 1 AND account_id = ? ORDER BY is_default DESC, id ASC LIMIT 1");
    const QVariant box = keptScalar(db, boxSql, {accountId});
    if (box.isValid()) return std::make_pair(CashKind::Treasury, box.toLongLong());
    const QVariant bank = keptScalar(db, bankSql, {accountId});
    if (bank.isValid()) return std::make_pair(CashKind::Bank, bank.toLongLong());
    return std::nullopt;
}

// Separates an account that does not exist (nothing) from one that cannot be read (an exception);
// checkLiquidBalance lets the first pass and refuses on the second.
std::optional<double> LocalEmployeeData::liquidBalance(qint64 accountId) {
    const QSqlDatabase db = openDb();
    const auto rows = query(db, QStringLiteral("SELECT current_balance FROM accounts WHERE id = ? LIMIT 1"), {accountId});
    if (rows.isEmpty()) return std::nullopt;
    return toDouble(rows.first().value(QStringLiteral("current_balance")));
}

QString LocalEmployeeData::checkLiquidBalance(std::optional<qint64> accountId, double amount, bool allowNegative,
                                              Money::Source source) {
    // With overdraft allowed or no account chosen there is nothing to compare, so the database is
    // not read at all.
    if (allowNegative || !accountId) return {};
    std::optional<double> held;
    try {
        held = liquidBalance(*accountId);
    } catch (const std::exception& e) {
        return QStringLiteral("تعذر قراءة رصيد الخزينة: ") + errorText(e);
    }
    if (!held) return {};
    const double value = *held;
    // The margin of 1e-9 is far below one halala and only absorbs binary rounding. With 100.30
    // held, a payment of 100.30 passes even if the balance reads a hair lower, and 100.31 gets the
    // message.
    if (amount <= value + 1e-9) return {};
    return Money::shortBalanceText(source, value, amount);
}

// Reads the salary row and makes its refusals first, then writes in one unit of work: the salary
// row, the history row and, with the journal on, the entry and the cash movement. It does not call
// checkLiquidBalance, so a caller that wants that check makes it beforehand.
QVariantMap LocalEmployeeData::paySalary(const QVariantMap& request, const SalaryPosting& posting) const {
    const QSqlDatabase db = openDb();
    try {
        const QVariant salaryId = request.value(QStringLiteral("salary_id"));
        // A payment is fixed in whole halalas: the row, its history, the entry and the cash move carry it alike.
        const double amount = Money::round(toDouble(request.value(QStringLiteral("payment_amount"))));
        auto textOf = [&](const char* key) {
            const QVariant v = request.value(QString::fromLatin1(key));
            return JsonRead::isNull(v) ? QString(QLatin1String("")) : JsonRead::textOf(v);
        };
        // Where the money leaves from decides the method recorded, so the
        // history never names a bank for a cash box payment.
        std::optional<std::pair<CashKind, qint64>> owner = posting.source;
        // The box or bank the user picked wins; the lookup by account serves only when none was
        // given.
        if (!owner && posting.payingAccountId) owner = cashOwnerOfAccount(*posting.payingAccountId);
        // The request's own method counts only when no box or bank is known; otherwise the kind of
        // the owner replaces it.
        const QString method = !owner ? textOf("payment_method")
                               : owner->first == CashKind::Treasury ? QStringLiteral("cash")
                                                                    : QStringLiteral("bank_transfer");
        const QString reference = textOf("transaction_reference");
        const QString notes = textOf("notes");
        const QString action = textOf("action");
        static const QString readSql = QStringLiteral(
            "SELECT id, employee_id, remaining_balance, paid_amount, notes FROM employee_salaries WHERE id = ?");
        // The statement is shared and kept, so each way out of this read calls finish(), the one
        // for a missing row included.
        QSqlQuery& read = paymentStatements().run(db, readSql, {salaryId});
        if (!read.next()) {
            read.finish();
            return fail(QStringLiteral("الراتب غير موجود"));
        }
        const qint64 id = read.value(0).toLongLong();
        const qint64 employeeId = toInt(read.value(1)).value_or(0);
        const double remaining = toDouble(read.value(2));
        const double paid = toDouble(read.value(3));
        const QVariant oldNotes = read.value(4);
        // Closed before the updates below touch the same table; the five values were copied out
        // above.
        read.finish();
        // Any other action passes through the shared limits below and is worded as a part payment
        // in the notes and the message.
        const bool full = action == QLatin1String("pay_salary_full");
        // Tested before the limits, so a second full payment is told that the salary is already
        // paid and not that its amount is too large.
        if (full && remaining <= 0) return fail(QStringLiteral("الراتب مدفوع بالكامل بالفعل"));
        // A partial payment must leave something. With 3700 remaining, 3700 is refused as partial
        // and 3699.99 is accepted; the next check refuses anything above 3700 for each action.
        if (action == QLatin1String("pay_salary_partial") && amount >= remaining)
            return fail(QStringLiteral("للدفع الجزئي، يجب أن يكون المبلغ أقل من المبلغ المتبقي"));
        if (amount > remaining) return fail(QStringLiteral("المبلغ المدفوع أكبر من المبلغ المتبقي"));
        // The negated form also catches a value that is not a number, which passes the comparisons
        // above because each of them is false for it.
        if (!(amount > 0)) return fail(QStringLiteral("المبلغ المدفوع غير صالح"));

        // Both results are rounded again because sums of decimals drift in binary: 0.1 + 0.2 is
        // not exactly 0.3, and the drift would pile up over several part payments.
        const double newPaid = Money::round(paid + amount);
        const double left = Money::round(remaining - amount);
        const double newRemaining = left > 0 ? left : 0;
        // A rest of up to one halala counts as paid. With 3700 remaining, a payment of 3699.99
        // leaves 0.01 and gives "paid", while 3699.98 leaves 0.02 and gives "partially_paid". The
        // small rest itself is still stored in remaining_balance.
        const QString status = left <= 0.01 + 1e-9 ? QStringLiteral("paid")
                               : newPaid > 0      ? QStringLiteral("partially_paid")
                                                  : QStringLiteral("pending");
        const QString line = (full ? QStringLiteral("دفعة كاملة: ") : QStringLiteral("دفعة جزئية: ")) +
                             JsonRead::realText(amount) + QStringLiteral("  - ") +
                             (notes.isEmpty() ? QStringLiteral(" ") : notes);
        // Appended on a new line, so the row's notes keep one line for each earlier payment. The
        // history row gets only the notes of this payment.
        const QString newNotes = (!JsonRead::isNull(oldNotes) && !oldNotes.toString().isEmpty())
                                     ? oldNotes.toString() + QLatin1Char('\n') + line
                                     : line;
        const QString now = nowText();

        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        static const QString updatePart = QStringLiteral(
            "UPDATE employee_salaries SET paid_amount = ?, remaining_balance = ?, payment_status = ?, "
            "payment_method = ?, transaction_reference = ?, updated_at = ?, notes = ? WHERE id = ?");
        static const QString updateFull = QStringLiteral(
            "UPDATE employee_salaries SET paid_amount = ?, remaining_balance = ?, payment_status = ?, "
            "payment_method = ?, transaction_reference = ?, updated_at = ?, notes = ?, payment_date = ? WHERE id = ?");
        // payment_date is written only when the salary becomes paid, so a row still being paid in
        // parts keeps its old value. The date of each single payment is in the history table.
        if (status == QLatin1String("paid"))
            paymentStatements().run(db, updateFull,
                                    {newPaid, newRemaining, status, method, reference, now, newNotes, now, id});
        else
            paymentStatements().run(db, updatePart, {newPaid, newRemaining, status, method, reference, now, newNotes, id});
        writePoint("payment_row");
        // A payment without its history row is not kept.
        static const QString historySql = QStringLiteral(
            "INSERT INTO employee_salary_payment_history (salary_id, payment_amount, payment_date, payment_method, "
            "reference_number, notes, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)");
        paymentStatements().run(db, historySql, {id, amount, now, method, reference, notes, now});
        writePoint("payment_history");
        // With the switch off neither an entry nor a cash movement is written; the payment then
        // shows only in the salary row and its history.
        if (posting.journalOn) {
            // The payment, its entry and the money it moves are one write: a
            // refused entry (a closed period, a missing account) throws, and
            // this unit of work undoes the payment with it.
            LocalJournalEntryHelper::createSalaryEntry(posting.costCenterId, employeeId, posting.payingAccountId, id,
                                                       posting.userId, amount, amount);
            // Money is moved only when both the paying account and its box or bank are known; an
            // entry alone can still be written without the owner.
            if (posting.payingAccountId && owner) {
                CashMovement move;
                move.direction = QStringLiteral("out");
                move.amount = amount;
                move.referenceType = QStringLiteral("payment_voucher");
                // The movement refers to the salary row and not to the history row, so several
                // part payments of one salary share the same reference id.
                move.referenceId = id;
                move.description = QStringLiteral("راتب موظف: ") + QString::number(employeeId);
                // Given the same connection as the unit of work, so the movement is committed or
                // undone with the payment.
                CashMovementWriter::move(db, owner->first, owner->second, move);
            }
            writePoint("payment_entry");
        }
        writePoint("before_commit");
        if (!work.commit()) throw SqlRunner::Error(work.lastError());

        // Filled from the values just written, so the caller can update its view without reading
        // the row again.
        QVariantMap result{{kStatus, QStringLiteral("success")},
                           {kMessage, full ? QStringLiteral("تم دفع الراتب بالكامل بنجاح") : QStringLiteral("تم دفع المبلغ بنجاح")},
                           {QStringLiteral("payment_amount"), amount},
                           {QStringLiteral("total_paid"), newPaid},
                           {QStringLiteral("remaining_balance"), newRemaining},
                           {QStringLiteral("payment_status"), status}};
        return result;
    } catch (const PostingError& e) {
        // The entry's own refusal, in the interface's language: nothing was kept.
        return fail(e.message());
    } catch (const std::exception& e) {
        // Reached for failures other than a PostingError, whose handler stands first and shows its
        // text without this prefix.
        return fail(translateDatabase(QStringLiteral("خطأ أثناء دفع الراتب: "), QStringLiteral("Salary payment failed: ")) + errorText(e));
    }
}

QVariantMap LocalEmployeeData::getSalariesList() const {
    try {
        const QSqlDatabase db = openDb();
        // The inner join and the status filter decide what is listed. deleteEmployee marks
        // "inactive" and not "deleted", so the past salaries of such an employee stay in the list.
        const auto rows = query(
            db, QStringLiteral("SELECT es.*, es.auto_generated AS is_generated_automatically, e.name_ar, e.name_en, "
                               "e.employee_code, e.department_name, e.position_name "
                               "FROM employee_salaries es INNER JOIN employees e ON es.employee_id = e.id "
                               "WHERE e.employee_status != 'deleted' "
                               "ORDER BY es.salary_year DESC, es.salary_month DESC, e.name_ar ASC"));
        trace(QStringLiteral("data.getSalariesList: rawQuery AFTER (%1)").arg(rows.size()));
        return {{kStatus, QStringLiteral("success")}, {QStringLiteral("data"), asList(rows)}};
    } catch (const std::exception& e) {
        return fail(QStringLiteral("خطأ أثناء جلب قائمة الرواتب: ") + errorText(e));
    }
}

QList<EmployeeSalaryModel> LocalEmployeeData::getSalaryRecords() const {
    const QSqlDatabase db = openDb();
    // The filter and the order match getSalariesList. The columns are named instead of es.*
    // because the records below are filled by position: a column added in the middle shifts each
    // index after it.
    const QString sql = QStringLiteral(
        "SELECT es.id, es.employee_id, e.employee_code, e.name_ar, e.name_en, e.department_name, e.position_name, "
        "es.basic_salary, es.allowances, es.bonuses, es.deductions, es.net_salary, es.paid_amount, es.remaining_balance, "
        "es.salary_month, es.salary_year, es.payment_date, es.payment_status, es.payment_method, "
        "es.transaction_reference, es.auto_generated, es.notes, es.created_at "
        "FROM employee_salaries es INNER JOIN employees e ON es.employee_id = e.id "
        "WHERE e.employee_status != 'deleted' ORDER BY es.salary_year DESC, es.salary_month DESC, e.name_ar ASC");
    QSqlQuery q = SqlRunner::forwardQuery(db, sql);
    // Texts that repeat from row to row (months, years, statuses, names) are kept once.
    QHash<QString, QString> pool;
    // For fields that mostly differ from row to row, such as ids, dates and notes. Pooling them
    // would fill the pool with texts that are not met again.
    const auto unique = [&q](int i) -> std::optional<QString> {
        const QVariant v = q.value(i);
        if (v.isNull()) return std::nullopt;
        return JsonRead::textOf(v);
    };
    const auto text = [&q, &pool](int i) -> std::optional<QString> {
        const QVariant v = q.value(i);
        if (v.isNull()) return std::nullopt;
        const QString t = JsonRead::textOf(v);
        // A hit returns the stored text, and since QString shares its data on copy, a thousand
        // rows of the same month hold one buffer.
        auto it = pool.constFind(t);
        if (it != pool.constEnd()) return *it;
        // The cap bounds the pool's memory: once 4096 different texts are held, a new one is still
        // returned but no longer remembered.
        if (pool.size() < 4096) pool.insert(t, t);
        return t;
    };
    // Room for every row at once: records are large, and a list of a
    // hundred thousand grown step by step copies them over and over.
    QList<EmployeeSalaryModel> out;
    // Counts with the same join and filter as the list, so the room fits the rows. It is only a
    // reservation: a different count would cost copies or spare room, not lose rows.
    const QVariant count = SqlRunner::scalar(
        db, QStringLiteral("SELECT COUNT(*) FROM employee_salaries es INNER JOIN employees e ON es.employee_id = e.id "
                           "WHERE e.employee_status != 'deleted'"));
    out.reserve(count.toLongLong());
    while (q.next()) {
        // Filled where it stays: a record is large.
        EmployeeSalaryModel& m = out.emplaceBack();
        // The numbers are the positions in the SELECT above, from 0 for es.id to 22 for
        // es.created_at. A NULL column leaves its field unset instead of giving an empty text.
        m.id = unique(0);
        m.employeeId = text(1);
        m.employeeCode = text(2);
        m.employeeNameAr = text(3);
        m.employeeNameEn = text(4);
        m.departmentName = text(5);
        m.positionName = text(6);
        m.basicSalary = text(7);
        m.allowances = text(8);
        m.bonuses = text(9);
        m.deductions = text(10);
        m.netSalary = text(11);
        m.paidAmount = text(12);
        m.remainingBalance = text(13);
        m.salaryMonth = text(14);
        m.salaryYear = text(15);
        m.paymentDate = unique(16);
        m.paymentStatus = text(17);
        m.paymentMethod = text(18);
        m.transactionReference = unique(19);
        // Only a number equal to 1, the value the monthly run writes, marks a row as generated;
        // NULL or another value gives false.
        m.autoGenerated = JsonRead::isNumber(q.value(20)) && JsonRead::safeDouble(q.value(20)) == 1.0;
        m.notes = unique(21);
        m.createdAt = unique(22);
    }
    trace(QStringLiteral("data.getSalariesList: rawQuery AFTER (%1)").arg(out.size()));
    return out;
}
