/*
 * Checks the expense rules that need no window: reading a row from a map, turning category keys
 * into labels and colours, splitting an amount into net and tax, and refusing amounts that cannot
 * be paid. Three of the tests run a table of cases through the same calls, so a further case is a
 * further row. The tax test sets the add controller's fields directly, as the form would, and
 * makes a new controller for each case.
 */
#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "core/localization/my_translation.h"
#include "data/model/expense_categories.h"
#include "data/model/expenses_model.h"
#include "support/navo_test.h"

#include <cmath>

namespace {

using ExpenseRecordTest = NavoTest;

TEST_F(ExpenseRecordTest, ReadsRowsAndAnswersTolerantly) {
    // The values mix whole numbers, decimals and texts on purpose, as the reader has to take them
    // all. Numbers become text, so 7 reads as "7" and 100.0 as "100.0", with its decimal kept.
    const ExpensesModel row = ExpensesModel::fromJson({{"id", 7},
                                                      {"expense_title", "Rent"},
                                                      {"expense_amount", "150"},
                                                      {"net_amount", 100.0},
                                                      {"tax_amount", 15.5},
                                                      {"account_id", "12x"},
                                                      {"expense_category", "إيجار"}});
    EXPECT_EQ(row.id, "7");
    EXPECT_EQ(row.expenseAmount, "150");
    EXPECT_EQ(row.netAmount.value_or(""), "100.0");
    EXPECT_EQ(row.taxAmount.value_or(""), "15.5");
    // "12x" is not a whole number, so the account stays empty and does not become 12 or 0. Keys
    // missing from the map, such as the branch, are empty in the same way.
    EXPECT_FALSE(row.accountId.has_value());
    EXPECT_FALSE(row.branchId.has_value());
    EXPECT_FALSE(row.taxPercent.has_value());
    EXPECT_EQ(ExpensesModel::fromJson({{"id", "1"}, {"account_id", "42"}}).accountId.value_or(0), 42);
    const QVariantMap back = row.toJson();
    // The map read above had seven keys and fifteen come back, so fields without a value are
    // written too.
    EXPECT_EQ(back.size(), 15);
    EXPECT_EQ(back.value("expense_amount").toString(), "150");
}

TEST_F(ExpenseRecordTest, CategoriesKeepTheirKeysLabelsAndColours) {
    // The count and both ends of the list are fixed, so adding a key or moving the first or last
    // one shows up here.
    ASSERT_EQ(ExpenseCategories::keys().size(), 39);
    EXPECT_EQ(ExpenseCategories::keys().first(), "إيجار");
    EXPECT_EQ(ExpenseCategories::keys().last(), "آخرى");
    using L = ExpenseCategories::Labels;
    struct Case {
        const char* key;
        const char* lang;
        L labels;
        const char* label;
    };
    // The key is Arabic text in either language, and just the label changes. An unknown key such
    // as "anything" reads as Other, and Arabic labels leave out the part in brackets. The key for
    // Other is itself spelled differently from its Arabic label, so a key must not be corrected to
    // match what is shown.
    const Case cases[] = {
        {"إيجار", "en", L::Entry, "Rent"},
        {"إيجار", "ar", L::Entry, "إيجار"},
        {"آخرى", "ar", L::Entry, "أخرى"},
        {"آخرى", "en", L::List, "Other"},
        {"anything", "en", L::Entry, "Other"},
        {"خدمات مهنية (استشارات، محاماة، محاسبة)", "ar", L::Entry, "خدمات مهنية"},
        {"مصاريف سيارات (وقود، صيانة)", "en", L::Entry, "Vehicle Expenses"},
        {"مصاريف سيارات (وقود، صيانة)", "ar", L::List, "مصاريف سيارات"},
        {"اشتراكات وخدمات سحابية", "en", L::List, "Subscriptions"},
        {"مرافق (ماء، كهرباء، غاز)", "en", L::Entry, "Utilities"},
        {"ديون معدومة", "en", L::Entry, "Bad Debts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpenseCategories::displayNameIn(QString::fromUtf8(c.key), c.lang, c.labels), QString::fromUtf8(c.label))
            << c.key << " " << c.lang;
    EXPECT_EQ(ExpenseCategories::color("إيجار"), QColor("#C0392B"));
    // Bad debts and Other share one colour, so a colour does not identify a category.
    EXPECT_EQ(ExpenseCategories::color("ديون معدومة"), QColor("#8A9BB5"));
    EXPECT_EQ(ExpenseCategories::color("آخرى"), QColor("#8A9BB5"));
    EXPECT_EQ(ExpenseCategories::color("مصاريف صيانة وإصلاح"), QColor("#795548"));
}

TEST_F(ExpenseRecordTest, TaxSplitFollowsTheSwitchesAndTheStoredSplit) {
    struct Case {
        const char* amount;
        const char* percent;
        bool useTax;
        bool inclusive;
        double net, tax, total;
        const char* stored;
    };
    // With tax included, 115 at 15 percent is 115 / 1.15 = 100 net and 15 tax; with tax on top,
    // 100 gives 15 more and a total of 115. An empty or unreadable percent counts as 0, and so
    // does an unreadable amount. The stored text has two decimals when tax is on, but stays as
    // typed, "100", when it is off.
    const Case cases[] = {
        {"115", "15", true, true, 100, 15, 115, "115.00"},
        {"100", "15", true, false, 100, 15, 115, "115.00"},
        {"100", "15", false, true, 100, 0, 100, "100"},
        {"100", "", true, true, 100, 0, 100, "100.00"},
        {"100", "x", true, false, 100, 0, 100, "100.00"},
        {"abc", "15", true, false, 0, 0, 0, "0.00"},
    };
    for (const Case& k : cases) {
        // A new controller per case keeps the switches and texts of one case out of the next.
        ExpensesAddControllerImp c{std::make_unique<LocalExpensesStore>()};
        c.amountController.setText(k.amount);
        c.taxPercentController.setText(k.percent);
        c.useTax = k.useTax;
        c.isTaxInclusive = k.inclusive;
        // Compared within a small margin, because dividing by 1.15 is not exact in floating point.
        EXPECT_NEAR(c.netAmount(), k.net, 1e-9) << k.amount << " " << k.percent;
        EXPECT_NEAR(c.taxAmount(), k.tax, 1e-9) << k.amount << " " << k.percent;
        EXPECT_NEAR(c.finalAmount(), k.total, 1e-9) << k.amount << " " << k.percent;
        EXPECT_EQ(c.storedAmountText(), k.stored);
    }
    // An untouched controller already holds 15 percent while tax is off, so switching tax on has a
    // rate to work with.
    ExpensesAddControllerImp fresh{std::make_unique<LocalExpensesStore>()};
    EXPECT_EQ(fresh.taxPercentController.text(), "15");
    EXPECT_FALSE(fresh.useTax);
    EXPECT_EQ(fresh.paymentMethod, "cash");
}

TEST_F(ExpenseRecordTest, AmountRuleRefusesWhatCannotBePaid) {
    struct Case {
        const char* text;
        const char* expect;  // "" = passes
    };
    // The length limit counts characters, the point included: 1234567.89 has ten and passes,
    // 12345678.90 has eleven and is refused. A comma is refused with its own text, and zero and
    // negative amounts share one message.
    for (const Case& k : {Case{"1234567.89", ""}, Case{"12345678.90", "81 10"}, Case{"1,000", "1544"}, Case{"", "79"},
                          Case{"-100", "gt0"}, Case{"0", "gt0"}}) {
        const auto problem = ExpenseEntryForm::amountRule(QString::fromLatin1(k.text));
        const QString expect = QString::fromLatin1(k.expect);
        if (expect.isEmpty()) EXPECT_FALSE(problem.has_value()) << k.text;
        else if (expect == "gt0") EXPECT_EQ(problem.value_or(""), ExpenseEntryForm::notAboveZeroText()) << k.text;
        else if (expect == "1544" || expect == "79") EXPECT_EQ(problem.value_or(""), txt(expect)) << k.text;
        else EXPECT_EQ(problem.value_or(""), txt("81") + " 10") << k.text;
    }
}

}  // namespace
