#pragma once

#include "data/store/employees_store.h"

// The employees and payroll of the local SQLite file, over LocalEmployeeData:
// each answer before the call returns, a refusal in the words the data
// source gives. No branches; the report's heading is read by the paper.
class LocalEmployeesStore : public EmployeesStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }

    void employees(StoreReply<QList<EmployeeModel>> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
    bool codeTaken(const QString& code) const override;
    void add(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) override;
    void edit(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) override;
    void companyInfo(StoreReply<CompanyInfoModel> reply) override { reply(StoreAnswer<CompanyInfoModel>::empty()); }
    void logo(const QString&, StoreReply<QByteArray> reply) override { reply(StoreAnswer<QByteArray>::done()); }

    // On the console, timed: "[SALARY_DB] HH:mm:ss.zzz line".
    void trace(const QString& line) const override;
    QString payRefusal() const override { return {}; }
    // A failed read keeps the rows (said on the console).
    void salaries(StoreReply<QList<EmployeeSalaryModel>> reply) override;
    void deductionTypes(StoreReply<QList<EmployeeDeductionTypeModel>> reply) override;
    void activeEmployees(StoreReply<QList<EmployeeModel>> reply) override;
    void mayRun(int month, int year, StoreReply<bool> reply) override;
    bool runGatesButton() const override { return true; }
    // The run's e-mails go out from here, made from its answer.
    void run(int month, int year, bool sendEmails, StoreReply<SalaryRun> reply) override;
    // The shop's cash accounts among the asset leaves, the active cash boxes and banks.
    void paySources(StoreReply<SalaryPaySources> reply) override;
    bool choosesSource() const override { return true; }
    std::optional<double> held(const SalaryPaySources& sources, qint64 accountId) const override;
    // The amount is reckoned to the halala, as it is paid.
    QString shortOf(const SalaryPaySources& sources, std::optional<qint64> accountId, double amount, bool allowNegative,
                    Money::Source source) const override;
    bool paymentPending() const override { return false; }
    // The payment with its entry in one commit; the amount to the halala.
    void pay(const SalaryPayment& payment, StoreReply<SalaryPaid> reply) override;
    void deductions(const QString& employeeId, StoreReply<QList<EmployeeDeductionModel>> reply) override;
    void addDeduction(const QVariantMap& request, StoreReply<> reply) override;
    void updateDeduction(const QString& deductionId, const QVariantMap& fields, StoreReply<> reply) override;
    void deleteDeduction(const QString& deductionId, StoreReply<> reply) override;
};
