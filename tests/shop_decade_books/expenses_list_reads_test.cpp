/*
 * Checks that the expenses list reads few rows from a large table and agrees with a list that
 * loads them all. FullRead is the yardstick: it hands the whole table to the shared
 * ExpensesListController, which searches and filters it in memory. The first test opens the page
 * in a window and counts the rows read on opening and on scrolling to the end. The second gives
 * the paged controller and a FullRead the same search, category and dates, and compares them
 * before and after the table is changed.
 */
#include "shop_decade/shop_decade_fixture.h"

#include "app/app_navigator.h"
#include "controller/expenses/expenses_view_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "core/functions/money.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "screen/local_screen/local_expenses/local_expenses_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/expenses/expenses_list_page.h"
#include "widget/general/custom_table_view_screen.h"

#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int kExpenses = 20000;

// Expenses over about three years, several a day, in four categories and
// the empty one; some dates and amounts written as an old file may hold them
// (no date, a date with a time, text that is no date; an amount with blanks,
// a real number, text that is no number), some without a description.
void fillExpenses(int count = kExpenses) {
    // Expense 97 is 'Fuel Run 97' with description 'desc_97', amount '17.5' and date 2023-04-08.
    // Days wrap round after 1100, so expenses 97 and 1197 share a day and dates do not rise with
    // the id; the order within a day has to match the full read's too. Expense 14 has the amount
    // 'abc', which the totals must treat alike on both sides.
    ShopDecade::bulk({QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO expenses (id, expense_title, expense_description, expense_amount, expense_category, expense_date, "
        "net_amount) SELECT i, CASE WHEN i % 97 = 0 THEN 'Fuel Run ' || i ELSE 'كهرباء ' || i END, "
        "CASE WHEN i % 11 = 0 THEN '' ELSE 'desc_' || (i % 300) END, "
        "CASE i % 13 WHEN 0 THEN ' 12.5 ' WHEN 1 THEN 'abc' WHEN 2 THEN 7.25 ELSE '' || (10 + i % 90) || '.5' END, "
        "CASE i % 5 WHEN 0 THEN 'rent' WHEN 1 THEN 'utilities' WHEN 2 THEN 'عامة' WHEN 3 THEN '' ELSE 'salaries' END, "
        "CASE i % 401 WHEN 0 THEN '' WHEN 1 THEN 'لاحقا' WHEN 2 THEN date('2023-01-01', '+' || (i % 1100) || ' days') "
        "|| ' 10:30:00' ELSE date('2023-01-01', '+' || (i % 1100) || ' days') END, 0 FROM n")
                          .arg(count)});
}

// The list as it was: every expense read, then searched and filtered in memory.
class FullRead : public ExpensesListController {
public:
    // The table is read once, here, so an object made before a change to the table does not show
    // that change.
    FullRead() : ExpensesListController(QString(), QString()) { setLoaded(LocalExpensesData().getData()); }
};

QStringList idsOf(const QList<ExpensesModel>& list) {
    QStringList out;
    for (const ExpensesModel& e : list) out.append(e.id);
    return out;
}

}  // namespace

TEST_F(ShopDecade, TheExpensesListReadsWhatItShows) {
    fillExpenses();
    // Loaded before the row counter is made, so its 20000 rows are not charged to the page.
    const FullRead full;
    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    SqliteRowsRead read;
    window->nav()->to(QStringLiteral("/localExpensesView"));
    auto* view = qobject_cast<LocalExpensesView*>(window->page());
    ASSERT_TRUE(view);
    auto* c = Services::find<ExpensesViewControllerImp>();
    ASSERT_TRUE(c);
    // Rows are counted after the page reports success and has settled, as loading may go on after
    // to() returns.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    RealWindow::settle();
    EXPECT_LT(read.rows, 1000) << "rows read to open the list";
    window->shot(QStringLiteral("expenses_list_decade"));

    CustomDataTable* table = view->page()->list()->table();
    // The count, and the total below, cover all 20000 expenses although fewer than 1000 rows were
    // read, so neither can come from adding up rows the page has loaded.
    ASSERT_EQ(table->model()->rowCount(), kExpenses);
    ASSERT_TRUE(table->rowAt(0));
    EXPECT_EQ(table->rowAt(0)->cells.value(0).text, full.filteredExpenses().first().id);
    EXPECT_EQ(view->page()->countLabel()->text(), QString::number(kExpenses));
    EXPECT_EQ(view->page()->totalLabel()->text(), Money::text(full.getTotalAmount()));

    // Scrolled to the oldest expense: a page more, not the list.
    const qint64 opened = read.rows;
    // A jump to the end, with no stop between, so the skipped pages need not be read.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    RealWindow::settle();
    ASSERT_TRUE(table->rowAt(kExpenses - 1));
    EXPECT_EQ(table->rowAt(kExpenses - 1)->cells.value(0).text, full.filteredExpenses().last().id);
    EXPECT_LT(read.rows - opened, 1000) << "rows read to scroll to the oldest expense";
}

TEST_F(ShopDecade, TheExpensesListsFiltersAgreeWithTheFullRead) {
    fillExpenses(6000);
    // Driven directly over its own store, without a window, and kept for both rounds.
    ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
    c.getData();
    const struct {
        const char* name;
        QString search;
        // No value means any category, while an empty string asks for the expenses whose category
        // is empty. The two must not be mixed up.
        std::optional<QString> category;
        std::optional<QDate> from, to;
    } cases[] = {
        {"none", {}, {}, {}, {}},
        {"a title's word in another case", QStringLiteral("FUEL"), {}, {}, {}},
        {"a number", QStringLiteral("123"), {}, {}, {}},
        {"a description, with a wildcard taken as it stands", QStringLiteral("desc_1"), {}, {}, {}},
        {"a percent sign finds nothing", QStringLiteral("%"), {}, {}, {}},
        {"a category", {}, QStringLiteral("rent"), {}, {}},
        {"the empty category", {}, QString(), {}, {}},
        {"one date alone filters nothing", {}, {}, QDate(2024, 1, 1), {}},
        {"a period", {}, {}, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"a period that ends before it starts", {}, {}, QDate(2024, 3, 2), QDate(2024, 3, 1)},
        {"everything at once", QStringLiteral("1"), QStringLiteral("utilities"), QDate(2023, 6, 1), QDate(2024, 6, 30)},
    };
    const auto checkAll = [&] {
        // Built anew each round, because it holds the table as it was when it was made.
        FullRead full;
        ASSERT_EQ(c.getAvailableCategories(), full.getAvailableCategories());
        for (const auto& k : cases) {
            SCOPED_TRACE(k.name);
            // Both lists get the same calls through their common base, cleared first so that
            // nothing stays from the case before.
            for (ExpensesListController* list : {static_cast<ExpensesListController*>(&c), static_cast<ExpensesListController*>(&full)}) {
                list->clearFilters();
                list->search(k.search);
                list->setSelectedCategory(k.category);
                list->setFromDate(k.from);
                list->setToDate(k.to);
            }
            const QList<ExpensesModel> expected = full.filteredExpenses();
            ASSERT_EQ(c.shownCount(), expected.size());
            EXPECT_EQ(Money::text(c.getTotalAmount()), Money::text(full.getTotalAmount()));
            // The table fetches rows by index, but filteredExpenses() has to return the whole
            // filtered list, in the same order.
            const QList<ExpensesModel> printed = c.filteredExpenses();
            ASSERT_EQ(idsOf(printed), idsOf(expected)) << "the printout is every shown expense";
            // Fields are checked on a sample of at most 300 rows: 6000 expenses give a step of 21
            // and 286 rows, and fewer than 300 expenses give a step of 1. The ids of all rows have
            // been compared above.
            for (qsizetype i = 0; i < expected.size(); i += 1 + expected.size() / 300) {
                const ExpensesModel shown = c.shownAt(i);
                ASSERT_EQ(shown.id, expected.at(i).id) << "row " << i;
                EXPECT_EQ(shown.expenseAmount, expected.at(i).expenseAmount);
                EXPECT_EQ(shown.expenseDate, expected.at(i).expenseDate);
                EXPECT_EQ(shown.expenseCategory, expected.at(i).expenseCategory);
                EXPECT_EQ(shown.expenseTitle, expected.at(i).expenseTitle);
            }
        }
    };
    checkAll();
    // Expenses added, changed in date, category and amount, replaced and
    // deleted: the count, total and categories follow them.
    ShopDecade::bulk({QStringLiteral("INSERT INTO expenses (id, expense_title, expense_description, expense_amount, "
                                     "expense_category, expense_date) VALUES (30001, 'new', '', '99.99', 'travel', "
                                     "'2026-01-01')"),
                      QStringLiteral("UPDATE expenses SET expense_date = '2024-02-10', expense_category = 'rent', "
                                     "expense_amount = '1000' WHERE id = 333"),
                      QStringLiteral("UPDATE expenses SET expense_amount = 'x' WHERE id = 334"),
                      QStringLiteral("INSERT OR REPLACE INTO expenses (id, expense_title, expense_description, "
                                     "expense_amount, expense_category, expense_date) VALUES (335, 'again', '', '5', "
                                     "'rent', '2024-02-11')"),
                      QStringLiteral("DELETE FROM expenses WHERE id IN (336, 337, 338)")});
    // The controller loaded its data before these changes and is told to read again; the yardstick
    // is rebuilt inside checkAll.
    c.getData();
    SCOPED_TRACE("after adding, changing, replacing and deleting expenses");
    checkAll();
}
