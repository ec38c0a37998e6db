/*
 * Turns the employee and payroll requests of the screens into server calls, and each server reply
 * into a StoreAnswer. An ordinary request travels with the reply's receiver; its callback settles
 * a transport failure first, then lets the reply's status word decide between done and refused. A
 * salary payment and a new deduction go through a SentOnceKind instead, whose outcome can also be
 * cancelled or unknown. A saved payment may be followed by a second request for its journal entry,
 * and a failure there becomes a warning on a successful answer, not a refusal. The helpers at the
 * top hold the shared reading of messages, rows and outcomes.
 */
#include "data/data_source/remote/online_employee_data/online_employees_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/services/branch_manager.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <memory>

namespace {

// The server's message wins; key names the translated text used when the message is absent, empty
// or not a string, since toString() gives an empty text for other JSON types. A reply of
// {"message": 5} therefore shows txt(key).
QString serverWordsOr(const QJsonObject& reply, const char* key) {
    const QString m = reply.value(QStringLiteral("message")).toString();
    return m.isEmpty() ? txt(key) : m;
}

// A reply value as the server wrote it: text as is, a number in its shortest form.
QString serverText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    // Fifteen significant digits in 'g' form drop trailing zeros: 12.0 is written "12" and 12.50
    // is written "12.5". Null, undefined, arrays and objects fall through to an empty text at the
    // end.
    if (v.isDouble()) return QString::number(JsonRead::safeDouble(v.toVariant()), 'g', 15);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

// Reads the rows under "data" in the server's order; T needs a static fromJson that takes a
// variant map. A "data" that is missing or not an array gives an empty list, so callers test the
// status word first, or a refusal would pass for a list without rows. An element that is not an
// object reaches fromJson as an empty map.
template <class T>
QList<T> serverRows(const QJsonObject& reply) {
    QList<T> out;
    for (const QJsonValue& v : reply.value(QStringLiteral("data")).toArray())
        out.append(T::fromJson(v.toObject().toVariantMap()));
    return out;
}

// A save the server did not answer: said as such, the page as it was.
template <class T>
StoreAnswer<T> unanswered() {
    // The status is fixed here, whatever the transport reported. A method whose caller needs the
    // real one builds its answer from r.status instead.
    return StoreAnswer<T>::unreachable(StatusRequest::offlineFailure, txt("737"));
}

// What a document sent once came to, when it was not saved: cancelled
// (empty), lost (unsure, the words say so) or refused with the server's
// reason (refusedKey: the text when it gives none).
template <class T>
StoreAnswer<T> sentNotSaved(const OnlineSaleGuard::Outcome& o, const SentOnceKind& kind, const QJsonObject& reply,
                        const char* refusedKey) {
    using K = OnlineSaleGuard::Outcome::Kind;
    // Callers deal with Saved before they come here; a saved outcome would fall through to the
    // refusal below.
    if (o.kind == K::Cancelled) return StoreAnswer<T>::empty();
    if (o.kind == K::NoAnswer) return StoreAnswer<T>::unsure(kind.unreadText(o));
    // The outcome's own message is used only when the body gave no JSON members. With an empty
    // body and the message "no route" the user reads "no route"; with the body {"status":"fail"}
    // the user reads the text of refusedKey.
    return StoreAnswer<T>::refused(reply.isEmpty() && !o.message.isEmpty() ? o.message : serverWordsOr(reply, refusedKey));
}

// A body that does not parse as a JSON object comes back as an empty object, which is what
// sentNotSaved tests before it turns to the outcome's message.
QJsonObject sentReply(const OnlineSaleGuard::Outcome& o) {
    return QJsonDocument::fromJson(Crud::jsonBytes(o.body, "application/json")).object();
}

// A change's answer: done, refused with why (refusedKey without one), or not answered.
void changeAnswer(const CrudResult& r, const char* refusedKey, const StoreReply<>& reply) {
    // Has to come before the word is read: without an answer r.data says nothing about the change,
    // and judging it would report a refusal the server never gave.
    if (!r.isSuccess()) return reply(unanswered<std::monostate>());
    if (CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<>::done());
    reply(StoreAnswer<>::refused(serverWordsOr(r.data, refusedKey)));
}

}  // namespace

OnlineEmployeesStore::OnlineEmployeesStore() : m_data(Crud::get()) {}

void OnlineEmployeesStore::employees(StoreReply<QList<EmployeeModel>> reply) {
    m_data.getData(reply.receiver(), [reply](const OnlineEmployeeData::ListResult& r) {
        using A = StoreAnswer<QList<EmployeeModel>>;
        if (r.status != StatusRequest::success) {
            if (!r.error.isEmpty()) qWarning().noquote() << "employee list:" << r.error;
            return reply(A::unreachable(r.status));
        }
        // A list read ("success" with its rows, or "empty": the last employee
        // was just deleted) replaces what is listed; a refusal, loaded too,
        // keeps it (kReplyReading).
        if (CrudOutcome::isList(CrudOutcome::ofListWord(r.replyStatus))) return reply(A::done(r.employees));
        // The refusal carries no text; that it is a refusal is all the caller needs to leave its
        // rows alone.
        reply(A::refused({}));
    });
}

void OnlineEmployeesStore::remove(const QString& id, StoreReply<> reply) {
    m_data.deleteData(id, reply.receiver(), [reply](const CrudResult& r) {
        // The transport's own status is passed on here, where changeAnswer would replace it with a
        // fixed one.
        if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(r.status));
        if (CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<>::done());
        reply(StoreAnswer<>::refused(serverWordsOr(r.data, "716")));
    });
}

// Adding and editing share save(); the flag decides whether employee_id is sent and which request
// takes the form.
void OnlineEmployeesStore::add(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) { save(form, false, std::move(reply)); }
void OnlineEmployeesStore::edit(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) { save(form, true, std::move(reply)); }

void OnlineEmployeesStore::save(const EmployeeForm& form, bool edit, StoreReply<EmployeeRefusal> reply) {
    // Sets the order of the fields and also which of them are sent. A key of form.fields that is
    // not listed here never reaches the server, and a listed key the form lacks goes out as an
    // empty text, so a new input on the form needs its key added here too.
    static const char* const kOrder[] = {
        "employee_code", "name_ar",       "name_en",      "email",          "phone",          "address",
        "national_id",   "department_name", "position_name", "basic_salary", "hire_date",      "contract_type",
        "employee_status", "bank_account", "iban",        "emergency_contact", "emergency_phone", "birth_date",
        "gender",        "marital_status", "nationality", "qualification",  "experience",     "notes",
        "allowances"};
    Crud::FormFields fields{{QStringLiteral("branch_id"), form.branchId}};
    // Sits between branch_id and the listed fields, as the server's order wants it. A form without
    // an id still sends the field, with an empty value.
    if (edit) fields.append({QStringLiteral("employee_id"), form.employeeId.value_or(QString())});
    for (const char* key : kOrder) {
        const QString k = QString::fromLatin1(key);
        fields.append({k, form.fields.value(k).toString()});
    }
    // Captures the reply alone, so the callback does not depend on the form, which is only
    // borrowed for the length of this call.
    auto done = [reply](const CrudResult& r) {
        using A = StoreAnswer<EmployeeRefusal>;
        if (!r.isSuccess()) {
            // No answer: the input stays and the user may send it again.
            qWarning().noquote() << "employee save:" << r.error;
            return reply(A::unreachable(r.status));
        }
        // Tested ahead of the general refusal because this is the one answer that fills
        // EmployeeRefusal. Without this step a duplicate would arrive like any other refusal, and
        // the caller could not tell it apart.
        if (CrudOutcome::word(r.data) == QLatin1String("duplicate_error"))
            return reply(A{StoreOutcome::refused, EmployeeRefusal{true}, serverWordsOr(r.data, "716")});
        if (CrudOutcome::succeeded(r.data)) return reply(A::done());
        // The message goes through as the server gave it and is empty when there is none; no
        // translated text takes its place, unlike for the duplicate above.
        reply(A::refused(r.data.value(QStringLiteral("message")).toString()));
    };
    if (edit) m_data.editData(fields, form.image, reply.receiver(), std::move(done));
    else m_data.addData(fields, form.image, reply.receiver(), std::move(done));
}

void OnlineEmployeesStore::companyInfo(StoreReply<CompanyInfoModel> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [reply](const std::optional<CompanyInfoModel>& info, const QString& error) {
        // The presence of the model decides, not the error text: a model that arrives together
        // with an error still counts as done.
        reply(info ? StoreAnswer<CompanyInfoModel>::done(*info) : StoreAnswer<CompanyInfoModel>::refused(error));
    });
}

void OnlineEmployeesStore::logo(const QString& name, StoreReply<QByteArray> reply) {
    CompanyInfoRemote::loadLogo(name, reply.receiver(), [reply, name](const QByteArray& bytes, const QString& error) {
        // A logo that cannot be loaded does not fail the request: the answer is done with whatever
        // bytes came, so the caller carries on without a picture. An error for an empty name stays
        // out of the log, since no logo was asked for.
        if (!name.isEmpty() && !error.isEmpty()) qDebug().noquote() << "Error loading logo: " + error;
        reply(StoreAnswer<QByteArray>::done(bytes));
    });
}

// --- the salaries -----------------------------------------------------------------

QString OnlineEmployeesStore::currentBranchId() {
    const std::optional<QString> id = BranchManager::getSelectedBranchId();
    // A stored but empty id counts as no branch, so both cases give "1".
    return id && !id->isEmpty() ? *id : QStringLiteral("1");
}

QString OnlineEmployeesStore::payRefusal() const {
    // Both tests are needed because "1" can be a branch somebody chose as well as the fallback.
    // With "1" chosen the result is empty and payment may go on; with nothing chosen
    // currentBranchId() also says "1", and the text of 1351 is returned.
    return currentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch() ? txt("1351") : QString();
}

void OnlineEmployeesStore::salaries(StoreReply<QList<EmployeeSalaryModel>> reply) {
    m_data.getSalariesList(reply.receiver(), [reply](const OnlineEmployeeData::SalaryListResult& r) {
        using A = StoreAnswer<QList<EmployeeSalaryModel>>;
        if (r.status != StatusRequest::success) {
            if (!r.error.isEmpty()) qWarning().noquote() << "salary rows:" << r.error;
            return reply(A::unreachable(r.status));
        }
        if (CrudOutcome::meansSuccess(r.replyStatus)) return reply(A::done(r.rows));
        // A refusal here is never silent: the server's message is shown, or the text of 625 when
        // it is empty.
        reply(A::refused(r.message.isEmpty() ? txt("625") : r.message));
    });
}

void OnlineEmployeesStore::deductionTypes(StoreReply<QList<EmployeeDeductionTypeModel>> reply) {
    m_data.getDeductionTypes(reply.receiver(), [reply](const CrudResult& r) {
        using A = StoreAnswer<QList<EmployeeDeductionTypeModel>>;
        // Gives the real transport status together with a text ready to show, so the caller needs
        // no wording of its own.
        if (!r.isSuccess()) return reply(A::unreachable(r.status, txt("737")));
        if (CrudOutcome::succeeded(r.data)) return reply(A::done(serverRows<EmployeeDeductionTypeModel>(r.data)));
        reply(A::refused(serverWordsOr(r.data, "740")));
    });
}

void OnlineEmployeesStore::activeEmployees(StoreReply<QList<EmployeeModel>> reply) {
    m_data.getData(reply.receiver(), [reply](const OnlineEmployeeData::ListResult& r) {
        using A = StoreAnswer<QList<EmployeeModel>>;
        if (r.status != StatusRequest::success) return reply(A::unreachable(r.status, txt("737")));
        if (!CrudOutcome::meansSuccess(r.replyStatus)) return reply(A::refused({}));
        // The request is the same as in employees(); the selection happens here. The comparison is
        // exact, so a status of "Active" or an empty one is left out. When nobody matches, the
        // answer is done with an empty list, not a refusal.
        QList<EmployeeModel> active;
        for (const EmployeeModel& e : r.employees)
            if (e.employeeStatus == QLatin1String("active")) active.append(e);
        reply(A::done(std::move(active)));
    });
}

// Month and year stay unnamed because the permission request does not take them: the answer is the
// same question for whichever month is picked.
void OnlineEmployeesStore::mayRun(int, int, StoreReply<bool> reply) {
    m_data.checkDownloadPermission(reply.receiver(), [reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(StoreAnswer<bool>::unreachable(r.status));
        // Keeps "not answered properly" apart from "answered no": a refusal means the permission
        // is unknown, while done(false) below means that the server replied and did not allow the
        // run.
        if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<bool>::refused({}));
        const QJsonValue v = r.data.value(QStringLiteral("can_download"));
        reply(StoreAnswer<bool>::done(v.isBool() && v.toBool()));
    });
}

void OnlineEmployeesStore::run(int month, int year, bool sendEmails, StoreReply<SalaryRun> reply) {
    m_data.downloadSalaries(month, year, sendEmails, reply.receiver(), [reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(unanswered<SalaryRun>());
        if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<SalaryRun>::refused(serverWordsOr(r.data, "732")));
        const QJsonValue processed = r.data.value(QStringLiteral("processed_count"));
        SalaryRun run;
        // The count is kept as text. A missing or null value becomes "0", the number 12 becomes
        // "12", and a text is taken over unchanged.
        run.count = processed.isUndefined() || processed.isNull() ? QStringLiteral("0") : serverText(processed);
        JsonRead::console(QStringLiteral("✅ processed: ") + run.count + QStringLiteral(", emails: ") +
                          serverText(r.data.value(QStringLiteral("emails_sent"))));
        // toBool() gives false for anything but a JSON boolean, so a 1 or a "true" prints nothing.
        // These lines only inform the console; the answer does not depend on them.
        if (r.data.value(QStringLiteral("company_email_sent")).toBool())
            JsonRead::console(QStringLiteral("✅ company report e-mail sent"));
        reply(StoreAnswer<SalaryRun>::done(std::move(run)));
    });
}

void OnlineEmployeesStore::paySources(StoreReply<SalaryPaySources> reply) {
    // The data object is a temporary that is gone after this statement, so the callback captures
    // only the reply and nothing of that object.
    OnlineAccountsData().getData(
        {{QStringLiteral("branch_id"), currentBranchId()}, {QStringLiteral("account_type"), QStringLiteral("asset")}},
        reply.receiver(), [reply](const CrudResult& r) {
            if (!r.isSuccess()) return reply(StoreAnswer<SalaryPaySources>::unreachable(r.status));
            if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<SalaryPaySources>::refused({}));
            SalaryPaySources sources;
            // The shop's cash among the server's asset accounts.
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) {
                // The whole account is kept, not just the fields tested here, because held() later
                // reads "id" and "current_balance" from the same map.
                const QVariantMap a = v.toObject().toVariantMap();
                if (ShopCashAccounts::markedAsCash(a.value(QStringLiteral("code")).toString(),
                                                   a.value(QStringLiteral("name_ar")).toString(),
                                                   a.value(QStringLiteral("name_en")).toString()))
                    sources.accounts.append(a);
            }
            reply(StoreAnswer<SalaryPaySources>::done(std::move(sources)));
        });
}

// An empty result means the balance is not known, which differs from a balance of 0: shortOf()
// lets a payment pass on the first and stops it on the second. An account that is not listed and
// one without a "current_balance" both end this way. The first account with the id decides.
std::optional<double> OnlineEmployeesStore::held(const SalaryPaySources& sources, qint64 accountId) const {
    for (const QVariantMap& a : sources.accounts)
        if (SalaryValues::toInt(a.value(QStringLiteral("id"))) == accountId) {
            if (!a.contains(QStringLiteral("current_balance"))) return std::nullopt;
            return SalaryValues::toDouble(a.value(QStringLiteral("current_balance")));
        }
    return std::nullopt;
}

QString OnlineEmployeesStore::shortOf(const SalaryPaySources& sources, std::optional<qint64> accountId, double amount,
                                      bool allowNegative, Money::Source) const {
    // An empty text means that nothing stands in the way. That is the result when negative
    // balances are allowed or no account is given.
    if (allowNegative || !accountId) return {};
    const std::optional<double> balance = held(sources, *accountId);
    // Paying exactly what is held is allowed: with 500 held, 500 passes and 500.01 gives the text.
    // An unknown balance passes as well.
    if (!balance || amount <= *balance) return {};
    // The server pays from the cash account, whatever its kind.
    return Money::shortBalanceText(Money::Source::CashBox, *balance);
}

// Asks the guard of the same kind that pay() sends through, so the two must keep using
// salaryPayment() for this answer to concern these payments.
bool OnlineEmployeesStore::paymentPending() const { return SentOnceKinds::salaryPayment().guard().pending().has_value(); }

void OnlineEmployeesStore::pay(const SalaryPayment& payment, StoreReply<SalaryPaid> reply) {
    // The full flag picks the action and also empties the notes: a note typed for a full payment
    // is not sent. The field itself stays in the request either way.
    const Crud::FormFields fields{
        {QStringLiteral("action"), payment.full ? QStringLiteral("pay_salary_full") : QStringLiteral("pay_salary_partial")},
        {QStringLiteral("salary_id"), payment.salaryId},
        {QStringLiteral("payment_amount"), JsonRead::realText(payment.amount)},
        {QStringLiteral("payment_method"), QStringLiteral("bank_transfer")},
        {QStringLiteral("transaction_reference"), payment.reference},
        {QStringLiteral("notes"), payment.full ? QString() : payment.notes},
        {QStringLiteral("branch_id"), currentBranchId()}};
    // Sent once: a payment whose reply was lost is asked about before it is
    // sent again (no list of payments tells whether it was kept).
    const SentOnceKind& kind = SentOnceKinds::salaryPayment();
    QObject* receiver = reply.receiver();
    // kind is captured by reference, so it has to name an object that outlives the request. The
    // receiver is captured as well because the journal request further down is tied to it.
    kind.send(fields, receiver, [reply, payment, receiver, &kind](const OnlineSaleGuard::Outcome& o) {
        const QJsonObject answer = sentReply(o);
        // Only a saved payment goes past this point. An entry written after a cancelled, refused
        // or unknown outcome would record money that may not have been paid.
        if (o.kind != OnlineSaleGuard::Outcome::Kind::Saved) return reply(sentNotSaved<SalaryPaid>(o, kind, answer, "736"));
        SalaryPaid paid;
        const QJsonValue paidNow = answer.value(QStringLiteral("payment_amount"));
        const QJsonValue left = answer.value(QStringLiteral("remaining_balance"));
        const QJsonValue total = answer.value(QStringLiteral("total_paid"));
        const auto figure = [](const QJsonValue& v) { return JsonRead::safeDouble(v.toVariant()); };
        // The reply's figures are preferred, and the requested amount stands in when it names
        // none. Paying 300 with a reply of {"total_paid": 800} gives paidNow 300, totalPaid 800
        // and remaining 0.
        paid.paidNow = paidNow.isUndefined() || paidNow.isNull() ? payment.amount : figure(paidNow);
        // Set only from a string or a number; otherwise the field keeps the value SalaryPaid
        // starts with.
        if (total.isString() || total.isDouble()) paid.totalPaid = figure(total);
        paid.remaining = left.isUndefined() || left.isNull() ? 0 : figure(left);
        paid.paymentStatus = answer.value(QStringLiteral("payment_status")).toString();
        // Without a listed row or with the journal off, the payment ends here as done and without
        // a warning. The move is harmless to the code below, which runs only when this branch is
        // not taken and paid is still whole.
        if (!payment.rowListed || !payment.journalOn) return reply(StoreAnswer<SalaryPaid>::done(std::move(paid)));
        // The payment stands whatever happens here; the user is told the books lack its entry.
        const QString salaryId = payment.salaryId;
        // Logs the cause and returns the sentence for the user, so that each failure below leaves
        // both traces.
        const auto failed = [salaryId](const QString& why) {
            ErrorLogService::logError(QStringLiteral("OnlineEmployeesStore.createSalaryEntry"),
                                      QStringLiteral("salary %1: %2").arg(salaryId, why));
            // Both values go into one arg() call, which replaces them in a single pass. With
            // chained calls, a "%2" inside the first value would be taken for a place to fill.
            return translateDatabase(QStringLiteral("تم دفع الراتب رقم %1 دون قيد اليومية: %2"),
                                     QStringLiteral("Salary %1 was paid without its journal entry: %2"))
                .arg(salaryId, why);
        };
        // Each path from here on ends in this one call, so the reply is given once. The captured
        // result is const inside the lambda and is copied to take the warning; an empty warning
        // means the entry was written.
        const auto paidWith = [reply, paid](const QString& warning) {
            SalaryPaid withWarning = paid;
            withWarning.warning = warning;
            reply(StoreAnswer<SalaryPaid>::done(std::move(withWarning)));
        };
        // Checked before the request, because the entry is made in a user's name. The salary is
        // already paid at this point, so this too is a warning and not a refusal.
        if (payment.userId.isEmpty())
            return paidWith(failed(translateDatabase(QStringLiteral("لا يوجد مستخدم مسجل"), QStringLiteral("no signed-in user"))));
        const std::optional<qint64> employeeId = SalaryValues::toInt(payment.employeeId.value_or(QString()));
        const std::optional<qint64> salaryNumber = SalaryValues::toInt(salaryId);
        // The user's answer waits for this request, so that the paid figures and a possible
        // warning arrive together.
        OnlineJournalEntryHelper::createSalaryEntry(
            currentBranchId(), payment.costCenterId, employeeId.value_or(0),
            payment.accountId ? QString::number(*payment.accountId) : QString(), salaryNumber.value_or(0), payment.userId,
            payment.amount, payment.amount, receiver, [salaryId, failed, paidWith](const OnlineJournalEntryHelper::Outcome& e) {
                if (e.ok) {
                    JsonRead::console(QStringLiteral("✅ تم إنشاء قيد الراتب رقم ") + salaryId);
                    return paidWith(QString());
                }
                paidWith(failed(e.error));
            });
    });
}

void OnlineEmployeesStore::deductions(const QString& employeeId, StoreReply<QList<EmployeeDeductionModel>> reply) {
    OnlineEmployeeData::getEmployeeDeductions(employeeId, reply.receiver(), [reply](const OnlineEmployeeData::DeductionsReply& r) {
        using A = StoreAnswer<QList<EmployeeDeductionModel>>;
        // This call reports failure by a flag and a text, without a status, so one is set here and
        // the cause is added after the translated words.
        if (!r.ok) return reply(A::unreachable(StatusRequest::offlineFailure, txt("744") + QStringLiteral(": ") + r.error));
        if (CrudOutcome::succeeded(r.reply)) return reply(A::done(serverRows<EmployeeDeductionModel>(r.reply)));
        reply(A::refused(serverWordsOr(r.reply, "744")));
    });
}

void OnlineEmployeesStore::addDeduction(const QVariantMap& request, StoreReply<> reply) {
    Crud::FormFields fields{{QStringLiteral("action"), QStringLiteral("add_employee_deduction")}};
    // These are the only keys taken from the request, in this order; one that is missing is sent
    // as an empty text.
    for (const char* key : {"employee_id", "deduction_type_id", "deduction_amount", "deduction_reason", "salary_month",
                            "salary_year"})
        fields.append({QString::fromLatin1(key), request.value(QString::fromLatin1(key)).toString()});
    const SentOnceKind& kind = SentOnceKinds::salaryDeduction();
    kind.send(fields, reply.receiver(), [reply, &kind](const OnlineSaleGuard::Outcome& o) {
        // A saved deduction returns no figures, so the body is parsed only for the other outcomes.
        if (o.kind == OnlineSaleGuard::Outcome::Kind::Saved) return reply(StoreAnswer<>::done());
        reply(sentNotSaved<std::monostate>(o, kind, sentReply(o), "742"));
    });
}

// Only the amount and the reason can be changed: other keys in values are ignored, and if one of
// these two is missing an empty text is sent for it.
void OnlineEmployeesStore::updateDeduction(const QString& deductionId, const QVariantMap& values, StoreReply<> reply) {
    m_data.updateEmployeeDeduction(
        {{QStringLiteral("action"), QStringLiteral("update_employee_deduction")},
         {QStringLiteral("deduction_id"), deductionId},
         {QStringLiteral("deduction_amount"), values.value(QStringLiteral("deduction_amount")).toString()},
         {QStringLiteral("deduction_reason"), values.value(QStringLiteral("deduction_reason")).toString()}},
        reply.receiver(), [reply](const CrudResult& r) { changeAnswer(r, "716", reply); });
}

void OnlineEmployeesStore::deleteDeduction(const QString& deductionId, StoreReply<> reply) {
    m_data.deleteEmployeeDeduction(deductionId, reply.receiver(), [reply](const CrudResult& r) { changeAnswer(r, "749", reply); });
}
