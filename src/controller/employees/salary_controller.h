#pragma once

#include "core/functions/money.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/company_info_model.h"
#include "data/model/employee_model.h"
#include "data/model/employee_salary_model.h"
#include "data/domain/salary_emails/salary_emails.h"
#include "data/store/employees_store.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

struct SalariesReportInput;

// The salary management page of both systems ("/localSalaryManagementView",
// "/onlineSalaryManagementView") over the system's store: the month rows
// with their search, filters and statistics (over every loaded row), the
// monthly run, payments, deductions and the salaries report. Online the
// server keeps every figure: after each payment, deduction change or run the
// rows are loaded again.
// The page's status follows the rows' load and the saves; the side loads
// (deduction types and list, employees, the run's check, company, accounts)
// never set it, so a failed rows load stays in view.
class SalaryControllerImp : public Controller {
    Q_OBJECT
public:
    explicit SalaryControllerImp(std::unique_ptr<EmployeesStore> store, QObject* parent = nullptr);
    ~SalaryControllerImp() override;

    EmployeesStore& store() const { return *m_store; }

    void onInit() override;
    // Online the deduction types are read again too.
    void onRevisit() override;

    StatusRequest statusRequest = StatusRequest::none;
    QList<EmployeeSalaryModel> salariesList;
    QList<EmployeeSalaryModel> filteredSalaries;
    QList<EmployeeDeductionTypeModel> deductionTypes;
    QList<EmployeeDeductionModel> employeeDeductions;
    QList<EmployeeModel> activeEmployees;
    std::optional<QString> selectedMonth;
    std::optional<QString> selectedYear;
    std::optional<QString> selectedStatus;
    TextEditingController searchController;
    TextEditingController paymentAmountController;
    TextEditingController transactionRefController;
    TextEditingController notesController;
    TextEditingController deductionAmountController;
    TextEditingController deductionReasonController;
    double totalNetSalaries = 0;
    double totalPaid = 0;
    double totalRemaining = 0;
    int pendingCount = 0;
    int paidCount = 0;
    int partiallyPaidCount = 0;
    bool canDownloadSalaries = true;
    std::optional<qint64> selectedAccountId;
    QList<QVariantMap> paymentAccounts;
    // What a payment is made with: "cash" from a cash box or "bank_transfer"
    // from a bank; the paying account follows the chosen one.
    QString paymentMethod = QStringLiteral("cash");
    QList<QVariantMap> paymentTreasuries;  // the active cash boxes
    QList<QVariantMap> paymentBanks;       // the active banks
    std::optional<qint64> selectedTreasuryId;
    std::optional<qint64> selectedBankId;
    bool isPrinting = false;
    // The company server's record the report is headed with.
    std::optional<CompanyInfoModel> companyInfo;

    // Every load of the page's opening.
    void _initData();
    void getSalariesList();
    // The rows again, then `then` (whatever the outcome).
    void reloadSalaries(std::function<void()> then);
    void getActiveEmployees();
    // The active employees for the add-deduction dialog, then `then` with
    // whether they could be loaded (a request with no reply says "737").
    void loadActiveEmployees(std::function<void(bool ok)> then);
    void loadCompanyInfo(std::function<void()> then = {});
    void _calculateStatistics();
    void filterSalaries();
    void clearFilters();
    // True when no letter of the text has a case (digits, Arabic letters,
    // punctuation): searching it case-blind or plainly finds the same rows.
    static bool hasNoCase(QStringView needle);
    static QString getPaymentStatusText(const std::optional<QString>& status);
    static QString _getMonthName(int month);

    // Payments. The paying account is the main cash (1111), else the first
    // cash account; the cash boxes and banks start on their defaults.
    void _loadAccounts();
    void choosePaymentMethod(const QString& method);
    // A cash box for "cash", a bank for "bank_transfer".
    void choosePaymentSource(qint64 id);
    // Empty when the full dialog may pay amountText of this row; else the message.
    // The message after a payment: paid now, paid in all (left out when the
    // answer has no figure for it) and what remains, each with two decimals;
    // a partial payment adds the row's new status.
    static QString paymentResultText(bool full, double paidNow, std::optional<double> totalPaid, double remaining,
                                     const QString& paymentStatus);
    static QString fullPaymentRefusal(const EmployeeSalaryModel& salary, const QString& amountText);
    static QString partialPaymentRefusal(const EmployeeSalaryModel& salary, const QString& amountText);
    // Whether the payment dialogs offer the method and the cash box or bank
    // it is paid from: the local books move the chosen account's money; the
    // server pays by bank transfer from the paying account it names.
    bool choosesPaymentSource() const { return m_store->choosesSource(); }
    void paySalary(const QString& salaryId, const QString& reference, double amount);
    void partialPayment(const QString& salaryId, const QString& reference, const QString& notes, double amount);
    // False (after its own message) when the paying account cannot pay amount.
    bool _checkLiquidBalance(double amount);
    // What the paying account holds, as the payment's check reads it;
    // nullopt when it cannot be told before the payment.
    std::optional<double> payingBalance() const;
    // The line under the payment's source for paying amountText
    // (Money::balanceHint); nullopt without a known paying account.
    std::optional<Money::BalanceHint> paymentBalanceHint(const QString& amountText) const;
    static std::optional<qint64> _getDefaultSalesCostCenter();

    // The monthly run. The check's answer sets canDownloadSalaries (no reply:
    // it may not); then runs whatever came.
    void checkCanDownloadSalaries(int month, int year, std::function<void()> then = {});
    void downloadSalaries(int month, int year, bool sendEmails);
    // Whether the page's download button opens its dialog: locally only
    // while the month may still be run; online always (the run refuses).
    bool downloadButtonEnabled() const { return canDownloadSalaries || !m_store->runGatesButton(); }

    // Deductions.
    void getDeductionTypes();
    void getEmployeeDeductions(const QString& employeeId = QString());
    // Loads the deductions, then `then`.
    void loadEmployeeDeductions(const QString& employeeId, std::function<void()> then);
    void addEmployeeDeduction(const QVariantMap& request);
    void updateDeduction(const QString& deductionId, const QVariantMap& fields);
    void deleteDeduction(const QString& deductionId);
    // A deduction amount the dialogs accept: a plain number above 0.
    static bool validDeductionAmount(const QString& text);
    // Counts the replacements of employeeDeductions: an open list redraws when it moves.
    int deductionsRevision = 0;

    // The report over filteredSalaries.
    void printSalariesReport();
    double _getTotalNetSalariesForFiltered() const;
    double _getTotalPaidForFiltered() const;
    double _getTotalRemainingForFiltered() const;
    // "66.7%": paid over net of the shown rows, one decimal.
    QString _getCollectionPercentage() const;

    // How the run's e-mails go out (the e-mail service when not set).
    void setMailSender(SalaryEmails::Sender sender) { m_sender = std::move(sender); }
    // Employees notified by the last run's e-mails; -1 while they are going out.
    int emailsSent = 0;

Q_SIGNALS:
    // A run finished (ok or not); the page keeps its button in step.
    void runFinished(bool ok);
    // The run's e-mails have all been tried.
    void emailsFinished(int notified);

protected:
    void setStatus(StatusRequest s);
    // The filters that produced filteredSalaries (none while it holds every row).
    std::optional<QString> m_appliedMonth, m_appliedYear, m_appliedStatus;
    void clearApplied();
    // Prints the report of the shown salaries over in's company heading,
    // naming the filters that produced them, with the currency mark;
    // printing ends when it is done.
    void printReport(SalariesReportInput in);

private:
    // A deduction write's answer: on success "24" with doneKey's text and the
    // salaries and deductions read again, else notSaved.
    void deductionWritten(const StoreAnswer<>& answer, const char* doneKey);
    // A save that was not made: refused says why; cancelled leaves the page
    // as the rows left it; a lost answer says so and reads the rows again
    // (what the server kept shows on them); no answer says why.
    template <class T>
    void notSaved(const StoreAnswer<T>& answer);
    void followPaymentSource();
    void pay(bool full, const QString& salaryId, const QString& reference, const QString& notes, double amount);
    Money::Source payingSource() const;
    SalaryPaySources sources() const { return {paymentAccounts, paymentTreasuries, paymentBanks}; }
    std::unique_ptr<EmployeesStore> m_store;
    StatusRequest m_rowsStatus = StatusRequest::none;
    SalaryEmails::Sender m_sender;
};
using SalaryController = SalaryControllerImp;
