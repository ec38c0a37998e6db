#pragma once

#include "core/functions/money.h"
#include "data/data_source/local/treasury/cash_kind.h"
#include "data/model/company_info_model.h"
#include "data/model/employee_model.h"
#include "data/model/employee_salary_model.h"
#include "data/store/store_answer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <utility>

// An employee as its add or edit form sends it: the form's fields in the
// order the books keep them (the allowances among them as JSON), the rows of
// allowances apart, the photo picked (not yet copied or sent), the edited
// employee's id and the branch chosen.
struct EmployeeForm {
    QVariantMap fields;
    QVariantList allowances;
    std::optional<QString> image;
    std::optional<QString> employeeId;
    QString branchId;
};

// A save that was not made: duplicate, another employee already holds one
// of its unique values (the words then go under their own title).
struct EmployeeRefusal {
    bool duplicate = false;
};

// What a salary is paid from: the cash accounts of the chart (with what
// each holds, where the store reads it there) and the active cash boxes
// and banks to choose among (none where the store pays from the account).
struct SalaryPaySources {
    QList<QVariantMap> accounts;
    QList<QVariantMap> treasuries;
    QList<QVariantMap> banks;
};

// One payment of a salary row, full or partial, as its dialog made it.
struct SalaryPayment {
    bool full = true;
    QString salaryId, reference, notes;
    double amount = 0;
    QString method;  // "cash" or "bank_transfer"
    std::optional<qint64> accountId;
    std::optional<std::pair<CashKind, qint64>> source;
    std::optional<qint64> costCenterId;
    QString userId;
    // The salary's entry is posted with it.
    bool journalOn = false;
    // The employee of the paid row, when the row is listed.
    std::optional<QString> employeeId;
    bool rowListed = false;
};

// What a payment came to: its figures for the result's words and, when a
// later step (the salary's entry) failed, the warning to show after it.
struct SalaryPaid {
    double paidNow = 0;
    std::optional<double> totalPaid;
    double remaining = 0;
    QString paymentStatus;
    QString warning;
};

// A month's run: how many salaries it made (as the count is shown) and,
// where the e-mails go out from here, the run's answer they are made from.
struct SalaryRun {
    QString count;
    bool mailsHere = false;
    QVariantMap answer;
};

// The employees and their payroll in one system: the local SQLite file
// (each answer before the call returns) or the company server.
class EmployeesStore {
public:
    virtual ~EmployeesStore() = default;

    // The company server's store: the screens' route names, the first focus
    // of a form, and the report's heading from the server's record.
    virtual bool online() const = 0;
    // Employees belong to branches: the forms choose one, the register
    // filters by it, and a missing branch is warned of.
    virtual bool branches() const = 0;

    // --- the register and its forms
    // done with every employee; refused with the words of a dialog, or with
    // none when the list stays as it was; unreachable with how.
    virtual void employees(StoreReply<QList<EmployeeModel>> reply) = 0;
    // refused with why; unreachable with how (nothing said).
    virtual void remove(const QString& id, StoreReply<> reply) = 0;
    // Whether an employee already holds this code (a new one is drawn again).
    virtual bool codeTaken(const QString& code) const = 0;
    // refused with why (a duplicate under its own title); unreachable: no
    // answer came, the form is kept to be sent again.
    virtual void add(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) = 0;
    virtual void edit(const EmployeeForm& form, StoreReply<EmployeeRefusal> reply) = 0;

    // --- the company a staff report is headed with (online only: the local
    // papers read the file's own)
    virtual void companyInfo(StoreReply<CompanyInfoModel> reply) = 0;
    // The logo's bytes by name (empty when there is none or it failed).
    virtual void logo(const QString& name, StoreReply<QByteArray> reply) = 0;

    // --- the salaries
    // A line of the payroll's trace (the local file's reads; none online).
    virtual void trace(const QString& line) const { (void)line; }
    // Why no salary may be paid now (no branch chosen); empty when one may.
    virtual QString payRefusal() const = 0;
    // The month's salary rows: done with the rows; refused with the words of
    // a dialog, or none when the rows stay as they were; unreachable with how.
    virtual void salaries(StoreReply<QList<EmployeeSalaryModel>> reply) = 0;
    // refused with words to show (none: nothing said); unreachable with words.
    virtual void deductionTypes(StoreReply<QList<EmployeeDeductionTypeModel>> reply) = 0;
    // The active employees; refused: they stay as they were; unreachable.
    virtual void activeEmployees(StoreReply<QList<EmployeeModel>> reply) = 0;
    // Whether the month may be run: done with it; refused: as it was;
    // unreachable: it may not.
    virtual void mayRun(int month, int year, StoreReply<bool> reply) = 0;
    // The button follows the check (off once a run was tried) and the run
    // itself is not refused before it is sent; else the button always opens
    // and a month the check refused is refused at the run.
    virtual bool runGatesButton() const = 0;
    // refused with why; unreachable with why (failedAs failure: the file
    // could not be opened).
    virtual void run(int month, int year, bool sendEmails, StoreReply<SalaryRun> reply) = 0;
    virtual void paySources(StoreReply<SalaryPaySources> reply) = 0;
    // A payment names its method and the cash box or bank it is paid from
    // (else the store pays from the paying account as it does).
    virtual bool choosesSource() const = 0;
    // What the paying account holds, as a payment's check reads it.
    virtual std::optional<double> held(const SalaryPaySources& sources, qint64 accountId) const = 0;
    // The words refusing amount from the paying account (empty: it may be paid).
    virtual QString shortOf(const SalaryPaySources& sources, std::optional<qint64> accountId, double amount,
                            bool allowNegative, Money::Source source) const = 0;
    // An earlier payment whose answer was lost is waiting to be asked about.
    virtual bool paymentPending() const = 0;
    // done with the figures; empty: the person cancelled; unsure: the answer
    // was lost (the words say so); refused with why; unreachable with why.
    virtual void pay(const SalaryPayment& payment, StoreReply<SalaryPaid> reply) = 0;
    // done with the deductions (all, or the employee's).
    virtual void deductions(const QString& employeeId, StoreReply<QList<EmployeeDeductionModel>> reply) = 0;
    // The deduction writes: done; empty, unsure, refused, unreachable as a payment.
    virtual void addDeduction(const QVariantMap& request, StoreReply<> reply) = 0;
    virtual void updateDeduction(const QString& deductionId, const QVariantMap& fields, StoreReply<> reply) = 0;
    virtual void deleteDeduction(const QString& deductionId, StoreReply<> reply) = 0;
};
