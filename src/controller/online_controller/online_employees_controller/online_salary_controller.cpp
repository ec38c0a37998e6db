/*
 * Runs the salary page on the server's salary rows: it loads them with the lists the dialogs need,
 * sends payments, deduction changes and the monthly download, and reads the rows again once a
 * change went through. Requests answer in callbacks that hold a QPointer to the controller.
 * Payments and new deductions take the sent-once path and end in sentOnceEnded, while deduction
 * updates, deletes and the download read a plain reply and fall back on saveFailed when none came.
 * The outcome of the last rows load is kept in m_rowsStatus, apart from the status shown, so that
 * a save that came to nothing can put the page back as it was. A payment may also post a journal
 * entry before its result is announced.
 */
#include "controller/online_controller/online_employees_controller/online_salary_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "controller/branches/no_branch_warning.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "controller/online_controller/online_employees_controller/staff_report_company_load.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/functions/json_read.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "documents/salaries_print/salaries_report.h"

#include <QDate>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>

namespace {

// The verdict the server wrote into its reply. It says nothing about a request that got no reply,
// so callers test the request's own result first.
bool replySucceeded(const QJsonObject& reply) { return CrudOutcome::succeeded(reply); }

// A message that is missing, or is not text, reads as empty in toString, so the translated key
// covers both cases.
QString replyMessageOr(const QJsonObject& reply, const char* key) {
    const QString m = reply.value(QStringLiteral("message")).toString();
    return m.isEmpty() ? txt(key) : m;
}

// A reply value as the server wrote it: text as is, a number in its shortest form.
QString replyText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    // With 15 significant digits and no padding, 12.0 becomes "12" and 1500.5 stays "1500.5",
    // without a binary tail such as 0.1 would show at 17 digits.
    if (v.isDouble()) return QString::number(JsonRead::safeDouble(v.toVariant()), 'g', 15);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, missing, array and object values have no text form here and come out empty.
    return QString();
}

}  // namespace

OnlineSalaryControllerImp::OnlineSalaryControllerImp(QObject* parent)
    : SalaryControllerImp(parent), onlineEmployeeData(Crud::get()) {}

// A stored but empty id counts as none. The result alone cannot tell a stored "1" from the
// fallback; a caller that must know asks BranchManager::hasSelectedBranch() as well, as pay does.
QString OnlineSalaryControllerImp::currentBranchId() {
    const std::optional<QString> id = BranchManager::getSelectedBranchId();
    return id && !id->isEmpty() ? *id : QStringLiteral("1");
}

void OnlineSalaryControllerImp::checkBranchAvailability() {
    NoBranchWarning::showIfMissing(QStringLiteral("onlineSalaryManagementView"));
}

void OnlineSalaryControllerImp::onInit() {
    checkBranchAvailability();
    const QDate today = AppClock::today();
    // Month and year are plain numbers as text without a leading zero, so March is "3". They are
    // set before the loads start. The loads do not wait for each other, so none of them may count
    // on another's result.
    selectedMonth = QString::number(today.month());
    selectedYear = QString::number(today.year());
    getSalariesList();
    getDeductionTypes();
    getActiveEmployees();
    checkIfCanDownloadSalaries();
    loadCompanyInfo();
    _loadAccounts();
}

// Coming back to the page renews only the rows and the deduction types. The active employees,
// download permission, company and accounts stay as onInit loaded them.
void OnlineSalaryControllerImp::onRevisit() {
    checkBranchAvailability();
    getSalariesList();
    getDeductionTypes();
}

// --- loads ------------------------------------------------------------------------

void OnlineSalaryControllerImp::getSalariesList() { reloadSalaries({}); }

// There are three outcomes. A failed request keeps the old rows and records its status; a reply in
// which the server refuses keeps the old rows and shows a dialog; an accepted reply replaces them.
// The continuation runs after each of these, but not when the controller is gone.
void OnlineSalaryControllerImp::reloadSalaries(std::function<void()> then) {
    setStatus(StatusRequest::loading);
    // The pointer turns null when the controller is destroyed, so a reply that comes late returns
    // before touching it. The other requests here rely on the same check.
    QPointer<OnlineSalaryControllerImp> guard(this);
    onlineEmployeeData.getSalariesList(this, [guard, then](const OnlineEmployeeData::SalaryListResult& r) {
        if (!guard) return;
        if (r.status != StatusRequest::success) {
            if (!r.error.isEmpty()) qWarning().noquote() << "salary rows:" << r.error;
            // Remembered apart from statusRequest, which the saves overwrite with loading;
            // saveFailed and sentOnceEnded read it back.
            guard->m_rowsStatus = r.status;
            guard->setStatus(r.status);
            if (then) then();
            return;
        }
        // The status tells only that the request was answered. A refusal by the server is
        // therefore still a success here and reaches the user through the dialog below.
        guard->m_rowsStatus = guard->statusRequest = StatusRequest::success;
        if (CrudOutcome::meansSuccess(r.replyStatus)) {
            guard->salariesList = r.rows;
            // Both lists must hold the new rows before the statistics are worked out, or the
            // totals would still belong to the old ones.
            guard->filteredSalaries = guard->salariesList;
            guard->clearApplied();
            guard->_calculateStatistics();
        } else {
            CustomDefaultDialogs::error(txt("105"), r.message.isEmpty() ? txt("625") : r.message);
        }
        // The status was assigned directly above, so the signal is emitted by hand, once the lists
        // are in place and before the continuation runs.
        Q_EMIT guard->changed();
        if (then) then();
    });
}

void OnlineSalaryControllerImp::getDeductionTypes() {
    QPointer<OnlineSalaryControllerImp> guard(this);
    onlineEmployeeData.getDeductionTypes(this, [guard](const CrudResult& r) {
        if (!guard) return;
        if (!r.isSuccess()) return CustomDefaultDialogs::error(txt("105"), txt("737"));
        if (replySucceeded(r.data)) {
            // Cleared only after the server accepted the request: a failed or refused one leaves
            // the earlier types for the dialogs to use.
            guard->deductionTypes.clear();
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                guard->deductionTypes.append(EmployeeDeductionTypeModel::fromJson(v.toObject().toVariantMap()));
        } else {
            CustomDefaultDialogs::error(txt("105"), replyMessageOr(r.data, "740"));
        }
        Q_EMIT guard->changed();
    });
}

void OnlineSalaryControllerImp::getActiveEmployees() { loadActiveEmployees({}); }

// The flag given to the continuation means that an answer came, not that the list was renewed: a
// reply without success leaves activeEmployees as it was and still passes true.
void OnlineSalaryControllerImp::loadActiveEmployees(std::function<void(bool)> then) {
    QPointer<OnlineSalaryControllerImp> guard(this);
    onlineEmployeeData.getData(this, [guard, then](const OnlineEmployeeData::ListResult& r) {
        if (!guard) return;
        if (r.status != StatusRequest::success) {
            // Only the add dialog, which waits for the list, tells of it.
            if (then) {
                CustomDefaultDialogs::error(txt("105"), txt("737"));
                then(false);
            }
            return;
        }
        if (CrudOutcome::meansSuccess(r.replyStatus)) {
            // Collected aside and moved in at the end, so the member changes in one step. Only the
            // exact text "active" counts; of three employees marked "active", "inactive" and
            // "Active", one is kept.
            QList<EmployeeModel> active;
            for (const EmployeeModel& e : r.employees)
                if (e.employeeStatus == QLatin1String("active")) active.append(e);
            guard->activeEmployees = std::move(active);
            Q_EMIT guard->changed();
        }
        if (then) then(true);
    });
}

void OnlineSalaryControllerImp::checkIfCanDownloadSalaries(std::function<void()> then) {
    QPointer<OnlineSalaryControllerImp> guard(this);
    onlineEmployeeData.checkDownloadPermission(this, [guard, then](const CrudResult& r) {
        if (!guard) return;
        if (!r.isSuccess()) {
            // Without an answer the download is closed, whatever an earlier check allowed.
            guard->canDownload = false;
        } else if (replySucceeded(r.data)) {
            // Only a JSON true allows: 1 or "true" do not.
            const QJsonValue v = r.data.value(QStringLiteral("can_download"));
            guard->canDownload = v.isBool() && v.toBool();
        }
        Q_EMIT guard->changed();
        if (then) then();
    });
}

void OnlineSalaryControllerImp::loadCompanyInfo(std::function<void()> then) {
    keepServerCompany(this, &OnlineSalaryControllerImp::companyInfo, std::move(then));
}

// Fills the list of cash accounts and picks the one that payments are checked against and booked
// from.
void OnlineSalaryControllerImp::_loadAccounts() {
    QPointer<OnlineSalaryControllerImp> guard(this);
    OnlineAccountsData().getData({{QStringLiteral("branch_id"), currentBranchId()}, {QStringLiteral("account_type"), QStringLiteral("asset")}},
                                 this, [guard](const CrudResult& r) {
                                     // A failure stays silent and changes nothing. If no account
                                     // was loaded before, payingBalance has no figure and the
                                     // balance check does not hold a payment back.
                                     if (!guard || !r.isSuccess() || !replySucceeded(r.data)) return;
                                     QList<QVariantMap> accounts;
                                     // The shop's cash among the server's asset accounts.
                                     for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) {
                                         const QVariantMap a = v.toObject().toVariantMap();
                                         if (ShopCashAccounts::markedAsCash(a.value(QStringLiteral("code")).toString(),
                                                                            a.value(QStringLiteral("name_ar")).toString(),
                                                                            a.value(QStringLiteral("name_en")).toString()))
                                             accounts.append(a);
                                     }
                                     guard->liquidAccounts = accounts;
                                     if (!accounts.isEmpty()) {
                                         // The first account is only the fallback: the one with
                                         // the treasury's chart code wins wherever it stands. With
                                         // codes 1112 and then 1111, the choice starts at 1112 and
                                         // ends at 1111; with 1112 alone it stays there.
                                         QVariantMap chosen = accounts.first();
                                         for (const QVariantMap& a : accounts)
                                             if (a.value(QStringLiteral("code")).toString() == ShopCashAccounts::chartCode(CashKind::Treasury)) {
                                                 chosen = a;
                                                 break;
                                             }
                                         // An id that does not read as a number leaves the
                                         // optional empty, which the rest of the controller takes
                                         // as no paying account.
                                         const std::optional<qint64> id = SalaryValues::toInt(chosen.value(QStringLiteral("id")));
                                         guard->liquidAccountId = id;
                                     }
                                     Q_EMIT guard->changed();
                                 });
}

// --- payments -----------------------------------------------------------------------

std::optional<double> OnlineSalaryControllerImp::payingBalance() const {
    // No value means that the balance is unknown, which is not the same as zero. It is returned
    // when no account is chosen, when the chosen one is not in the list, and when its record
    // carries no current_balance. A recorded balance of 0 is returned as 0 and does limit
    // payments.
    if (!liquidAccountId) return std::nullopt;
    for (const QVariantMap& a : std::as_const(liquidAccounts))
        if (SalaryValues::toInt(a.value(QStringLiteral("id"))) == liquidAccountId) {
            if (!a.contains(QStringLiteral("current_balance"))) return std::nullopt;
            return SalaryValues::toDouble(a.value(QStringLiteral("current_balance")));
        }
    return std::nullopt;
}

bool OnlineSalaryControllerImp::_checkLiquidBalanceOnline(double amount) {
    if (prefs().getBool(QStringLiteral("allow_negative_balance"), false)) return true;
    const std::optional<double> held = payingBalance();
    // An unknown balance is no reason to stop: only a known figure can refuse a payment.
    if (!held) return true;
    const double balance = *held;
    // Paying out the whole balance is allowed: with 500 held, 500 passes and 500.01 is refused
    // with the balance in the message.
    if (amount <= balance) return true;
    CustomDefaultDialogs::error(txt("105"), Money::shortBalanceText(Money::Source::CashBox, balance));
    return false;
}

void OnlineSalaryControllerImp::paySalary(const QString& salaryId, const QString& reference, double amount) {
    pay(true, salaryId, reference, QString(), amount);
}

void OnlineSalaryControllerImp::partialPayment(const QString& salaryId, const QString& reference, const QString& notes,
                                               double amount) {
    pay(false, salaryId, reference, notes, amount);
}

void OnlineSalaryControllerImp::saveFailed() {
    // The save had set the status to loading. Going back to the rows' own status ends that and
    // still shows a rows load that had failed, which a plain success would hide.
    statusRequest = m_rowsStatus;
    Q_EMIT changed();
    CustomDefaultDialogs::error(txt("105"), txt("737"));
}

// Shared by full and partial payments, which differ in the action, the notes and the wording of
// the result. The checks come before the status changes, so a payment stopped by them leaves the
// page as it was.
void OnlineSalaryControllerImp::pay(bool full, const QString& salaryId, const QString& reference, const QString& notes,
                                    double amount) {
    const QString branchId = currentBranchId();
    // "1" is also what currentBranchId answers when nothing is stored, so the stored choice is
    // asked for too: a branch 1 that was really selected passes, the fallback does not.
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    if (!_checkLiquidBalanceOnline(amount)) return;
    setStatus(StatusRequest::loading);
    // Built once and captured by value: if the rows are read again before sending, the amount,
    // reference and branch are still those of the moment the user confirmed. A full payment sends
    // empty notes.
    const Crud::FormFields fields{
        {QStringLiteral("action"), full ? QStringLiteral("pay_salary_full") : QStringLiteral("pay_salary_partial")},
        {QStringLiteral("salary_id"), salaryId},
        {QStringLiteral("payment_amount"), JsonRead::realText(amount)},
        {QStringLiteral("payment_method"), QStringLiteral("bank_transfer")},
        {QStringLiteral("transaction_reference"), reference},
        {QStringLiteral("notes"), full ? QString() : notes},
        {QStringLiteral("branch_id"), branchId}};
    QPointer<OnlineSalaryControllerImp> guard(this);
    // Sent once: a payment whose reply was lost is asked about before it is
    // sent again (no list of payments tells whether it was kept).
    const SentOnceKind& kind = SentOnceKinds::salaryPayment();
    // Kept as a closure because it runs either at once or after a reload. The kind is captured by
    // reference and used in later callbacks, so it must be an object that outlives this call.
    const auto send = [guard, fields, full, salaryId, amount, &kind] {
        if (!guard) return;
        // Set again because a reload that ran first has replaced the loading status with its own
        // outcome.
        guard->setStatus(StatusRequest::loading);
        kind.send(fields, guard, [guard, full, salaryId, amount, &kind](const OnlineSaleGuard::Outcome& o) {
            if (!guard) return;
            guard->sentOnceEnded(o, kind, "736", [guard, full, salaryId, amount](const QJsonObject& reply) {
                guard->afterPayment(full, salaryId, amount, reply);
            });
        });
    };
    // An earlier payment whose reply was lost is asked about: the rows
    // behind the question are read first, so that they show what the
    // server kept.
    if (kind.guard().pending()) return reloadSalaries(send);
    send();
}

void OnlineSalaryControllerImp::sentOnceEnded(const OnlineSaleGuard::Outcome& o, const SentOnceKind& kind,
                                              const char* refusedKey, const std::function<void(const QJsonObject&)>& saved) {
    using K = OnlineSaleGuard::Outcome::Kind;
    // A body that is not a JSON object gives an empty reply, which the refusal case below tests
    // for.
    const QJsonObject reply = QJsonDocument::fromJson(Crud::jsonBytes(o.body, "application/json")).object();
    switch (o.kind) {
    case K::Saved:
        // No signal is emitted here: the continuation announces the result and starts the rows'
        // reload, which moves the status on.
        statusRequest = StatusRequest::success;
        return saved(reply);
    case K::Cancelled:
        // Nothing was saved or refused, so no dialog is shown and the page returns to the state
        // its rows left.
        statusRequest = m_rowsStatus;
        Q_EMIT changed();
        return;
    case K::NoAnswer:
        statusRequest = m_rowsStatus;
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), kind.unreadText(o));
        // What the server kept of it shows on the rows read again: a payment
        // it saved reads as paid, not as still owed to be paid twice.
        reloadSalaries({});
        return;
    case K::CreditLimit:
    case K::Refused:
        statusRequest = StatusRequest::success;
        // The outcome's own message is used only when the body gave no fields at all. Otherwise
        // the server's message counts, and after it the fallback key: a reply with a status but no
        // message shows the text of refusedKey.
        CustomDefaultDialogs::error(txt("105"), reply.isEmpty() && !o.message.isEmpty() ? o.message
                                                                                         : replyMessageOr(reply, refusedKey));
        Q_EMIT changed();
        return;
    }
}

void OnlineSalaryControllerImp::afterPayment(bool full, const QString& salaryId, double amount, const QJsonObject& reply) {
    // Points into salariesList, so it holds only until the list is replaced. That is why the
    // reload starts in announce, and postSummary takes what it needs from the row before it
    // returns.
    const EmployeeSalaryModel* row = nullptr;
    for (const EmployeeSalaryModel& s : std::as_const(salariesList))
        if (s.id.value_or(QString()) == salaryId) {
            row = &s;
            break;
        }
    QPointer<OnlineSalaryControllerImp> guard(this);
    // The last step of a payment, with or without a journal entry: the result, then the warning if
    // there is one, then the reload. Since postSummary calls it when the entry has ended, the rows
    // are not read again before that.
    const auto announce = [guard, full, amount, reply](const QString& warning) {
        if (!guard) return;
        const QJsonValue paidNow = reply.value(QStringLiteral("payment_amount"));
        const QJsonValue left = reply.value(QStringLiteral("remaining_balance"));
        const QJsonValue total = reply.value(QStringLiteral("total_paid"));
        const auto figure = [](const QJsonValue& v) { return JsonRead::safeDouble(v.toVariant()); };
        // The server's figures go before the local ones. Without payment_amount the amount sent is
        // shown, so a payment of 300 still reads 300; a missing remainder counts as 0; a total
        // that is neither text nor number is passed as unknown rather than as 0.
        const QString text = paymentResultText(
            full, paidNow.isUndefined() || paidNow.isNull() ? amount : figure(paidNow),
            total.isString() || total.isDouble() ? std::optional<double>(figure(total)) : std::nullopt,
            left.isUndefined() || left.isNull() ? 0 : figure(left), reply.value(QStringLiteral("payment_status")).toString());
        CustomDefaultDialogs::success(txt("24"), text);
        if (!warning.isEmpty()) CustomDefaultDialogs::warning(txt("105"), warning);
        guard->reloadSalaries({});
    };
    // The entry needs the row, which names the employee, and the setting for automatic salary
    // entries. Otherwise the result is announced at once, with no warning.
    if (row && FeaturesHelper::journalAutoSalary()) return postSummary(*row, amount, announce);
    announce(QString());
}

// Each way out calls the continuation once: no user, entry made, entry failed. The result dialog
// and the reload hang on that call, so a new early return must make it too.
void OnlineSalaryControllerImp::postSummary(const EmployeeSalaryModel& row, double amount,
                                            std::function<void(const QString&)> then) {
    const QString salaryId = row.id.value_or(QString());
    const QString userId = prefs().getString(QStringLiteral("id"));
    // The payment stands whatever happens here; the user is told the books lack its entry.
    const auto failed = [salaryId](const QString& why) {
        // Writes the log line and returns the text for the user in one go. The two-argument arg
        // fills both places in a single pass, so a "%1" inside the reason is not taken for a
        // placeholder.
        ErrorLogService::logError(QStringLiteral("OnlineSalaryController.createSalaryEntry"),
                                  QStringLiteral("salary %1: %2").arg(salaryId, why));
        return translateDatabase(QStringLiteral("تم دفع الراتب رقم %1 دون قيد اليومية: %2"),
                                 QStringLiteral("Salary %1 was paid without its journal entry: %2"))
            .arg(salaryId, why);
    };
    // The entry is made in a user's name, so without one it is not even requested.
    if (userId.isEmpty())
        return then(failed(translateDatabase(QStringLiteral("لا يوجد مستخدم مسجل"), QStringLiteral("no signed-in user"))));
    const std::optional<qint64> employeeId = SalaryValues::toInt(row.employeeId.value_or(QString()));
    const std::optional<qint64> salaryNumber = SalaryValues::toInt(salaryId);
    // Employee and salary ids that do not read as numbers are passed as 0, and a missing paying
    // account as empty text.
    OnlineJournalEntryHelper::createSalaryEntry(
        currentBranchId(), _getDefaultSalesCostCenter(), employeeId.value_or(0),
        liquidAccountId ? QString::number(*liquidAccountId) : QString(), salaryNumber.value_or(0), userId, amount,
        amount, this, [salaryId, failed, then](const OnlineJournalEntryHelper::Outcome& o) {
            if (o.ok) {
                JsonRead::console(QStringLiteral("✅ تم إنشاء قيد الراتب رقم ") + salaryId);
                return then(QString());
            }
            then(failed(o.error));
        });
}

// --- the download ---------------------------------------------------------------------

void OnlineSalaryControllerImp::downloadSalaries(int month, int year, bool sendEmails) {
    // The button stays enabled whatever the permission is, so the press is answered here with a
    // reason. The flag starts false and opens only after checkIfCanDownloadSalaries got a true
    // from the server.
    if (!canDownload) {
        CustomDefaultDialogs::warning(txt("105"), translateDatabase(QStringLiteral("تم تنزيل رواتب هذا الشهر"),
                                                                    QStringLiteral("This month's salaries are already downloaded")));
        return;
    }
    setStatus(StatusRequest::loading);
    QPointer<OnlineSalaryControllerImp> guard(this);
    onlineEmployeeData.downloadSalaries(month, year, sendEmails, this, [guard, month, year](const CrudResult& r) {
        if (!guard) return;
        if (!r.isSuccess()) return guard->saveFailed();
        // A reply came, so loading ends here for acceptance and refusal alike; the two part only
        // in the dialog.
        guard->statusRequest = StatusRequest::success;
        if (!replySucceeded(r.data)) {
            CustomDefaultDialogs::error(txt("105"), replyMessageOr(r.data, "732"));
            Q_EMIT guard->changed();
            return;
        }
        const QJsonValue processed = r.data.value(QStringLiteral("processed_count"));
        // A missing or null count is shown as "0"; the number 12 and the text "12" both show as
        // "12".
        const QString count = processed.isUndefined() || processed.isNull() ? QStringLiteral("0") : replyText(processed);
        JsonRead::console(QStringLiteral("✅ processed: ") + count + QStringLiteral(", emails: ") +
                          replyText(r.data.value(QStringLiteral("emails_sent"))));
        if (r.data.value(QStringLiteral("company_email_sent")).toBool())
            JsonRead::console(QStringLiteral("✅ company report e-mail sent"));
        // The arg calls bind to the short literal alone, before the joining, so the translated
        // texts are not searched for placeholders. Month 3 of 2024 with 12 processed puts " 3/2024
        // " between the two texts and 12 at the end.
        CustomDefaultDialogs::success(txt("24"), txt("730") + QStringLiteral(" %1/%2 ").arg(month).arg(year) + txt("731") +
                                                     QStringLiteral(" ") + count);
        Q_EMIT guard->changed();
        // The permission is asked for again after the rows, since this download may have changed
        // the server's answer.
        guard->reloadSalaries([guard] {
            if (guard) guard->checkIfCanDownloadSalaries();
        });
    });
}

// --- deductions -------------------------------------------------------------------------

void OnlineSalaryControllerImp::getEmployeeDeductions(const QString& employeeId) { loadEmployeeDeductions(employeeId, {}); }

// The continuation runs after a failed request, a refusal and a success alike, so a dialog waiting
// on it is not left hanging; the list is replaced only on success.
void OnlineSalaryControllerImp::loadEmployeeDeductions(const QString& employeeId, std::function<void()> then) {
    QPointer<OnlineSalaryControllerImp> guard(this);
    OnlineEmployeeData::getEmployeeDeductions(employeeId, this, [guard, then](const OnlineEmployeeData::DeductionsReply& r) {
        if (!guard) return;
        if (!r.ok) {
            CustomDefaultDialogs::error(txt("105"), txt("744") + QStringLiteral(": ") + r.error);
        } else if (replySucceeded(r.reply)) {
            guard->employeeDeductions.clear();
            for (const QJsonValue& v : r.reply.value(QStringLiteral("data")).toArray())
                guard->employeeDeductions.append(EmployeeDeductionModel::fromJson(v.toObject().toVariantMap()));
            // Raised only when the list was really replaced, so an unchanged number means that the
            // same deductions are still held.
            ++guard->deductionsRevision;
        } else {
            CustomDefaultDialogs::error(txt("105"), replyMessageOr(r.reply, "744"));
        }
        Q_EMIT guard->changed();
        if (then) then();
    });
}

void OnlineSalaryControllerImp::addEmployeeDeduction(const QVariantMap& request) {
    Crud::FormFields fields{{QStringLiteral("action"), QStringLiteral("add_employee_deduction")}};
    // Only these names are sent. A key that the request lacks goes out as empty text, and other
    // keys in it are dropped.
    for (const char* key : {"employee_id", "deduction_type_id", "deduction_amount", "deduction_reason", "salary_month",
                            "salary_year"})
        fields.append({QString::fromLatin1(key), request.value(QString::fromLatin1(key)).toString()});
    sendChange(Change::Add, fields);
}

// Only the amount and the reason can be changed: the employee, type, month and year of a deduction
// are not sent, even if values holds them.
void OnlineSalaryControllerImp::updateDeduction(const QString& deductionId, const QVariantMap& values) {
    sendChange(Change::Update, {{QStringLiteral("action"), QStringLiteral("update_employee_deduction")},
                                {QStringLiteral("deduction_id"), deductionId},
                                {QStringLiteral("deduction_amount"), values.value(QStringLiteral("deduction_amount")).toString()},
                                {QStringLiteral("deduction_reason"), values.value(QStringLiteral("deduction_reason")).toString()}});
}

void OnlineSalaryControllerImp::deleteDeduction(const QString& deductionId) {
    // The id must stay the first field, because sendChange takes the first value as the id to
    // delete.
    sendChange(Change::Delete, {{QStringLiteral("deduction_id"), deductionId}});
}

// The three changes share the success step but not the way they are sent: Add goes through the
// sent-once path, Update and Delete through a plain request whose missing reply ends in
// saveFailed.
void OnlineSalaryControllerImp::sendChange(Change change, const Crud::FormFields& fields) {
    setStatus(StatusRequest::loading);
    QPointer<OnlineSalaryControllerImp> guard(this);
    // Uses guard without testing it, so a caller has to test it first, as both callbacks below do.
    const auto changedOnServer = [guard, change] {
        CustomDefaultDialogs::success(txt("24"), txt(change == Change::Add      ? "741"
                                                     : change == Change::Update ? "746"
                                                                                : "748"));
        Q_EMIT guard->changed();
        // The deductions are read after the rows have come back, one request following the other,
        // and also when the rows could not be read.
        guard->reloadSalaries([guard] {
            if (guard) guard->loadEmployeeDeductions(QString(), {});
        });
    };
    if (change == Change::Add) {
        // Sent once: a deduction whose reply was lost is looked for on the
        // deductions' list before it is sent again.
        const SentOnceKind& kind = SentOnceKinds::salaryDeduction();
        kind.send(fields, this, [guard, changedOnServer, &kind](const OnlineSaleGuard::Outcome& o) {
            if (!guard) return;
            guard->sentOnceEnded(o, kind, "742", [changedOnServer](const QJsonObject&) { changedOnServer(); });
        });
        return;
    }
    auto done = [guard, change, changedOnServer](const CrudResult& r) {
        if (!guard) return;
        if (!r.isSuccess()) return guard->saveFailed();
        // Set before the verdict is read: a refusal also ends the loading state and leaves the
        // rows as they are.
        guard->statusRequest = StatusRequest::success;
        if (replySucceeded(r.data)) return changedOnServer();
        CustomDefaultDialogs::error(txt("105"), replyMessageOr(r.data, change == Change::Update ? "716" : "749"));
        Q_EMIT guard->changed();
    };
    // Delete needs no form, only the id out of its single field; Update sends the fields as they
    // were built.
    if (change == Change::Delete)
        onlineEmployeeData.deleteEmployeeDeduction(fields.first().second.toString(), this, std::move(done));
    else
        onlineEmployeeData.updateEmployeeDeduction(fields, this, std::move(done));
}

// --- the report ---------------------------------------------------------------------------

void OnlineSalaryControllerImp::printSalariesReport() {
    if (isPrinting) return;
    // Busy from the first request on: a second press while the logo comes starts nothing.
    isPrinting = true;
    Q_EMIT changed();
    // Without loaded company details the logo name is empty, and the report is still started.
    const QString logoName = companyInfo ? companyInfo->logo.value_or(QString()) : QString();
    loadReportCompany<OnlineSalaryControllerImp>(this, logoName, [](OnlineSalaryControllerImp& c, const QByteArray& logoBytes) {
        SalariesReportInput in;
        // The company is read from the controller when the logo step calls back, not when the
        // button was pressed, so details that arrived in between are printed.
        StaffReportParts::putServerCompany(in, c.companyInfo, logoBytes);
        in.namesRequired = true;
        c.printReport(std::move(in));
    });
}
