// An expense dated back is paid through a voucher of its own day, and its
// entry falls on that day too, not on the day it was typed.
#include "app/app_navigator.h"
#include "expense_window_steps.h"
#include "expenses_fixture.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "screen/local_screen/local_expenses/local_expenses_view.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/test_clock.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"

namespace {

// Fills in the local expense form through the window, then reads the voucher and journal rows
// straight from the database.
class SecondWeek : public ExpensesTest {
protected:
    void SetUp() override {
        ExpensesTest::SetUp();
        dialogs->setAutoAnswer(true);
        // A treasury box holding 1000, well above the 50 that the test spends.
        cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down; left to the member's own
        // destructor, it would outlive that teardown.
        window.reset();
        ExpensesTest::TearDown();
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(SecondWeek, ABackDatedExpenseIsBookedOnItsOwnDay) {
    // The two days lie in different months, so a voucher or entry booked on the clock's day would
    // read 2026-12-31 and fail both checks at the end.
    const TestClock::At typedOn(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    const QDate dated(2026, 11, 15);
    ShopSql::periodsFor(dated);
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localExpensesAdd"));
    auto* add = window->page<LocalExpensesAdd>();
    ASSERT_TRUE(add && add->form());
    FormScreen* form = add->form();
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 0), QStringLiteral("Fuel")));
    ExpenseWindowSteps::typeDescription(form, QStringLiteral("Van"));
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 2), QStringLiteral("50")));
    ASSERT_TRUE(ExpenseWindowSteps::choose(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField")),
                                           QStringLiteral("Vehicle Expenses")));
    ASSERT_TRUE(ExpenseWindowSteps::pickDate(form->findChild<DateField*>(QStringLiteral("expenseDateField")), dated));
    ExpenseWindowSteps::submit(form);
    // Arrival at the list page is the sign that the save went through, so the queries wait for it;
    // a timeout prints the last dialog's message.
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesView>() != nullptr; }))
        << dialogs->lastRequest().message.toStdString();
    // The first ten characters are the date alone, so a stored time of day does not affect the
    // comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT substr(voucher_date, 1, 10) FROM payment_vouchers")).toString(),
              QStringLiteral("2026-11-15"));
    // The filter picks the entry made for the voucher. This date is compared whole, so a time part
    // here would fail the test.
    EXPECT_EQ(scalar(QStringLiteral("SELECT entry_date FROM journal_entries WHERE reference_type = 'payment_voucher'"))
                  .toString(),
              QStringLiteral("2026-11-15"));
}

}  // namespace
