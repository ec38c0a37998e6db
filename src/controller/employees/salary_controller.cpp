/*
 * Runs the salary page: it reads the salary rows, filters them, pays them in full or in part,
 * starts the monthly run, keeps deductions and prints the report. Requests go to the store and
 * their answers come back through callbacks that set statusRequest and emit changed().
 * reloadSalaries is the hub: payments, runs and deduction changes end there, because the figures
 * shown are those the store returns and not sums made here. m_rowsStatus remembers how the last
 * read of the rows ended, so that a failed action can put the page back to it. salariesList holds
 * all rows and filteredSalaries the shown ones, which the report uses.
 */
#include "controller/employees/salary_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "controller/employees/staff_report_company.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/app_clock.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/domain/employees/employee_texts.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/salaries_print/salaries_report.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"

#include <QDate>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

// Where the store does not gate the button, the flag starts false, and downloadSalaries warns
// until checkCanDownloadSalaries has brought a yes.
SalaryControllerImp::SalaryControllerImp(std::unique_ptr<EmployeesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Until the check answers, a button that follows it opens; a run the
    // controller refuses is refused.
    canDownloadSalaries = m_store->runGatesButton();
}

SalaryControllerImp::~SalaryControllerImp() = default;

// The applied values name the filters behind filteredSalaries. They must be cleared wherever that
// list becomes the full one again, or the report would name a filter its rows did not pass.
void SalaryControllerImp::clearApplied() {
    m_appliedMonth.reset();
    m_appliedYear.reset();
    m_appliedStatus.reset();
}

void SalaryControllerImp::setStatus(StatusRequest s) {
    statusRequest = s;
    Q_EMIT changed();
}

void SalaryControllerImp::onInit() {
    if (m_store->branches()) NoBranchWarning::showIfMissing(QStringLiteral("onlineSalaryManagementView"));
    const QDate today = AppClock::today();
    // Plain numbers without padding: March is "3", not "03". They must be set before _initData,
    // though the first load still shows all rows; the two values take effect when filterSalaries
    // runs.
    selectedMonth = QString::number(today.month());
    selectedYear = QString::number(today.year());
    _initData();
}

// Reads again what may have changed meanwhile. The paying accounts, the active employees and the
// typed filters stay as they are.
void SalaryControllerImp::onRevisit() {
    if (m_store->branches()) NoBranchWarning::showIfMissing(QStringLiteral("onlineSalaryManagementView"));
    getSalariesList();
    if (m_store->online()) getDeductionTypes();
}

void SalaryControllerImp::_initData() {
    // Each step's start and end (its answer, locally) on the store's trace.
    QElapsedTimer all, step;
    all.start();
    step.start();
    // Runs the work at once, so capturing the timers by reference is sound. The time ends when the
    // call returns; for a store that answers later it measures the start of the request and not
    // its answer.
    auto run = [&](const char* name, const std::function<void()>& work) {
        m_store->trace(QString::fromLatin1(name) + QStringLiteral(" START"));
        work();
        m_store->trace(QString::fromLatin1(name) + QStringLiteral(" END ") + QString::number(step.elapsed()) +
                       QStringLiteral("ms"));
        step.restart();
    };
    run("_loadAccounts", [this] { _loadAccounts(); });
    run("getSalariesList", [this] { getSalariesList(); });
    run("getDeductionTypes", [this] { getDeductionTypes(); });
    run("getActiveEmployees", [this] { getActiveEmployees(); });
    run("checkCanDownloadSalaries", [this] {
        const QDate today = AppClock::today();
        checkCanDownloadSalaries(today.month(), today.year());
    });
    // Not traced as a step of its own, but its time is part of the total below.
    loadCompanyInfo();
    m_store->trace(QStringLiteral("_initData TOTAL ") + QString::number(all.elapsed()) + QStringLiteral("ms"));
}

QString SalaryControllerImp::_getMonthName(int month) { return EmployeeTexts::monthName(month); }

QString SalaryControllerImp::getPaymentStatusText(const std::optional<QString>& status) {
    return EmployeeTexts::paymentStatusText(status);
}

// --- loads ------------------------------------------------------------------------

void SalaryControllerImp::getSalariesList() { reloadSalaries({}); }

// Reads the rows and then calls the continuation, also when the store refused or could not be
// reached. Callers must not take the call as a sign of fresh rows. It comes last, so that it finds
// the new list when there is one.
void SalaryControllerImp::reloadSalaries(std::function<void()> then) {
    setStatus(StatusRequest::loading);
    m_store->salaries({this, [this, then](const StoreAnswer<QList<EmployeeSalaryModel>>& a) {
                           if (a.outcome == StoreOutcome::unreachable) {
                               // Kept apart from statusRequest, which later actions overwrite;
                               // notSaved returns to this value.
                               m_rowsStatus = a.failedAs;
                               setStatus(a.failedAs);
                               if (then) then();
                               return;
                           }
                           // A refusal counts as success too: the page stays usable with the rows
                           // it had, and the message tells the reason.
                           m_rowsStatus = statusRequest = StatusRequest::success;
                           if (a.ok()) {
                               salariesList = a.value;
                               // All rows are shown after a load, whatever was filtered before.
                               // The selected month, year and status keep their values, so the
                               // applied ones have to be cleared here.
                               filteredSalaries = salariesList;
                               clearApplied();
                               _calculateStatistics();
                           } else if (!a.message.isEmpty()) {
                               CustomDefaultDialogs::error(txt("105"), a.message);
                           }
                           Q_EMIT changed();
                           if (then) then();
                       }});
}

void SalaryControllerImp::getActiveEmployees() { loadActiveEmployees({}); }

// The continuation gets false only when the store was unreachable. A refusal gives true and leaves
// the earlier list in place, so true does not promise a new list.
void SalaryControllerImp::loadActiveEmployees(std::function<void(bool)> then) {
    m_store->activeEmployees({this, [this, then](const StoreAnswer<QList<EmployeeModel>>& a) {
                                  if (a.outcome == StoreOutcome::unreachable) {
                                      // Only the add dialog, which waits for the list, tells of it.
                                      if (then) {
                                          CustomDefaultDialogs::error(txt("105"), a.message);
                                          then(false);
                                      }
                                      return;
                                  }
                                  if (a.ok()) {
                                      activeEmployees = a.value;
                                      Q_EMIT changed();
                                  }
                                  if (then) then(true);
                              }});
}

void SalaryControllerImp::loadCompanyInfo(std::function<void()> then) {
    StaffReportCompany::keep(this, *m_store, companyInfo, std::move(then));
}

// Covers all rows, not the filtered ones. A status that is absent or unknown counts as pending, so
// the three counts add up to the number of rows.
void SalaryControllerImp::_calculateStatistics() {
    totalNetSalaries = totalPaid = totalRemaining = 0;
    pendingCount = paidCount = partiallyPaidCount = 0;
    for (const EmployeeSalaryModel& s : std::as_const(salariesList)) {
        totalNetSalaries += SalaryValues::number(s.netSalary);
        totalPaid += SalaryValues::number(s.paidAmount);
        totalRemaining += SalaryValues::number(s.remainingBalance);
        if (s.paymentStatus == QLatin1String("paid"))
            ++paidCount;
        else if (s.paymentStatus == QLatin1String("partially_paid"))
            ++partiallyPaidCount;
        else
            ++pendingCount;
    }
}

// True when a plain search finds the same as a case-blind one. "2024" and Arabic text pass, "emp7"
// does not because of its letters, and "é" is refused as well: characters outside ASCII and the
// basic Arabic block take the slower way rather than risk a missed row. An empty text passes.
bool SalaryControllerImp::hasNoCase(QStringView needle) {
    for (const QChar c : needle) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) return false;
        } else if (u < 0x0600 || u > 0x06FF) {
            return false;
        }
    }
    return true;
}

// Builds the shown rows from the full list each time, so loosening a filter brings rows back. A
// row must pass all set conditions; the text may be found in either name or in the code.
void SalaryControllerImp::filterSalaries() {
    const QString search = searchController.text();
    // Nothing to filter by: the full list is shown and no filter is recorded as applied.
    if (search.isEmpty() && !selectedMonth && !selectedYear && !selectedStatus) {
        filteredSalaries = salariesList;
        clearApplied();
        Q_EMIT changed();
        return;
    }
    // Case-blind without lower-casing every name of every row on each keystroke.
    // A needle that no case touches (digits, Arabic, punctuation: no other
    // letter folds into these) is found by the plain, much faster search.
    const QString& needle = search;
    const Qt::CaseSensitivity cs = hasNoCase(needle) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // An absent name or code is never a hit.
    const auto has = [&needle, cs](const std::optional<QString>& text) { return text && text->contains(needle, cs); };
    QList<EmployeeSalaryModel> out;
    for (const EmployeeSalaryModel& s : std::as_const(salariesList)) {
        if (!needle.isEmpty()) {
            const bool hit = has(s.employeeNameAr) || has(s.employeeNameEn) || has(s.employeeCode);
            if (!hit) continue;
        }
        // Compared as a whole with the stored value, with no conversion: "3" does not find "03".
        if (selectedMonth && s.salaryMonth != *selectedMonth) continue;
        if (selectedYear && s.salaryYear != *selectedYear) continue;
        if (selectedStatus && s.paymentStatus != *selectedStatus) continue;
        out.append(s);
    }
    filteredSalaries = std::move(out);
    // Recorded together with the rows they produced. A month picked later without filtering does
    // not reach the report's heading.
    m_appliedMonth = selectedMonth;
    m_appliedYear = selectedYear;
    m_appliedStatus = selectedStatus;
    Q_EMIT changed();
}

void SalaryControllerImp::clearFilters() {
    selectedMonth.reset();
    selectedYear.reset();
    selectedStatus.reset();
    searchController.clear();
    filteredSalaries = salariesList;
    clearApplied();
    Q_EMIT changed();
}

// --- payments ----------------------------------------------------------------------

void SalaryControllerImp::_loadAccounts() {
    m_store->paySources({this, [this](const StoreAnswer<SalaryPaySources>& a) {
                             // On failure nothing is said or changed; the accounts and choices
                             // stay as they were.
                             if (!a.ok()) return;
                             const SalaryPaySources& got = a.value;
                             paymentAccounts = got.accounts;
                             if (!got.accounts.isEmpty()) {
                                 // The main cash account is preferred and looked up by its chart
                                 // code; the first account is the fallback when no row carries
                                 // that code.
                                 QVariantMap chosen = got.accounts.first();
                                 for (const QVariantMap& r : got.accounts)
                                     if (r.value(QStringLiteral("code")).toString() == ShopCashAccounts::chartCode(CashKind::Treasury)) {
                                         chosen = r;
                                         break;
                                     }
                                 selectedAccountId = SalaryValues::toInt(chosen.value(QStringLiteral("id")));
                             }
                             if (m_store->choosesSource()) {
                                 // The cash boxes and banks to pay from, each starting on its default.
                                 const auto load = [](const QList<QVariantMap>& rows, QList<QVariantMap>& into,
                                                      std::optional<qint64>& pick) {
                                     into = rows;
                                     // Starts the choice over, as an id from an earlier load may
                                     // no longer be among the rows.
                                     pick.reset();
                                     bool onDefault = false;
                                     for (const QVariantMap& row : rows) {
                                         const bool isDefault = row.value(QStringLiteral("is_default")).toInt() == 1;
                                         // Takes the first row, then lets the first default row
                                         // replace it. With ids 4 (no default), 7 (default) and 9
                                         // (default) the pick goes from 4 to 7 and stays there,
                                         // because onDefault is then set.
                                         if (!pick || (isDefault && !onDefault)) {
                                             pick = row.value(QStringLiteral("id")).toLongLong();
                                             onDefault = isDefault;
                                         }
                                     }
                                 };
                                 load(got.treasuries, paymentTreasuries, selectedTreasuryId);
                                 load(got.banks, paymentBanks, selectedBankId);
                                 // Without a cash box, cash would have no source to choose, so the
                                 // payment starts on the bank.
                                 if (paymentTreasuries.isEmpty() && !paymentBanks.isEmpty())
                                     paymentMethod = QStringLiteral("bank_transfer");
                                 // Has to follow the picks and the method, since it derives the
                                 // account from them. It may replace the account chosen above.
                                 followPaymentSource();
                             }
                             Q_EMIT changed();
                         }});
}

// Any method other than "bank_transfer" becomes "cash", so the tests against "cash" elsewhere have
// two cases to tell apart.
void SalaryControllerImp::choosePaymentMethod(const QString& method) {
    paymentMethod = method == QLatin1String("bank_transfer") ? method : QStringLiteral("cash");
    followPaymentSource();
    Q_EMIT changed();
}

// The id belongs to the list of the current method, so the method must be chosen first. The pick
// of the other method is kept for switching back.
void SalaryControllerImp::choosePaymentSource(qint64 id) {
    (paymentMethod == QLatin1String("cash") ? selectedTreasuryId : selectedBankId) = id;
    followPaymentSource();
    Q_EMIT changed();
}

// The paying account is the chosen cash box's or bank's own account; one not
// linked to the chart pays through main cash (1111) or the bank (1112).
void SalaryControllerImp::followPaymentSource() {
    const bool cash = paymentMethod == QLatin1String("cash");
    const std::optional<qint64>& chosen = cash ? selectedTreasuryId : selectedBankId;
    // With nothing chosen the account stays as it is, for instance the one _loadAccounts picked.
    if (!chosen) return;
    for (const QVariantMap& row : cash ? paymentTreasuries : paymentBanks) {
        if (row.value(QStringLiteral("id")).toLongLong() != *chosen) continue;
        // A missing or unreadable account_id reads as 0, which means not linked and leads to the
        // chart account below.
        const qint64 linked = row.value(QStringLiteral("account_id")).toLongLong();
        if (linked > 0) {
            selectedAccountId = linked;
            return;
        }
    }
    // Reached for an unlinked source and for one that is no longer in the list. If no account
    // carries the code, selectedAccountId keeps its earlier value.
    const QString code = ShopCashAccounts::chartCode(cash ? CashKind::Treasury : CashKind::Bank);
    for (const QVariantMap& a : paymentAccounts)
        if (a.value(QStringLiteral("code")).toString() == code) {
            selectedAccountId = a.value(QStringLiteral("id")).toLongLong();
            return;
        }
}

// Builds the message from the figures the store answered with. An absent total leaves its label
// without a number, and the status line is added for a part payment only.
QString SalaryControllerImp::paymentResultText(bool full, double paidNow, std::optional<double> totalPaid,
                                                    double remaining, const QString& paymentStatus) {
    QString text = txt(full ? "733" : "738") + txt("734") + Money::text(paidNow) + QStringLiteral(" \n") + txt("735") +
                   (totalPaid ? Money::text(*totalPaid) : QString()) + QStringLiteral(" \n") + txt("298") +
                   Money::text(remaining) + QStringLiteral(" ");
    if (!full) text += QStringLiteral("\n") + txt("739") + getPaymentStatusText(paymentStatus);
    return text;
}

QString SalaryControllerImp::fullPaymentRefusal(const EmployeeSalaryModel& salary, const QString& amountText) {
    const double remaining = SalaryValues::number(salary.remainingBalance);
    const double amount = typedNumberOr0(amountText);
    return amount > 0 && amount <= remaining ? QString() : txt("301");
}

// Here the amount must stay below the rest: with 1000 remaining, 999.99 passes and 1000 is
// refused, as that would be a full payment.
QString SalaryControllerImp::partialPaymentRefusal(const EmployeeSalaryModel& salary, const QString& amountText) {
    const double remaining = SalaryValues::number(salary.remainingBalance);
    const double amount = typedNumberOr0(amountText);
    return amount > 0 && amount < remaining ? QString() : txt("758");
}

Money::Source SalaryControllerImp::payingSource() const {
    return paymentMethod == QLatin1String("cash") ? Money::Source::CashBox : Money::Source::Bank;
}

// Shows the refusal itself, so a caller only has to stop on false. The store decides, given the
// account, the amount and the user's setting for negative balances, which is off unless set.
bool SalaryControllerImp::_checkLiquidBalance(double amount) {
    const bool allowNegative = prefs().getBool(QStringLiteral("allow_negative_balance"), false);
    const QString refusal = m_store->shortOf(sources(), selectedAccountId, amount, allowNegative, payingSource());
    if (refusal.isEmpty()) return true;
    CustomDefaultDialogs::error(txt("105"), refusal);
    return false;
}

std::optional<double> SalaryControllerImp::payingBalance() const {
    // Without an account there is no balance to tell, and paymentBalanceHint then gives no hint
    // either.
    if (!selectedAccountId) return std::nullopt;
    return m_store->held(sources(), *selectedAccountId);
}

std::optional<Money::BalanceHint> SalaryControllerImp::paymentBalanceHint(const QString& amountText) const {
    const std::optional<double> held = payingBalance();
    if (!held) return std::nullopt;
    // The typed amount is rounded before it is set against the balance; an amount read as 0 still
    // gives a hint.
    return Money::balanceHint(payingSource(), *held, Money::round(typedNumberOr0(amountText)));
}

// The setting is text: " 12 " gives 12, while an empty text, "abc", "0" and "-3" give no cost
// centre.
std::optional<qint64> SalaryControllerImp::_getDefaultSalesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_salary_cost_center")).trimmed().toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

void SalaryControllerImp::paySalary(const QString& salaryId, const QString& reference, double amount) {
    pay(true, salaryId, reference, QString(), amount);
}

void SalaryControllerImp::partialPayment(const QString& salaryId, const QString& reference, const QString& notes,
                                         double amount) {
    pay(false, salaryId, reference, notes, amount);
}

// The common end of a payment, run or deduction change that did not go through. The branches
// differ in the status left behind, because some outcomes concern the action alone and others the
// page. The loading state set before the request must be taken back in each of them, or the page
// would stay busy.
template <class T>
void SalaryControllerImp::notSaved(const StoreAnswer<T>& a) {
    switch (a.outcome) {
    case StoreOutcome::done:
        return;
    case StoreOutcome::refused:
        // The store did answer, so the page counts as working; only this action was turned down.
        statusRequest = StatusRequest::success;
        CustomDefaultDialogs::error(txt("105"), a.message);
        Q_EMIT changed();
        return;
    case StoreOutcome::empty:
        // Nothing is shown for this outcome; the page goes back to how the last read of its rows
        // ended.
        statusRequest = m_rowsStatus;
        Q_EMIT changed();
        return;
    case StoreOutcome::unsure:
        statusRequest = m_rowsStatus;
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), a.message);
        // What the server kept of it shows on the rows read again: a payment
        // it saved reads as paid, not as still owed to be paid twice.
        reloadSalaries({});
        return;
    case StoreOutcome::unreachable:
        // The file that could not be opened fails the page; an unanswered
        // request leaves it as the rows left it.
        statusRequest = a.failedAs == StatusRequest::failure ? StatusRequest::failure : m_rowsStatus;
        Q_EMIT changed();
        CustomDefaultDialogs::error(txt("105"), a.message);
        return;
    }
}

void SalaryControllerImp::pay(bool full, const QString& salaryId, const QString& reference, const QString& notes,
                              double amount) {
    // This check and the balance check come before the loading status, so a payment stopped here
    // leaves the page untouched.
    if (const QString why = m_store->payRefusal(); !why.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), why);
        return;
    }
    if (!_checkLiquidBalance(amount)) return;
    setStatus(StatusRequest::loading);
    // Filled now and copied into the lambda below. If the rows have to be read first, a method or
    // source changed meanwhile does not alter this payment.
    SalaryPayment payment;
    payment.full = full;
    payment.salaryId = salaryId;
    payment.reference = reference;
    payment.notes = notes;
    payment.amount = amount;
    payment.method = paymentMethod;
    payment.accountId = selectedAccountId;
    const bool cash = paymentMethod == QLatin1String("cash");
    // Set only when a cash box or bank is chosen; otherwise the payment carries just the account
    // id.
    if (const auto source = cash ? selectedTreasuryId : selectedBankId)
        payment.source = std::make_pair(cash ? CashKind::Treasury : CashKind::Bank, *source);
    payment.costCenterId = _getDefaultSalesCostCenter();
    payment.userId = prefs().getString(QStringLiteral("id"));
    payment.journalOn = FeaturesHelper::journalAutoSalary();
    QPointer<SalaryControllerImp> guard(this);
    // May run much later, after a reload, so it holds a guard and not the bare pointer. It is
    // mutable because it completes its own copy of the payment.
    auto send = [guard, payment]() mutable {
        if (!guard) return;
        // The row as it is listed when the payment goes (its employee's entry).
        for (const EmployeeSalaryModel& s : std::as_const(guard->salariesList))
            if (s.id.value_or(QString()) == payment.salaryId) {
                payment.rowListed = true;
                payment.employeeId = s.employeeId;
                break;
            }
        // Needed a second time: a reload before this has already ended the loading state.
        guard->setStatus(StatusRequest::loading);
        guard->m_store->pay(payment, {guard, [guard, full = payment.full](const StoreAnswer<SalaryPaid>& a) {
                                          if (!a.ok()) return guard->notSaved(a);
                                          guard->statusRequest = StatusRequest::success;
                                          const SalaryPaid& p = a.value;
                                          CustomDefaultDialogs::success(
                                              txt("24"), paymentResultText(full, p.paidNow, p.totalPaid, p.remaining, p.paymentStatus));
                                          if (!p.warning.isEmpty()) CustomDefaultDialogs::warning(txt("105"), p.warning);
                                          // The paid and remaining amounts of the row come from
                                          // the store; they are not adjusted here.
                                          guard->reloadSalaries({});
                                      }});
    };
    // An earlier payment whose answer was lost is asked about: the rows
    // behind the question are read first, so that they show what was kept.
    if (m_store->paymentPending()) return reloadSalaries(send);
    // With no earlier payment pending, the payment goes out without reading the rows first.
    send();
}

// --- the monthly run -------------------------------------------------------------------

void SalaryControllerImp::checkCanDownloadSalaries(int month, int year, std::function<void()> then) {
    m_store->mayRun(month, year, {this, [this, then](const StoreAnswer<bool>& a) {
                                      // An unreachable store closes the button, while a refusal
                                      // leaves it as it was. The continuation runs in both cases.
                                      if (a.ok()) canDownloadSalaries = a.value;
                                      else if (a.outcome == StoreOutcome::unreachable) canDownloadSalaries = false;
                                      Q_EMIT changed();
                                      if (then) then();
                                  }});
}

// A store that gates the button is asked for the run whatever the flag says, and its own refusal
// is shown. For other stores the flag decides here. Once a run is requested, runFinished goes out
// once per answer; the early return below emits nothing.
void SalaryControllerImp::downloadSalaries(int month, int year, bool sendEmails) {
    const bool gates = m_store->runGatesButton();
    if (!gates && !canDownloadSalaries) {
        CustomDefaultDialogs::warning(txt("105"), translateDatabase(QStringLiteral("تم تنزيل رواتب هذا الشهر"),
                                                                    QStringLiteral("This month's salaries are already downloaded")));
        return;
    }
    setStatus(StatusRequest::loading);
    m_store->run(month, year, sendEmails, {this, [this, month, year, sendEmails, gates](const StoreAnswer<SalaryRun>& a) {
                     // The button is off once the month was tried.
                     if (gates) canDownloadSalaries = false;
                     if (a.outcome == StoreOutcome::unreachable) {
                         // Tells the error and puts the status back; runFinished follows so that a
                         // waiting dialog can end.
                         notSaved(a);
                         return Q_EMIT runFinished(false);
                     }
                     statusRequest = StatusRequest::success;
                     if (!a.ok()) {
                         CustomDefaultDialogs::error(txt("105"), a.message);
                         Q_EMIT changed();
                         return Q_EMIT runFinished(false);
                     }
                     // The arguments fill only the literal, as the call binds tighter than the
                     // plus: month 3 of 2025 gives " 3/2025 " and the translated texts are not
                     // searched for placeholders.
                     const QString text = txt("730") + QStringLiteral(" %1/%2 ").arg(month).arg(year) + txt("731") +
                                          QStringLiteral(" ") + a.value.count;
                     // The e-mails start first: a missing mailbox is told at once, so its
                     // message comes before the run's success, as the run sends before
                     // it reports.
                     if (sendEmails && a.value.mailsHere) {
                         // Marks the e-mails as not yet reported; the callback puts the number of
                         // notified employees in its place.
                         emailsSent = -1;
                         QPointer<SalaryControllerImp> self(this);
                         SalaryEmails::sendRun(a.value.answer, month, year, this, [self](int notified) {
                             if (!self) return;
                             self->emailsSent = notified;
                             Q_EMIT self->emailsFinished(notified);
                         }, m_sender);
                     }
                     CustomDefaultDialogs::success(txt("24"), text);
                     QPointer<SalaryControllerImp> guard(this);
                     // The question whether another run is allowed waits until the rows are read,
                     // and also follows a failed read. A store that gates the button is not asked,
                     // since the flag was just set to false.
                     reloadSalaries([guard, gates, month, year] {
                         // The server tells whether another run may go.
                         if (guard && !gates) guard->checkCanDownloadSalaries(month, year);
                     });
                     Q_EMIT changed();
                     Q_EMIT runFinished(true);
                 }});
}

// --- deductions -------------------------------------------------------------------

void SalaryControllerImp::getDeductionTypes() {
    m_store->deductionTypes({this, [this](const StoreAnswer<QList<EmployeeDeductionTypeModel>>& a) {
                                 // The earlier types stay in place. A refusal is told only when it
                                 // carries a message.
                                 if (a.outcome == StoreOutcome::unreachable)
                                     return CustomDefaultDialogs::error(txt("105"), a.message);
                                 if (a.ok()) deductionTypes = a.value;
                                 else if (!a.message.isEmpty()) CustomDefaultDialogs::error(txt("105"), a.message);
                                 Q_EMIT changed();
                             }});
}

void SalaryControllerImp::getEmployeeDeductions(const QString& employeeId) { loadEmployeeDeductions(employeeId, {}); }

void SalaryControllerImp::loadEmployeeDeductions(const QString& employeeId, std::function<void()> then) {
    m_store->deductions(employeeId, {this, [this, then](const StoreAnswer<QList<EmployeeDeductionModel>>& a) {
                                         if (a.ok()) {
                                             employeeDeductions = a.value;
                                             // Raised only when the list was replaced, so a view
                                             // can tell new deductions from other uses of
                                             // changed().
                                             ++deductionsRevision;
                                         } else {
                                             CustomDefaultDialogs::error(txt("105"), a.message);
                                         }
                                         Q_EMIT changed();
                                         if (then) then();
                                     }});
}

// A text that gives no number is refused, as are 0 and negative amounts.
bool SalaryControllerImp::validDeductionAmount(const QString& text) {
    const std::optional<double> d = typedNumber(text);
    return d && *d > 0;
}

void SalaryControllerImp::addEmployeeDeduction(const QVariantMap& request) {
    setStatus(StatusRequest::loading);
    m_store->addDeduction(request, {this, [this](const StoreAnswer<>& a) { deductionWritten(a, "741"); }});
}

// The common end of adding, changing and deleting a deduction; doneKey picks the success text.
void SalaryControllerImp::deductionWritten(const StoreAnswer<>& a, const char* doneKey) {
    if (!a.ok()) return notSaved(a);
    statusRequest = StatusRequest::success;
    CustomDefaultDialogs::success(txt("24"), txt(doneKey));
    Q_EMIT changed();
    QPointer<SalaryControllerImp> guard(this);
    // The salary rows are read first and the deductions after them, one request following the
    // other. The guard is needed because the page may close in between.
    reloadSalaries([guard] {
        if (guard) guard->loadEmployeeDeductions(QString(), {});
    });
}

void SalaryControllerImp::updateDeduction(const QString& deductionId, const QVariantMap& fields) {
    setStatus(StatusRequest::loading);
    m_store->updateDeduction(deductionId, fields, {this, [this](const StoreAnswer<>& a) { deductionWritten(a, "746"); }});
}

void SalaryControllerImp::deleteDeduction(const QString& deductionId) {
    setStatus(StatusRequest::loading);
    m_store->deleteDeduction(deductionId, {this, [this](const StoreAnswer<>& a) { deductionWritten(a, "748"); }});
}

// --- the report's figures ------------------------------------------------------------

double SalaryControllerImp::_getTotalNetSalariesForFiltered() const {
    // These three sums cover the filtered rows, unlike the totals of _calculateStatistics, which
    // cover all of them.
    double t = 0;
    for (const auto& s : filteredSalaries) t += SalaryValues::number(s.netSalary);
    return t;
}
double SalaryControllerImp::_getTotalPaidForFiltered() const {
    double t = 0;
    for (const auto& s : filteredSalaries) t += SalaryValues::number(s.paidAmount);
    return t;
}
double SalaryControllerImp::_getTotalRemainingForFiltered() const {
    double t = 0;
    for (const auto& s : filteredSalaries) t += SalaryValues::number(s.remainingBalance);
    return t;
}
// The paid share of the net salaries shown: 2000 paid of 8000 gives "25.0%". A net sum of zero or
// less gives "0.0%", which also avoids dividing by zero.
QString SalaryControllerImp::_getCollectionPercentage() const {
    const double net = _getTotalNetSalariesForFiltered();
    if (net <= 0) return QStringLiteral("0.0%");
    return QString::number(_getTotalPaidForFiltered() / net * 100.0, 'f', 1) + QLatin1Char('%');
}

void SalaryControllerImp::printSalariesReport() {
    if (isPrinting) return;
    // Busy from the first request on: a second press while the logo comes starts nothing.
    isPrinting = true;
    Q_EMIT changed();
    if (!m_store->online()) {
        SalariesReportInput in;
        // A logo that cannot be read leaves the box empty.
        StaffReportParts::putLocalCompany(in);
        return printReport(std::move(in));
    }
    // The report is made in the callback, so isPrinting stays set while the logo is fetched.
    StaffReportCompany::load(this, *m_store, companyInfo, [this](const QByteArray& logoBytes) {
        SalariesReportInput in;
        StaffReportParts::putServerCompany(in, companyInfo, logoBytes);
        in.namesRequired = true;
        printReport(std::move(in));
    });
}

void SalaryControllerImp::printReport(SalariesReportInput in) {
    // Taken at printing time: rows filtered while the logo was loading are the ones printed,
    // together with their applied filters.
    in.salaries = filteredSalaries;
    // Only the filters that produced the rows are named.
    in.month = m_appliedMonth;
    in.year = m_appliedYear;
    in.status = m_appliedStatus;
    in.currency = QImage::fromData(loadDynamicCurrencyImage());
    QPointer<SalaryControllerImp> guard(this);
    // The result is ignored on purpose of the flag: success or not, isPrinting must be released,
    // or the next report would return at once.
    SalariesReport::print(in, [guard](bool) {
        if (!guard) return;
        guard->isPrinting = false;
        Q_EMIT guard->changed();
    });
}
