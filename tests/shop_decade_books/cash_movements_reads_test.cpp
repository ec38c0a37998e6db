/*
 * Checks that the cash movements list reads few rows from a large table and still shows what a
 * full read gives. LocalCashData::loadMovements is the yardstick in both tests. The first test
 * opens the treasury page in a window, counts the rows read on opening and on scrolling to the
 * end, and compares the end rows. The second drives the treasury and bank controllers without a
 * window through owners and date ranges, then changes the table and compares again with the same
 * controllers.
 */
#include "shop_decade/shop_decade_fixture.h"
#include "data/data_source/local/treasury/local_cash_store.h"

#include "app/app_navigator.h"
#include "controller/treasury/cash_movements_controller.h"
#include "core/functions/money.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "screen/local_screen/treasury/local_bank_transactions_view.h"
#include "screen/local_screen/treasury/local_treasury_transactions_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/treasury/cash_movements_page.h"

#include <QScrollBar>

namespace {

constexpr int kMovements = 20000;

// Two cash boxes (two banks) whose movements interleave over about three
// years, several at one time; some times written as an old file may hold
// them (with a space, with milliseconds, with an offset, none, no time),
// some amounts as text.
void fillMovements(const char* owners, const char* movements, const char* owner, int count) {
    // Banks and treasuries name their columns differently, so each has its own insert; the
    // movement tables share theirs apart from the owner column.
    const bool bank = QLatin1String(owners) == QLatin1String("banks");
    // The division i / 3 is whole, so movements 3, 4 and 5 share one time, 97 minutes after the
    // start, and a reader has to break such ties as the full read does. Movement 10 belongs to
    // owner 1, is an 'in' of 10.25 and is written at 2023-01-01T04:51:00.250. Its balances are 100
    // and 105, which do not follow from the amount, so balances worked out instead of read would
    // show up. arg() leaves strftime's signs alone because no digit follows their percent.
    ShopDecade::bulk(
        {bank ? QStringLiteral("INSERT INTO banks (id, bank_name_ar, bank_name_en, account_number) VALUES "
                               "(1, 'بنك', 'Bank', 'A1'), (2, 'بنك 2', 'Bank 2', 'A2')")
              : QStringLiteral("INSERT INTO treasuries (id, name_ar, name_en) VALUES (1, 'صندوق', 'Box'), "
                               "(2, 'صندوق 2', 'Box 2')"),
         QStringLiteral(
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
             "t(i, at) AS (SELECT i, strftime('%Y-%m-%dT%H:%M:%S', '2023-01-01', '+' || (i / 3 * 97) || ' minutes') FROM n) "
             "INSERT INTO %2 (id, %3, transaction_type, amount, reference_type, reference_id, balance_before, "
             "balance_after, description, created_at) SELECT i, CASE WHEN i % 7 = 0 THEN 2 ELSE 1 END, "
             "CASE WHEN i % 3 = 0 THEN 'out' ELSE 'in' END, CASE i % 11 WHEN 0 THEN ' 12.5 ' ELSE (i % 90) + 0.25 END, "
             "'receipt_voucher', i, i * 10, i * 10 + 5, 'حركة ' || i, "
             "CASE i % 9 WHEN 0 THEN replace(at, 'T', ' ') WHEN 1 THEN at || '.250' WHEN 2 THEN at || '+03:00' "
             "WHEN 3 THEN NULL WHEN 4 THEN substr(at, 1, 10) ELSE at END FROM t")
             .arg(count)
             .arg(QLatin1String(movements), QLatin1String(owner))});
}

QVariantMap ownerRecord(qint64 id) { return {{QStringLiteral("id"), QString::number(id)}}; }

}  // namespace

TEST_F(ShopDecade, TheCashMovementsReadWhatTheyShow) {
    fillMovements("treasuries", "treasury_transactions", "treasury_id", kMovements);
    // The full read is done before the row counter exists, so its rows are not charged to the
    // page.
    const CashMovementLoad full = LocalCashData(CashKind::Treasury).loadMovements(QStringLiteral("1"));
    // Six movements in seven belong to owner 1, 17143 of the 20000, so this fails if the filling
    // did not take.
    ASSERT_GT(full.rows.size(), kMovements / 2);

    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    // Made once the home page is open, so that page's reads stay out of the count.
    SqliteRowsRead read;
    window->nav()->to(QStringLiteral("/local-treasury-transactions"), QVariantMap{{QStringLiteral("treasuryModel"), ownerRecord(1)}});
    auto* view = qobject_cast<LocalTreasuryTransactionsView*>(window->page());
    ASSERT_TRUE(view);
    auto* c = Services::find<TreasuryTransactionsControllerImp>();
    ASSERT_TRUE(c);
    // The page may still be loading when nav() returns; the rows are counted after it reports
    // success and the window has settled.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    RealWindow::settle();
    EXPECT_LT(read.rows, 1000) << "rows read to open the movements";
    window->shot(QStringLiteral("cash_movements_decade"));

    CustomDataTable* table = view->page()->list()->table();
    // The model reports the full count, 17143, although fewer than 1000 rows have been read.
    ASSERT_EQ(table->model()->rowCount(), full.rows.size());
    // The newest movement first, its balances as stored.
    ASSERT_TRUE(table->rowAt(0));
    // The expected cells come from the same buildRow the table's model class offers, so the
    // comparison is of the data and not of its formatting.
    const TableRow newest = CashMovementsTableModel::buildRow(full.rows.first());
    for (const int column : {0, 6, 7}) EXPECT_EQ(table->rowAt(0)->cells.value(column).text, newest.cells.value(column).text);

    // Scrolled to the oldest movement: a page more, not the box's history.
    const qint64 opened = read.rows;
    // The jump goes straight to the end, so the pages between need not be read; reading through
    // them would break the limit below.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    RealWindow::settle();
    const int last = int(full.rows.size()) - 1;
    ASSERT_TRUE(table->rowAt(last));
    EXPECT_EQ(table->rowAt(last)->cells.value(0).text, CashMovementsTableModel::buildRow(full.rows.last()).cells.value(0).text);
    EXPECT_LT(read.rows - opened, 1000) << "rows read to scroll to the oldest movement";
}

TEST_F(ShopDecade, TheCashMovementsFiltersAgreeWithTheFullRead) {
    const struct {
        CashKind kind;
        const char *owners, *movements, *owner;
    } systems[] = {{CashKind::Treasury, "treasuries", "treasury_transactions", "treasury_id"},
                   {CashKind::Bank, "banks", "bank_transactions", "bank_id"}};
    // Owner 3 is never inserted. The 4000 generated times end on 2023-03-31, so the May range for
    // owner 2 gets its dated movements from the changes made further down.
    const struct {
        const char* name;
        qint64 owner;
        std::optional<QDate> from, to;
    } cases[] = {
        {"every movement", 1, {}, {}},
        {"the other owner", 2, {}, {}},
        {"from a day", 1, QDate(2023, 6, 1), {}},
        {"up to a day", 1, {}, QDate(2023, 2, 10)},
        {"one day", 1, QDate(2023, 3, 4), QDate(2023, 3, 4)},
        {"a month", 2, QDate(2023, 5, 1), QDate(2023, 5, 31)},
        {"a range that ends before it starts", 1, QDate(2023, 3, 2), QDate(2023, 3, 1)},
        {"an owner without movements", 3, {}, {}},
    };
    for (const auto& s : systems) {
        SCOPED_TRACE(s.owners);
        fillMovements(s.owners, s.movements, s.owner, 4000);
        // One controller serves both rounds of a system, so anything it kept from the first round
        // would show as a difference in the second.
        std::unique_ptr<CashMovementsController> c;
        if (s.kind == CashKind::Treasury)
            c = std::make_unique<TreasuryTransactionsControllerImp>(std::make_unique<LocalCashStore>());
        else
            c = std::make_unique<BankTransactionsControllerImp>(std::make_unique<LocalCashStore>());
        // A failed ASSERT ends this lambda and not the test, so the changes and the second round
        // still run.
        const auto checkAll = [&] {
            for (const auto& k : cases) {
                SCOPED_TRACE(k.name);
                c->setRecord(ownerRecord(k.owner));
                // The dates of the case before would otherwise stay on the shared controller.
                c->clearFilters();
                if (k.from || k.to) c->applyDateFilter(k.from, k.to);
                const CashMovementLoad full = LocalCashData(s.kind).loadMovements(
                    QString::number(k.owner), k.from ? k.from->toString(Qt::ISODate) : QString(),
                    k.to ? k.to->toString(Qt::ISODate) : QString());
                // Nothing is waited for here: the controller has to be done loading when the calls
                // above return.
                ASSERT_EQ(c->statusRequest(), full.rows.isEmpty() ? StatusRequest::empty : StatusRequest::success);
                ASSERT_EQ(c->shownCount(), full.rows.size());
                ASSERT_TRUE(c->statistics());
                EXPECT_EQ(c->statistics()->transactionCount, full.statistics.transactionCount);
                // Sums of fractions can differ in their last bits when added in another order, so
                // they are compared as Money::text writes them.
                EXPECT_EQ(Money::text(c->statistics()->totalIn), Money::text(full.statistics.totalIn));
                EXPECT_EQ(Money::text(c->statistics()->totalOut), Money::text(full.statistics.totalOut));
                EXPECT_EQ(Money::text(c->statistics()->netBalance), Money::text(full.statistics.netBalance));
                // Rows are asked for by index to the very end, which also checks the order of
                // movements that share a time and the joins between pages.
                for (qsizetype i = 0; i < full.rows.size(); ++i) {
                    const CashMovementRow shown = c->shownAt(i), expected = full.rows.at(i);
                    ASSERT_EQ(shown.id, expected.id) << "row " << i;
                    ASSERT_EQ(shown.balanceBefore, expected.balanceBefore) << "row " << i;
                    ASSERT_EQ(shown.balanceAfter, expected.balanceAfter) << "row " << i;
                    ASSERT_EQ(shown.amount, expected.amount) << "row " << i;
                    ASSERT_EQ(shown.createdAt, expected.createdAt) << "row " << i;
                }
            }
        };
        checkAll();
        // Movements added, moved to another owner or time, re-typed,
        // re-summed, replaced and deleted: the count and totals follow them.
        const QString m = QLatin1String(s.movements), o = QLatin1String(s.owner);
        // Movements 10 and 12 leave owner 1 for owner 2. Movement 11 was an 'in' of 12.5 and
        // becomes an 'out' of 999, so both totals must move. Movement 14 is owner 2's and 13 and
        // 15 are owner 1's, so the deletion touches both. SQLite does not fire delete triggers for
        // a replaced row unless recursive triggers are on, which makes REPLACE a case of its own
        // for any total kept by triggers.
        ShopDecade::bulk(
            {QStringLiteral("INSERT INTO %1 (%2, transaction_type, amount, created_at) VALUES (1, 'in', 40, '2023-05-05T10:00:00')")
                 .arg(m, o),
             QStringLiteral("UPDATE %1 SET %2 = 2, created_at = '2023-05-06 09:00:00' WHERE id = 10").arg(m, o),
             QStringLiteral("UPDATE %1 SET transaction_type = 'out', amount = 999 WHERE id = 11").arg(m),
             QStringLiteral("INSERT OR REPLACE INTO %1 (id, %2, transaction_type, amount, created_at) VALUES "
                            "(12, 2, 'in', 5, '2023-05-07T08:00:00')")
                 .arg(m, o),
             QStringLiteral("DELETE FROM %1 WHERE id IN (13, 14, 15)").arg(m)});
        SCOPED_TRACE("after adding, changing, replacing and deleting movements");
        checkAll();
    }
}
