/*
 * Loads 120 seeded expenses into the list controller and checks its order, search, filters,
 * totals, deletion and printed report. Counts and totals are compared with SQL over the same rows,
 * so the controller's in-memory filtering is measured against an independent result. The failure
 * paths are covered as well: a report without a logo and a load whose table is missing.
 */
#include "controller/expenses/expenses_view_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "expenses_fixture.h"
#include "documents/expenses_print/expenses_report.h"
#include "support/pdf_text.h"

#include <QImage>

namespace {

class LocalExpenseListTest : public ExpensesTest {
protected:
    void SetUp() override {
        ExpensesTest::SetUp();
        // The tests use the loop index as the expense's id. For example, 7 is titled "fuel", costs
        // 7.5 and is dated 2025-02-17. Every third row has the first category, which makes 40 of
        // the 120.
        for (int i = 1; i <= 120; ++i)
            expenseRow(i == 7 ? QStringLiteral("fuel") : QStringLiteral("t%1").arg(i), QStringLiteral("%1.5").arg(i),
                       i % 3 == 0 ? QStringLiteral("إيجار") : QStringLiteral("مواد خام"),
                       QStringLiteral("2025-0%1-%2").arg(1 + i % 3).arg(10 + i % 18, 2, 10, QLatin1Char('0')),
                       i == 9 ? QString() : QStringLiteral("desc %1").arg(i));
    }
    static QStringList ids(const ExpensesViewControllerImp& c) {
        QStringList out;
        for (const ExpensesModel& e : c.filteredExpenses()) out << e.id;
        return out;
    }
    // What SQL counts and sums over the same rows.
    static std::pair<int, double> bySql(const QString& where, const QVariantList& values = {}) {
        // The amount is stored as text, hence the cast. COALESCE turns the NULL sum of an empty
        // selection into 0, and an aggregate without GROUP BY returns one row even when nothing
        // matches.
        QSqlQuery q = run(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CAST(expense_amount AS REAL)), 0) FROM expenses ") + where,
                          values);
        q.next();
        return {q.value(0).toInt(), q.value(1).toDouble()};
    }
};

TEST_F(LocalExpenseListTest, LoadsNewestDateFirstThenHighestId) {
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    ASSERT_EQ(c.statusRequest(), StatusRequest::success);
    const QList<ExpensesModel> all = c.filteredExpenses();
    ASSERT_EQ(all.size(), 120);
    for (int i = 1; i < all.size(); ++i) {
        // Dates repeat every 18 rows: 1 and 19 both fall on 2025-02-11, so 19 must come first. Ids
        // are compared as numbers because as text "9" would sort above "10".
        const bool ordered = all[i - 1].expenseDate > all[i].expenseDate ||
                             (all[i - 1].expenseDate == all[i].expenseDate && all[i - 1].id.toInt() > all[i].id.toInt());
        EXPECT_TRUE(ordered) << i;
    }
    // For the seeded rows this is 120 and 7320: the numbers 1 to 120 add up to 7260, and 120
    // halves add 60.
    const auto [n, sum] = bySql(QString());
    EXPECT_EQ(c.shownCount(), n);
    EXPECT_NEAR(c.getTotalAmount(), sum, 1e-6);
    // And the test's own sum over the raw rows.
    double own = 0;
    // Adds the amounts up in C++ so that the SQL cast is checked too.
    int rows = 0;
    QSqlQuery raw = run(QStringLiteral("SELECT expense_amount FROM expenses"));
    while (raw.next()) own += raw.value(0).toString().toDouble(), ++rows;
    EXPECT_EQ(rows, n);
    EXPECT_NEAR(own, sum, 1e-6);
}

TEST_F(LocalExpenseListTest, EveryShownControlApplies) {
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    // The search matches part of a number, so "12" finds 112 and 120 but not 13.
    c.search(QStringLiteral("12"));
    QStringList found = ids(c);
    EXPECT_TRUE(found.contains("112"));
    EXPECT_TRUE(found.contains("120"));
    EXPECT_FALSE(found.contains("13"));
    // The stored title is lower case, so this match must ignore case.
    c.search(QStringLiteral("FUEL"));
    EXPECT_EQ(ids(c), QStringList{"7"});
    // A search finds an expense without a description by its number.
    c.search(QStringLiteral("9"));
    EXPECT_TRUE(ids(c).contains("9"));

    // The category keeps the search text, and the dates keep both.
    c.search(QStringLiteral("1"));
    c.setSelectedCategory(QStringLiteral("إيجار"));
    // Each row has to pass both conditions: 12 does, while 3 has the category but no "1" in its
    // number or texts.
    for (const ExpensesModel& e : c.filteredExpenses()) {
        EXPECT_TRUE(e.id.contains('1') || e.expenseTitle->contains('1') || e.expenseDescription.value_or("").contains('1'));
        EXPECT_EQ(e.expenseCategory.value_or(""), "إيجار");
    }
    const qsizetype categoryOnly = c.filteredExpenses().size();
    c.setFromDate(QDate(2025, 2, 1));
    EXPECT_EQ(c.filteredExpenses().size(), categoryOnly);  // one date alone filters nothing
    c.setToDate(QDate(2025, 2, 28));
    // The search text is dropped so that the SQL below needs only the category and the dates.
    c.search(QString());
    const auto [n, sum] = bySql("WHERE expense_category = 'إيجار' AND expense_date BETWEEN '2025-02-01' AND '2025-02-28'");
    EXPECT_EQ(c.shownCount(), n);
    EXPECT_NEAR(c.getTotalAmount(), sum, 1e-6);

    // Clearing keeps the search text, which still applies.
    c.search(QStringLiteral("fuel"));
    c.clearFilters();
    // Expense 7 belongs to the other category, so it can only appear once the category filter is
    // really gone.
    EXPECT_EQ(ids(c), QStringList{"7"});
    EXPECT_EQ(c.searchText(), "fuel");
    EXPECT_EQ(c.getAvailableCategories().size(), 2);
}

TEST_F(LocalExpenseListTest, DeleteKeepsTheFiltersApplied) {
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    c.setSelectedCategory(QStringLiteral("إيجار"));
    const int before = c.shownCount();
    // Expense 3 is in the chosen category, so the shown count goes from 40 to 39; losing the
    // filter on the way would show 119.
    ASSERT_TRUE(c.deleteExpense(QStringLiteral("3"), QString()));
    EXPECT_EQ(c.shownCount(), before - 1);
    for (const ExpensesModel& e : c.filteredExpenses()) EXPECT_EQ(e.expenseCategory.value_or(""), "إيجار");
}

// The company row with a readable logo file is needed for the report; the next test shows the
// failure without it.
TEST_F(LocalExpenseListTest, ReportPrintsTheListAsShownWithTheCategoryKey) {
    auto* out = recordPrints();
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString logoPath = tempPath() + "/logo.png";
    ASSERT_TRUE(logo.save(logoPath));
    run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, logo) "
                       "VALUES ('شركة', 'Co', 'Addr', '555', '', '', 'a@b.c', '', ?)"),
        {logoPath});
    setLanguage("en");
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    c.setSelectedCategory(QStringLiteral("إيجار"));
    // The category holds 40 expenses with a sum of 2480, which the report prints with two decimals
    // as 2480.00.
    const auto [n, sum] = bySql("WHERE expense_category = 'إيجار'");
    c.printExpensesReport();
    // The shared file may arrive after the call returns, so the test waits for it before reading
    // the PDF.
    ASSERT_TRUE(waitFor([&] { return !out->shares.isEmpty(); }));
    EXPECT_TRUE(out->shares[0].fileName.startsWith("Expenses_Report_"));
    EXPECT_TRUE(out->shares[0].fileName.endsWith(".pdf"));
    const QString text = PdfText::text(out->shares[0].pdf);
    EXPECT_TRUE(text.contains("Expenses Report"));
    EXPECT_TRUE(text.contains(QString::number(n)));
    EXPECT_TRUE(text.contains(QString::number(sum, 'f', 2))) << text.toStdString();
    // Text taken from a PDF may hold Arabic as plain letters or as joined presentation forms, so
    // either is accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("إيجار").normalized(QString::NormalizationForm_KC)) || text.contains("ﺇﻳﺠﺎﺭ"));
    // The interface is English here, yet the category must appear as it is stored and not
    // translated.
    EXPECT_FALSE(text.contains("Rent"));
    EXPECT_TRUE(text.contains("120.5"));
    EXPECT_FALSE(c.isPrinting());
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
}

// No company row is added, so nothing is shared and an error is shown. The printing flag must be
// released on this path too, or the button would stay blocked.
TEST_F(LocalExpenseListTest, ReportWithoutALogoFailsAndFreesTheButton) {
    auto* out = recordPrints();
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    c.printExpensesReport();
    EXPECT_TRUE(out->shares.isEmpty());
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
    EXPECT_FALSE(c.isPrinting());
}

// Needs no database. The print time uses dashes and the period uses slashes, both with the day
// first; minutes keep their zero, as in 21:05.
TEST(ExpensesReportText, PrintDateHasNoLeadingZeros) {
    EXPECT_EQ(ExpensesReport::printDateText(QDateTime(QDate(2025, 3, 5), QTime(21, 5))), "5-3-2025 21:05");
    EXPECT_EQ(ExpensesReport::periodDateText(QDate(2025, 3, 1)), "1/3/2025");
}

}  // namespace

namespace {

TEST_F(LocalExpenseListTest, FailedLoadShowsWhyAndTheFailureState) {
    // Renaming the table makes the load's query fail, and the message shown has to include the
    // table's name.
    run(QStringLiteral("ALTER TABLE expenses RENAME TO expenses_moved"));
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.contains("expenses"));
    // Puts the table back under its own name before the test ends.
    run(QStringLiteral("ALTER TABLE expenses_moved RENAME TO expenses"));
}

}  // namespace
