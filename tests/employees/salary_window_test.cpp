/*
 * Drives the salary page with clicks and typing, then checks what the table shows against the
 * journal and the cash balance. One test carries a salary through the month's run, a deduction, a
 * part payment and the rest; another pays with the journal switched off and prints the page; the
 * last tries the route as a plain user. The steps build on each other, so after an action the test
 * waits for the table to show its result before starting the next.
 */
#include "core/functions/app_clock.h"
#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "salary_window_fixture.h"
#include "widget/employees/salary_management_view.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST_F(SalaryWindowTest, RunDeductPayInPartAndInFullThroughTheWindow) {
    const QDate today = AppClock::today();
    employee("A", QStringLiteral("أحمد"), 3000.0);
    SalaryManagementView* v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->table()->rowCount(), 0);
    ASSERT_TRUE(v->runButton()->isEnabled());

    // The month's run, e-mails off.
    WindowInput::click(v->runButton());
    ItemPanelDialog* run = dialog("downloadSalariesDialog");
    ASSERT_TRUE(run);
    // The run dialog is expected to start on the clock's current year, so the test leaves that
    // choice alone.
    EXPECT_EQ(part<QComboBox>(run, "runYear")->currentText(), QString::number(today.year()));
    WindowInput::click(part<QCheckBox>(run, "runSendEmails"));
    WindowInput::click(part<QPushButton>(run, "runConfirm"));
    ASSERT_TRUE(waitFor([&] { return v->table()->rowCount() == 1; }, 5000));
    // Once the month's row exists the run button must be disabled, which keeps the same month from
    // being run again here.
    EXPECT_FALSE(v->runButton()->isEnabled());
    EXPECT_EQ(v->cardValue(0)->text(), "3000.00");
    EXPECT_EQ(v->table()->cellText(0, 3), "3000.00");

    // A deduction of 250 for this month.
    WindowInput::click(v->addDeductionButton());
    ItemPanelDialog* add = dialog("addDeductionDialog");
    ASSERT_TRUE(add);
    auto* who = part<QComboBox>(add, "deductionEmployee");
    auto* type = part<QComboBox>(add, "deductionType");
    // Both choices go by the item's data and not its label, so they hold whatever the labels say.
    ASSERT_TRUE(WindowInput::pick(who, who->itemData(0)));
    ASSERT_TRUE(WindowInput::pick(type, type->itemData(0)));
    WindowInput::typeInto(part<QLineEdit>(add, "deductionAmount"), "250");
    WindowInput::click(part<QPushButton>(add, "deductionAdd"));
    // Column 6 is the net: 3000 less the deduction of 250 gives 2750.
    ASSERT_TRUE(waitFor([&] { return v->table()->cellText(0, 6) == "2750.00"; }, 5000)) << v->table()->cellText(0, 6).toStdString();

    // A partial payment of 750, then the rest in full.
    RealScreens::clickAction(v->table(), 0, 10, 2);
    ItemPanelDialog* partial = dialog("salaryPartialDialog");
    ASSERT_TRUE(partial);
    // 2750 is the whole amount due, so the part payment dialog has to refuse it with message 758
    // and stay open for another try.
    WindowInput::typeInto(part<QLineEdit>(partial, "paymentAmount"), "2750");
    WindowInput::click(part<QPushButton>(partial, "paymentConfirm"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("758"));
    ASSERT_TRUE(dialog("salaryPartialDialog"));
    auto* amount = part<QLineEdit>(partial, "paymentAmount");
    WindowInput::click(amount);
    // The cursor goes to the end and four Backspaces take out the four characters of 2750. The
    // check on the field's text then makes sure that exactly 750 is what gets confirmed.
    amount->end(false);
    for (int i = 0; i < 4; ++i) WindowInput::key(amount, Qt::Key_Backspace);
    WindowInput::typeInto(amount, "750");
    ASSERT_EQ(amount->text(), "750");
    WindowInput::click(part<QPushButton>(partial, "paymentConfirm"));
    ASSERT_TRUE(waitFor([&] { return v->table()->cellText(0, 7) == "750.00"; }, 5000));
    // Column 9 is the payment state: text 289 after a part payment, 288 once the salary is paid in
    // full.
    EXPECT_EQ(v->table()->cellText(0, 9), txt("289"));

    RealScreens::clickAction(v->table(), 0, 10, 1);
    ItemPanelDialog* full = dialog("salaryPaymentDialog");
    ASSERT_TRUE(full);
    // The full payment dialog offers what is left: 2750 less the 750 already paid is 2000.
    EXPECT_EQ(part<QLineEdit>(full, "paymentAmount")->text(), "2000.00");
    WindowInput::click(part<QPushButton>(full, "paymentConfirm"));
    ASSERT_TRUE(waitFor([&] { return v->table()->cellText(0, 9) == txt("288"); }, 5000))
        << v->table()->cellText(0, 9).toStdString() << " / " << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(v->cardValue(2)->text(), "0.00");
    // One entry for each of the two payments; neither the run nor the deduction adds one under
    // this reference type.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'salary'").toInt(), 2);
    expectBooksBalance();

    // Nothing remains: the details button alone, and its dialog shows the amounts with two decimals.
    RealScreens::clickAction(v->table(), 0, 10, 0);
    ItemPanelDialog* details = dialog("salaryDetailsDialog");
    ASSERT_TRUE(details);
    bool netShown = false;
    // Any value label may hold the net, so the order of the rows in the dialog does not matter.
    for (QLabel* l : details->findChildren<QLabel*>(QStringLiteral("detailValue")))
        netShown = netShown || l->text() == "2750.00";
    EXPECT_TRUE(netShown);
}

TEST_F(SalaryWindowTest, JournalSwitchOffPaysWithoutEntryAndThePagePrints) {
    const qint64 e = employee("A", QStringLiteral("أحمد"), 1000.0);
    // A salary of 1000 for month 3 of 2026 is put in directly, so this test does not go through
    // the run dialog.
    salary(e, 3, 2026, 1000, 0, 0, 1000, 0);
    auto* out = recordPrints();
    SalaryManagementView* v = open();
    ASSERT_TRUE(v);
    auto* toggle = v->findChild<JournalAutoToggle*>();
    ASSERT_TRUE(toggle && toggle->isVisible());
    WindowInput::click(toggle->switchButton());
    // The fallback is true, so reading false proves that the click stored the setting.
    EXPECT_FALSE(prefs().getBool(QStringLiteral("journal_auto_salary"), true));
    const double box0 = balance(CashKind::Treasury, box);

    RealScreens::clickAction(v->table(), 0, 10, 1);
    ItemPanelDialog* full = dialog("salaryPaymentDialog");
    ASSERT_TRUE(full);
    WindowInput::click(part<QPushButton>(full, "paymentConfirm"));
    ASSERT_TRUE(waitFor([&] { return v->table()->cellText(0, 9) == txt("288"); }, 5000));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'salary'").toInt(), 0);
    // With the switch off the row still turns to paid, but there is no journal entry and the cash
    // box keeps the balance it had before.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), box0);

    WindowInput::click(v->printButton());
    // Waits for the shared file and for the button to come back, so the closing message is read
    // after the print has ended.
    ASSERT_TRUE(waitFor([&] { return !out->shares.isEmpty() && v->printButton()->isEnabled(); }, 20000));
    EXPECT_TRUE(out->shares.last().fileName.startsWith("Salaries_Report_"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
}

TEST_F(SalaryWindowTest, OnlyAdministratorsReachThePage) {
    // The user type is set before the navigation, so it already applies when the route is opened.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("user"));
    screens->nav()->offAllNamed(QStringLiteral("/localSalaryManagementView"));
    RealScreens::settle();
    EXPECT_FALSE(qobject_cast<SalaryManagementView*>(screens->nav()->currentPage()));
}

}  // namespace
