#pragma once

#include "core/functions/money.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/model/employee_model.h"
#include "data/model/employee_salary_model.h"
#include "data/domain/salary_emails/salary_emails.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

struct SalariesReportInput;

// The salary management page "/localSalaryManagementView": the month rows
// with their search, filters and statistics (over every loaded row), the
// monthly run, payments, deductions and the salaries report. The online
// page derives it.
class SalaryControllerImp : public Controller {
    Q_OBJECT
public:
    explicit SalaryControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void onRevisit() override { getSalariesList(); }

    LocalEmployeeData employeeData;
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

    void _initData();
    virtual void getSalariesList();
    virtual void getActiveEmployees();
    // The active employees for the add-deduction dialog, then `then` with
    // whether they could be loaded (here at once).
    virtual void loadActiveEmployees(std::function<void(bool ok)> then);
    void _calculateStatistics();
    void filterSalaries();
    void clearFilters();
    // True when no letter of the text has a case (digits, Arabic letters,
    // punctuation): searching it case-blind or plainly finds the same rows.
    static bool hasNoCase(QStringView needle);
    static QString getPaymentStatusText(const std::optional<QString>& status);
    static void _dbLog(const QString& message);
    static QString _getMonthName(int month);

    // Payments.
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
    // it is paid from: the local books move the chosen account's money.
    virtual bool choosesPaymentSource() const { return true; }
    virtual void paySalary(const QString& salaryId, const QString& reference, double amount);
    virtual void partialPayment(const QString& salaryId, const QString& reference, const QString& notes, double amount);
    bool _checkLiquidBalance(double amount);
    // What the paying account holds, as the payment's check reads it;
    // nullopt when it cannot be told before the payment.
    virtual std::optional<double> payingBalance() const;
    // The line under the payment's source for paying amountText
    // (Money::balanceHint); nullopt without a known paying account.
    std::optional<Money::BalanceHint> paymentBalanceHint(const QString& amountText) const;
    static std::optional<qint64> _getDefaultSalesCostCenter();

    // The monthly run.
    void checkCanDownloadSalaries(int month, int year);
    virtual void downloadSalaries(int month, int year, bool sendEmails);
    // Whether the page's download button opens its dialog (here: only while
    // the month may still be run).
    virtual bool downloadButtonEnabled() const { return canDownloadSalaries; }

    // Deductions.
    virtual void getDeductionTypes();
    virtual void getEmployeeDeductions(const QString& employeeId = QString());
    // Loads the deductions, then `then` (here at once).
    virtual void loadEmployeeDeductions(const QString& employeeId, std::function<void()> then);
    virtual void addEmployeeDeduction(const QVariantMap& request);
    virtual void updateDeduction(const QString& deductionId, const QVariantMap& fields);
    virtual void deleteDeduction(const QString& deductionId);
    // A deduction amount the dialogs accept: a plain number above 0.
    static bool validDeductionAmount(const QString& text);
    // Counts the replacements of employeeDeductions: an open list redraws when it moves.
    int deductionsRevision = 0;

    // The report over filteredSalaries.
    virtual void printSalariesReport();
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
    // salaries and deductions read again, else "105" with failure.
    void deductionWritten(const QVariantMap& answer, const char* doneKey, const QString& failure);
    void followPaymentSource();
    void pay(const QString& action, const QString& salaryId, const QString& reference, const QString& notes,
             double amount);
    SalaryEmails::Sender m_sender;
};
using SalaryController = SalaryControllerImp;
