/*
 * Opens the employee register and the salary page in each interface language and checks what a
 * reader of that language sees. Rows are put in by SQL before the windows open, and the same rows
 * serve all the languages. Each round opens its own window, lets it settle, takes a picture of it
 * and then compares the texts on it. A failed ASSERT ends the whole test, so the languages after
 * it are not tried.
 */
#include "core/functions/app_clock.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "widget/employees/employees_view.h"
#include "widget/employees/salary_management_view.h"
#include "support/two_language_window.h"
#include "widget/general/custom_data_table.h"
#include "widget/items/item_panel_dialog.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The two helpers are static and keep no state; the window itself comes from the base class.
class OneLookTwoLanguages : public TwoLanguageWindowTest<> {
protected:
    static QVariant insert(const QString& sql, const QVariantList& values) {
        QSqlQuery q(SqliteService::db());
        // A failed prepare or exec is reported with the database's own message, but the test goes
        // on, and the id returned is then of no use.
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q.lastInsertId();
    }
    // Holds for text on one line: the room inside the label must be at least the width of the text
    // drawn in its font. A missing or hidden label counts as not whole.
    static bool wholeText(const QLabel* l) {
        return l && l->isVisible() && l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text());
    }
};

// With no employee, the register draws the kit's empty state in its table,
// and each filter keeps its hint ("Filter by Department", "Filter by
// Status") in view, whole, in the interface's language.
TEST_F(OneLookTwoLanguages, EmptyEmployeeRegisterShowsTheEmptyStateAndTheFilterHints) {
    for (const QString& lang : languages()) {
        // Names the language in a failure's message, since the same checks run once per language.
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localEmployeesView"));
        auto* page = qobject_cast<EmployeesView*>(window->page());
        ASSERT_NE(page, nullptr);
        // The widths measured below are final only once the layout has settled.
        RealWindow::settle();
        window->shot(QStringLiteral("employees_empty_") + lang);
        EXPECT_EQ(page->table()->rowCount(), 0);
        EXPECT_TRUE(page->table()->showsNoResults());
        EXPECT_EQ(page->table()->noResultsText(), txt("46"));
        for (const auto& [name, key] : {std::pair{"employeesDepartmentHint", "844"}, std::pair{"employeesStatusHint", "846"}}) {
            auto* hint = onPage<QLabel>(QString::fromLatin1(name));
            ASSERT_NE(hint, nullptr) << name;
            EXPECT_EQ(hint->text(), txt(key));
            EXPECT_TRUE(wholeText(hint)) << name;
        }
    }
}

// A deduction's card names its type in the interface's language and shows
// the amount with its two decimals: "تأخير - 200.00", "Late Arrival - 200.00".
TEST_F(OneLookTwoLanguages, DeductionCardsNameTheTypeInTheInterfacesLanguageWithTwoDecimals) {
    const QVariant employee = insert(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, "
                                                    "employee_status, hire_date) VALUES ('E1', 'سارة', 'Sara', 3000, 'active', '2020-01-01')"),
                                     {});
    // The type carries both names, so one row serves both languages and the card has to pick the
    // right one.
    const QVariant type = insert(QStringLiteral("INSERT INTO employee_deduction_types (deduction_name_ar, deduction_name_en) VALUES (?, ?)"),
                                 {QStringLiteral("تأخير"), QStringLiteral("Late Arrival")});
    // The entry is dated by the program's own clock, not the system's, so that it falls in the
    // month the program takes as the current one.
    const QDate today = AppClock::today();
    insert(QStringLiteral("INSERT INTO employee_deduction_entries (employee_id, deduction_type_id, deduction_amount, "
                          "salary_month, salary_year) VALUES (?, ?, 200, ?, ?)"),
           {employee, type, today.month(), today.year()});
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localSalaryManagementView"));
        auto* page = qobject_cast<SalaryManagementView*>(window->page());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(window->click(page->manageDeductionsButton()));
        RealWindow::settle();
        QDialog* list = shownDialog(QStringLiteral("deductionsListDialog"));
        ASSERT_NE(list, nullptr);
        window->shot(QStringLiteral("deductions_") + lang);
        auto* line = list->findChild<QLabel*>(QStringLiteral("deductionLine"));
        ASSERT_NE(line, nullptr);
        // The amount is stored as a plain 200, so the two decimals come from the card.
        EXPECT_EQ(line->text(), (lang == QLatin1String("ar") ? QStringLiteral("تأخير") : QStringLiteral("Late Arrival")) +
                                    QStringLiteral(" - 200.00"));
        // The list is closed before the next round, which opens a window of its own and looks for
        // a dialog of the same name.
        list->reject();
        RealWindow::settle();
    }
}

}  // namespace
