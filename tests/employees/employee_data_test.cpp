/*
 * Tests LocalEmployeeData, which reads and writes employees and their allowances in the database,
 * both by the answers it returns and by querying the tables. An answer is a map with a status,
 * joined by the records for a read, and by a message or the new id for a save. An employee and the
 * allowance rows belong to one save, so the refused and the killed saves are checked in both
 * tables. The kill test closes its own connection before the harness runs the save.
 */
#include "employees_fixture.h"
#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

class EmployeeDataTest : public EmployeesTest {};

// A wrong number of rows is reported but does not end the test; value(0) then gives an empty map
// instead of reading past the end of an empty list.
QVariantMap onlyEmployee(const QVariantMap& answer) {
    const QVariantList data = answer.value("data").toList();
    EXPECT_EQ(data.size(), 1);
    return data.value(0).toMap();
}

TEST_F(EmployeeDataTest, GetDataTurnsNumbersIntoTextAndKeepsIds) {
    EXPECT_EQ(LocalEmployeeData().getData().value("data").toList().size(), 0);
    const qint64 id = employeeRow("E1", QStringLiteral("عمر"), "Omar", 5000.0);
    allowanceRow(id, "housing_allowance", 500.0, "fixed");
    allowanceRow(id, "outside_kind", 7, "fixed", 0);
    // Fifteen months in a row: k 0 to 11 are January to December 2023, and k 12 to 14 are January
    // to March 2024.
    for (int k = 0; k < 15; ++k) salaryRow(id, 2023 + (k / 12), 1 + k % 12);

    const QVariantMap answer = LocalEmployeeData().getData();
    ASSERT_EQ(answer.value("status").toString(), "success");
    const QVariantMap e = onlyEmployee(answer);
    EXPECT_EQ(e.value("basic_salary").toString(), "5000.0");
    // The type is checked too, because comparing through toString would also pass for a number.
    // Amounts become text for the strict record reader, while ids stay 64-bit integers.
    EXPECT_EQ(e.value("basic_salary").typeId(), QMetaType::QString);
    EXPECT_EQ(e.value("id").typeId(), QMetaType::LongLong);
    const QVariantList allowances = e.value("allowances").toList();
    // The inactive allowance is returned as well, so leaving it out of a sum is up to the reader.
    ASSERT_EQ(allowances.size(), 2);
    EXPECT_EQ(allowances[0].toMap().value("allowance_amount").toString(), "500.0");
    EXPECT_EQ(allowances[0].toMap().value("allowance_id").toString(), "housing_allowance");
    const QVariantList salaries = e.value("salaries").toList();
    // Only the latest twelve salaries come back, newest first: March 2024 down to April 2023. The
    // first three of the fifteen are cut off.
    ASSERT_EQ(salaries.size(), 12);
    EXPECT_EQ(salaries.first().toMap().value("salary_year").toInt(), 2024);
    EXPECT_EQ(salaries.first().toMap().value("salary_month").toInt(), 3);
    EXPECT_EQ(salaries.last().toMap().value("salary_month").toInt(), 4);
    // This name must not appear among the fields handed to callers.
    EXPECT_FALSE(salaries.first().toMap().contains("ext_rank"));
    // Every map is one the record reads.
    const EmployeeModel m = EmployeeModel::fromJson(e);
    EXPECT_EQ(m.allowances.size(), 2);
}

TEST_F(EmployeeDataTest, OddRowsStillRead) {
    employeeRow("E1", QVariant(), QVariant(), QStringLiteral("abc"), QStringLiteral("Active"));
    employeeRow("E2", QStringLiteral("ب"), "B", QVariant(), QVariant());
    const QVariantList data = LocalEmployeeData().getData().value("data").toList();
    ASSERT_EQ(data.size(), 2);
    // The employee added last comes first, so E2 is at 0 and E1 at 1.
    EXPECT_EQ(data[0].toMap().value("employee_code").toString(), "E2");
    const EmployeeModel first = EmployeeModel::fromJson(data[1].toMap());
    // A NULL name reads as empty text, but a NULL salary stays without a value. Code that opens
    // the salary must check it first, and the text may be no number, as "abc" here.
    EXPECT_EQ(*first.nameAr, "");
    EXPECT_EQ(*first.basicSalary, "abc");
    EXPECT_FALSE(EmployeeModel::fromJson(data[0].toMap()).basicSalary.has_value());
    // The register's own read gives the same records.
    const QList<EmployeeModel> records = LocalEmployeeData().getRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(*records[1].basicSalary, "abc");
    EXPECT_EQ(*records[1].employeeStatus, "Active");
    EXPECT_FALSE(records[0].basicSalary.has_value());
}

TEST_F(EmployeeDataTest, AddKeepsOnlyUsableAllowancesInOneCommit) {
    // Of these six only the first and last can be stored. The others have an amount of zero, a
    // negative one, text that is no number, or no kind, and they are skipped without failing the
    // save.
    const QVariantList allowances{allowance("housing_allowance", "500.0"), allowance("food_allowance", "0"),
                                  allowance("phone_allowance", "-5"), allowance("internet_allowance", "abc"),
                                  allowance(QVariant(), "100"), allowance("overtime_allowance", "10", "percentage")};
    const QVariantMap answer = LocalEmployeeData().addEmployee(formMap("EMP000001", "a@b.co"), std::nullopt, allowances);
    ASSERT_EQ(answer.value("status").toString(), "success") << answer.value("message").toString().toStdString();
    EXPECT_EQ(answer.value("message").toString(), QStringLiteral("تم إضافة الموظف بنجاح"));
    const qint64 id = answer.value("employee_id").toLongLong();
    EXPECT_GT(id, 0);
    QSqlQuery q = run("SELECT allowance_id, allowance_amount, allowance_type, is_active, created_at FROM "
                      "employee_allowances_data WHERE employee_id = ? ORDER BY id",
                      {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "housing_allowance");
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 500);
    EXPECT_EQ(q.value(2).toString(), "fixed");
    EXPECT_EQ(q.value(3).toInt(), 1);
    // The T shows that the time is stored in ISO form, with date and time joined by that letter.
    EXPECT_TRUE(q.value(4).toString().contains('T'));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), "percentage");
    EXPECT_FALSE(q.next());
    // Empty fields are empty text, not NULL.
    EXPECT_EQ(scalar("SELECT typeof(address) FROM employees WHERE id = ?", {id}).toString(), "text");
}

TEST_F(EmployeeDataTest, UniqueValuesRefuseTheWholeSave) {
    ASSERT_EQ(LocalEmployeeData().addEmployee(formMap("EMP000001", "a@b.co"), std::nullopt, {}).value("status"), "success");
    // The code is new and only the e-mail repeats, so the refusal comes from the e-mail.
    const QVariantMap again = LocalEmployeeData().addEmployee(formMap("EMP000002", "a@b.co"), std::nullopt,
                                                              {allowance("housing_allowance", "500.0")});
    EXPECT_EQ(again.value("status").toString(), "failure");
    const QString message = again.value("message").toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("خطأ أثناء إضافة الموظف: "))) << message.toStdString();
    EXPECT_TRUE(message.contains("UNIQUE")) << message.toStdString();
    EXPECT_EQ(count("employees"), 1);
    // The refused employee came with a usable allowance; none may stay behind without its owner.
    EXPECT_EQ(count("employee_allowances_data"), 0);
    // A key that names no column fails the whole save; the known fields are not stored without it.
    QVariantMap unknown = formMap("EMP000003", "c@d.co");
    unknown.insert("no_such_column\" ; DROP TABLE employees; --", "x");
    EXPECT_EQ(LocalEmployeeData().addEmployee(unknown, std::nullopt, {}).value("status").toString(), "failure");
    EXPECT_EQ(count("employees"), 1);
}

TEST_F(EmployeeDataTest, EditReplacesRowsAndDeleteMarksInactive) {
    const qint64 id =
        LocalEmployeeData()
            .addEmployee(formMap("EMP000001", "a@b.co"), QStringLiteral("/tmp/p.png"), {allowance("housing_allowance", "500.0")})
            .value("employee_id")
            .toLongLong();
    const QString photo = scalar("SELECT image FROM employees WHERE id = ?", {id}).toString();
    EXPECT_EQ(photo, "/tmp/p.png");
    QVariantMap map = formMap("EMP000001", "new@b.co");
    map.insert("id", QString::number(id));
    // No picture means keep the stored one, while an empty allowance list means remove them all.
    // The two empty arguments act in opposite ways.
    const QVariantMap edited = LocalEmployeeData().editEmployee(map, std::nullopt, {});
    ASSERT_EQ(edited.value("status").toString(), "success") << edited.value("message").toString().toStdString();
    EXPECT_EQ(count("employee_allowances_data"), 0);
    EXPECT_EQ(scalar("SELECT email FROM employees WHERE id = ?", {id}).toString(), "new@b.co");
    EXPECT_EQ(scalar("SELECT image FROM employees WHERE id = ?", {id}).toString(), "/tmp/p.png");

    EXPECT_EQ(LocalEmployeeData().deleteEmployee(QString::number(id)).value("status").toString(), "success");
    EXPECT_EQ(scalar("SELECT employee_status FROM employees WHERE id = ?", {id}).toString(), "inactive");
    // An id that matches no row changes nothing and still answers success, so success does not
    // prove that an employee was found.
    EXPECT_EQ(LocalEmployeeData().deleteEmployee(QStringLiteral("999")).value("status").toString(), "success");
    EXPECT_EQ(count("employees"), 1);
}

TEST_F(EmployeeDataTest, EditRefusedByAnotherEmployeesValueKeepsEverything) {
    LocalEmployeeData().addEmployee(formMap("EMP000001", "a@b.co"), std::nullopt, {});
    const qint64 id = LocalEmployeeData()
                          .addEmployee(formMap("EMP000002", "b@b.co"), std::nullopt, {allowance("housing_allowance", "500.0")})
                          .value("employee_id")
                          .toLongLong();
    // The second employee tries to take the first one's e-mail, and the empty list would also
    // remove the housing allowance.
    QVariantMap map = formMap("EMP000002", "a@b.co");
    map.insert("id", QString::number(id));
    const QVariantMap answer = LocalEmployeeData().editEmployee(map, std::nullopt, {});
    EXPECT_EQ(answer.value("status").toString(), "failure");
    EXPECT_TRUE(answer.value("message").toString().startsWith(QStringLiteral("خطأ أثناء تعديل الموظف: ")));
    EXPECT_EQ(scalar("SELECT email FROM employees WHERE id = ?", {id}).toString(), "b@b.co");
    // The allowance is still there, so a refused edit leaves the old rows along with the old
    // e-mail.
    EXPECT_EQ(count("employee_allowances_data"), 1);
}

// A save killed before its commit leaves nothing of itself behind.
TEST_F(EmployeeDataTest, KilledSavesAreAllOrNothing) {
    const qint64 id = LocalEmployeeData()
                          .addEmployee(formMap("EMP000001", "a@b.co"), std::nullopt, {allowance("housing_allowance", "500.0")})
                          .value("employee_id")
                          .toLongLong();
    SqliteService::close();
    QJsonObject add{{"employee", QJsonObject::fromVariantMap(formMap("EMP000002", "b@b.co"))},
                    {"allowances", QJsonArray{QJsonObject{{"allowance_id", "food_allowance"}, {"allowance_amount", "50"}}}}};
    // Each name is a point inside the save, and the last one comes when all rows are written but
    // not yet committed.
    for (const char* point : {"employee_row", "allowance_rows", "before_commit"}) {
        const KillRun r = KillHarness::run(QStringLiteral("save_employee"), QString::fromLatin1(point), add);
        // The run must really have been killed at that point; a save that ended some other way
        // would make the checks further down meaningless.
        ASSERT_TRUE(r.killed) << point << r.output.toStdString();
    }
    QVariantMap editMap = formMap("EMP000001", "changed@b.co");
    editMap.insert("id", QString::number(id));
    // The edit changes the e-mail and carries no allowances, so a half-done save would show either
    // as the new e-mail or as a missing allowance row.
    QJsonObject edit{{"employee", QJsonObject::fromVariantMap(editMap)}, {"allowances", QJsonArray{}}, {"edit", true}};
    for (const char* point : {"employee_row", "allowances_cleared", "before_commit"}) {
        const KillRun r = KillHarness::run(QStringLiteral("save_employee"), QString::fromLatin1(point), edit);
        ASSERT_TRUE(r.killed) << point << r.output.toStdString();
    }
    EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
    // Six runs were killed, three adds and three edits, and the tables must still hold just the
    // first employee, the old e-mail and one allowance.
    EXPECT_EQ(count("employees"), 1);
    EXPECT_EQ(scalar("SELECT email FROM employees").toString(), "a@b.co");
    EXPECT_EQ(count("employee_allowances_data"), 1);
    // Run to its end, the same save is whole.
    SqliteService::close();
    const KillRun whole = KillHarness::run(QStringLiteral("save_employee"), QString(), add);
    ASSERT_FALSE(whole.killed) << whole.output.toStdString();
    // The finished add brings one employee and one allowance to those already there, giving two of
    // each. This also shows that the killed runs left nothing that blocks the same code and
    // e-mail.
    EXPECT_EQ(count("employees"), 2);
    EXPECT_EQ(count("employee_allowances_data"), 2);
}

}  // namespace
