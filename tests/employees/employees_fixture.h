/*
 * Gives the employee tests a base to build on: rows written by SQL into the shop database, and
 * maps shaped like what the add form hands over. The row writers bypass the form's checks, so a
 * test can plant a missing name, an unknown status or a salary that is no number. employeeRow
 * comes first, since the id it returns is what allowanceRow and salaryRow link to. The map
 * builders touch no database.
 */
#pragma once

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>

// The real database file, a signed-in administrator, and small writers of
// employees: through the store, or straight by SQL for rows the forms never make.
class EmployeesTest : public LocalShopTest {
protected:
    // An employee row by SQL; salary as given (a number, a text or NULL).
    static qint64 employeeRow(const QString& code, const QVariant& nameAr, const QVariant& nameEn, const QVariant& salary,
                              const QVariant& status = QStringLiteral("active"), const QVariant& department = QVariant(),
                              const QVariant& position = QVariant()) {
        // A null name is stored as an empty text, while a null salary, department or position goes
        // in as NULL.
        run(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, employee_status, "
                           "department_name, position_name, hire_date) VALUES (?, ?, ?, ?, ?, ?, ?, '2020-06-10')"),
            {code, nameAr.isNull() ? QVariant(QStringLiteral("")) : nameAr, nameEn.isNull() ? QVariant(QStringLiteral("")) : nameEn,
             salary, status, department, position});
        // SQLite answers with the last insert of the connection, so this must directly follow the
        // insert above.
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    static void allowanceRow(qint64 employee, const QString& kind, const QVariant& amount, const QString& type,
                             int active = 1) {
        // The kind goes into allowance_id as a text such as housing_allowance; the type tells a
        // fixed sum from a percentage.
        run(QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, allowance_amount, "
                           "allowance_type, is_active) VALUES (?, ?, ?, ?, ?)"),
            {employee, kind, amount, type, active});
    }
    static void salaryRow(qint64 employee, int year, int month) {
        // The values are bound in column order, month before year, the reverse of the parameters.
        run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, net_salary, salary_month, salary_year) "
                           "VALUES (?, 1000, 1000, ?, ?)"),
            {employee, month, year});
    }

    // The employee map the add form sends.
    static QVariantMap formMap(const QString& code, const QString& email, const QString& phone = QString(),
                               const QString& nationalId = QString()) {
        // Without a phone or national id, both are made from the end of the code: E00000012 gives
        // 0500000012 and 1000012. A shorter code is used whole, so E1 gives 05E1.
        return {{"employee_code", code},
                {"name_ar", QStringLiteral("سارة")},
                {"name_en", "Sara"},
                {"email", email},
                {"phone", phone.isEmpty() ? QStringLiteral("05") + code.right(8) : phone},
                {"address", ""},
                {"national_id", nationalId.isEmpty() ? QStringLiteral("1") + code.right(6) : nationalId},
                {"department_name", QStringLiteral("الشؤون المالية")},
                {"position_name", QStringLiteral("محاسب")},
                {"basic_salary", "5000"},
                {"hire_date", "2024-01-01"},
                {"contract_type", "permanent"},
                {"employee_status", "active"},
                {"birth_date", ""},
                {"gender", "male"},
                {"marital_status", "single"},
                {"qualification", "highSchool"},
                {"allowances", "[]"}};
    }
    static QVariantMap allowance(const QVariant& kind, const QVariant& amount, const QVariant& type = QVariant()) {
        QVariantMap m{{"allowance_id", kind}, {"allowance_amount", amount}};
        // With no type the key is left out altogether, rather than sent with a null value.
        if (!type.isNull()) m.insert("allowance_type", type);
        return m;
    }
};
