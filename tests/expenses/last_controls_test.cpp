// The expense form as a user meets it in the window: the cash box's line
// under the payment says before the save that it is short of the expense's
// total, and a save dated in a closed period is refused in words that name
// the period in the interface's language with both its dates as stored.
#include "core/localization/bidi_text.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "expense_window_fixture.h"
#include "expense_window_steps.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "support/test_clock.h"
#include "widget/expenses/expense_tax_section.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class LastControls : public ExpensePagesWindow {
protected:
    // The add form opened in the window in `language`.
    FormScreen* openAdd(const QString& language) {
        window = std::make_unique<AppWindow>();
        setLanguage(language);
        window->open(QStringLiteral("/localExpensesAdd"));
        auto* add = window->page<LocalExpensesAdd>();
        return add ? add->form() : nullptr;
    }
    static QLabel* balanceRow(FormScreen* form) { return form->findChild<QLabel*>(QStringLiteral("_BalanceRow")); }
};

// A box holding 136.83 cannot pay 138.00: the line under it says so in the
// words of the save's refusal, in red, as soon as the amount is typed; an
// amount it holds shows the balance as enough.
TEST_F(LastControls, TheExpenseFormShowsTheBoxsShortfallBeforeTheSave) {
    run(QStringLiteral("UPDATE treasuries SET current_balance = 136.83 WHERE id = ?"), {box});
    FormScreen* form = openAdd(QStringLiteral("en"));
    ASSERT_NE(form, nullptr);
    QLabel* row = balanceRow(form);
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        QString amount;
        bool tax;  // 15 % on top of the amount
        bool enough;
        QString needed;  // the total the line names when short
    };
    const QList<Case> cases{
        {"138.00 from 136.83", QStringLiteral("138"), false, false, QStringLiteral("138.00")},
        {"what the box holds", QStringLiteral("136.83"), false, true, {}},
        {"120.00 and its tax make 138.00", QStringLiteral("120"), true, false, QStringLiteral("138.00")},
        {"100.00 and its tax make 115.00", QStringLiteral("100"), true, true, {}},
    };
    auto* tax = form->findChild<ExpenseTaxSection*>();
    ASSERT_NE(tax, nullptr);
    bool taxOn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tax != taxOn) {
            WindowInput::scrollTo(tax->taxSwitch());
            WindowInput::click(tax->taxSwitch());
            taxOn = c.tax;
        }
        ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 2), c.amount));
        ASSERT_TRUE(waitFor([&] { return row->property("positive").toBool() == c.enough; })) << row->text().toStdString();
        EXPECT_TRUE(row->isVisible());
        if (c.enough) {
            EXPECT_EQ(row->text(), QStringLiteral("✔ Balance: 136.83"));
        } else {
            EXPECT_TRUE(row->text().startsWith(QStringLiteral("⚠ "))) << row->text().toStdString();
            EXPECT_TRUE(row->text().contains(QStringLiteral("136.83")) && row->text().contains(c.needed))
                << row->text().toStdString();
        }
    }
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
}

// January 2027 closed, today the 20th: the expense the form starts dated
// today is refused, naming the period in the interface's language, both of
// its dates written as stored and each kept left to right in either direction.
TEST_F(LastControls, TheClosedPeriodRefusalNamesThePeriodInTheInterfacesLanguage) {
    const TestClock::At today(QDateTime(QDate(2027, 1, 20), QTime(10, 0)));
    ShopSql::periodsFor(QDate(2027, 1, 20));
    ASSERT_EQ(run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE start_date = '2027-01-01'"))
                  .numRowsAffected(),
              1);
    ClosedPeriodGuard::install(SqliteService::db());
    const QString dates = QStringLiteral("(%1 %3 %2)").arg(ltrIsolate(QStringLiteral("2027-01-01")), ltrIsolate(QStringLiteral("2027-01-31")));
    struct Case {
        QString language;
        QString named;
    };
    for (const Case& c : {Case{QStringLiteral("en"), QStringLiteral("The accounting period \"January 2027\" ") + dates.arg(QStringLiteral("to"))},
                          Case{QStringLiteral("ar"), QStringLiteral("الفترة المحاسبية \"يناير 2027\" ") + dates.arg(QStringLiteral("إلى"))}}) {
        SCOPED_TRACE(c.language.toStdString());
        FormScreen* form = openAdd(c.language);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 0), QStringLiteral("Fuel")));
        ExpenseWindowSteps::typeDescription(form, QStringLiteral("Van"));
        ASSERT_TRUE(ExpenseWindowSteps::typeInto(ExpenseWindowSteps::line(form, 2), QStringLiteral("50")));
        auto* category = form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField"));
        ASSERT_TRUE(category && category->comboBox()->count() > 0);
        ASSERT_TRUE(ExpenseWindowSteps::choose(category, category->comboBox()->itemText(0)));
        dialogs->clear();
        ExpenseWindowSteps::submit(form);
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        const QString said = dialogs->lastRequest().message;
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_TRUE(said.contains(c.named)) << said.toStdString();
        EXPECT_EQ(count(QStringLiteral("expenses")), 0);
        EXPECT_EQ(ExpenseWindowSteps::line(form, 2)->text(), QStringLiteral("50")) << "the form stays as typed";
        window.reset();
    }
}

}  // namespace

// The expense's account picker names each account in the interface's
// language: the chart's English name on an English screen.
TEST_F(LastControls, TheAccountPickerNamesTheAccountInTheInterfacesLanguage) {
    const struct {
        const char* language;
        const char* entry;
    } cases[] = {{"en", "5600 - General Administrative Expenses"}, {"ar", "5600 - مصروفات إدارية عامة"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        FormScreen* form = openAdd(QString::fromLatin1(k.language));
        ASSERT_NE(form, nullptr);
        auto* accounts = form->findChild<DropdownField*>(QStringLiteral("_AccountDropdown"));
        ASSERT_NE(accounts, nullptr);
        ASSERT_TRUE(waitFor([&] { return accounts->comboBox()->count() > 0; }));
        QStringList entries;
        for (int i = 0; i < accounts->comboBox()->count(); ++i) entries.append(accounts->comboBox()->itemText(i));
        EXPECT_TRUE(entries.contains(QString::fromUtf8(k.entry))) << entries.join(" | ").toStdString();
        window.reset();
    }
}
