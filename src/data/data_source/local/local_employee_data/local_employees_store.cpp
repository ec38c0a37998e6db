/*
 * Serves employee, payroll and deduction requests by calling LocalEmployeeData and turning what
 * comes back into a StoreAnswer for the caller's reply. Many calls return a map:
 * CrudOutcome::succeeded judges it, "data" holds its rows and "message" the reason for a refusal.
 * A refusal may carry an empty text, while unreachable is kept for exceptions caught in salaries,
 * run and pay. For a payment, paySources lists where money can come from, held and shortOf look at
 * one account, and pay records the payment. The methods here keep no state between calls.
 */
#include "data/data_source/local/local_employee_data/local_employees_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/app_clock.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/data_source/local/local_employee_data/local_employee_salary_parts.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QDateTime>

#include <exception>

namespace {

// The key is looked up with txt only when the answer brings no message, so a more exact reason
// from the data source wins over the general text.
QString refusalOr(const QVariantMap& answer, const char* key) {
    const QString m = answer.value(QStringLiteral("message")).toString();
    return m.isEmpty() ? txt(key) : m;
}

// The payroll's reads on the console, timed as they run.
void salaryLog(const QString& message) {
    // Milliseconds are kept so that the BEFORE and AFTER lines around a read can be subtracted to
    // see how long it took. LocalSalaryParts::trace writes the same prefix without a time.
    const QString time = AppClock::now().toString(QStringLiteral("HH:mm:ss.zzz"));
    SqlRunner::console(QStringLiteral("[SALARY_DB] ") + time + QLatin1Char(' ') + message);
}

// T needs a static fromJson that takes a map. Row order is kept, and an answer without "data"
// gives an empty list, since an invalid QVariant converts to one.
template <class T>
QList<T> listedRows(const QVariantMap& answer) {
    QList<T> out;
    for (const QVariant& r : answer.value(QStringLiteral("data")).toList()) out.append(T::fromJson(r.toMap()));
    return out;
}

// A write's answer: done, else refused with why.
void answerWrite(const QVariantMap& answer, const QString& why, const StoreReply<>& reply) {
    // Callers work out the reason before the outcome is known; on success it is simply dropped.
    reply(CrudOutcome::succeeded(answer) ? StoreAnswer<>::done() : StoreAnswer<>::refused(why));
}

// Used by both add and edit. The message is passed on as it is, even when empty, with no general
// text in its place.
StoreAnswer<EmployeeRefusal> savedAnswer(const QVariantMap& answer) {
    if (CrudOutcome::succeeded(answer)) return StoreAnswer<EmployeeRefusal>::done();
    return StoreAnswer<EmployeeRefusal>::refused(answer.value(QStringLiteral("message")).toString());
}

}  // namespace

void LocalEmployeesStore::trace(const QString& line) const { salaryLog(line); }

void LocalEmployeesStore::employees(StoreReply<QList<EmployeeModel>> reply) {
    QList<EmployeeModel> rows;
    try {
        rows = LocalEmployeeData().getRecords();
    } catch (const std::exception& e) {
        // The list stays as it was; the user is told why.
        return reply(StoreAnswer<QList<EmployeeModel>>::refused(QStringLiteral("خطأ أثناء جلب البيانات: ") + LocalSalaryParts::errorText(e)));
    }
    // The reply stands outside the try, so an exception thrown by the receiver is not reported as
    // a failed read.
    reply(StoreAnswer<QList<EmployeeModel>>::done(std::move(rows)));
}

void LocalEmployeesStore::remove(const QString& id, StoreReply<> reply) {
    const QVariantMap answer = LocalEmployeeData().deleteEmployee(id);
    answerWrite(answer, answer.value(QStringLiteral("message")).toString(), reply);
}

bool LocalEmployeesStore::codeTaken(const QString& code) const { return LocalEmployeeData().employeeCodeTaken(code); }

void LocalEmployeesStore::add(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) {
    reply(savedAnswer(LocalEmployeeData().addEmployee(form.fields, form.image, form.allowances)));
}

void LocalEmployeesStore::edit(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) {
    QVariantMap fields = form.fields;
    // The form is const, so the id goes into a copy of its fields. It replaces any "id" already
    // there, and a form without an employeeId sends an empty string.
    fields.insert(QStringLiteral("id"), form.employeeId.value_or(QString()));
    reply(savedAnswer(LocalEmployeeData().editEmployee(fields, form.image, form.allowances)));
}

void LocalEmployeesStore::salaries(StoreReply<QList<EmployeeSalaryModel>> reply) {
    using A = StoreAnswer<QList<EmployeeSalaryModel>>;
    // Two levels of catch give two answers: an SqlRunner::Error from the read becomes a refusal,
    // while any other standard exception reaches the outer catch and becomes unreachable.
    try {
        salaryLog(QStringLiteral("getSalariesList: data.getSalariesList BEFORE"));
        // Starts as a refusal with no text and is replaced only if getSalaryRecords returns, so
        // the inner catch needs to do no more than log.
        A answer = A::refused({});
        try {
            answer = A::done(LocalEmployeeData().getSalaryRecords());
        } catch (const SqlRunner::Error& e) {
            // A failed read keeps what is shown.
            JsonRead::console(QStringLiteral("خطأ أثناء جلب قائمة الرواتب: ") + e.message());
        }
        // Also written after an SqlRunner::Error, as the inner catch has already handled it; any
        // other exception skips this line.
        salaryLog(QStringLiteral("getSalariesList: data.getSalariesList AFTER"));
        reply(std::move(answer));
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("⚠️ getSalariesList error: ") + LocalSalaryParts::errorText(e));
        reply(A::unreachable(StatusRequest::failure));
    }
}

void LocalEmployeesStore::deductionTypes(StoreReply<QList<EmployeeDeductionTypeModel>> reply) {
    salaryLog(QStringLiteral("getDeductionTypes: data.getDeductionTypes BEFORE"));
    const QVariantMap answer = LocalEmployeeData().getDeductionTypes();
    salaryLog(QStringLiteral("getDeductionTypes: data.getDeductionTypes AFTER"));
    // The refusal carries no text, so the data source's message is not passed on here.
    if (!CrudOutcome::succeeded(answer)) return reply(StoreAnswer<QList<EmployeeDeductionTypeModel>>::refused({}));
    reply(StoreAnswer<QList<EmployeeDeductionTypeModel>>::done(listedRows<EmployeeDeductionTypeModel>(answer)));
}

void LocalEmployeesStore::activeEmployees(StoreReply<QList<EmployeeModel>> reply) {
    salaryLog(QStringLiteral("getActiveEmployees: data.getData BEFORE"));
    const QVariantMap answer = LocalEmployeeData().getData();
    salaryLog(QStringLiteral("getActiveEmployees: data.getData AFTER"));
    if (!CrudOutcome::succeeded(answer)) return reply(StoreAnswer<QList<EmployeeModel>>::refused({}));
    QList<EmployeeModel> active;
    for (const QVariant& r : answer.value(QStringLiteral("data")).toList()) {
        const QVariantMap row = r.toMap();
        // The status must match "active" exactly, including case; a row with no status is left
        // out. Filtering on the map means no model is built for the rows dropped.
        if (row.value(QStringLiteral("employee_status")).toString() == QLatin1String("active"))
            active.append(EmployeeModel::fromJson(row));
    }
    reply(StoreAnswer<QList<EmployeeModel>>::done(std::move(active)));
}

// A month that may not be run is still a done answer, with false as its value, not a refusal.
void LocalEmployeesStore::mayRun(int month, int year, StoreReply<bool> reply) {
    salaryLog(QStringLiteral("checkCanDownloadSalaries: await db ..."));
    salaryLog(QStringLiteral("checkCanDownloadSalaries: query employee_salaries BEFORE"));
    const bool may = LocalEmployeeData::canDownloadSalaries(month, year);
    // The logged number comes from the result and is not a row count: 0 when the run is allowed, 1
    // when it is not.
    salaryLog(QStringLiteral("checkCanDownloadSalaries: query AFTER (%1)").arg(may ? 0 : 1));
    reply(StoreAnswer<bool>::done(may));
}

void LocalEmployeesStore::run(int month, int year, bool sendEmails, StoreReply<SalaryRun> reply) {
    // Declared outside the try so that only the call itself is guarded; the outcome is judged
    // afterwards.
    QVariantMap answer;
    try {
        answer = LocalEmployeeData().downloadSalaries(month, year, sendEmails);
    } catch (const std::exception& e) {
        // The database could not be opened.
        return reply(StoreAnswer<SalaryRun>::unreachable(StatusRequest::failure, LocalSalaryParts::errorText(e)));
    }
    if (!CrudOutcome::succeeded(answer)) {
        JsonRead::console(answer.value(QStringLiteral("message")).toString());
        return reply(StoreAnswer<SalaryRun>::refused(refusalOr(answer, "732")));
    }
    SalaryRun run;
    // The count travels as text; an answer without "downloaded_count" gives "0".
    run.count = QString::number(answer.value(QStringLiteral("downloaded_count")).toInt());
    run.mailsHere = true;
    // The whole answer goes along with the count, because the run's e-mails are made from it.
    run.answer = answer;
    reply(StoreAnswer<SalaryRun>::done(std::move(run)));
}

void LocalEmployeesStore::paySources(StoreReply<SalaryPaySources> reply) {
    SalaryPaySources sources;
    try {
        salaryLog(QStringLiteral("_loadAccounts: await db ..."));
        salaryLog(QStringLiteral("_loadAccounts: query accounts BEFORE"));
        // Salaries are paid from the shop's cash: of the asset leaves, only
        // its cash accounts (never receivables or stock).
        const QList<qint64> cash = ShopCashAccounts::read(SqliteService::db()).ids;
        // Keeps the order of the asset accounts, not of the cash ids: with cash ids 5 and 9 and
        // asset rows 3, 9, 5, the list becomes 9, 5.
        for (const QVariant& r : LocalAccountsData().getFinalAccountsOfType(QStringLiteral("asset")))
            if (cash.contains(r.toMap().value(QStringLiteral("id")).toLongLong())) sources.accounts.append(r.toMap());
        salaryLog(QStringLiteral("_loadAccounts: query accounts AFTER (%1)").arg(sources.accounts.size()));
        for (const QVariant& r : LocalCashData(CashKind::Treasury).activeRows()) sources.treasuries.append(r.toMap());
        for (const QVariant& r : LocalCashData(CashKind::Bank).activeRows()) sources.banks.append(r.toMap());
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") + LocalSalaryParts::errorText(e));
        // One failing read refuses the whole answer; accounts or treasuries already gathered are
        // dropped rather than shown as a partial list.
        return reply(StoreAnswer<SalaryPaySources>::refused({}));
    }
    reply(StoreAnswer<SalaryPaySources>::done(std::move(sources)));
}

// An empty optional means the balance could not be read, which is different from a balance of 0.
// The loaded sources are not used: the account id alone is looked up.
std::optional<double> LocalEmployeesStore::held(const SalaryPaySources&, qint64 accountId) const {
    try {
        return LocalEmployeeData::liquidBalance(accountId);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString LocalEmployeesStore::shortOf(const SalaryPaySources&, std::optional<qint64> accountId, double amount,
                                     bool allowNegative, Money::Source source) const {
    // Rounds in the same way as pay, so the amount checked is the amount that will be paid.
    return LocalEmployeeData::checkLiquidBalance(accountId, Money::round(amount), allowNegative, source);
}

void LocalEmployeesStore::pay(const SalaryPayment& payment, StoreReply<SalaryPaid> reply) {
    // Rounded once, then used both in the request and as the fallback for paidNow, so the two
    // cannot differ.
    const double amount = Money::round(payment.amount);
    // The accounting side of the payment travels in this struct, apart from the request map that
    // describes the payment itself.
    LocalEmployeeData::SalaryPosting posting;
    posting.journalOn = payment.journalOn;
    posting.payingAccountId = payment.accountId;
    posting.source = payment.source;
    posting.costCenterId = payment.costCenterId;
    posting.userId = payment.userId;
    QVariantMap answer;
    try {
        // A full payment still sends its amount, but its notes are replaced with an empty text;
        // only a partial payment passes on what was written. The amount goes as text made by
        // realText.
        answer = LocalEmployeeData().paySalary(
            {{QStringLiteral("action"), payment.full ? QStringLiteral("pay_salary_full") : QStringLiteral("pay_salary_partial")},
             {QStringLiteral("salary_id"), payment.salaryId},
             {QStringLiteral("payment_amount"), JsonRead::realText(amount)},
             {QStringLiteral("payment_method"), payment.method},
             {QStringLiteral("transaction_reference"), payment.reference},
             {QStringLiteral("notes"), payment.full ? QStringLiteral("") : payment.notes}},
            posting);
    } catch (const std::exception& e) {
        // The database could not be opened.
        return reply(StoreAnswer<SalaryPaid>::unreachable(StatusRequest::failure, LocalSalaryParts::errorText(e)));
    }
    if (!CrudOutcome::succeeded(answer)) return reply(StoreAnswer<SalaryPaid>::refused(refusalOr(answer, "736")));
    // Reached only after a successful answer, so no entry is announced for a refused payment, nor
    // for one made with journalOn off.
    if (posting.journalOn) JsonRead::console(QStringLiteral("✅ تم إنشاء قيد الراتب رقم ") + payment.salaryId);
    SalaryPaid paid;
    const QVariant paidNow = answer.value(QStringLiteral("payment_amount"));
    const QVariant total = answer.value(QStringLiteral("total_paid"));
    // The amount reported by the data source wins over the one asked for: with 500 asked and 450
    // in the answer, paidNow is 450; without that key it is 500.
    paid.paidNow = paidNow.isValid() ? JsonRead::safeDouble(paidNow) : amount;
    // With no total in the answer, totalPaid keeps its initial value instead of being set to a
    // made-up figure.
    if (total.isValid()) paid.totalPaid = JsonRead::safeDouble(total);
    paid.remaining = JsonRead::safeDouble(answer.value(QStringLiteral("remaining_balance")));
    paid.paymentStatus = answer.value(QStringLiteral("payment_status")).toString();
    reply(StoreAnswer<SalaryPaid>::done(std::move(paid)));
}

void LocalEmployeesStore::deductions(const QString& employeeId, StoreReply<QList<EmployeeDeductionModel>> reply) {
    QVariantMap request;
    // An empty id leaves the key out altogether, so the request names no employee instead of
    // naming an empty one.
    if (!employeeId.isEmpty()) request.insert(QStringLiteral("employee_id"), employeeId);
    const QVariantMap answer = LocalEmployeeData().getEmployeeDeductions(request);
    if (!CrudOutcome::succeeded(answer))
        return reply(StoreAnswer<QList<EmployeeDeductionModel>>::refused(refusalOr(answer, "744")));
    reply(StoreAnswer<QList<EmployeeDeductionModel>>::done(listedRows<EmployeeDeductionModel>(answer)));
}

void LocalEmployeesStore::addDeduction(const QVariantMap& request, StoreReply<> reply) {
    const QVariantMap answer = LocalEmployeeData().addEmployeeDeduction(request);
    answerWrite(answer, refusalOr(answer, "742"), reply);
}

void LocalEmployeesStore::updateDeduction(const QString& deductionId, const QVariantMap& fields, StoreReply<> reply) {
    QVariantMap request = fields;
    // Inserted after the copy, so the id given as an argument replaces any "deduction_id" among
    // the fields.
    request.insert(QStringLiteral("deduction_id"), deductionId);
    const QVariantMap answer = LocalEmployeeData().updateEmployeeDeduction(request);
    answerWrite(answer, answer.value(QStringLiteral("message")).toString(), reply);
}

void LocalEmployeesStore::deleteDeduction(const QString& deductionId, StoreReply<> reply) {
    const QVariantMap answer = LocalEmployeeData().deleteEmployeeDeduction({{QStringLiteral("deduction_id"), deductionId}});
    answerWrite(answer, refusalOr(answer, "749"), reply);
}
