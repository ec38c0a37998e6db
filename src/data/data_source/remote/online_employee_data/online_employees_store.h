#pragma once

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"
#include "data/store/employees_store.h"

// The employees and payroll of the company server: the request fields in
// the server's order, the reading of its replies, the send-once road of a
// payment and of a new deduction, and the salary's entry after a payment.
// Employees belong to branches; the server pays by bank transfer from the
// paying account, mails the run itself and heads the reports.
class OnlineEmployeesStore : public EmployeesStore {
public:
    // Every answer to the register's load counts as loaded: the register
    // shows no overlay for one that brings no rows.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::loadedWhateverSaid;

    OnlineEmployeesStore();

    bool online() const override { return true; }
    bool branches() const override { return true; }

    // A reply whose word is neither "success" nor "empty" keeps the list.
    void employees(StoreReply<QList<EmployeeModel>> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
    bool codeTaken(const QString&) const override { return false; }
    // branch_id, then employee_id when given, then the employee's fields.
    void add(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) override;
    void edit(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) override;
    void companyInfo(StoreReply<CompanyInfoModel> reply) override;
    void logo(const QString& name, StoreReply<QByteArray> reply) override;

    // The installation's branch, or "1" when none is stored.
    static QString currentBranchId();
    QString payRefusal() const override;
    void salaries(StoreReply<QList<EmployeeSalaryModel>> reply) override;
    void deductionTypes(StoreReply<QList<EmployeeDeductionTypeModel>> reply) override;
    void activeEmployees(StoreReply<QList<EmployeeModel>> reply) override;
    // Only a JSON true allows: 1 or "true" do not. The server decides the month.
    void mayRun(int month, int year, StoreReply<bool> reply) override;
    bool runGatesButton() const override { return false; }
    void run(int month, int year, bool sendEmails, StoreReply<SalaryRun> reply) override;
    // The shop's cash among the server's asset accounts of the branch.
    void paySources(StoreReply<SalaryPaySources> reply) override;
    bool choosesSource() const override { return false; }
    // The account's "current_balance" as loaded; none without one.
    std::optional<double> held(const SalaryPaySources& sources, qint64 accountId) const override;
    QString shortOf(const SalaryPaySources& sources, std::optional<qint64> accountId, double amount, bool allowNegative,
                    Money::Source source) const override;
    bool paymentPending() const override;
    // Sent once; saved, the salary's entry follows (a failure goes to the
    // error log and is the warning after the result).
    void pay(const SalaryPayment& payment, StoreReply<SalaryPaid> reply) override;
    void deductions(const QString& employeeId, StoreReply<QList<EmployeeDeductionModel>> reply) override;
    // Sent once: a deduction whose reply was lost is looked for on the
    // deductions' list before it is sent again.
    void addDeduction(const QVariantMap& request, StoreReply<> reply) override;
    void updateDeduction(const QString& deductionId, const QVariantMap& fields, StoreReply<> reply) override;
    void deleteDeduction(const QString& deductionId, StoreReply<> reply) override;

private:
    void save(const EmployeeForm& form, bool edit, StoreReply<EmployeeRefusal> reply);
    OnlineEmployeeData m_data;
};
