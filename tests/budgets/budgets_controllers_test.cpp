/*
 * Drives the budget analysis, list, add and edit controllers over a real local store and compares
 * their state with dialogs, routes and database rows. Fixture helpers write budgets, lines and
 * journal entries straight to the database. A test then names the budget with openWith() where the
 * controller needs one, and calls onInit(), which reads it. Rows written after that reach a
 * controller only when it reads again. Dialogs and routes pile up over a test, so they are cleared
 * before the action that is to be checked.
 */
#include "data/data_source/local/budgets/local_budgets_store.h"
#include "core/functions/app_clock.h"
#include "budgets_fixture.h"
#include "controller/budgets/budget_analysis_controller.h"
#include "controller/budgets/budget_form_controller.h"
#include "controller/budgets/budgets_view_controller.h"

namespace {

class BudgetsControllersTest : public BudgetsTest {};

// Builds a budget in memory, without a row, for the static period functions, which here need just
// the type and the year.
BudgetModel modelOf(const QString& type, int year, std::optional<qint64> id = std::nullopt) {
    BudgetModel b;
    b.id = id;
    b.budget_type = type;
    b.budget_year = year;
    return b;
}

TEST_F(BudgetsControllersTest, PeriodsAndTotals) {
    QStringList months;
    // Pads the month to two digits, so 1 becomes "2025-01", the same form as the period key stored
    // in a line.
    for (int m = 1; m <= 12; ++m) months << QStringLiteral("2025-%1").arg(m, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(BudgetAnalysisController::periodsOf(modelOf("monthly", 2025)), months);
    EXPECT_EQ(BudgetAnalysisController::defaultPeriodOf(modelOf("monthly", 2025)), QStringLiteral("2025-01"));
    EXPECT_EQ(BudgetAnalysisController::periodsOf(modelOf("quarterly", 2025)),
              (QStringList{"2025-Q1", "2025-Q2", "2025-Q3", "2025-Q4"}));
    EXPECT_EQ(BudgetAnalysisController::periodsOf(modelOf("annual", 2025)), QStringList{"2025"});
    // Without a budget the result is one empty period and not an empty list. The controller opened
    // without a budget below gives the same.
    EXPECT_EQ(BudgetAnalysisController::periodsOf(std::nullopt), QStringList{QString()});

    // Variance is actual minus budgeted, and the percentage is taken of the budgeted sum. In the
    // first row 200 + 300 = 500 and 250 + 150 = 400, so the variance is -100 and the percentage
    // -100 / 500 * 100 = -20. Numeric text counts as its number, while unreadable text and a
    // missing key count as 0. With nothing budgeted the percentage is 0 instead of a division by
    // zero.
    struct Case {
        QList<QVariantMap> lines;
        double budgeted, actual, variance, percentage;
    };
    const Case cases[] = {
        {{{{"budgeted_amount", 200}, {"actual_amount", 250}}, {{"budgeted_amount", 300}, {"actual_amount", 150}}}, 500, 400, -100, -20},
        {{{{"budgeted_amount", "150.5"}, {"actual_amount", "abc"}}}, 150.5, 0, -150.5, -100},
        {{{{"budgeted_amount", 0}, {"actual_amount", 150}}}, 0, 150, 150, 0},
        {{{{"actual_amount", 10}}}, 0, 10, 10, 0},
        {{}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto t = BudgetAnalysisController::calculateTotals(BudgetAnalysisLine::listFromJson(c.lines));
        EXPECT_DOUBLE_EQ(t.budgeted, c.budgeted);
        EXPECT_DOUBLE_EQ(t.actual, c.actual);
        EXPECT_DOUBLE_EQ(t.variance, c.variance);
        EXPECT_DOUBLE_EQ(t.variancePercentage, c.percentage);
    }
}

// Follows one budget from opening through recomputation to a change of period. The totals cover
// the selected period only.
TEST_F(BudgetsControllersTest, AnalysisLoadsOnePeriodAndRecomputes) {
    entry("2026-01-10", {{"1111", 250, 0}, {"4100", 0, 250}});
    const qint64 b = budget(QStringLiteral("monthly"));
    line(b, "4100", "2026-01", 200);
    line(b, "4200", "2026-01", 300);
    // A February line in the same budget. If the period filter failed, 999 would be added to the
    // January total of 500.
    line(b, "4100", "2026-02", 999);
    const qint64 annual = budget(QStringLiteral("annual"));
    line(annual, "4100", "2026-01", 50);

    // No budget has been opened yet, so onInit() ends in failure.
    BudgetAnalysisControllerImp none{std::make_unique<LocalBudgetsStore>()};
    none.onInit();
    EXPECT_EQ(none.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(none.getAvailablePeriods(), QStringList{QString()});

    openWith(b);
    BudgetAnalysisControllerImp c{std::make_unique<LocalBudgetsStore>()};
    c.onInit();
    // The first month is selected without any choice by the user.
    EXPECT_EQ(c.selectedPeriod(), QStringLiteral("2026-01"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    ASSERT_EQ(c.lines().size(), 2);
    EXPECT_DOUBLE_EQ(c.totals().budgeted, 500);
    // The entry of 250 is already posted, but the stored actual amounts stay 0 until they are
    // recomputed.
    EXPECT_DOUBLE_EQ(c.totals().actual, 0);
    dialogs->clear();
    c.updateActualAmounts();
    EXPECT_EQ(lastMessage(), QStringLiteral("تم تحديث المبالغ الفعلية"));
    // The controller has reloaded its lines by itself: 250 falls on account 4100, nothing on 4200,
    // and the variance is 250 - 500 = -250.
    EXPECT_DOUBLE_EQ(c.totals().actual, 250);
    EXPECT_DOUBLE_EQ(c.totals().variance, -250);
    c.changePeriod(QStringLiteral("2026-03"));
    // March has no lines, which is reported as empty and not as a failure, and January's totals
    // are not left standing.
    EXPECT_EQ(c.statusRequest(), StatusRequest::empty);
    EXPECT_DOUBLE_EQ(c.totals().budgeted, 0);

    // An annual budget's line keyed by a month is never shown.
    openWith(annual);
    BudgetAnalysisControllerImp a{std::make_unique<LocalBudgetsStore>()};
    a.onInit();
    // The only period on offer is "2026", and the line's key "2026-01" does not match it.
    EXPECT_EQ(a.getAvailablePeriods(), QStringList{"2026"});
    EXPECT_EQ(a.statusRequest(), StatusRequest::empty);
    EXPECT_TRUE(a.lines().isEmpty());
}

// Approval and deletion are checked twice: for the user type, and for the budget's own status.
TEST_F(BudgetsControllersTest, ListApprovesAndDeletesForManagersOnly) {
    // The list opens on the current year, so the budgets must be created in that year to be found.
    const int year = AppClock::today().year();
    const qint64 draft = budget(QStringLiteral("monthly"), year);
    const qint64 approved = budget(QStringLiteral("monthly"), year, QStringLiteral("approved"));
    BudgetsViewControllerImp list{std::make_unique<LocalBudgetsStore>()};
    list.onInit();
    ASSERT_EQ(list.budgets().size(), 2);
    EXPECT_EQ(list.statusRequest(), StatusRequest::success);
    EXPECT_EQ(BudgetsViewController::availableYears(), (QList<int>{year - 2, year - 1, year, year + 1, year + 2}));
    list.changeYear(year - 2);
    EXPECT_EQ(list.statusRequest(), StatusRequest::empty);
    // Goes back to the year of both budgets, since the list sizes checked later refer to the
    // selected year.
    list.changeYear(year);

    // A cashier may do neither.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    dialogs->clear();
    list.approveBudget(draft);
    list.deleteBudget(QString::number(draft));
    EXPECT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->shown()[0].request.kind, DialogPresenter::Kind::PermissionDenied);
    // Read from the table and not from the list, so a write behind the refusal would be noticed.
    EXPECT_EQ(rowOf("budgets", draft).value("status").toString(), QStringLiteral("draft"));

    prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));
    dialogs->clear();
    list.deleteBudget(QString::number(approved));
    EXPECT_EQ(lastMessage(), QStringLiteral("لا يمكن حذف موازنة تم اعتمادها"));
    // The refusal comes from the status here, as an accountant passes the user check and deletes a
    // draft below.
    EXPECT_EQ(list.budgets().size(), 2);
    list.approveBudget(draft);
    EXPECT_EQ(lastMessage(), QStringLiteral("تم اعتماد الموازنة بنجاح"));
    // approveBudget() is given only the budget's id, so the controller has to supply the approving
    // user.
    EXPECT_EQ(rowOf("budgets", draft).value("approved_by").toLongLong(), 7);
    const qint64 another = budget(QStringLiteral("monthly"), year);
    // The new budget was written past the controller, so the list is read again and holds three.
    // The size of 2 after the deletion then shows that the list was refreshed.
    list.getData();
    list.deleteBudget(QString::number(another));
    EXPECT_EQ(lastMessage(), QStringLiteral("تم حذف الموازنة بنجاح"));
    EXPECT_EQ(list.budgets().size(), 2);

    EXPECT_EQ(BudgetsViewController::getStatusName(QStringLiteral("closed")), QStringLiteral("مقفلة"));
    // An unknown status gives an empty name and a fallback colour instead of an error.
    EXPECT_EQ(BudgetsViewController::getStatusName(QStringLiteral("odd")), QString());
    EXPECT_EQ(BudgetsViewController::statusColor(QStringLiteral("odd")), QColor(0x8A9BB5));
}

// The form is filled once, refused in several ways and then saved, so its lines must survive each
// refusal.
TEST_F(BudgetsControllersTest, AddSavesCheckedFormsOnly) {
    BudgetsAddControllerImp c{std::make_unique<LocalBudgetsStore>()};
    c.onInit();
    const QString year = QString::number(AppClock::today().year());
    EXPECT_EQ(c.startDate.text(), year + QStringLiteral("-01-01"));
    EXPECT_FALSE(c.accounts().isEmpty());
    EXPECT_FALSE(c.costCenters().isEmpty());

    // No lines: the warning, nothing written.
    c.budgetName.setText(QStringLiteral("خطة"));
    dialogs->clear();
    c.addBudget();
    EXPECT_EQ(lastMessage(), QStringLiteral("يرجى إضافة بنود الموازنة"));
    EXPECT_EQ(countOf("budgets"), 0);

    c.addBudgetLine();
    c.addBudgetLine();
    c.addBudgetLine();
    // An index past the last line is ignored, and all three lines stay.
    c.removeBudgetLine(5);
    ASSERT_EQ(c.lines().size(), 3);
    // A new line starts on the first month of the year.
    EXPECT_EQ(c.lines()[0].period, year + QStringLiteral("-01"));
    c.setLineAccount(0, accountId("4100"));
    // Spaces around the number are dropped, and 12.5 is what the saved row holds.
    c.setLineAmountText(0, QStringLiteral(" 12.5 "));
    // This line never gets an account. The rows read back at the end are those of the first and
    // the third line.
    c.setLineAmountText(1, QStringLiteral("1,500"));
    c.setLineAccount(2, accountId("5300"));
    c.setLineCostCenter(2, centerId(QStringLiteral("CC-101")));
    c.setLinePeriod(2, QStringLiteral("2026-03"));
    // An unreadable amount does not block saving; the line is written with 0.
    c.setLineAmountText(2, QStringLiteral("abc"));

    // Blank required fields and a year that is no whole number write nothing.
    struct Bad {
        const char* name;
        const char* year;
        const char* start;
        bool dialog;
    };
    // A blank field is refused without a dialog, whereas "20x6" is filled in, passes that check
    // and is refused with a dialog.
    for (const Bad& b : {Bad{"", "2026", "2026-01-01", false}, Bad{"x", "", "2026-01-01", false},
                         Bad{"x", "2026", "", false}, Bad{"x", "20x6", "2026-01-01", true}}) {
        dialogs->clear();
        c.budgetName.setText(QString::fromUtf8(b.name));
        c.budgetYear.setText(QString::fromLatin1(b.year));
        c.startDate.setText(QString::fromLatin1(b.start));
        c.addBudget();
        EXPECT_EQ(countOf("budgets"), 0) << b.name << b.year << b.start;
        EXPECT_EQ(dialogs->count(), b.dialog ? 1 : 0);
        // The saving mark must be off again after a refusal, as the same form is submitted again
        // below.
        EXPECT_FALSE(c.isSaving());
    }
    // The loop has overwritten these three fields, so they get valid values again. The lines are
    // still those set before it.
    c.budgetName.setText(QStringLiteral("خطة"));
    c.budgetYear.setText(year);
    c.startDate.setText(year + QStringLiteral("-01-01"));
    c.setBudgetType(QStringLiteral("quarterly"));
    dialogs->clear();
    c.addBudget();
    EXPECT_EQ(lastMessage(), QStringLiteral("تم إضافة الموازنة بنجاح"));
    EXPECT_EQ(nav->routes, QStringList{"/local-budgets-view"});
    // With exactly one budget, the unfiltered query for its id on the next line is unambiguous.
    ASSERT_EQ(countOf("budgets"), 1);
    const QVariantMap saved = rowOf("budgets", scalar("SELECT id FROM budgets").toLongLong());
    EXPECT_EQ(saved.value("status").toString(), QStringLiteral("draft"));
    EXPECT_EQ(saved.value("created_by").toLongLong(), 7);
    EXPECT_EQ(saved.value("budget_year").toLongLong(), year.toLongLong());
    EXPECT_EQ(saved.value("budget_type").toString(), QStringLiteral("quarterly"));
    // Ordering by id gives the order in which the lines were written, which is the order of the
    // form.
    QSqlQuery q = run(QStringLiteral("SELECT a.code, l.budgeted_amount, l.period, l.cost_center_id FROM budget_lines l "
                                     "JOIN accounts a ON a.id = l.account_id ORDER BY l.id"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("4100"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 12.5);
    // A line with no cost center chosen stores null and not 0.
    EXPECT_TRUE(q.value(3).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("5300"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 0);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("2026-03"));
    EXPECT_EQ(q.value(3).toLongLong(), centerId(QStringLiteral("CC-101")));
    EXPECT_FALSE(q.next());
}

TEST_F(BudgetsControllersTest, EditChangesTheHeaderUnlessActiveOrClosed) {
    const qint64 b = budget(QStringLiteral("annual"), 2026, QStringLiteral("approved"));
    // Gives the row a type and a note that differ from what budget() wrote, so the form must show
    // what is stored.
    run(QStringLiteral("UPDATE budgets SET budget_type = 'monthly', notes = 'n' WHERE id = ?"), {b});
    openWith(b);
    BudgetsEditControllerImp c{std::make_unique<LocalBudgetsStore>()};
    c.onInit();
    EXPECT_EQ(c.budgetName.text(), QStringLiteral("خطة"));
    EXPECT_EQ(c.notes.text(), QStringLiteral("n"));
    EXPECT_EQ(c.budgetType(), QStringLiteral("monthly"));
    c.budgetName.setText(QStringLiteral("معدلة"));
    // An approved budget may still be edited; the refusal starts with active and closed ones.
    c.editBudget();
    EXPECT_EQ(lastMessage(), QStringLiteral("تم تعديل الموازنة بنجاح"));
    EXPECT_EQ(rowOf("budgets", b).value("budget_name").toString(), QStringLiteral("معدلة"));

    // The status changes while the form is open. The controller loaded the budget as approved, so
    // the refusal must rest on the status at the time of saving.
    run(QStringLiteral("UPDATE budgets SET status = 'closed' WHERE id = ?"), {b});
    // Removes earlier routes, so the last check shows that a refused edit does not leave the form.
    nav->routes.clear();
    c.budgetName.setText(QStringLiteral("لا"));
    c.editBudget();
    EXPECT_EQ(lastMessage(), QStringLiteral("لا يمكن تعديل موازنة نشطة أو مقفلة"));
    EXPECT_EQ(rowOf("budgets", b).value("budget_name").toString(), QStringLiteral("معدلة"));
    EXPECT_TRUE(nav->routes.isEmpty());
}

}  // namespace
