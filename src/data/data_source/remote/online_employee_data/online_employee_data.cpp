/*
 * Posts employee and payroll forms through one helper, and reads the employee and salary lists row
 * by row from the reply's raw bytes. Both list readers first settle whether the body could be
 * read, then keep the server's status word, and hand out rows only when that word means success.
 * The deduction list goes its own way without the Crud object, and its JSON is cut out of any text
 * around it. The row readers keep position hints per thread, numbered by the order in which keys
 * are asked for.
 */
#include "data/data_source/remote/online_employee_data/online_employee_data.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

void OnlineEmployeeData::send(const QString& address, const Crud::FormFields& fields,
                              const std::optional<QString>& image, QObject* receiver, Crud::Callback done,
                              Crud::Sending sending) const {
    // done is called without testing it, so callers must pass a real callback; here it runs before
    // send returns.
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postOrUpload(address, fields, image, receiver, std::move(done), sending);
}

void OnlineEmployeeData::getData(QObject* receiver, std::function<void(const ListResult&)> done) const {
    if (!m_crud) {
        // A new ListResult already holds serverException as its status, so only the text has to be
        // set.
        ListResult r;
        r.error = QStringLiteral("no Crud");
        return done(r);
    }
    m_crud->postListData(AppLink::employeeView(), {}, receiver, [done](const CrudResult& r) {
        // A failed request passes on its own status and error; the body is read only after a
        // successful one.
        if (!r.isSuccess()) {
            ListResult out;
            out.status = r.status;
            out.error = r.error;
            return done(out);
        }
        done(readList(r.body));
    });
}

namespace {

// A text field of the record: text or null; anything else fails the record.
std::optional<QString> employeeText(const CrudListReader::Row& row, QLatin1StringView key, int* hint) {
    const CrudListReader::Row::Field* f = row.find(key, hint);
    // A missing key and a null (kind 'z') both give no value. Anything else but text (kind 's')
    // throws, so a salary sent as 5000 without quotes fails while "5000" passes.
    if (!f || f->kind == 'z') return std::nullopt;
    if (f->kind != 's')
        throw JsonRead::RecordReadError(QStringLiteral("%1 is not text").arg(QString(key)));
    return row.textOrNull(key, hint, false);
}

}  // namespace

EmployeeModel OnlineEmployeeData::employeeFromRow(const CrudListReader::Row& row) {
    // Where each key stood in the last row: rows of one reply list their keys alike.
    static thread_local int hints[32] = {};
    // h hands out the hint slots in call order: id takes 0, branch_id 1 and notes, the last, 26.
    // Each key must be asked for on every row, since a skipped read would shift the slots of all
    // keys after it. The array has 32 slots, so five more fields fit before it must grow.
    int h = 0;
    EmployeeModel m;
    // id and branch_id do not go through employeeText, so its text-only rule does not apply to
    // them.
    m.id = row.textOrNull(QLatin1StringView("id"), &hints[h++], false);
    m.branchId = row.textOrNull(QLatin1StringView("branch_id"), &hints[h++]);
    const auto text = [&](const char* key) { return employeeText(row, QLatin1StringView(key), &hints[h++]); };
    m.employeeCode = text("employee_code");
    m.nameAr = text("name_ar");
    m.nameEn = text("name_en");
    m.email = text("email");
    m.phone = text("phone");
    m.address = text("address");
    m.nationalId = text("national_id");
    m.image = text("image");
    m.departmentName = text("department_name");
    m.positionName = text("position_name");
    m.basicSalary = text("basic_salary");
    m.hireDate = text("hire_date");
    m.contractType = text("contract_type");
    m.employeeStatus = text("employee_status");
    m.bankAccount = text("bank_account");
    m.iban = text("iban");
    m.emergencyContact = text("emergency_contact");
    m.emergencyPhone = text("emergency_phone");
    m.birthDate = text("birth_date");
    m.gender = text("gender");
    m.maritalStatus = text("marital_status");
    m.nationality = text("nationality");
    m.qualification = text("qualification");
    m.experience = text("experience");
    m.notes = text("notes");
    // Missing or null allowances add nothing to the record; any other value must be a list of
    // objects.
    const CrudListReader::Row::Field* list = row.find(QLatin1StringView("allowances"));
    if (list && list->kind != 'z') {
        int skipped = 0;
        const bool isList = row.forEachObject(QLatin1StringView("allowances"), [&m](const CrudListReader::Row& a) {
            // Allowance rows have keys and an order of their own, so they need hints apart from
            // the employee's.
            static thread_local int ah[4] = {};
            EmployeeAllowanceModel x;
            x.allowanceId = a.textOrNull(QLatin1StringView("allowance_id"), &ah[0]);
            x.allowanceAmount = employeeText(a, QLatin1StringView("allowance_amount"), &ah[1]);
            x.allowanceType = employeeText(a, QLatin1StringView("allowance_type"), &ah[2]);
            const CrudListReader::Row::Field* active = a.find(QLatin1StringView("is_active"), &ah[3]);
            // A missing or null is_active leaves the model's default in place.
            if (active && active->kind != 'z') {
                const std::optional<qint64> v = a.wholeNumber(QLatin1StringView("is_active"), &ah[3]);
                // Reading as a whole number is not enough: the value must also be a JSON number
                // (kind 'n'), so a quoted "1" fails the record.
                if (!v || active->kind != 'n') throw JsonRead::RecordReadError(QStringLiteral("is_active is not a number"));
                x.isActive = int(*v);
            }
            m.allowances.append(x);
        }, &skipped);
        // One skipped entry is enough to fail the record, so an employee never appears with only
        // part of the allowances.
        if (!isList || skipped > 0) throw JsonRead::RecordReadError(QStringLiteral("allowances is not a list of objects"));
    }
    return m;
}

OnlineEmployeeData::ListResult OnlineEmployeeData::readList(QByteArrayView body) {
    ListResult out;
    QList<EmployeeModel> rows;
    QString bad;
    const CrudListReader::Outcome o = CrudListReader::read(body, [&](const CrudListReader::Row& row) {
        // The reader still walks through the rest of the body after a bad record; this test
        // ignores those rows and keeps the first error.
        if (!bad.isEmpty()) return;
        try {
            rows.append(employeeFromRow(row));
        } catch (const JsonRead::RecordReadError& e) {
            bad = e.message();
        }
    });
    if (!o.ok || !bad.isEmpty()) {
        out.status = StatusRequest::serverException;
        // A body that cannot be read outranks a bad record: when both happen, the reader's own
        // error is reported.
        out.error = o.ok ? bad : o.error;
        return out;
    }
    out.status = StatusRequest::success;
    out.replyStatus = CrudOutcome::word(o.envelope);
    // status tells only that the reply was read. When the server's word is not a success, status
    // is still success, replyStatus holds the word and the list stays empty, so callers must look
    // at both.
    if (CrudOutcome::meansSuccess(out.replyStatus)) out.employees = std::move(rows);
    return out;
}

void OnlineEmployeeData::addData(const Crud::FormFields& fields, const std::optional<QString>& image,
                                 QObject* receiver, Crud::Callback done) const {
    // Marked Once, since a second sending of the same add could store the employee twice; the edit
    // and the delete keep the repeatable default.
    send(AppLink::employeeAdd(), fields, image, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineEmployeeData::editData(const Crud::FormFields& fields, const std::optional<QString>& image,
                                  QObject* receiver, Crud::Callback done) const {
    send(AppLink::employeeEdit(), fields, image, receiver, std::move(done));
}

void OnlineEmployeeData::deleteData(const QString& employeeId, QObject* receiver, Crud::Callback done) const {
    send(AppLink::employeeDelete(), {{QStringLiteral("employee_id"), employeeId}}, std::nullopt, receiver,
         std::move(done));
}

// --- payroll ---------------------------------------------------------------------

void OnlineEmployeeData::getSalariesList(QObject* receiver, std::function<void(const SalaryListResult&)> done) const {
    if (!m_crud) {
        SalaryListResult r;
        r.error = QStringLiteral("no Crud");
        return done(r);
    }
    m_crud->postListData(AppLink::employeeSalariesView(), {{QStringLiteral("action"), QStringLiteral("get_salaries_list")}},
                         receiver, [done](const CrudResult& r) {
                             // The same split as in getData: request failures end here with their
                             // own status, and only a successful reply reaches readSalaries.
                             if (!r.isSuccess()) {
                                 SalaryListResult out;
                                 out.status = r.status;
                                 out.error = r.error;
                                 return done(out);
                             }
                             done(readSalaries(r.body));
                         });
}

void OnlineEmployeeData::readSalaryRow(const CrudListReader::Row& row, EmployeeSalaryModel& m) {
    // Where each key stood in the last row: rows of one reply list their keys alike.
    static thread_local int hints[16] = {};
    // Both lambdas below draw from this one counter, so the fifteen reads take slots 0 to 14 of
    // the 16. The order of the reads may change, but each must run on every row, and a second
    // extra field needs a larger array.
    int h = 0;
    // Names and codes seldom repeat; months, years, statuses and round amounts do.
    const auto once = [&](const char* key) { return row.textOrNull(QLatin1StringView(key), &hints[h++], false); };
    const auto shared = [&](const char* key) { return row.textOrNull(QLatin1StringView(key), &hints[h++], true); };
    m.id = once("id");
    m.employeeId = once("employee_id");
    m.employeeNameAr = once("name_ar");
    m.employeeNameEn = once("name_en");
    m.employeeCode = once("employee_code");
    m.basicSalary = shared("basic_salary");
    m.allowances = shared("allowances");
    m.bonuses = shared("bonuses");
    m.deductions = shared("deductions");
    m.netSalary = shared("net_salary");
    m.paidAmount = shared("paid_amount");
    m.remainingBalance = shared("remaining_balance");
    m.salaryMonth = shared("salary_month");
    m.salaryYear = shared("salary_year");
    m.paymentStatus = shared("payment_status");
}

OnlineEmployeeData::SalaryListResult OnlineEmployeeData::readSalaries(QByteArrayView body) {
    SalaryListResult out;
    // The reserve below is only an estimate: a body of 40,000 bytes gives 40000 / 400 + 1 = 101
    // records, an empty one gives 1. The list still grows when the rows turn out shorter than
    // that.
    QList<EmployeeSalaryModel> rows;
    // A row takes some 400 bytes of JSON: growing a list of large records
    // step by step would move every record several times.
    rows.reserve(body.size() / 400 + 1);
    // emplaceBack makes the empty record inside the list and the row reader fills it there, so no
    // finished record is copied. The reference is used only during that call, before the next row
    // can move the list.
    const CrudListReader::Outcome o =
        CrudListReader::read(body, [&rows](const CrudListReader::Row& row) { readSalaryRow(row, rows.emplaceBack()); });
    // Rows read before the error stay in the local list and are dropped with it; a broken body
    // yields no partial payroll.
    if (!o.ok) {
        out.status = StatusRequest::serverException;
        out.error = o.error;
        return out;
    }
    out.status = StatusRequest::success;
    out.replyStatus = CrudOutcome::word(o.envelope);
    // Kept whatever the status word is, so a refusal can be explained; a missing or non-text
    // message gives empty text.
    out.message = o.envelope.value(QStringLiteral("message")).toString();
    if (CrudOutcome::meansSuccess(out.replyStatus)) out.rows = std::move(rows);
    return out;
}

void OnlineEmployeeData::getDeductionTypes(QObject* receiver, Crud::Callback done) const {
    // One address serves the deduction operations, told apart by the action field. The update goes
    // out once, while this query and the deletion may be repeated.
    send(AppLink::deductionsManagement(), {{QStringLiteral("action"), QStringLiteral("get_deduction_types")}},
         std::nullopt, receiver, std::move(done));
}

void OnlineEmployeeData::updateEmployeeDeduction(const Crud::FormFields& fields, QObject* receiver,
                                                 Crud::Callback done) const {
    send(AppLink::deductionsManagement(), fields, std::nullopt, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineEmployeeData::deleteEmployeeDeduction(const QString& deductionId, QObject* receiver,
                                                 Crud::Callback done) const {
    send(AppLink::deductionsManagement(),
         {{QStringLiteral("action"), QStringLiteral("delete_employee_deduction")},
          {QStringLiteral("deduction_id"), deductionId}},
         std::nullopt, receiver, std::move(done));
}

void OnlineEmployeeData::checkDownloadPermission(QObject* receiver, Crud::Callback done) const {
    send(AppLink::downloadSalaries(), {{QStringLiteral("action"), QStringLiteral("check_download_permission")}},
         std::nullopt, receiver, std::move(done));
}

void OnlineEmployeeData::downloadSalaries(int month, int year, bool sendEmails, QObject* receiver,
                                          Crud::Callback done) const {
    // Month and year go as plain decimal text without padding or a range check: 3 and 2025 become
    // "3" and "2025".
    send(AppLink::downloadSalaries(),
         {{QStringLiteral("action"), QStringLiteral("download_salaries")},
          {QStringLiteral("month"), QString::number(month)},
          {QStringLiteral("year"), QString::number(year)},
          {QStringLiteral("send_emails"), sendEmails ? QStringLiteral("1") : QStringLiteral("0")}},
         std::nullopt, receiver, std::move(done));
}

OnlineEmployeeData::DeductionsReply OnlineEmployeeData::readDeductionsBody(const QByteArray& raw) {
    DeductionsReply out;
    const QByteArray body = raw.trimmed();
    // Text around the JSON is cut away. In xx{"a":1}yy the braces stand at 2 and 8, so 8 - 2 + 1 =
    // 7 bytes are decoded. A brace in the surrounding text would be taken in as well and can make
    // the decoding fail.
    const qsizetype from = body.indexOf('{');
    const qsizetype to = body.lastIndexOf('}');
    // indexOf and lastIndexOf give -1 when there is no brace; the last test catches a body whose
    // only closing brace comes before the opening one.
    if (from < 0 || to < 0 || to < from) {
        out.error = txt("743") + QString::fromUtf8(body);
        return out;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.mid(from, to - from + 1), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        out.error = err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not an object");
        return out;
    }
    // ok says only that an object was decoded; whether the server reports success is left for the
    // caller to read from the reply.
    out.ok = true;
    out.reply = doc.object();
    return out;
}

void OnlineEmployeeData::getEmployeeDeductions(const QString& employeeId, QObject* receiver,
                                               std::function<void(const DeductionsReply&)> done, int timeoutMs) {
    Crud::FormFields fields{{QStringLiteral("action"), QStringLiteral("get_employee_deductions")}};
    // An empty id leaves the key out, so the request names no employee at all.
    if (!employeeId.isEmpty()) fields.append({QStringLiteral("employee_id"), employeeId});
    // This function is static and has no m_crud, so the address, the time limit and the reading of
    // the reply are all handled here.
    Crud::sendFormInOrder(QUrl(AppLink::deductionsManagement()), fields, timeoutMs, receiver,
                          [done](QNetworkReply* reply, bool timedOut) {
                              // The HTTP status is not looked at: only no answer at all fails here.
                              const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                              // A request that got no answer has no status attribute, which toInt
                              // turns into 0. A reply with status 500 goes on to the decoder, so a
                              // JSON error body still reaches the caller.
                              if (timedOut || http == 0) {
                                  DeductionsReply out;
                                  out.error = timedOut ? Crud::timeLimitText(reply) : reply->errorString();
                                  return done(out);
                              }
                              done(readDeductionsBody(reply->readAll()));
                          });
}
