#include "controller/employees/salary_controller.h"

#include "core/functions/latin_digits.h"
#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/domain/employees/employee_texts.h"
#include "core/functions/json_read.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/salaries_print/salaries_report.h"
#include "documents/employees_print/staff_report_parts.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <exception>

namespace {

QString errorText(const std::exception& e) {
    if (const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e)) return sql->message();
    return QString::fromUtf8(e.what());
}

bool succeeded(const QVariantMap& answer) { return CrudOutcome::succeeded(answer); }

QString messageOr(const QVariantMap& answer, const char* key) {
    const QString m = answer.value(QStringLiteral("message")).toString();
    return m.isEmpty() ? txt(key) : m;
}

// A number as Dart-like default text: 1500 reads 1500.0.
QString plain(double v) { return JsonRead::realText(v); }

}  // namespace

SalaryControllerImp::SalaryControllerImp(QObject* parent) : Controller(parent) {}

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
    const QDate today = AppClock::today();
    selectedMonth = QString::number(today.month());
    selectedYear = QString::number(today.year());
    _initData();
}

void SalaryControllerImp::_initData() {
    QElapsedTimer all, step;
    all.start();
    step.start();
    auto run = [&](const char* name, const std::function<void()>& work) {
        _dbLog(QString::fromLatin1(name) + QStringLiteral(" START"));
        work();
        _dbLog(QString::fromLatin1(name) + QStringLiteral(" END ") + QString::number(step.elapsed()) + QStringLiteral("ms"));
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
    _dbLog(QStringLiteral("_initData TOTAL ") + QString::number(all.elapsed()) + QStringLiteral("ms"));
}

void SalaryControllerImp::_dbLog(const QString& message) {
    const QString time = AppClock::now().toString(QStringLiteral("HH:mm:ss.zzz"));
    SqlRunner::console(QStringLiteral("[SALARY_DB] ") + time + QLatin1Char(' ') + message);
}

QString SalaryControllerImp::_getMonthName(int month) { return EmployeeTexts::monthName(month); }

QString SalaryControllerImp::getPaymentStatusText(const std::optional<QString>& status) {
    return EmployeeTexts::paymentStatusText(status);
}

void SalaryControllerImp::getSalariesList() {
    setStatus(StatusRequest::loading);
    try {
        _dbLog(QStringLiteral("getSalariesList: data.getSalariesList BEFORE"));
        QList<EmployeeSalaryModel> rows;
        bool read = true;
        try {
            rows = employeeData.getSalaryRecords();
        } catch (const SqlRunner::Error& e) {
            // A failed read keeps what is shown.
            JsonRead::console(QStringLiteral("خطأ أثناء جلب قائمة الرواتب: ") + e.message());
            read = false;
        }
        _dbLog(QStringLiteral("getSalariesList: data.getSalariesList AFTER"));
        statusRequest = StatusRequest::success;
        if (read) {
            salariesList = std::move(rows);
            filteredSalaries = salariesList;
            clearApplied();
            _calculateStatistics();
        }
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("⚠️ getSalariesList error: ") + errorText(e));
        statusRequest = StatusRequest::failure;
    }
    Q_EMIT changed();
}

void SalaryControllerImp::getActiveEmployees() {
    _dbLog(QStringLiteral("getActiveEmployees: data.getData BEFORE"));
    const QVariantMap answer = employeeData.getData();
    _dbLog(QStringLiteral("getActiveEmployees: data.getData AFTER"));
    if (!succeeded(answer)) return;
    activeEmployees.clear();
    for (const QVariant& r : answer.value(QStringLiteral("data")).toList()) {
        const QVariantMap row = r.toMap();
        if (row.value(QStringLiteral("employee_status")).toString() == QLatin1String("active"))
            activeEmployees.append(EmployeeModel::fromJson(row));
    }
    Q_EMIT changed();
}

void SalaryControllerImp::loadActiveEmployees(std::function<void(bool)> then) {
    getActiveEmployees();
    if (then) then(true);
}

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

void SalaryControllerImp::filterSalaries() {
    const QString search = searchController.text();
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
    const auto has = [&needle, cs](const std::optional<QString>& text) { return text && text->contains(needle, cs); };
    QList<EmployeeSalaryModel> out;
    for (const EmployeeSalaryModel& s : std::as_const(salariesList)) {
        if (!needle.isEmpty()) {
            const bool hit = has(s.employeeNameAr) || has(s.employeeNameEn) || has(s.employeeCode);
            if (!hit) continue;
        }
        if (selectedMonth && s.salaryMonth != *selectedMonth) continue;
        if (selectedYear && s.salaryYear != *selectedYear) continue;
        if (selectedStatus && s.paymentStatus != *selectedStatus) continue;
        out.append(s);
    }
    filteredSalaries = std::move(out);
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
    try {
        _dbLog(QStringLiteral("_loadAccounts: await db ..."));
        _dbLog(QStringLiteral("_loadAccounts: query accounts BEFORE"));
        // Salaries are paid from the shop's cash: of the asset leaves, only
        // its cash accounts (never receivables or stock).
        const QList<qint64> cash = ShopCashAccounts::read(SqliteService::db()).ids;
        QList<QVariantMap> rows;
        for (const QVariant& r : LocalAccountsData().getFinalAccountsOfType(QStringLiteral("asset")))
            if (cash.contains(r.toMap().value(QStringLiteral("id")).toLongLong())) rows.append(r.toMap());
        _dbLog(QStringLiteral("_loadAccounts: query accounts AFTER (%1)").arg(rows.size()));
        paymentAccounts = rows;
        if (!rows.isEmpty()) {
            selectedAccountId = rows.first().value(QStringLiteral("id")).toLongLong();
            for (const QVariantMap& r : rows)
                if (r.value(QStringLiteral("code")).toString() == ShopCashAccounts::chartCode(CashKind::Treasury)) {
                    selectedAccountId = r.value(QStringLiteral("id")).toLongLong();
                    break;
                }
        }
        // The cash boxes and banks to pay from, each starting on its default.
        const auto load = [](CashKind kind, QList<QVariantMap>& into, std::optional<qint64>& chosen) {
            into.clear();
            chosen.reset();
            bool onDefault = false;
            for (const QVariant& r : LocalCashData(kind).activeRows()) {
                const QVariantMap row = r.toMap();
                into.append(row);
                const bool isDefault = row.value(QStringLiteral("is_default")).toInt() == 1;
                if (!chosen || (isDefault && !onDefault)) {
                    chosen = row.value(QStringLiteral("id")).toLongLong();
                    onDefault = isDefault;
                }
            }
        };
        load(CashKind::Treasury, paymentTreasuries, selectedTreasuryId);
        load(CashKind::Bank, paymentBanks, selectedBankId);
        if (paymentTreasuries.isEmpty() && !paymentBanks.isEmpty()) paymentMethod = QStringLiteral("bank_transfer");
        followPaymentSource();
        Q_EMIT changed();
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("⚠️ خطأ في تحميل الحسابات: ") + errorText(e));
    }
}

void SalaryControllerImp::choosePaymentMethod(const QString& method) {
    paymentMethod = method == QLatin1String("bank_transfer") ? method : QStringLiteral("cash");
    followPaymentSource();
    Q_EMIT changed();
}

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
    if (!chosen) return;
    for (const QVariantMap& row : cash ? paymentTreasuries : paymentBanks) {
        if (row.value(QStringLiteral("id")).toLongLong() != *chosen) continue;
        const qint64 linked = row.value(QStringLiteral("account_id")).toLongLong();
        if (linked > 0) {
            selectedAccountId = linked;
            return;
        }
    }
    const QString code = ShopCashAccounts::chartCode(cash ? CashKind::Treasury : CashKind::Bank);
    for (const QVariantMap& a : paymentAccounts)
        if (a.value(QStringLiteral("code")).toString() == code) {
            selectedAccountId = a.value(QStringLiteral("id")).toLongLong();
            return;
        }
}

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

QString SalaryControllerImp::partialPaymentRefusal(const EmployeeSalaryModel& salary, const QString& amountText) {
    const double remaining = SalaryValues::number(salary.remainingBalance);
    const double amount = typedNumberOr0(amountText);
    return amount > 0 && amount < remaining ? QString() : txt("758");
}

bool SalaryControllerImp::_checkLiquidBalance(double amount) {
    const bool allowNegative = prefs().getBool(QStringLiteral("allow_negative_balance"), false);
    const QString refusal = LocalEmployeeData::checkLiquidBalance(
        selectedAccountId, amount, allowNegative,
        paymentMethod == QLatin1String("cash") ? Money::Source::CashBox : Money::Source::Bank);
    if (refusal.isEmpty()) return true;
    CustomDefaultDialogs::error(txt("105"), refusal);
    return false;
}

std::optional<double> SalaryControllerImp::payingBalance() const {
    if (!selectedAccountId) return std::nullopt;
    try {
        return LocalEmployeeData::liquidBalance(*selectedAccountId);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Money::BalanceHint> SalaryControllerImp::paymentBalanceHint(const QString& amountText) const {
    const std::optional<double> held = payingBalance();
    if (!held) return std::nullopt;
    return Money::balanceHint(paymentMethod == QLatin1String("cash") ? Money::Source::CashBox : Money::Source::Bank,
                              *held, Money::round(typedNumberOr0(amountText)));
}

std::optional<qint64> SalaryControllerImp::_getDefaultSalesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_salary_cost_center")).trimmed().toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

void SalaryControllerImp::paySalary(const QString& salaryId, const QString& reference, double amount) {
    pay(QStringLiteral("pay_salary_full"), salaryId, reference, QStringLiteral(""), amount);
}

void SalaryControllerImp::partialPayment(const QString& salaryId, const QString& reference, const QString& notes,
                                              double amount) {
    pay(QStringLiteral("pay_salary_partial"), salaryId, reference, notes, amount);
}

void SalaryControllerImp::pay(const QString& action, const QString& salaryId, const QString& reference,
                                   const QString& notes, double amount) {
    amount = Money::round(amount);
    if (!_checkLiquidBalance(amount)) return;
    setStatus(StatusRequest::loading);
    LocalEmployeeData::SalaryPosting posting;
    posting.journalOn = FeaturesHelper::journalAutoSalary();
    posting.payingAccountId = selectedAccountId;
    const bool cash = paymentMethod == QLatin1String("cash");
    if (const auto source = cash ? selectedTreasuryId : selectedBankId)
        posting.source = std::make_pair(cash ? CashKind::Treasury : CashKind::Bank, *source);
    posting.costCenterId = _getDefaultSalesCostCenter();
    posting.userId = prefs().getString(QStringLiteral("id"));
    QVariantMap answer;
    try {
        answer = employeeData.paySalary({{"action", action},
                                         {"salary_id", salaryId},
                                         {"payment_amount", plain(amount)},
                                         {"payment_method", paymentMethod},
                                         {"transaction_reference", reference},
                                         {"notes", notes}},
                                        posting);
    } catch (const std::exception& e) {
        // The database could not be opened.
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(txt("105"), errorText(e));
        return;
    }
    statusRequest = StatusRequest::success;
    if (succeeded(answer)) {
        if (posting.journalOn)
            JsonRead::console(QStringLiteral("✅ تم إنشاء قيد الراتب رقم ") + salaryId);
        const bool full = action == QLatin1String("pay_salary_full");
        const QVariant paidNow = answer.value(QStringLiteral("payment_amount"));
        const QVariant total = answer.value(QStringLiteral("total_paid"));
        const QVariant left = answer.value(QStringLiteral("remaining_balance"));
        const QString text = paymentResultText(full, paidNow.isValid() ? JsonRead::safeDouble(paidNow) : amount,
                                               total.isValid() ? std::optional<double>(JsonRead::safeDouble(total)) : std::nullopt,
                                               JsonRead::safeDouble(left),
                                               answer.value(QStringLiteral("payment_status")).toString());
        CustomDefaultDialogs::success(txt("24"), text);
        getSalariesList();
    } else {
        CustomDefaultDialogs::error(txt("105"), messageOr(answer, "736"));
    }
    Q_EMIT changed();
}

// --- the monthly run -------------------------------------------------------------------

void SalaryControllerImp::checkCanDownloadSalaries(int month, int year) {
    _dbLog(QStringLiteral("checkCanDownloadSalaries: await db ..."));
    _dbLog(QStringLiteral("checkCanDownloadSalaries: query employee_salaries BEFORE"));
    canDownloadSalaries = LocalEmployeeData::canDownloadSalaries(month, year);
    _dbLog(QStringLiteral("checkCanDownloadSalaries: query AFTER (%1)").arg(canDownloadSalaries ? 0 : 1));
    Q_EMIT changed();
}

void SalaryControllerImp::downloadSalaries(int month, int year, bool sendEmails) {
    setStatus(StatusRequest::loading);
    QVariantMap answer;
    try {
        answer = employeeData.downloadSalaries(month, year, sendEmails);
    } catch (const std::exception& e) {
        // The database could not be opened: told, and the button is off.
        statusRequest = StatusRequest::failure;
        canDownloadSalaries = false;
        CustomDefaultDialogs::error(txt("105"), errorText(e));
        Q_EMIT changed();
        Q_EMIT runFinished(false);
        return;
    }
    statusRequest = StatusRequest::success;
    canDownloadSalaries = false;
    if (succeeded(answer)) {
        const QString text = txt("730") + QStringLiteral(" %1/%2 ").arg(month).arg(year) + txt("731") +
                             QStringLiteral(" ") + QString::number(answer.value(QStringLiteral("downloaded_count")).toInt());
        // The e-mails start first: a missing mailbox is told at once, so its
        // message comes before the run's success, as the run sends before
        // it reports.
        if (sendEmails) {
            emailsSent = -1;
            QPointer<SalaryControllerImp> self(this);
            SalaryEmails::sendRun(answer, month, year, this, [self](int notified) {
                if (!self) return;
                self->emailsSent = notified;
                Q_EMIT self->emailsFinished(notified);
            }, m_sender);
        }
        CustomDefaultDialogs::success(txt("24"), text);
        getSalariesList();
    } else {
        JsonRead::console(answer.value(QStringLiteral("message")).toString());
        CustomDefaultDialogs::error(txt("105"), messageOr(answer, "732"));
    }
    Q_EMIT changed();
    Q_EMIT runFinished(succeeded(answer));
}

// --- deductions -------------------------------------------------------------------

void SalaryControllerImp::getDeductionTypes() {
    setStatus(StatusRequest::loading);
    _dbLog(QStringLiteral("getDeductionTypes: data.getDeductionTypes BEFORE"));
    const QVariantMap answer = employeeData.getDeductionTypes();
    _dbLog(QStringLiteral("getDeductionTypes: data.getDeductionTypes AFTER"));
    if (succeeded(answer)) {
        deductionTypes.clear();
        for (const QVariant& r : answer.value(QStringLiteral("data")).toList())
            deductionTypes.append(EmployeeDeductionTypeModel::fromJson(r.toMap()));
    }
    setStatus(StatusRequest::success);
}

void SalaryControllerImp::getEmployeeDeductions(const QString& employeeId) {
    setStatus(StatusRequest::loading);
    QVariantMap request;
    if (!employeeId.isEmpty()) request.insert(QStringLiteral("employee_id"), employeeId);
    const QVariantMap answer = employeeData.getEmployeeDeductions(request);
    if (succeeded(answer)) {
        employeeDeductions.clear();
        for (const QVariant& r : answer.value(QStringLiteral("data")).toList())
            employeeDeductions.append(EmployeeDeductionModel::fromJson(r.toMap()));
        ++deductionsRevision;
    } else {
        CustomDefaultDialogs::error(txt("105"), messageOr(answer, "744"));
    }
    setStatus(StatusRequest::success);
}

void SalaryControllerImp::loadEmployeeDeductions(const QString& employeeId, std::function<void()> then) {
    getEmployeeDeductions(employeeId);
    if (then) then();
}

bool SalaryControllerImp::validDeductionAmount(const QString& text) {
    const std::optional<double> d = typedNumber(text);
    return d && *d > 0;
}

void SalaryControllerImp::addEmployeeDeduction(const QVariantMap& request) {
    setStatus(StatusRequest::loading);
    const QVariantMap answer = employeeData.addEmployeeDeduction(request);
    deductionWritten(answer, "741", messageOr(answer, "742"));
}

void SalaryControllerImp::deductionWritten(const QVariantMap& answer, const char* doneKey, const QString& failure) {
    statusRequest = StatusRequest::success;
    if (succeeded(answer)) {
        CustomDefaultDialogs::success(txt("24"), txt(doneKey));
        getSalariesList();
        getEmployeeDeductions();
    } else {
        CustomDefaultDialogs::error(txt("105"), failure);
    }
    Q_EMIT changed();
}

void SalaryControllerImp::updateDeduction(const QString& deductionId, const QVariantMap& fields) {
    setStatus(StatusRequest::loading);
    QVariantMap request = fields;
    request.insert(QStringLiteral("deduction_id"), deductionId);
    const QVariantMap answer = employeeData.updateEmployeeDeduction(request);
    deductionWritten(answer, "746", answer.value(QStringLiteral("message")).toString());
}

void SalaryControllerImp::deleteDeduction(const QString& deductionId) {
    setStatus(StatusRequest::loading);
    const QVariantMap answer = employeeData.deleteEmployeeDeduction({{"deduction_id", deductionId}});
    deductionWritten(answer, "748", messageOr(answer, "749"));
}

// --- the report's figures ------------------------------------------------------------

double SalaryControllerImp::_getTotalNetSalariesForFiltered() const {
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
QString SalaryControllerImp::_getCollectionPercentage() const {
    const double net = _getTotalNetSalariesForFiltered();
    if (net <= 0) return QStringLiteral("0.0%");
    return QString::number(_getTotalPaidForFiltered() / net * 100.0, 'f', 1) + QLatin1Char('%');
}

void SalaryControllerImp::printSalariesReport() {
    if (isPrinting) return;
    SalariesReportInput in;
    // A logo that cannot be read leaves the box empty.
    StaffReportParts::putLocalCompany(in);
    isPrinting = true;
    Q_EMIT changed();
    printReport(std::move(in));
}

void SalaryControllerImp::printReport(SalariesReportInput in) {
    in.salaries = filteredSalaries;
    // Only the filters that produced the rows are named.
    in.month = m_appliedMonth;
    in.year = m_appliedYear;
    in.status = m_appliedStatus;
    in.currency = QImage::fromData(loadDynamicCurrencyImage());
    QPointer<SalaryControllerImp> guard(this);
    SalariesReport::print(in, [guard](bool) {
        if (!guard) return;
        guard->isPrinting = false;
        Q_EMIT guard->changed();
    });
}
