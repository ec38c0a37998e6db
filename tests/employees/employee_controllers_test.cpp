/*
 * Exercises the controllers behind the employee register and the add and edit forms against the
 * local store, with dialogs recorded for checking. The register tests store rows, load them with
 * onInit or getData, and read back the list, the counts and the request status. The form tests set
 * fields and choices, save, and compare the database with the last dialog. Each controller gets
 * its own store object over the same test database, so a row stored directly by a test is picked
 * up by the next getData.
 */
#include "controller/employees/employees_edit_controller.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "controller/employees/employees_view_controller.h"
#include "controller/employees/employees_add_controller.h"
#include "core/localization/my_translation.h"
#include "employees_fixture.h"

#include <QRegularExpression>

namespace {

class EmployeeRegisterTest : public EmployeesTest {
protected:
    // Returns the codes in the order the register shows them. A record without a code adds an
    // empty string, so the length still equals the number of employees shown.
    static QStringList shownCodes(const EmployeesViewControllerImp& c) {
        QStringList out;
        for (const EmployeeModel& e : c.filteredEmployees()) out.append(e.employeeCode.value_or(QString()));
        return out;
    }
};

TEST_F(EmployeeRegisterTest, StatisticsCountExactStatusesAndPositiveSalaries) {
    employeeRow("E1", "a", "Omar Ali", 3000.0, "active", "Sales");
    employeeRow("E2", "b", "Ali Omar", 0.0, "inactive", "");
    // The salary is text that is no number and the department is NULL; both must be left out of
    // the figures below without failing the load.
    employeeRow("E3", "c", "C", QStringLiteral("abc"), "terminated", QVariant());
    employeeRow("E4", "d", "D", -50.0, "Active", "HR");
    employeeRow("E5", "e", "E", 5000.0, "x", "Sales");
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    // Statuses are compared exactly, so "Active" and "x" fall into none of the three counts: five
    // rows, but only three counted.
    EXPECT_EQ(c.activeCount(), 1);
    EXPECT_EQ(c.inactiveCount(), 1);
    EXPECT_EQ(c.terminatedCount(), 1);
    // Only salaries above zero enter the sum and the divisor: (3000 + 5000) / 2 = 4000. Dividing
    // the sum of all the numbers by five rows would give 1590.
    EXPECT_DOUBLE_EQ(c.averageSalary(), 4000);
    // Sales comes before HR in both storing and display order, so this result shows that the list
    // is sorted. Repeated, empty and NULL departments are dropped.
    EXPECT_EQ(c.getUniqueDepartments(), QStringList({"HR", "Sales"}));
    EXPECT_EQ(shownCodes(c), QStringList({"E5", "E4", "E3", "E2", "E1"}));
    setLanguage("en");
    EXPECT_EQ(EmployeesViewControllerImp::getEmployeeStatusText(QStringLiteral("Active")), "Unknown");
    EXPECT_EQ(EmployeesViewControllerImp::getEmployeeStatusText(std::nullopt), "Unknown");
    EXPECT_EQ(EmployeesViewControllerImp::getEmployeeStatusText(QStringLiteral("terminated")), "Terminated");
}

// The status filter keeps exactly the employees whose stored status is the
// chosen text: a known status in another case, an unknown one and none are
// each only themselves, and the filter holds after a reload.
TEST_F(EmployeeRegisterTest, StatusFilterKeepsExactlyTheStoredStatus) {
    employeeRow("E1", "a", "A", 1.0, "active");
    employeeRow("E2", "b", "B", 1.0, "inactive");
    employeeRow("E3", "c", "C", 1.0, "terminated");
    employeeRow("E4", "d", "D", 1.0, "Active");
    employeeRow("E5", "e", "E", 1.0, "on_leave");
    employeeRow("E6", "f", "F", 1.0, QVariant());
    employeeRow("E7", "g", "G", 1.0, "active");
    const struct {
        const char* status;
        QStringList shown;
    } cases[] = {{"active", {"E7", "E1"}}, {"inactive", {"E2"}}, {"terminated", {"E3"}},
                 {"Active", {"E4"}},       {"on_leave", {"E5"}},  {"none_such", {}}};
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    for (const auto& k : cases) {
        c.filterByStatus(QString::fromLatin1(k.status));
        EXPECT_EQ(shownCodes(c), k.shown) << k.status;
        // The reload fetches all rows again, so the chosen status has to be applied anew to the
        // fresh list.
        c.getData();
        EXPECT_EQ(shownCodes(c), k.shown) << k.status << " after a reload";
    }
    // No value lifts the filter, which also brings back E6, whose stored status is NULL. An empty
    // result, as for "none_such", is a different thing from no filter.
    c.filterByStatus(std::nullopt);
    EXPECT_EQ(shownCodes(c).size(), 7);
}

TEST_F(EmployeeRegisterTest, SearchAndFiltersNarrowAndSurviveAReload) {
    employeeRow("E1", QStringLiteral("عمر"), "Omar Ali", 3000.0, "active", "Sales", "Sales Rep");
    employeeRow("E2", QStringLiteral("علي"), "Ali Omar", 3000.0, "inactive", "Sales");
    employeeRow("E3", QStringLiteral("سالم"), "Salem", 3000.0, "active", "HR", "sales lead");
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // The box and the search call are set separately: searchEmployees works from its argument,
    // while a later filter change reads the text in the box. Both need the same text to act as one
    // search.
    c.searchController.setText(" ali");
    c.searchEmployees(" ali");
    // The leading space is part of the search. " ali" is found in "Omar Ali" but not in "Ali
    // Omar", where the name starts with it.
    EXPECT_EQ(shownCodes(c), QStringList({"E1"}));
    c.searchController.setText("SALES");
    c.searchEmployees("SALES");
    // This search ignores case and also looks at department and position: E1 and E2 match by
    // department, E3 only by its position "sales lead".
    EXPECT_EQ(shownCodes(c), QStringList({"E3", "E2", "E1"}));
    // A filter change matches the search box on names and code only.
    c.filterByStatus(QStringLiteral("active"));
    EXPECT_TRUE(shownCodes(c).isEmpty());
    c.searchController.setText("");
    c.filterByStatus(QStringLiteral("active"));
    EXPECT_EQ(shownCodes(c), QStringList({"E3", "E1"}));
    c.filterByDepartment(QStringLiteral("Sales"));
    // Filters are combined: active leaves E3 and E1, and of those only E1 is in Sales.
    EXPECT_EQ(shownCodes(c), QStringList({"E1"}));
    // A reload keeps showing what the controls say.
    employeeRow("E4", "x", "New", 1.0, "inactive", "Sales");
    c.getData();
    EXPECT_EQ(shownCodes(c), QStringList({"E1"}));
    // The counts cover all loaded employees, not just those shown. E4 raises the inactive count
    // from 1 to 2 although the active filter hides it.
    EXPECT_EQ(c.inactiveCount(), 2);
    c.clearFilters();
    EXPECT_EQ(shownCodes(c).size(), 4);
    EXPECT_FALSE(c.selectedDepartment().has_value());
}

TEST_F(EmployeeRegisterTest, DeleteAsAdministratorAndAsCashier) {
    const qint64 id = employeeRow("E1", "a", "A", 3000.0, "active");
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // The user type is set after the controller was built and loaded, so this also shows that the
    // right to delete is read at the time of the call.
    prefs().setString("userType", "cashier");
    c.deleteEmployee(QString::number(id));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("غير مصرح"));
    EXPECT_EQ(scalar("SELECT employee_status FROM employees").toString(), "active");
    prefs().setString("userType", "admin");
    dialogs->clear();
    c.deleteEmployee(QString::number(id));
    ASSERT_GE(dialogs->count(), 1);
    // The first dialog is the one checked, since the delete may be followed by more than one.
    EXPECT_EQ(dialogs->shown().first().request.title, txt("24"));
    EXPECT_EQ(dialogs->shown().first().request.message, txt("722"));
    // Deleting keeps the record and marks it inactive, so the list still has one employee. The
    // controller's own record and counts must follow without the test calling getData.
    EXPECT_EQ(c.employees().size(), 1);
    EXPECT_EQ(*c.employees().first().employeeStatus, "inactive");
    EXPECT_EQ(c.activeCount(), 0);
    EXPECT_EQ(c.inactiveCount(), 1);
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
}

TEST_F(EmployeeRegisterTest, FailedLoadAndDeleteSaySo) {
    employeeRow("E1", "a", "A", 3000.0);
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // Loading employees also reads their allowances, so removing that table makes the next load
    // fail while the employee rows stay intact.
    run("DROP TABLE employee_allowances_data");
    c.getData();
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(QStringLiteral("خطأ أثناء جلب البيانات: ")));
    // A failed load keeps the list from the last good one, so the register does not go empty.
    EXPECT_EQ(c.employees().size(), 1);
    // The trigger stands before UPDATE, not DELETE, because deleting an employee only changes the
    // status column. Being TEMP, it belongs to this connection and goes away with it.
    run("CREATE TEMP TRIGGER refuse_update BEFORE UPDATE ON employees BEGIN SELECT RAISE(ABORT, 'locked'); END");
    dialogs->clear();
    c.deleteEmployee("1");
    // The failed load had left the status at failure. A refused delete ends at success and is told
    // through its dialog alone, so the list can stay on screen.
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.contains("locked"));
}

TEST_F(EmployeeRegisterTest, AllowanceSumsFixedRowsOnly) {
    const qint64 id = employeeRow("E1", "a", "A", 3000.0);
    allowanceRow(id, "housing_allowance", 300.4, "fixed");
    // The last argument marks this row as not active, which is what separates the two sums below.
    allowanceRow(id, "food_allowance", 100.0, "fixed", 0);
    allowanceRow(id, "overtime_allowance", 10.0, "percentage");
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    const EmployeeModel& e = c.employees().first();
    // The total takes fixed rows whether active or not: 300.4 + 100 = 400.4. The second sum drops
    // the inactive row, and the percentage row's 10 enters neither, being no amount of money.
    EXPECT_NEAR(EmployeesViewControllerImp::calculateTotalAllowances(e), 400.4, 1e-9);
    EXPECT_NEAR(EmployeesViewControllerImp::activeFixedAllowances(e), 300.4, 1e-9);
}

class EmployeeFormTest : public EmployeesTest {
protected:
    // Fills a form so that it can be saved. The department is set before the position, because
    // changing the department clears the chosen position. Phone and national number are the same
    // on each call, so a test that saves a second form must change them itself.
    static void fill(EmployeeFormController& c, const QString& email) {
        c.nameArController.setText(QStringLiteral("سارة"));
        c.nameEnController.setText("Sara");
        c.emailController.setText(email);
        c.phoneController.setText("0500000001");
        c.nationalIdController.setText("123");
        c.basicSalaryController.setText("5000");
        c.onDepartmentChanged("financial_affairs");
        c.setPosition("accountant");
        c.setHireDate(QDate(2020, 6, 10));
    }
};

TEST_F(EmployeeFormTest, CodeSummaryYearsAndDates) {
    EmployeesAddControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    EXPECT_TRUE(QRegularExpression("^EMP[0-9]{6}$").match(c.employeeCodeController.text()).hasMatch());
    c.basicSalaryController.setText("5000");
    c.addAllowance();
    c.updateAllowance(0, "housing_allowance");
    c.setAllowanceAmountText(0, "500");
    c.addAllowance();
    c.updateAllowance(1, "overtime_allowance");
    c.setAllowanceAmountText(1, "10");
    // Only the fixed 500 is summed; the overtime kind is a percentage, so its 10 is not added as
    // money. Net is 5000 + 500 = 5500.
    EXPECT_DOUBLE_EQ(c.totalAllowances, 500);
    EXPECT_DOUBLE_EQ(c.netSalary, 5500);
    c.basicSalaryController.setText("12a");
    // Text that is not wholly a number counts as zero, not as 12, so the net falls to the
    // allowances alone.
    EXPECT_DOUBLE_EQ(c.netSalary, 500);
    c.updateAllowance(0, "food_allowance");
    // Choosing another kind empties the row's amount, so an amount typed for housing is not
    // carried over to food.
    EXPECT_DOUBLE_EQ(c.totalAllowances, 0);
    EXPECT_EQ(c.allowances[0].controller->text(), "");
    c.updateAllowance(0, "no_such_kind");
    // A kind outside the catalogue is ignored, and the row keeps the kind it had.
    EXPECT_EQ(*c.allowances[0].allowanceId, "food_allowance");
    c.removeAllowance(1);
    EXPECT_EQ(c.allowances.size(), 1);

    c.onDepartmentChanged("legal_compliance");
    c.setPosition("legal_advisor");
    c.onDepartmentChanged("facilities");
    // The old position belongs to the former department, so it is cleared when the list of
    // positions is replaced.
    EXPECT_FALSE(c.selectedPosition.has_value());
    EXPECT_EQ(c.positions.size(), 4);

    struct Case {
        QDate today;
        int years;
    };
    c.setHireDate(QDate(2020, 6, 10));
    // A year counts once its anniversary is reached: from 10 June 2020, 9 June 2024 gives 3 and
    // the next day gives 4.
    for (const Case& k : {Case{QDate(2024, 6, 9), 3}, Case{QDate(2024, 6, 10), 4}}) {
        c.setTodayForTesting(k.today);
        EXPECT_EQ(*c.calculateExperienceYears(), k.years) << k.today.toString().toStdString();
    }
    c.setBirthDate(QDate(2024, 3, 5));
    // Day comes first, then month, with no leading zeros.
    EXPECT_EQ(c.getBirthDateText(), "5/3/2024");
    EXPECT_FALSE(EmployeesAddControllerImp(std::make_unique<LocalEmployeesStore>()).calculateAge().has_value());
    // Someone born on 29 February has not completed the year on 28 February of a common year; it
    // is complete on 1 March.
    EXPECT_EQ(EmployeeFormController::wholeYears(QDate(2000, 2, 29), QDate(2001, 2, 28)), 0);
    EXPECT_EQ(EmployeeFormController::wholeYears(QDate(2000, 2, 29), QDate(2001, 3, 1)), 1);
}

TEST_F(EmployeeFormTest, ATakenCodeIsDrawnAgain) {
    employeeRow("EMP000001", "a", "A", 1.0);
    // The first two draws repeat the stored employee's code, so the controller must draw three
    // times. An empty list afterwards proves that it did.
    QStringList draws{"EMP000001", "EMP000001", "EMP000002"};
    EmployeesAddControllerImp::setCodeDrawForTesting([&draws] { return draws.takeFirst(); });
    EmployeesAddControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // The draw function is static, so all add controllers share it, and it holds a reference to
    // draws. It is reset before more controllers start, or they would take from an empty list.
    EmployeesAddControllerImp::setCodeDrawForTesting({});
    EXPECT_EQ(c.employeeCodeController.text(), "EMP000002");
    EXPECT_TRUE(draws.isEmpty());
    EmployeesAddControllerImp a(std::make_unique<LocalEmployeesStore>()), b(std::make_unique<LocalEmployeesStore>());
    a.onInit();
    b.onInit();
    EXPECT_TRUE(QRegularExpression("^EMP[0-9]{6}$").match(b.employeeCodeController.text()).hasMatch());
}

TEST_F(EmployeeFormTest, ChoicesAreCheckedInOrder) {
    EmployeesAddControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    // The steps build on one another in the same form: nothing chosen, then a department, then a
    // position as well. Each time the message must be that of the first check still failing, so
    // the order of the checks matters.
    const QList<std::pair<std::function<void()>, const char*>> steps{
        {[] {}, "717"},
        {[&c] { c.onDepartmentChanged("financial_affairs"); }, "718"},
        {[&c] { c.setPosition("cashier"); }, "719"}};
    for (const auto& [step, key] : steps) {
        step();
        dialogs->clear();
        c.addEmployee();
        EXPECT_EQ(dialogs->lastRequest().title, txt("8"));
        EXPECT_EQ(dialogs->lastRequest().message, txt(QString::fromLatin1(key)));
        // The status stays at none, because a form that fails these checks is turned back before
        // the store is asked to save.
        EXPECT_EQ(c.statusRequest(), StatusRequest::none);
    }
    EXPECT_EQ(count("employees"), 0);
}

TEST_F(EmployeeFormTest, SaveStoresTheFormAndAFailureKeepsIt) {
    EmployeesAddControllerImp first(std::make_unique<LocalEmployeesStore>());
    first.onInit();
    fill(first, "sara@shop.sa");
    first.addAllowance();
    first.updateAllowance(0, "housing_allowance");
    first.setAllowanceAmountText(0, "500");
    first.addAllowance();  // no kind: dropped
    first.addEmployee();
    EXPECT_EQ(first.statusRequest(), StatusRequest::success);
    EXPECT_EQ(dialogs->lastRequest().message, txt("720"));
    EXPECT_EQ(count("employees"), 1);
    // The form holds catalogue ids, but the table stores the Arabic names, so later reads have to
    // map names back to ids.
    EXPECT_EQ(scalar("SELECT department_name || '/' || position_name FROM employees").toString(),
              QStringLiteral("الشؤون المالية/محاسب"));
    EXPECT_EQ(scalar("SELECT allowance_amount FROM employee_allowances_data").toDouble(), 500);

    EmployeesAddControllerImp second(std::make_unique<LocalEmployeesStore>());
    second.onInit();
    fill(second, "sara@shop.sa");
    // Phone and national number are changed so that they cannot cause the refusal; the e-mail is
    // left as the value taken from the first employee.
    second.phoneController.setText("0500000002");
    second.nationalIdController.setText("456");
    dialogs->clear();
    second.addEmployee();
    EXPECT_EQ(second.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(QStringLiteral("خطأ أثناء إضافة الموظف: ")));
    EXPECT_TRUE(dialogs->lastRequest().message.contains("UNIQUE"));
    EXPECT_EQ(second.emailController.text(), "sara@shop.sa");
    EXPECT_EQ(count("employees"), 1);
    // Answering the error dialog moves the status from failure back to none, so the filled form
    // can be used again.
    dialogs->answer(true);
    EXPECT_EQ(second.statusRequest(), StatusRequest::none);
}

TEST_F(EmployeeFormTest, EditLoadsComparesAndSaves) {
    const qint64 id = employeeRow("E1", QStringLiteral("عمر"), "Omar", 4000.0, "active", QStringLiteral("الموارد البشرية"),
                                  QStringLiteral("أخصائي رواتب"));
    allowanceRow(id, "housing_allowance", 500.0, "fixed");
    // This kind is not in the catalogue, so the form leaves it out: one allowance is loaded, and
    // the net is 4000 + 500 = 4500, not 4550.
    allowanceRow(id, "gone_kind", 50.0, "fixed");
    const EmployeeModel e = LocalEmployeeData().getRecords().first();

    // With no employee loaded there is nothing to compare with, so the form counts as unchanged,
    // and saving stops at the missing department.
    EmployeesEditControllerImp empty(std::make_unique<LocalEmployeesStore>());
    empty.onInit();
    EXPECT_FALSE(empty.isDataChanged());
    empty.editEmployee();
    EXPECT_EQ(dialogs->lastRequest().message, txt("717"));

    EmployeesEditControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    c.loadEmployeeData(e);
    EXPECT_EQ(c.basicSalaryController.text(), "4000.0");
    // The stored Arabic names are turned back into the ids that the form's choices work with.
    EXPECT_EQ(*c.selectedDepartment, "human_resources");
    EXPECT_EQ(*c.selectedPosition, "payroll_specialist");
    EXPECT_EQ(c.allowances.size(), 1);
    EXPECT_DOUBLE_EQ(c.netSalary, 4500);
    EXPECT_EQ(*c.hireDate, QDate(2020, 6, 10));
    // A chosen department never equals its stored Arabic name.
    EXPECT_TRUE(c.isDataChanged());
    c.removeAllowance(0);
    c.editEmployee();
    EXPECT_EQ(dialogs->lastRequest().message, txt("729"));
    // Saving replaces all allowance rows of the employee, so the row of the kind the form never
    // showed is removed too.
    EXPECT_EQ(count("employee_allowances_data"), 0);

    EmployeeModel bare = e;
    // Without a department and a position, no id is compared with a stored name, so a freshly
    // loaded form equals its record.
    bare.departmentName.reset();
    bare.positionName.reset();
    EmployeesEditControllerImp same(std::make_unique<LocalEmployeesStore>());
    same.onInit();
    same.loadEmployeeData(bare);
    EXPECT_FALSE(same.isDataChanged());
    same.setImageFile(QStringLiteral("/tmp/x.png"));
    EXPECT_TRUE(same.isDataChanged());
    // A picked picture counts as a change by itself, and taking it back makes the form equal to
    // the record again.
    same.setImageFile(std::nullopt);
    EXPECT_FALSE(same.isDataChanged());
}

}  // namespace
