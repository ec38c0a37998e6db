#include "expense_window_steps.h"
#include "app/app_navigator.h"
#include "expense_window_fixture.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "screen/local_screen/local_expenses/local_expenses_view.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/test_clock.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/field_frame.h"
#include "widget/general/field_label.h"
#include "widget/general/form_screen.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The expense add form in the program's window, clicked and typed.
class SecondWeek : public ExpensePagesWindow {
protected:
    LocalExpensesAdd* openAdd() {
        open(QStringLiteral("/localExpensesAdd"));
        return window->page<LocalExpensesAdd>();
    }
};

// The date starts at today: an expense typed and added without touching the
// picker is saved on the day it is entered.
TEST_F(SecondWeek, TheExpenseFormsDateStartsAtToday) {
    const TestClock::At day(QDateTime(QDate(2026, 11, 15), QTime(10, 30)));
    LocalExpensesAdd* add = openAdd();
    ASSERT_TRUE(add && add->form());
    FormScreen* form = add->form();
    auto* date = form->findChild<DateField*>(QStringLiteral("expenseDateField"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->value(), QDate(2026, 11, 15));
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 0), QStringLiteral("Fuel")));
    ExpenseWindowSteps::typeDescription(form, QStringLiteral("Van"));
    ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 2), QStringLiteral("50")));
    ASSERT_TRUE(ExpenseWindowSteps::choose(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField")),
                                           QStringLiteral("Vehicle Expenses")));
    ExpenseWindowSteps::submit(form);
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("expenses")) == 1; })) << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT substr(expense_date, 1, 10) FROM expenses")).toString(), "2026-11-15");
}

// The category, which the form refuses to leave empty, carries the "*" of
// a required field, as the title, description and amount do.
TEST_F(SecondWeek, TheExpenseCategoryIsMarkedRequired) {
    LocalExpensesAdd* add = openAdd();
    ASSERT_TRUE(add && add->form());
    auto* category = add->form()->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"));
    ASSERT_TRUE(category);
    auto* label = category->findChild<FieldLabel*>();
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isRequired());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(add->form()->textFields().value(i)->frame()->isRequired()) << i;
}

// An expense dated back is paid through a voucher of its own day, and its
// entry falls on that day too, not on the day it was typed.
TEST_F(SecondWeek, ABackDatedExpenseIsBookedOnItsOwnDay) {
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
    ASSERT_TRUE(waitFor([&] { return window->page<LocalExpensesView>() != nullptr; }))
        << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT substr(voucher_date, 1, 10) FROM payment_vouchers")).toString(),
              QStringLiteral("2026-11-15"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT entry_date FROM journal_entries WHERE reference_type = 'payment_voucher'"))
                  .toString(),
              QStringLiteral("2026-11-15"));
}

}  // namespace
