/*
 * Pins the built-in catalogue of departments, positions and allowance kinds, and the strict
 * reading of employee records from maps. The catalogue tests check sizes, lookups and what an
 * unknown id gives back. The record tests start from a valid map, change one field at a time, and
 * expect a value of the wrong type to throw instead of being converted. They need no database and
 * share no state.
 */
#include "data/model/employee_model.h"
#include "core/functions/json_read.h"
#include "data/model/static_employee_data.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace {

TEST(EmployeeCatalogue, DepartmentsPositionsAndKinds) {
    EXPECT_EQ(StaticEmployeeData::getDepartmentsList().size(), 10);
    int positions = 0;
    for (const QVariantMap& d : StaticEmployeeData::getDepartmentsList())
        positions += StaticEmployeeData::getPositionsForDepartment(d.value("id").toString()).size();
    EXPECT_EQ(positions, 54);
    const QList<QVariantMap> allowances = StaticEmployeeData::getAllowancesList();
    EXPECT_EQ(allowances.size(), 24);
    int percentages = 0;
    // Each comparison is true or false and adds 1 or 0, which counts the percentage kinds.
    for (const QVariantMap& a : allowances) percentages += a.value("type") == QStringLiteral("percentage");
    EXPECT_EQ(percentages, 6);

    const QList<QVariantMap> legal = StaticEmployeeData::getPositionsForDepartment(QStringLiteral("legal_compliance"));
    ASSERT_EQ(legal.size(), 3);
    EXPECT_EQ(legal.first().value("id").toString(), "legal_advisor");
    // An unknown department and a missing one both give an empty list, so callers need no check of
    // their own beforehand.
    EXPECT_TRUE(StaticEmployeeData::getPositionsForDepartment(QStringLiteral("nowhere")).isEmpty());
    EXPECT_TRUE(StaticEmployeeData::getPositionsForDepartment(std::nullopt).isEmpty());
}

TEST(EmployeeCatalogue, NameLookupsAreArabicAndScopedByDepartment) {
    struct Case {
        const char* department;
        const char* position;
        QString expected;
    };
    // A position is looked up only inside its department. "cashier" has a name under financial
    // affairs, but under human resources it is not found and comes back as the id itself.
    const QList<Case> cases{{"financial_affairs", "cashier", QStringLiteral("أمين صندوق")},
                            {"human_resources", "cashier", QStringLiteral("cashier")},
                            {"nowhere", "driver", QStringLiteral("driver")},
                            {"facilities", "driver", QStringLiteral("سائق")}};
    for (const Case& c : cases)
        EXPECT_EQ(StaticEmployeeData::getPositionName(QString::fromLatin1(c.department), QString::fromLatin1(c.position)),
                  c.expected)
            << c.department << "/" << c.position;
    EXPECT_EQ(StaticEmployeeData::getDepartmentName(QStringLiteral("it_department")), QStringLiteral("تقنية المعلومات"));
    EXPECT_EQ(StaticEmployeeData::getDepartmentName(QStringLiteral("x_y")), QStringLiteral("x_y"));
}

TEST(EmployeeCatalogue, EnglishNamesAndFreshLists) {
    const auto hr = StaticEmployeeData::getPositionsForDepartment(QStringLiteral("human_resources"));
    EXPECT_EQ(hr.first().value("name_en").toString(), "HR Manager");
    EXPECT_EQ(StaticEmployeeData::getPositionsForDepartment(QStringLiteral("it_department")).first().value("name_en").toString(),
              "IT Manager");
    EXPECT_EQ(StaticEmployeeData::getAllowanceById(QStringLiteral("overtime_allowance"))->value("type").toString(), "percentage");
    EXPECT_FALSE(StaticEmployeeData::getAllowanceById(QString()).has_value());
    QList<QVariantMap> list = StaticEmployeeData::getAllowancesList();
    // The list is a copy, so adding to it leaves the catalogue at 24 for the next caller.
    list.append({{"id", "extra"}});
    EXPECT_EQ(StaticEmployeeData::getAllowancesList().size(), 24);
}

TEST(EmployeeRecord, StrictTypes) {
    const QVariantMap base{{"id", 12}, {"employee_code", "EMP1"}, {"basic_salary", "5000.0"}};
    const EmployeeModel m = EmployeeModel::fromJson(base);
    // An id given as a number is accepted and kept as text, unlike the salary, which must already
    // be text.
    EXPECT_EQ(*m.id, "12");
    EXPECT_EQ(*m.basicSalary, "5000.0");
    EXPECT_TRUE(m.allowances.isEmpty());

    QVariantMap number = base;
    // The same amount as a number is refused, which is why the data layer has to hand over
    // salaries as text.
    number.insert("basic_salary", 5000);
    EXPECT_THROW(EmployeeModel::fromJson(number), JsonRead::RecordReadError);
    QVariantMap created = base;
    created.insert("created_at", 5);
    EXPECT_THROW(EmployeeModel::fromJson(created), JsonRead::RecordReadError);
    QVariantMap nullAllowances = base;
    // A NULL list reads as an empty one; only a list with wrong contents is an error.
    nullAllowances.insert("allowances", QVariant());
    EXPECT_TRUE(EmployeeModel::fromJson(nullAllowances).allowances.isEmpty());
    QVariantMap badSalaries = base;
    // The value is a list, but its element is a number and not a map, so the whole record is
    // refused.
    badSalaries.insert("salaries", QVariantList{1});
    EXPECT_THROW(EmployeeModel::fromJson(badSalaries), JsonRead::RecordReadError);
    QVariantMap salaries = base;
    // Inside a salary row, unlike in the employee itself, an amount may be a number.
    salaries.insert("salaries", QVariantList{QVariantMap{{"id", 1}, {"net_salary", 5.5}}});
    EXPECT_EQ(*EmployeeModel::fromJson(salaries).basicSalary, "5000.0");
    QVariantMap server = base;
    server.insert("branch_id", 7);
    EXPECT_EQ(*EmployeeModel::fromJson(server).branchId, "7");
}

TEST(EmployeeRecord, AllowanceRowsReadStrictlyAndWriteBackInOrder) {
    const QVariantMap row{{"allowance_id", "housing_allowance"}, {"allowance_amount", "500.0"}, {"allowance_type", "fixed"},
                          {"is_active", 1}};
    const EmployeeAllowanceModel a = EmployeeAllowanceModel::fromJson(row);
    EXPECT_EQ(a.toJson(), row);
    // The two fields are strict in opposite ways: the amount must be text and the active mark must
    // be a number.
    EXPECT_THROW(EmployeeAllowanceModel::fromJson({{"allowance_amount", 500.0}}), JsonRead::RecordReadError);
    EXPECT_THROW(EmployeeAllowanceModel::fromJson({{"is_active", "1"}}), JsonRead::RecordReadError);
    const EmployeeAllowanceModel empty = EmployeeAllowanceModel::fromJson({});
    // A missing active mark stays null when written back and does not turn into 0, which would
    // mean inactive.
    EXPECT_TRUE(empty.toJson().value("is_active").isNull());
    const EmployeeModel e = EmployeeModel::fromJson({{"allowances", QVariantList{row, row}}});
    // Two equal rows both stay; reading does not remove duplicates.
    EXPECT_EQ(e.allowances.size(), 2);
}

}  // namespace
