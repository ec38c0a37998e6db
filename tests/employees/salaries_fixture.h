/*
 * Gives the salary tests a database in which a salary can be paid at once, and short ways to write
 * rows and read them back. Employees, allowances and salaries are inserted by plain SQL, while
 * deductions and payments go through LocalEmployeeData, so the code under test does the arithmetic
 * and the posting. Both kinds work on the accounts and cash sources that SetUp() links.
 */
#pragma once

#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/model/employee_salary_model.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"
#include "fixed_assets/fixed_assets_fixture.h"

// The real database file with its seeded chart, a cash box on 1111 and a
// bank on 1112 (each with money), the salary journal on, and small writers
// of employees, salary rows and deductions by SQL.
class SalariesTest : public FixedAssetsTest {
protected:
    // The base SetUp() has to run first, since the preferences and the accounts 1111 and 1112 used
    // here come from it. A derived fixture with its own SetUp() must call this one in the same
    // way.
    void SetUp() override {
        FixedAssetsTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_salary"), true);
        box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("20000"), QStringLiteral("1111"));
        bank = addLinkedCash(CashKind::Bank, QStringLiteral("Bank"), QStringLiteral("50000"), QStringLiteral("1112"));
    }

    // The code doubles as the English name, so a test that needs another name updates the row
    // afterwards. An email left out is an invalid QVariant and is stored as NULL.
    static qint64 employee(const QString& code, const QString& nameAr, const QVariant& salary,
                           const QString& status = QStringLiteral("active"), const QVariant& email = QVariant()) {
        run(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, employee_status, "
                           "email, hire_date) VALUES (?, ?, ?, ?, ?, ?, '2020-01-01')"),
            {code, nameAr, code, salary, status, email});
        // SQLite keeps this id per connection and replaces it at the next insert, so it is read
        // straight after the INSERT.
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    static void allowance(qint64 employee, double amount, const QString& type = QStringLiteral("fixed"), int active = 1) {
        run(QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, allowance_amount, "
                           "allowance_type, is_active) VALUES (?, 'housing_allowance', ?, ?, ?)"),
            {employee, amount, type, active});
    }
    // A salary row as the run or earlier payments left it.
    static qint64 salary(qint64 employee, int month, int year, double basic, double allowances, double deductions,
                         double net, double paid, const QString& status = QStringLiteral("pending")) {
        // The net is stored as given and not worked out from the parts, which lets a test pair a
        // basic of 1000 with a net of 1499.5. Only the remaining balance is derived: net 5200 with
        // 0 paid leaves 5200.
        run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                           "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                           "auto_generated) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 1)"),
            {employee, basic, allowances, deductions, net, month, year, status, paid, net - paid});
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    // The returned list is dropped. Tests that go straight to the data layer call this before
    // deduct(); with a controller, onInit() asks for the types itself.
    static void ensureTypes() { LocalEmployeeData().getDeductionTypes(); }
    // The amount is a QVariant so that a test can send text such as "10.005", as a form field
    // would.
    static QVariantMap deduct(qint64 employee, const QVariant& amount, int month, int year, int type = 3) {
        return LocalEmployeeData().addEmployeeDeduction({{"employee_id", employee},
                                                         {"deduction_type_id", type},
                                                         {"deduction_amount", amount},
                                                         {"deduction_reason", QStringLiteral("r")},
                                                         {"salary_month", month},
                                                         {"salary_year", year}});
    }
    static QVariantMap salaryRow(qint64 id) {
        // An unknown id gives an empty map, in which each column reads as 0 or empty text.
        QSqlQuery q = run(QStringLiteral("SELECT * FROM employee_salaries WHERE id = ?"), {id});
        return q.next() ? SqlRunner::row(q) : QVariantMap();
    }
    static QString status(const QVariantMap& answer) { return answer.value(QStringLiteral("status")).toString(); }
    static QString message(const QVariantMap& answer) { return answer.value(QStringLiteral("message")).toString(); }

    // Pays from the cash box account unless the caller changes payingAccountId on the returned
    // copy.
    LocalEmployeeData::SalaryPosting posting(bool on = true) const {
        LocalEmployeeData::SalaryPosting p;
        p.journalOn = on;
        p.payingAccountId = accountId(QStringLiteral("1111"));
        p.userId = QStringLiteral("1");
        return p;
    }
    // The method sent is "bank_transfer" whatever account the posting names. Tests use that
    // mismatch to show that the recorded method follows the account paid from.
    static QVariantMap pay(qint64 salaryId, double amount, bool full, const LocalEmployeeData::SalaryPosting& p,
                           const QString& notes = QString()) {
        return LocalEmployeeData().paySalary({{"action", full ? "pay_salary_full" : "pay_salary_partial"},
                                              {"salary_id", QString::number(salaryId)},
                                              {"payment_amount", JsonRead::realText(amount)},
                                              {"payment_method", "bank_transfer"},
                                              {"transaction_reference", "TR-1"},
                                              {"notes", notes}},
                                             p);
    }

    qint64 box = 0;
    qint64 bank = 0;
};
