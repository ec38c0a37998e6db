#pragma once

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "controller/employees/salary_controller.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"
#include "data/model/company_info_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The online salary page "/onlineSalaryManagementView": the local page's
// rows, filters, totals and dialogs over the company server's salary rows.
// The server keeps every figure: after each payment, deduction change or
// download the rows are loaded again. No branch choice: only the payment and
// the paying accounts name the installation's branch (else "1").
// The page's status follows the rows' load and the saves; the side loads
// (deduction types and list, employees, permission, company, accounts)
// never set it, so a failed rows load stays in view.
// A payment checks the branch and the loaded paying account (1111, else the
// first), then posts the salary entry (OnlineJournalEntryHelper::
// createSalaryEntry; a failure goes to the error log and is a warning after
// the result) before the rows load again.
class OnlineSalaryControllerImp : public SalaryControllerImp {
    Q_OBJECT
public:
    // The server pays by bank transfer from the paying account it names:
    // there is no method or cash box to choose.
    bool choosesPaymentSource() const override { return false; }
    explicit OnlineSalaryControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void onRevisit() override;

    OnlineEmployeeData onlineEmployeeData;
    bool canDownload = false;
    std::optional<qint64> liquidAccountId;
    QList<QVariantMap> liquidAccounts;
    std::optional<CompanyInfoModel> companyInfo;

    // The installation's branch, or "1" when none is stored.
    static QString currentBranchId();
    void checkBranchAvailability();

    void getSalariesList() override;
    // The rows again, then `then` (whatever the outcome).
    void reloadSalaries(std::function<void()> then);
    void getDeductionTypes() override;
    void getActiveEmployees() override;
    // A failed request (no reply) says "737" and answers false.
    void loadActiveEmployees(std::function<void(bool ok)> then) override;
    void checkIfCanDownloadSalaries(std::function<void()> then = {});
    void loadCompanyInfo(std::function<void()> then = {});
    void _loadAccounts();

    // Payments.
    void paySalary(const QString& salaryId, const QString& reference, double amount) override;
    void partialPayment(const QString& salaryId, const QString& reference, const QString& notes,
                        double amount) override;
    // False (after its own message) when the paying account's loaded balance
    // is below amount and negative balances are not allowed.
    bool _checkLiquidBalanceOnline(double amount);
    std::optional<double> payingBalance() const override;

    // The download.
    bool downloadButtonEnabled() const override { return true; }
    void downloadSalaries(int month, int year, bool sendEmails) override;

    // Deductions.
    void getEmployeeDeductions(const QString& employeeId = QString()) override;
    void loadEmployeeDeductions(const QString& employeeId, std::function<void()> then) override;
    void addEmployeeDeduction(const QVariantMap& request) override;
    void updateDeduction(const QString& deductionId, const QVariantMap& fields) override;
    void deleteDeduction(const QString& deductionId) override;

    void printSalariesReport() override;

private:
    enum class Change { Add, Update, Delete };
    void pay(bool full, const QString& salaryId, const QString& reference, const QString& notes, double amount);
    void afterPayment(bool full, const QString& salaryId, double amount, const QJsonObject& reply);
    // then gets the warning to show after the result ("" when the entry was made).
    void postSummary(const EmployeeSalaryModel& row, double amount, std::function<void(const QString&)> then);
    void sendChange(Change change, const Crud::FormFields& fields);
    // A save without a reply: its dialog, and the page as the rows left it.
    void saveFailed();
    // What a payment or a deduction sent once came to: saved goes on with
    // the reply; a lost reply says it may already be saved; a refusal says
    // the server's reason (refusedKey: the text when it gives none).
    void sentOnceEnded(const OnlineSaleGuard::Outcome& o, const SentOnceKind& kind, const char* refusedKey,
                       const std::function<void(const QJsonObject&)>& saved);
    StatusRequest m_rowsStatus = StatusRequest::none;
};
using OnlineSalaryController = OnlineSalaryControllerImp;
