/*
 * Checks the figures of the local financial reports against sums worked out by hand or by plain
 * SQL over the same rows. A test writes rows through the fixture, runs a report and compares the
 * answer; expectRows and expectSalesByTime do this for whole lists. Other tests catch the SQL a
 * report runs, through the statement observer, and ask SQLite for its query plan, so a report that
 * reads too much fails as well. The observer is shared state: set it before the reports run and
 * clear it afterwards. The last test copies the live database and reads the copy.
 */
#include "core/services/sqlite/document_day_sql.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/functions/money.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "data/domain/document_time/document_time.h"
#include "financial_reports/financial_reports_fixture.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Opt = std::optional<QString>;

// A plain TEST, since these static helpers are given their dates and amounts directly and need no
// database or clock.
TEST(ReportPeriodArithmetic, GrowthPeriodsAndDates) {
    // Growth is the change over the earlier figure: (500 - 400) / 400 is 25%, and (100 - 300) /
    // 300 is -66.67% once rounded. An earlier figure of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(Money::round(LocalFinancialReportsData::growthRate(500, 400)), 25.0);
    EXPECT_DOUBLE_EQ(Money::round(LocalFinancialReportsData::growthRate(100, 300)), -66.67);
    EXPECT_DOUBLE_EQ(LocalFinancialReportsData::growthRate(500, 0), 0.0);

    // The previous period is as long as the asked one and ends the day before it. May has 31 days,
    // so it runs from 31 March to 30 April and not over the calendar month of April. toNext is the
    // first day after the period, used as an open upper end.
    const auto may = LocalFinancialReportsData::periodOf(QStringLiteral("2024-05-01"), QStringLiteral("2024-05-31"));
    EXPECT_EQ(may.days, 31);
    EXPECT_EQ(may.previousFrom, QStringLiteral("2024-03-31"));
    EXPECT_EQ(may.previousTo, QStringLiteral("2024-04-30"));
    EXPECT_EQ(may.toNext, QStringLiteral("2024-06-01"));
    // Both ends count, so a period from a day to itself has length 1 and its previous period is
    // the single day before.
    const auto oneDay = LocalFinancialReportsData::periodOf(QStringLiteral("2024-05-10"), QStringLiteral("2024-05-10"));
    EXPECT_EQ(oneDay.days, 1);
    EXPECT_EQ(oneDay.previousFrom, QStringLiteral("2024-05-09"));

    const QDate today(2025, 2, 14);
    // Slashed dates are read day first, so 5/3/2024 is 5 March. Text that is no date falls back to
    // the day passed in, which is why the caller hands over today.
    EXPECT_EQ(LocalFinancialReportsData::parseDate(QStringLiteral("5/3/2024"), today), QStringLiteral("2024-03-05"));
    EXPECT_EQ(LocalFinancialReportsData::parseDate(QStringLiteral("2024-03-05"), today), QStringLiteral("2024-03-05"));
    EXPECT_EQ(LocalFinancialReportsData::parseDate(QStringLiteral("no date"), today), QStringLiteral("2025-02-14"));
}

// Adds to the fixture the two steps of the plan tests: statementsOf records what a report sends to
// SQLite, and planOf shows how SQLite would run one of those statements.
class LocalReportQueriesTest : public FinancialReportsTest {
protected:
    using Statements = QList<std::pair<QString, QVariantList>>;

    // The statements the reports run while `load` runs, with their values.
    static Statements statementsOf(const std::function<void()>& load) {
        Statements out;
        // The hook is global and the lambda holds a reference to the local list. It has to be
        // cleared below before this function returns, or the next report would write into a list
        // that no longer exists.
        ReportSql::setStatementObserverForTesting([&out](const QString& sql, const QVariantList& values) { out.append({sql, values}); });
        load();
        ReportSql::setStatementObserverForTesting({});
        return out;
    }

    // The steps of a statement's query plan (empty, with a failure, if it
    // cannot be planned).
    static QStringList planOf(const QString& sql, const QVariantList& values) {
        // EXPLAIN QUERY PLAN describes the statement without fetching its rows, so planning is
        // cheap and changes no data. The text of a step is in the fourth column, index 3.
        QSqlQuery q(db());
        QStringList steps;
        // ADD_FAILURE records the error and lets the function return its empty list, which a fatal
        // assertion could not do in a function with a return value.
        if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) {
            ADD_FAILURE() << sql.toStdString();
            return steps;
        }
        // The placeholders are positional, so the values must be bound in the order in which the
        // observer received them.
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec()) ADD_FAILURE() << sql.toStdString();
        while (q.next()) steps.append(q.value(3).toString());
        return steps;
    }
};

// The entries are chosen so that each expected figure comes from known accounts: 4100 feeds the
// sales, 5200 the salaries, 5100 the purchases and 5300 the general expenses. The amounts differ,
// so a figure taken from the wrong account shows.
TEST_F(LocalReportQueriesTest, ProfitAndLossCountsReversalsWithTheirEntriesAndSkipsClosings) {
    postEntry(QStringLiteral("2025-02-03"), {{QStringLiteral("1111"), 1000, 0}, {QStringLiteral("4100"), 0, 1000}},
              true, QStringLiteral("sales_invoice"));
    postEntry(QStringLiteral("2025-02-04"), {{QStringLiteral("5200"), 100, 0}, {QStringLiteral("1111"), 0, 100}});
    postEntry(QStringLiteral("2025-02-05"), {{QStringLiteral("5100"), 150, 0}, {QStringLiteral("1131"), 0, 150}});
    postEntry(QStringLiteral("2025-02-06"), {{QStringLiteral("5300"), 50, 0}, {QStringLiteral("1111"), 0, 50}});
    // A sale of 400 reversed inside the period: both sides count, net 0.
    const qint64 reversed = postEntry(QStringLiteral("2025-02-07"),
                                      {{QStringLiteral("1111"), 400, 0}, {QStringLiteral("4100"), 0, 400}}, true,
                                      QStringLiteral("sales_invoice"));
    // The reversal is dated a day later than its entry. The period's total is then unchanged, but
    // the daily list must show +400 on the 7th and -400 on the 8th.
    reverse(reversed, QStringLiteral("2025-02-08"));
    // Neither a closing, nor a draft, nor an entry of another month.
    postEntry(QStringLiteral("2025-02-28"), {{QStringLiteral("4100"), 9000, 0}, {QStringLiteral("3200"), 0, 9000}}, true,
              QStringLiteral("period_closing"));
    // The odd amounts 777 and 555 would be easy to recognise in a wrong total: the first entry is
    // not posted, and the second falls on the day after the period ends.
    postEntry(QStringLiteral("2025-02-09"), {{QStringLiteral("1111"), 777, 0}, {QStringLiteral("4100"), 0, 777}}, false);
    postEntry(QStringLiteral("2025-03-01"), {{QStringLiteral("1111"), 555, 0}, {QStringLiteral("4100"), 0, 555}});

    // No dates are passed, so the report uses the month of the fixture's clock. This report is not
    // wrapped in an envelope and tells of a failure through an "error" key, which is checked first
    // so that the message is printed.
    const QVariantMap m = reports().getProfitLossReport();
    ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(m.value(QStringLiteral("from_date")).toString(), QStringLiteral("2025-02-01"));
    EXPECT_EQ(m.value(QStringLiteral("to_date")).toString(), QStringLiteral("2025-02-28"));
    EXPECT_EQ(m.value(QStringLiteral("period_days")).toLongLong(), 28);
    // Sales are 1000 + 400 - 400 = 1000 and expenses are 100 + 150 + 50 = 300. That leaves a net
    // profit of 700, which is 70% of the sales.
    EXPECT_DOUBLE_EQ(num(m, "total_sales"), 1000);
    EXPECT_DOUBLE_EQ(num(m, "total_expenses"), 300);
    EXPECT_DOUBLE_EQ(num(m, "total_salaries"), 100);
    EXPECT_DOUBLE_EQ(num(m, "total_purchases"), 150);
    EXPECT_DOUBLE_EQ(num(m, "general_expenses"), 50);
    EXPECT_DOUBLE_EQ(num(m, "net_profit"), 700);
    EXPECT_DOUBLE_EQ(num(m, "profit_margin"), 70);
    const QVariantList daily = m.value(QStringLiteral("daily_sales")).toList();
    ASSERT_EQ(daily.size(), 3);  // 3rd, 7th (+400) and 8th (−400)
    EXPECT_DOUBLE_EQ(rowWhere(daily, "sale_date", QStringLiteral("2025-02-08")).value(QStringLiteral("daily_sales")).toDouble(), -400);
    const QVariantList categories = m.value(QStringLiteral("expenses_by_category")).toList();
    ASSERT_EQ(categories.size(), 3);
    // The largest category comes first: 150, ahead of 100 and 50.
    EXPECT_DOUBLE_EQ(categories.first().toMap().value(QStringLiteral("amount")).toDouble(), 150);
}

// The profit and loss sums accounts over the daily totals: after entries are
// edited, moved, unposted, deleted and reversed, its figures equal the test's
// own sums over the raw lines.
TEST_F(LocalReportQueriesTest, ProfitAndLossOverTheDailyTotalsEqualsTheLinesAfterEdits) {
    // This entry and the next share one day and one pair of accounts, so both go into the same
    // daily figures. A later change to one of them must leave the other's 0.30 in place.
    const qint64 a = postEntry(QStringLiteral("2025-02-01"), {{QStringLiteral("1111"), 100.10, 0}, {QStringLiteral("4100"), 0, 100.10}},
                               true, QStringLiteral("sales_invoice"));
    postEntry(QStringLiteral("2025-02-01"), {{QStringLiteral("1111"), 0.30, 0}, {QStringLiteral("4100"), 0, 0.30}}, true,
              QStringLiteral("sales_invoice"));
    const qint64 moved = postEntry(QStringLiteral("2025-02-10"), {{QStringLiteral("5200"), 33.33, 0}, {QStringLiteral("1111"), 0, 33.33}});
    const qint64 unposted = postEntry(QStringLiteral("2025-02-11"), {{QStringLiteral("5100"), 44.44, 0}, {QStringLiteral("1131"), 0, 44.44}});
    const qint64 deleted = postEntry(QStringLiteral("2025-02-12"), {{QStringLiteral("5300"), 55.55, 0}, {QStringLiteral("1111"), 0, 55.55}});
    // Starts as a draft and is posted further down, the opposite of the entry above that is posted
    // first and unposted later.
    const qint64 posted = postEntry(QStringLiteral("2025-02-13"), {{QStringLiteral("5300"), 12.34, 0}, {QStringLiteral("1111"), 0, 12.34}}, false);
    // The purchase cost shares its day with a closing entry, so the closing has to be told apart
    // within the day and not by its date.
    postEntry(QStringLiteral("2025-02-28"), {{QStringLiteral("5100"), 7.77, 0}, {QStringLiteral("1131"), 0, 7.77}});
    postEntry(QStringLiteral("2025-02-28"), {{QStringLiteral("4100"), 500, 0}, {QStringLiteral("3200"), 0, 500}}, true,
              QStringLiteral("period_closing"));
    // The order matters: the reversal copies the lines while they still hold 100.10, and the
    // original is changed to 99.99 afterwards. The two no longer cancel out and leave -0.11 in the
    // revenue.
    reverse(a, QStringLiteral("2025-02-20"));
    // Changes the line on 4100 alone, because the line on 1111 has no credit. Like the statements
    // below, it writes to the tables directly, so the kept totals must follow the raw tables and
    // not just the journal's own writer.
    run(QStringLiteral("UPDATE journal_entry_lines SET credit = 99.99 WHERE journal_entry_id = ? AND credit > 0"), {a});
    // Moves 33.33 out of February, so it must leave the total of its old day and not stay counted
    // there.
    run(QStringLiteral("UPDATE journal_entries SET entry_date = '2025-03-01' WHERE id = ?"), {moved});
    run(QStringLiteral("UPDATE journal_entries SET is_posted = 0 WHERE id = ?"), {unposted});
    // The lines go first and the entry after them, so no line is left pointing at an entry that is
    // gone.
    run(QStringLiteral("DELETE FROM journal_entry_lines WHERE journal_entry_id = ?"), {deleted});
    run(QStringLiteral("DELETE FROM journal_entries WHERE id = ?"), {deleted});
    run(QStringLiteral("UPDATE journal_entries SET is_posted = 1 WHERE id = ?"), {posted});

    const QVariantMap m = reports().getProfitLossReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();
    // The raw lines: posted, no closing, dated in the period, by account.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT a.account_type, a.name_ar, SUM(COALESCE(l.debit, 0) - COALESCE(l.credit, 0)), COUNT(*) "
        "FROM journal_entry_lines l JOIN journal_entries e ON e.id = l.journal_entry_id JOIN accounts a ON a.id = l.account_id "
        "WHERE e.is_posted = 1 AND COALESCE(e.reference_type, '') <> 'period_closing' "
        "AND e.entry_date >= '2025-02-01' AND e.entry_date < '2025-03-01' AND a.account_type IN ('revenue', 'expense') "
        "GROUP BY a.id")));
    // Amounts arrive as debit minus credit. Revenue grows on the credit side, so its negative sum
    // is subtracted to give a positive figure, while expenses are added as they are. Here the
    // expenses come to 12.34 + 7.77 = 20.11.
    double revenue = 0, expenses = 0;
    QHash<QString, std::pair<double, qint64>> categories;
    while (q.next()) {
        const double amount = q.value(2).toDouble();
        if (q.value(0).toString() == QLatin1String("revenue")) {
            revenue -= amount;
        } else {
            expenses += amount;
            // Only accounts with a positive sum are expected in the report's list. The hash is
            // keyed by the account's name, so the check relies on expense accounts having
            // different names.
            if (amount > 0) categories.insert(q.value(1).toString(), {amount, q.value(3).toLongLong()});
        }
    }
    // Pins the test's own sum to a hand-made figure, 0.19. Without it, a query that missed the
    // edits in the same way as the report would still agree with it.
    EXPECT_NEAR(revenue, 0.30 + 99.99 - 100.10, 1e-9);
    EXPECT_NEAR(num(m, "total_sales"), revenue, 1e-9);
    EXPECT_NEAR(num(m, "total_expenses"), expenses, 1e-9);
    EXPECT_NEAR(num(m, "net_profit"), revenue - expenses, 1e-9);
    const QVariantList rows = m.value(QStringLiteral("expenses_by_category")).toList();
    // Equal sizes and a lookup per row together show that the lists match. A category unknown to
    // the test would be looked up as amount 0 and count 0 and so fail.
    ASSERT_EQ(rows.size(), categories.size());
    for (const QVariant& r : rows) {
        const QVariantMap row = r.toMap();
        const auto want = categories.value(row.value(QStringLiteral("expense_category")).toString());
        EXPECT_NEAR(row.value(QStringLiteral("amount")).toDouble(), want.first, 1e-9);
        EXPECT_EQ(row.value(QStringLiteral("count")).toLongLong(), want.second);
    }
}

// A product sold twice on one invoice counts that invoice once; its average
// price is over every line.
TEST_F(LocalReportQueriesTest, TopProductsCountEachInvoiceOnceAndAverageEveryLine) {
    // Writes one invoice line whose total is quantity times price. The invoice itself is not
    // touched, so its amount has to be chosen to fit the lines.
    const auto line = [](qint64 invoice, const char* product, const QString& name, double quantity, double price) {
        run(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                           "total_price, unit) VALUES (?, ?, ?, ?, ?, ?, 'حبة')"),
            {invoice, QString::fromLatin1(product), name, quantity, price, quantity * price});
    };
    const QString x = QStringLiteral("قهوة"), y = QStringLiteral("شاي");
    // Each invoice's amount equals the sum of its lines below: 1 x 10 + 2 x 20 = 50, then 30, 5,
    // and 9 x 11 = 99 for the one outside the period.
    const qint64 a = sale({QStringLiteral("2025-02-02 10:00:00"), 50});
    const qint64 b = sale({QStringLiteral("2025-02-03 10:00:00"), 30});
    const qint64 c = sale({QStringLiteral("2025-02-04 10:00:00"), 5});
    const qint64 old = sale({QStringLiteral("2025-01-04 10:00:00"), 99});
    line(a, "1", x, 1, 10);
    line(a, "1", x, 2, 20);
    line(b, "1", x, 1, 30);
    line(c, "2", y, 1, 5);
    // Lies in January; if it leaked in, the quantity would be 13 instead of 4.
    line(old, "1", x, 9, 11);

    const QVariantMap sales = reports().getSalesReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    const QVariantMap coffee = rowWhere(sales.value(QStringLiteral("top_products")).toList(), "product_name", x);
    // Over the three lines: quantity 1 + 2 + 1 = 4, revenue 10 + 40 + 30 = 80, average price (10 +
    // 20 + 30) / 3 = 20. Two of the lines are on one invoice, so the invoice count is 2 and not 3.
    EXPECT_DOUBLE_EQ(num(coffee, "total_quantity"), 4);
    EXPECT_DOUBLE_EQ(num(coffee, "total_revenue"), 80);
    EXPECT_DOUBLE_EQ(num(coffee, "average_price"), 20);
    EXPECT_EQ(coffee.value(QStringLiteral("invoice_count")).toLongLong(), 2);
    EXPECT_EQ(sales.value(QStringLiteral("top_products")).toList().first().toMap().value(QStringLiteral("product_name")), x);

    // A second report ranks the same products in its own lists and must give the same figures.
    // Unlike the sales report, it answers in an envelope, hence dataOf.
    const QVariantMap top = dataOf(reports().getTopSellingItemsReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
    const QVariantList frequency = top.value(QStringLiteral("top_by_frequency")).toList();
    ASSERT_EQ(frequency.size(), 2);
    EXPECT_EQ(frequency.at(0).toMap().value(QStringLiteral("product_name")), x);
    EXPECT_EQ(frequency.at(0).toMap().value(QStringLiteral("frequency")).toLongLong(), 2);
    EXPECT_EQ(frequency.at(1).toMap().value(QStringLiteral("frequency")).toLongLong(), 1);
    const QVariantList items = top.value(QStringLiteral("top_items")).toList();
    ASSERT_EQ(items.size(), 2);
    const QVariantMap first = items.first().toMap();
    EXPECT_EQ(first.value(QStringLiteral("product_name")), x);
    EXPECT_DOUBLE_EQ(num(first, "total_quantity_sold"), 4);
    EXPECT_DOUBLE_EQ(num(first, "total_revenue"), 80);
    EXPECT_DOUBLE_EQ(num(first, "average_price"), 20);
    // Only the presence of the key is checked, because the test creates no category for the
    // product.
    EXPECT_TRUE(first.contains(QStringLiteral("category_name")));
    EXPECT_DOUBLE_EQ(num(top.value(QStringLiteral("top_by_revenue")).toList().at(1).toMap(), "total_revenue"), 5);
    const QVariantList byQuantity = top.value(QStringLiteral("top_by_quantity")).toList();
    ASSERT_EQ(byQuantity.size(), 2);
    EXPECT_EQ(byQuantity.first().toMap().value(QStringLiteral("product_name")), x);
    EXPECT_DOUBLE_EQ(num(byQuantity.first().toMap(), "total_quantity"), 4);
}

// Nothing is dated in 2020, neither in the asked period nor in the one before it. Averages,
// margins and growth would divide by zero there and must come out as 0, and the lists as empty.
TEST_F(LocalReportQueriesTest, EmptyPeriodGivesZerosAndEmptyLists) {
    const QVariantMap pl = reports().getProfitLossReport(Opt(QStringLiteral("2020-01-01")), Opt(QStringLiteral("2020-01-31")));
    for (const char* key : {"total_sales", "total_expenses", "general_expenses", "profit_margin", "net_profit"})
        EXPECT_EQ(pl.value(QString::fromLatin1(key)).toDouble(), 0.0) << key;
    EXPECT_TRUE(pl.value(QStringLiteral("daily_sales")).toList().isEmpty());
    const QVariantMap sales = reports().getSalesReport(Opt(QStringLiteral("2020-01-01")), Opt(QStringLiteral("2020-01-31")));
    EXPECT_EQ(sales.value(QStringLiteral("invoice_count")).toLongLong(), 0);
    EXPECT_DOUBLE_EQ(num(sales, "growth_rate"), 0);
    EXPECT_DOUBLE_EQ(num(sales, "average_invoice_value"), 0);
}

// Covers both edges of a period and the figures that depend on the period before. The sale at
// 23:59 on 31 May counts although the end is given as a bare date, and the one at midnight on 1
// June does not.
TEST_F(LocalReportQueriesTest, SalesTotalsGrowthAndTheLastDayOfThePeriod) {
    const qint64 c = customer(QStringLiteral("سالم"));
    sale({QStringLiteral("2024-05-01 08:00:00"), 200, 30, c});
    // The time uses the T separator where the others use a blank, and both forms must fall into
    // the period. Its payment kind differs from the first sale's, while the method is cash for
    // both.
    sale({QStringLiteral("2024-05-31T23:59:00"), 300, 0, c, QStringLiteral("cash"), QStringLiteral("network_payment")});
    sale({QStringLiteral("2024-06-01 00:00:00"), 999});  // the day after
    sale({QStringLiteral("2024-04-10 10:00:00"), 400});  // previous period
    const QVariantMap m = reports().getSalesReport(Opt(QStringLiteral("2024-05-01")), Opt(QStringLiteral("2024-05-31")));
    ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();
    // The total is 200 + 300 = 500, on average 250 for each of two invoices. The period before, 31
    // March to 30 April, holds 400, so growth is (500 - 400) / 400 = 25%.
    EXPECT_DOUBLE_EQ(num(m, "total_amount"), 500);
    EXPECT_DOUBLE_EQ(num(m, "total_tax"), 30);
    EXPECT_EQ(m.value(QStringLiteral("invoice_count")).toLongLong(), 2);
    EXPECT_DOUBLE_EQ(num(m, "average_invoice_value"), 250);
    EXPECT_DOUBLE_EQ(num(m, "previous_period_total"), 400);
    EXPECT_DOUBLE_EQ(num(m, "growth_rate"), 25.0);
    const QVariantList top = m.value(QStringLiteral("top_customers")).toList();
    // Both sales of the period belong to one customer and are joined into one row of 500.
    ASSERT_EQ(top.size(), 1);
    EXPECT_DOUBLE_EQ(top.first().toMap().value(QStringLiteral("total_spent")).toDouble(), 500);
    // Payments are grouped by method and kind together, so two cash sales of different kinds make
    // two rows. The share is by number of invoices: 1 of 2 is 50%, where a share by amount would
    // give 40% and 60%.
    EXPECT_EQ(m.value(QStringLiteral("payment_methods")).toList().size(), 2);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("payment_methods")).toList().first().toMap().value(QStringLiteral("percentage")).toDouble(), 50);
    const QVariantList daily = m.value(QStringLiteral("daily_sales")).toList();
    ASSERT_EQ(daily.size(), 2);
    EXPECT_EQ(daily.first().toMap().value(QStringLiteral("sale_date")).toString(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(daily.first().toMap().value(QStringLiteral("day_number")).toString(), QStringLiteral("3"));  // Wednesday
    // The last day has a single sale of 300, so its average equals its total.
    EXPECT_DOUBLE_EQ(daily.last().toMap().value(QStringLiteral("daily_average")).toDouble(), 300);
    const QVariantList monthly = m.value(QStringLiteral("monthly_sales")).toList();
    ASSERT_EQ(monthly.size(), 1);
    EXPECT_EQ(monthly.first().toMap().value(QStringLiteral("month")).toString(), QStringLiteral("05"));
    EXPECT_EQ(monthly.first().toMap().value(QStringLiteral("monthly_count")).toLongLong(), 2);
    EXPECT_DOUBLE_EQ(num(monthly.first().toMap(), "monthly_total"), 500);
    // Months are summed from the period's days: each month its own invoices.
    const QVariantList twoMonths = reports()
                                       .getSalesReport(Opt(QStringLiteral("2024-04-01")), Opt(QStringLiteral("2024-05-31")))
                                       .value(QStringLiteral("monthly_sales"))
                                       .toList();
    // The longer period takes in the April sale as well. The months come in order, 400 for April
    // and 500 for May, and the sale of 1 June stays out.
    ASSERT_EQ(twoMonths.size(), 2);
    EXPECT_EQ(twoMonths.at(0).toMap().value(QStringLiteral("month")).toString(), QStringLiteral("04"));
    EXPECT_DOUBLE_EQ(num(twoMonths.at(0).toMap(), "monthly_total"), 400);
    EXPECT_EQ(twoMonths.at(1).toMap().value(QStringLiteral("monthly_count")).toLongLong(), 2);
    EXPECT_DOUBLE_EQ(num(twoMonths.at(1).toMap(), "monthly_total"), 500);
    const QVariantList hourly = m.value(QStringLiteral("hourly_sales")).toList();
    // One row for each hour that has sales, here 08 and 23; hours without sales are not listed.
    ASSERT_EQ(hourly.size(), 2);
    EXPECT_EQ(hourly.last().toMap().value(QStringLiteral("hour")).toString(), QStringLiteral("23"));
}

// Each column of the rows a query over the raw rows gives against the
// report's list, by its name; numbers to the last bits of a sum.
void expectRows(const QVariantList& got, const QString& sql, const QVariantList& values) {
    // Rows are compared by position, so the SQL passed in needs an ORDER BY that settles ties in
    // the same way as the report. The assertions end this function but not the calling test, which
    // goes on to its next list.
    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    qsizetype n = 0;
    while (q.next()) {
        // Stops before reading past the end when the report has fewer rows than the query. The
        // opposite case, a report with extra rows, is caught by the count after the loop.
        ASSERT_LT(n, got.size()) << sql.toStdString();
        const QVariantMap row = got.at(n++).toMap();
        const QSqlRecord r = q.record();
        // The column aliases of the SQL are the keys looked up in the report's row, so an alias
        // must be spelled exactly as the key. Keys that the SQL does not select are not compared.
        for (int c = 0; c < r.count(); ++c) {
            const QVariant want = q.value(c), have = row.value(r.fieldName(c));
            // The type of the database value decides how to compare. Numbers are compared as
            // doubles with gtest's small tolerance, because adding in another order can change the
            // last bits. Anything else is compared as text, where a null and a missing key both
            // read as empty.
            if (want.typeId() == QMetaType::Double || want.typeId() == QMetaType::LongLong)
                EXPECT_DOUBLE_EQ(have.toDouble(), want.toDouble()) << r.fieldName(c).toStdString() << " row " << n;
            else
                EXPECT_EQ(have.toString(), want.toString()) << r.fieldName(c).toStdString() << " row " << n;
        }
    }
    EXPECT_EQ(n, got.size()) << sql.toStdString();
}

// The sales report's days, months and hours against the grouped query of
// the invoices whose day is from `from` to `to`.
void expectSalesByTime(const QVariantMap& m, const QString& from, const QString& to, bool dailyAverage) {
    // The condition from inDaysSql and the values from daysValues belong together: the values fill
    // the placeholders of the condition, and each of the three queries below binds the same list.
    const QString inPeriod =
        QStringLiteral(" FROM sales_invoices WHERE %1 ").arg(DocumentTime::inDaysSql(QStringLiteral("created_at")));
    const QVariantList range = DocumentTime::daysValues(from, to);
    // A time written with its zone counts on the shop's day and hour; any
    // other as written (a text that is no time gives no day).
    const QString day = QStringLiteral("(CASE WHEN " NAVO_DOCUMENT_ZONED_SQL("created_at")
                                       " THEN date(created_at, 'localtime') ELSE DATE(created_at) END)");
    // Uses the same test for a written zone as the day above. Both must agree, or a sale near
    // midnight could be put on one day and into the hour of another.
    const QString hour = QStringLiteral("(CASE WHEN " NAVO_DOCUMENT_ZONED_SQL("created_at")
                                        " THEN strftime('%H', created_at, 'localtime') ELSE strftime('%H', created_at) END)");
    // arg replaces both places marked %1, and leaves '%w' alone because only digits after the
    // percent sign are markers. The average is compared only when the caller asks for it.
    expectRows(m.value(QStringLiteral("daily_sales")).toList(),
               QStringLiteral("SELECT %1 AS sale_date, strftime('%w', %1) AS day_number, "
                              "SUM(final_amount) AS daily_total, COUNT(*) AS daily_count").arg(day) +
                   (dailyAverage ? QStringLiteral(", AVG(final_amount) AS daily_average") : QString()) + inPeriod +
                   QStringLiteral("GROUP BY 1 ORDER BY 1"),
               range);
    // The month is taken without the 'localtime' step that the day and hour have, so sales passed
    // to this check should not carry a zone at the very edge of a month.
    expectRows(m.value(QStringLiteral("monthly_sales")).toList(),
               QStringLiteral("SELECT strftime('%Y', created_at) AS year, strftime('%m', created_at) AS month, "
                              "SUM(final_amount) AS monthly_total, COUNT(*) AS monthly_count") +
                   inPeriod + QStringLiteral("GROUP BY 1, 2 ORDER BY 1, 2"),
               range);
    expectRows(m.value(QStringLiteral("hourly_sales")).toList(),
               QStringLiteral("SELECT %1 AS hour, SUM(final_amount) AS hourly_total, COUNT(*) AS hourly_count").arg(hour) +
                   inPeriod + QStringLiteral("GROUP BY 1 ORDER BY 1"),
               range);
}


// Every list of the sales report against the grouped queries over the raw
// rows: two months of invoices with several lines, repeated products, an
// invoice without lines, more than ten customers and products with ties,
// a customer key stored with a leading zero and a share that rounds at .125.
TEST_F(LocalReportQueriesTest, SalesListsEqualTheGroupedSumsOfTheirRows) {
    // Names are built from the product number, so the same number gives the same name and the
    // report can group the lines by it.
    const auto line = [](qint64 invoice, int product, double quantity, double price) {
        run(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                           "total_price, unit) VALUES (?, ?, ?, ?, ?, ?, 'حبة')"),
            {invoice, QString::number(product), QStringLiteral("صنف %1").arg(product), quantity, price, quantity * price});
    };
    QList<qint64> customers;
    for (int c = 0; c < 12; ++c) customers.append(customer(QStringLiteral("عميل %1").arg(c)));
    // 32 invoices in the period; only the last pays by exchange (a share of 3.125).
    for (int k = 0; k < 32; ++k) {
        // Spreads the invoices by arithmetic: every third one falls in June and the rest in May,
        // on days 1 to 30, which both months have. For k = 5 the day is 1 + 35 % 30 = 6, giving
        // 2024-05-06T05:05:00, the one time written with a T.
        const QString at = QStringLiteral("2024-%1-%2%3%4:%5:00")
                               .arg(k % 3 ? QStringLiteral("05") : QStringLiteral("06"))
                               .arg(1 + (k * 7) % 30, 2, 10, QLatin1Char('0'))
                               .arg(k == 5 ? QLatin1Char('T') : QLatin1Char(' '))
                               .arg(k % 24, 2, 10, QLatin1Char('0'))
                               .arg(k % 60, 2, 10, QLatin1Char('0'));
        QVariant who;
        // Every fourth invoice has no customer and must stay out of the customer ranking. The one
        // with k = 7 stores the key of the fourth customer as text with a zero in front.
        if (k % 4) who = k == 7 ? QVariant(QStringLiteral("0%1").arg(customers.at(3))) : QVariant(customers.at(k % 12));
        // Amounts rise by 3.7 per invoice, so no two are equal. Every fifth invoice is deferred,
        // and apart from the last one the payment kind alternates between network and cash.
        const qint64 id = sale({at, 10.1 + k * 3.7, 0.3 * k, who, k % 5 ? QStringLiteral("cash") : QStringLiteral("deferred"),
                                k == 31 ? QStringLiteral("exchange_payment")
                                        : (k % 2 ? QStringLiteral("cash_payment") : QStringLiteral("network_payment"))});
        // The invoice still counts in the totals, days and payments but adds nothing to the
        // products, so a join to the lines must not be used for those totals.
        if (k == 9) continue;  // no lines
        line(id, k % 13, 1 + k % 3, 2.5 + k % 4);
        // Always a second, different product, since k and k + 5 cannot leave the same remainder by
        // 13.
        if (k % 3 == 0) line(id, (k + 5) % 13, 2, 1.1);
        if (k % 8 == 0) line(id, k % 13, 1, 4.4);  // the same product again on the invoice
        // Products 21 and 22 each sell once for 50, so only the name can decide their order. They
        // are numbered above 12 to keep them apart from the products of the loop.
        if (k == 1 || k == 2) line(id, 20 + k, 1, 50);  // equal revenues: listed by name
    }
    sale({QStringLiteral("2024-04-20 10:00:00"), 70.7});  // the previous period
    sale({QStringLiteral("2024-07-01 00:00:00"), 999});   // the day after
    // The lines here are not their invoices' sums: at no tax rate they are
    // read as written, prices without the tax (a kept sale whose lines add
    // up to more than its subtotal and its tax is read as priced with it).
    run(QStringLiteral("UPDATE sales_invoices SET tax_percent = 0"));

    // The report is given the last day itself, while the raw queries below compare with the day
    // after as an open end. Both describe the same two months.
    const QString from = QStringLiteral("2024-05-01"), to = QStringLiteral("2024-06-30"), next = QStringLiteral("2024-07-01");
    const QVariantMap m = reports().getSalesReport(Opt(from), Opt(to));
    ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();

    // Comparing the stored text is enough here: these times have no zone, and with the year first
    // they sort as text in order of time.
    const QString inPeriod = QStringLiteral(" FROM sales_invoices i WHERE i.created_at >= ? AND i.created_at < ? ");
    const QVariantList range{from, next};

    // The report's top level is wrapped in a list of one row, so that its totals can go through
    // the same comparison as the lists.
    expectRows({m}, QStringLiteral("SELECT SUM(final_amount) AS total_amount, SUM(total_amount) AS subtotal, SUM(tax_amount) AS total_tax, "
                                   "COUNT(*) AS invoice_count, ROUND(AVG(final_amount), 2) AS average_invoice_value") + inPeriod,
               range);
    // The 32 is the number of invoices written by the loop above and has to change with it.
    expectRows(m.value(QStringLiteral("payment_methods")).toList(),
               QStringLiteral("SELECT selected_payment_method, selected_network_or_cash_payment, SUM(final_amount) AS amount, "
                              "COUNT(*) AS count, ROUND(COUNT(*) * 100.0 / 32, 2) AS percentage") + inPeriod +
                   QStringLiteral("GROUP BY 1, 2 ORDER BY 1, 2"),
               range);
    // The second row in order is cash with exchange, used by the last invoice alone: 1 of 32 is
    // 3.125%, which must round up to 3.13. The check by hand keeps the rounding fixed even if the
    // SQL above were changed along with the report.
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("payment_methods")).toList().value(1).toMap().value(QStringLiteral("percentage")).toDouble(), 3.13);
    // The left join keeps a row whose key finds no customer, and then its name is null. Equal
    // amounts are ordered by the key, so that the cut at ten rows is the same on each run.
    expectRows(m.value(QStringLiteral("top_customers")).toList(),
               QStringLiteral("SELECT i.customer_id, c.name AS customer_name, SUM(final_amount) AS total_spent, COUNT(*) AS invoice_count, "
                              "AVG(final_amount) AS average_invoice FROM sales_invoices i LEFT JOIN customers c ON c.id = i.customer_id "
                              "WHERE i.created_at >= ? AND i.created_at < ? AND i.customer_id IS NOT NULL "
                              "GROUP BY i.customer_id ORDER BY total_spent DESC, i.customer_id LIMIT 10"),
               range);
    // Nine customers have invoices, because k % 12 is never 0, 4 or 8 for an invoice with a
    // customer. The key with the leading zero is a row of its own and makes it ten.
    EXPECT_EQ(m.value(QStringLiteral("top_customers")).toList().size(), 10);
    // Counts distinct invoices but averages over all lines, which matters for the invoices that
    // hold the same product twice. The invoice without lines drops out through the inner join.
    expectRows(m.value(QStringLiteral("top_products")).toList(),
               QStringLiteral("SELECT x.product_name, SUM(x.quantity) AS total_quantity, SUM(x.total_price) AS total_revenue, "
                              "AVG(x.unit_price) AS average_price, COUNT(DISTINCT x.invoice_id) AS invoice_count "
                              "FROM sales_invoices i JOIN sales_invoice_details x ON x.invoice_id = i.id "
                              "WHERE i.created_at >= ? AND i.created_at < ? "
                              "GROUP BY x.product_name ORDER BY total_revenue DESC, x.product_name LIMIT 10"),
               range);
    expectSalesByTime(m, from, to, true);
    EXPECT_DOUBLE_EQ(num(m, "previous_period_total"), 70.7);
}

// A stored time in any form the database reads falls on the day and hour
// its DATE() and strftime give (an impossible date moves on, a zone shifts
// the hour, an unreadable time has no day), as the grouped query puts it.
TEST_F(LocalReportQueriesTest, SalesDaysAndHoursOfEveryStoredTimeForm) {
    // The list mixes bare dates, short times, fractions, zones and times that SQLite cannot read.
    // A date such as 2024-04-31 is read as 1 May, while 25:00:00 is no time at all. The one in
    // December 2023 lies before the period.
    const char* times[] = {"2024-05-03", "2024-05-04 07:30", "2024-05-05 08:15:30.250", "2024-05-06 23:30:00+02:00",
                           "2024-05-06 23:30:00-02:00", "2024-04-31 10:00:00", "2024-05-32 10:00:00", "2024-05-10 24:00:00",
                           "2024-05-11 25:00:00", "2024-05-1x", "2024-05-12 09:00:00", "2024-05-12T09:59:59",
                           "2023-12-31 10:00:00", "2024-02-29 23:00:00", "2024-05-31 23:59:59"};
    double amount = 10;
    // The amount grows before each insert, 11.25, then 12.50 and so on, so each row has its own
    // amount and a sale put on the wrong day or hour changes the sums there.
    for (const char* at : times) sale({QString::fromLatin1(at), amount += 1.25});
    const QString from = QStringLiteral("2024-01-01"), to = QStringLiteral("2024-05-31");
    const QVariantMap m = reports().getSalesReport(Opt(from), Opt(to));
    ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();
    expectSalesByTime(m, from, to, false);
    // Sales whose time cannot be read share one row without a day. It comes first because SQLite
    // sorts NULL before other values.
    EXPECT_TRUE(m.value(QStringLiteral("daily_sales")).toList().value(0).toMap().value(QStringLiteral("sale_date")).isNull());
}

// Two expenses in May, one in April and one in July separate the three ranges at work: the asked
// period, the period before it, and the months up to the to-date that the monthly average uses.
TEST_F(LocalReportQueriesTest, ExpensesAveragesAndAMonthlyAverageThatStopsAtTheToDate) {
    expense(QStringLiteral("2024-05-03"), 100, QStringLiteral("إيجار"), QStringLiteral("INV-1"));
    expense(QStringLiteral("2024-05-20"), 300, QStringLiteral("كهرباء"), QStringLiteral(""));
    expense(QStringLiteral("2024-04-20"), 200);
    expense(QStringLiteral("2024-07-20"), 5000);  // after the to-date: not in the monthly average
    const QVariantMap m = reports().getExpensesReport(Opt(QStringLiteral("2024-05-01")), Opt(QStringLiteral("2024-05-31")));
    ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();
    // 100 + 300 = 400, on average 200. One of the two counts as having an invoice, which is 50%.
    // April's 200 is the period before, so growth is (400 - 200) / 200 = 100%.
    EXPECT_DOUBLE_EQ(num(m, "total_expenses"), 400);
    EXPECT_DOUBLE_EQ(num(m, "average_expense"), 200);
    EXPECT_EQ(m.value(QStringLiteral("with_invoices_count")).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(num(m, "invoices_percentage"), 50.0);
    EXPECT_DOUBLE_EQ(num(m, "previous_period_total"), 200);
    EXPECT_DOUBLE_EQ(num(m, "growth_rate"), 100.0);
    EXPECT_DOUBLE_EQ(num(m, "monthly_average"), 300);  // April 200, May 400
    double shares = 0;
    for (const QVariant& r : m.value(QStringLiteral("categories")).toList()) shares += r.toMap().value(QStringLiteral("percentage")).toDouble();
    // The shares are 25 and 75 here. The tolerance leaves room for each share being rounded by
    // itself, which can move their sum slightly away from 100.
    EXPECT_NEAR(shares, 100, 0.02);
    // No expenses at all: the integer zeros.
    const QVariantMap none = reports().getExpensesReport(Opt(QStringLiteral("2020-01-01")), Opt(QStringLiteral("2020-01-31")));
    // The type is checked and not just the value: with nothing to divide by, the report gives an
    // int 0 and not a double 0.0, and a reader of the map can see the difference.
    EXPECT_EQ(none.value(QStringLiteral("invoices_percentage")).typeId(), QMetaType::Int);
    EXPECT_EQ(none.value(QStringLiteral("growth_rate")).typeId(), QMetaType::Int);
}

// The salary rows describe who earns what, but the total paid is read from the salary entries in
// the journal. The test gives both sources different content to show which figure comes from
// which.
TEST_F(LocalReportQueriesTest, SalariesTotalComesFromTheJournalWithReversals) {
    run(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, department_name, basic_salary, employee_status) "
                       "VALUES ('E1', 'أحمد', 'Ahmed', 'الشؤون المالية', 1000, 'active')"));
    // The first salary is paid in full: 1000 + 100 + 50 - 20 = 1130. The second is still pending
    // and belongs to March, but it was created in February.
    const qint64 emp = lastId();
    run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, net_salary, "
                       "salary_month, salary_year, payment_date, payment_status, paid_amount, remaining_balance, created_at) "
                       "VALUES (?, 1000, 100, 50, 20, 1130, 2, 2025, '2025-02-25', 'paid', 1130, 0, '2025-02-20')"),
        {emp});
    run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, net_salary, salary_month, salary_year, "
                       "payment_status, created_at) VALUES (?, 1000, 1000, 3, 2025, 'pending', '2025-02-21')"),
        {emp});
    postEntry(QStringLiteral("2025-02-25"), {{QStringLiteral("5200"), 1130, 0}, {QStringLiteral("1111"), 0, 1130}}, true,
              QStringLiteral("salary"));
    // A salary of 500 booked by mistake and reversed the next day. Both entries lie in the period
    // and cancel out, so the total is 1130 and not 1630.
    const qint64 wrong = postEntry(QStringLiteral("2025-02-26"), {{QStringLiteral("5200"), 500, 0}, {QStringLiteral("1111"), 0, 500}},
                                   true, QStringLiteral("salary"));
    reverse(wrong, QStringLiteral("2025-02-27"));
    const QVariantMap m = dataOf(reports().getSalariesReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
    EXPECT_DOUBLE_EQ(num(m, "total_paid"), 1130);
    EXPECT_EQ(m.value(QStringLiteral("employees_count")).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(num(m, "average_salary"), 1130);
    // The allowances of 100 are measured against the basic salary of 1000, which gives 10%.
    EXPECT_DOUBLE_EQ(num(m, "allowances_percentage"), 10);
    // Both the paid and the pending salary appear in the status list, but only one of them in the
    // top salaries.
    EXPECT_EQ(m.value(QStringLiteral("salary_status")).toList().size(), 2);
    EXPECT_EQ(m.value(QStringLiteral("top_salaries")).toList().size(), 1);
    EXPECT_EQ(m.value(QStringLiteral("growth_rate")).typeId(), QMetaType::Int);
}

// One customer gets two invoices, three payments and a return in February. If the report joined
// these tables directly, the rows would multiply: 2 x 3 gives six, and the payments would add up
// to 120 instead of 60. Each figure must therefore be summed by itself.
TEST_F(LocalReportQueriesTest, PartiesCountEveryInvoicePaymentAndReturnOnce) {
    const qint64 c = customer(QStringLiteral("نور"), 250);
    customer(QStringLiteral("هدى"), -30);
    customer(QStringLiteral("ليلى"), 80);
    const qint64 i1 = sale({QStringLiteral("2025-02-02 10:00:00"), 100, 0, c, QStringLiteral("deferred")});
    sale({QStringLiteral("2025-02-03 10:00:00"), 200, 0, c});
    sale({QStringLiteral("2024-12-03 10:00:00"), 70, 0, c, QStringLiteral("deferred")});
    // The same customer's key stored as another text of the number.
    sale({QStringLiteral("2023-05-01 10:00:00"), 5, 0, QStringLiteral("0%1").arg(c), QStringLiteral("deferred")});
    // The payments are written as bare dates and once with a time of day, and all three must count
    // in the period.
    customerPayment(c, 10, QStringLiteral("2025-02-04"));
    customerPayment(c, 20, QStringLiteral("2025-02-05"));
    customerPayment(c, 30, QStringLiteral("2025-02-06 08:00:00"));
    salesReturn(QStringLiteral("2025-02-07 09:00:00"), i1, 40);

    const QVariantMap m = dataOf(reports().getCustomersReport(QDateTime(QDate(2025, 2, 1), QTime(0, 0)),
                                                              QDateTime(QDate(2025, 2, 28), QTime(0, 0))));
    const QVariantMap row = rowWhere(m.value(QStringLiteral("customers_report")).toList(), "customer_id", c);
    // February holds the invoices of 100 and 200. The older two are left out here and return only
    // in the deferred figures further down.
    EXPECT_EQ(row.value(QStringLiteral("total_invoices")).toLongLong(), 2);
    EXPECT_DOUBLE_EQ(num(row, "total_purchases"), 300);
    EXPECT_DOUBLE_EQ(num(row, "total_payments"), 60);
    EXPECT_EQ(row.value(QStringLiteral("total_returns")).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(num(row, "total_return_amount"), 40);
    const QVariantMap stats = m.value(QStringLiteral("general_stats")).toMap();
    EXPECT_DOUBLE_EQ(num(stats, "total_outstanding_balance"), 300);  // 250 − 30 + 80
    EXPECT_EQ(stats.value(QStringLiteral("total_invoices")).toLongLong(), 2);
    EXPECT_EQ(stats.value(QStringLiteral("total_active_customers")).toLongLong(), 3);
    const QVariantList balances = m.value(QStringLiteral("customers_with_balances")).toList();
    // Only balances above zero are listed, so the customer at -30 is missing here although it
    // lowers the outstanding total. The largest balance comes first.
    ASSERT_EQ(balances.size(), 2);
    const QVariantMap owing = balances.first().toMap();
    EXPECT_EQ(owing.value(QStringLiteral("deferred_invoices_count")).toLongLong(), 3);  // deferred ones only, any date
    // 100 + 70 + 5 = 175, including the invoice stored under the key with a leading zero. The cash
    // invoice of 200 is not part of it.
    EXPECT_DOUBLE_EQ(num(owing, "total_deferred_amount"), 175);

    const QVariantMap r = dataOf(reports().getReturnsReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
    const QVariantMap rate = r.value(QStringLiteral("return_rate_analysis")).toMap();
    EXPECT_EQ(rate.value(QStringLiteral("total_sales_invoices")).toLongLong(), 2);
    EXPECT_DOUBLE_EQ(num(rate, "total_sales_amount"), 300);
    // One return on two invoices is 50% by number; 40 returned out of 300 sold is 13.33% by
    // amount.
    EXPECT_DOUBLE_EQ(num(rate, "return_rate_percentage"), 50);
    EXPECT_NEAR(num(rate, "return_amount_percentage"), 13.33, 1e-9);
    EXPECT_EQ(r.value(QStringLiteral("returns_summary")).toList().size(), 2);
}

// The period's figures of each party and the two rankings: customers with
// tied revenue or counts (the earlier customer first, also where the tie
// crosses the tenth place), customers without invoices, a key stored as
// another text of the number, and invoices of no known customer.
TEST_F(LocalReportQueriesTest, PartyStatsAndRankingsFollowTheInvoicesOfThePeriod) {
    // Per customer: its balance and its invoices of February (a negative
    // amount marks one stored under "0<id>").
    const QList<std::pair<double, QList<double>>> table = {
        {250, {100, 50, 50}}, {-30, {200}}, {0, {30, -20}},  {12.5, {10, 10, 15}}, {0, {75}},
        {0, {60, 15}},        {0, {40}},    {0, {40}},       {0, {5, 5, 5, 5}},    {0, {35}},
        {0, {35}},            {7, {25, 10}}, {80, {}},       {0, {}},
    };
    // What the test itself works out for a customer while writing the invoices. It is filled in
    // the loop below, so the expected figures do not come from any query.
    struct Expected {
        qint64 id;
        QString name;
        qint64 count = 0;
        double total = 0;
    };
    QList<Expected> expected;
    double balances = 0, revenue = 0;
    qint64 invoices = 0;
    // Customers are created in the order of the table, so their ids rise with their position. The
    // ranking relies on this: among equals the earlier position must win.
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString name = QStringLiteral("عميل %1").arg(i + 1);
        const qint64 id = customer(name, table.at(i).first);
        balances += table.at(i).first;
        Expected e{id, name};
        for (const double amount : table.at(i).second) {
            // The third customer has 30 under the plain key and -20 under the key with a zero.
            // Both belong to the same customer, so two invoices and a total of 50 are expected.
            const QVariant key = amount < 0 ? QVariant(QStringLiteral("0%1").arg(id)) : QVariant(QString::number(id));
            // Uses the count so far as the day, so a customer's invoices fall on the 10th, 11th
            // and so on, all inside February.
            sale({QStringLiteral("2025-02-%1 10:00:00").arg(10 + e.count), std::abs(amount), 0, key});
            ++e.count;
            e.total += std::abs(amount);
        }
        invoices += e.count;
        revenue += e.total;
        expected.append(e);
    }
    // Outside the period, of a customer that is gone, of nobody.
    sale({QStringLiteral("2025-01-31 23:59:59"), 999, 0, expected.at(13).id});
    // The sales just outside the period go to the two customers without invoices. If an edge were
    // wrong, they would appear in the rankings with 999.
    sale({QStringLiteral("2025-03-01 00:00:00"), 999, 0, expected.at(12).id});
    // Neither an unknown customer's sale nor one without a customer may count in the statistics,
    // although both are dated inside the period.
    sale({QStringLiteral("2025-02-12 10:00:00"), 999, 0, QStringLiteral("9999")});
    sale({QStringLiteral("2025-02-12 11:00:00"), 999});

    const QVariantMap m = dataOf(reports().getCustomersReport(QDateTime(QDate(2025, 2, 1), QTime(0, 0)),
                                                              QDateTime(QDate(2025, 2, 28), QTime(0, 0))));
    const QVariantMap stats = m.value(QStringLiteral("general_stats")).toMap();
    EXPECT_EQ(stats.value(QStringLiteral("total_active_customers")).toLongLong(), table.size());
    // The table gives 22 invoices with 840 in all, on average about 38.18. The four sales of 999
    // are in none of these figures.
    EXPECT_EQ(stats.value(QStringLiteral("total_invoices")).toLongLong(), invoices);
    EXPECT_NEAR(num(stats, "total_revenue"), revenue, 1e-9);
    EXPECT_NEAR(num(stats, "average_invoice_value"), revenue / double(invoices), 1e-9);
    EXPECT_NEAR(num(stats, "total_outstanding_balance"), balances, 1e-9);
    // The list holds each customer, also those without an invoice, while the rankings below leave
    // those out.
    EXPECT_EQ(m.value(QStringLiteral("customers_report")).toList().size(), table.size());

    const auto ranking = [&expected](bool byCount) {
        QList<Expected> out;
        for (const Expected& e : expected)
            if (e.count > 0) out.append(e);
        // A stable sort keeps customers with equal figures in the order of their creation, which
        // is the rule for ties. By revenue, four customers have 35 and only three places are left,
        // so the last of them drops out; by number, six customers with one invoice compete for
        // four places.
        std::stable_sort(out.begin(), out.end(), [byCount](const Expected& a, const Expected& b) {
            return byCount ? a.count > b.count : a.total > b.total;
        });
        return out.mid(0, 10);
    };
    for (const auto& [key, byCount] : {std::pair{"top_by_revenue", false}, std::pair{"top_by_frequency", true}}) {
        SCOPED_TRACE(key);
        const QVariantList rows = m.value(QString::fromLatin1(key)).toList();
        const QList<Expected> want = ranking(byCount);
        ASSERT_EQ(rows.size(), want.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QVariantMap row = rows.at(i).toMap();
            EXPECT_EQ(row.value(QStringLiteral("customer_name")).toString(), want.at(i).name) << i;
            EXPECT_EQ(row.value(QStringLiteral("phone")).toString(), QStringLiteral("0500"));
            EXPECT_EQ(row.value(QStringLiteral("invoices_count")).toLongLong(), want.at(i).count) << i;
            EXPECT_NEAR(num(row, "total_revenue"), want.at(i).total, 1e-9) << i;
            EXPECT_NEAR(num(row, "average_invoice_amount"), want.at(i).total / double(want.at(i).count), 1e-9) << i;
        }
    }

    // A period without invoices: zeros and empty rankings.
    const QVariantMap empty = dataOf(reports().getCustomersReport(QDateTime(QDate(2024, 2, 1), QTime(0, 0)),
                                                                  QDateTime(QDate(2024, 2, 28), QTime(0, 0))));
    const QVariantMap none = empty.value(QStringLiteral("general_stats")).toMap();
    EXPECT_EQ(none.value(QStringLiteral("total_invoices")).toLongLong(), 0);
    for (const char* k : {"total_revenue", "average_invoice_value"}) {
        // Checks for null separately, because num would read a null as 0 and hide the difference.
        EXPECT_FALSE(none.value(QString::fromLatin1(k)).isNull()) << k;
        EXPECT_EQ(num(none, k), 0.0) << k;
    }
    EXPECT_TRUE(empty.value(QStringLiteral("top_by_revenue")).toList().isEmpty());
    EXPECT_TRUE(empty.value(QStringLiteral("top_by_frequency")).toList().isEmpty());

    // Suppliers: the same figures; a period without purchases leaves them null.
    const qint64 s1 = supplier(QStringLiteral("مورد 1"), 40), s2 = supplier(QStringLiteral("مورد 2"), 60);
    supplier(QStringLiteral("مورد 3"));
    purchase(QStringLiteral("2025-02-03 09:00:00"), 70, s1);
    // The zero in front of the key must not split the supplier in two: 30 and 20 together make 50
    // on two invoices, on average 25.
    purchase(QStringLiteral("2025-02-04 09:00:00"), 30, QStringLiteral("0%1").arg(s2));
    purchase(QStringLiteral("2025-02-05 09:00:00"), 20, s2);
    const QVariantMap sm = dataOf(reports().getSuppliersReport(QDateTime(QDate(2025, 2, 1), QTime(0, 0)),
                                                               QDateTime(QDate(2025, 2, 28), QTime(0, 0))));
    const QVariantMap sstats = sm.value(QStringLiteral("general_stats")).toMap();
    EXPECT_EQ(sstats.value(QStringLiteral("total_active_suppliers")).toLongLong(), 3);
    EXPECT_EQ(sstats.value(QStringLiteral("total_invoices")).toLongLong(), 3);
    EXPECT_NEAR(num(sstats, "total_purchases"), 120, 1e-9);
    EXPECT_NEAR(num(sstats, "average_invoice_value"), 40, 1e-9);
    EXPECT_NEAR(num(sstats, "total_outstanding_balance"), 100, 1e-9);
    // The two lists put the suppliers in opposite order: the first leads by amount with 70 against
    // 50, the second by number with two purchases against one.
    const QVariantList byAmount = sm.value(QStringLiteral("top_by_purchases")).toList();
    const QVariantList byCount = sm.value(QStringLiteral("top_by_frequency")).toList();
    ASSERT_EQ(byAmount.size(), 2);
    ASSERT_EQ(byCount.size(), 2);
    EXPECT_EQ(byAmount.at(0).toMap().value(QStringLiteral("supplier_name")).toString(), QStringLiteral("مورد 1"));
    EXPECT_NEAR(num(byAmount.at(0).toMap(), "total_purchases"), 70, 1e-9);
    EXPECT_EQ(byCount.at(0).toMap().value(QStringLiteral("supplier_name")).toString(), QStringLiteral("مورد 2"));
    EXPECT_EQ(byCount.at(0).toMap().value(QStringLiteral("invoices_count")).toLongLong(), 2);
    EXPECT_NEAR(num(byCount.at(0).toMap(), "average_invoice_amount"), 25, 1e-9);
    // The counterpart of the empty period above, where customers got zeros: for suppliers the
    // count is 0, but the sum and the average stay null.
    const QVariantMap snone = dataOf(reports().getSuppliersReport(QDateTime(QDate(2024, 2, 1), QTime(0, 0)),
                                                                  QDateTime(QDate(2024, 2, 28), QTime(0, 0))))
                                  .value(QStringLiteral("general_stats"))
                                  .toMap();
    EXPECT_EQ(snone.value(QStringLiteral("total_invoices")).toLongLong(), 0);
    EXPECT_TRUE(snone.value(QStringLiteral("total_purchases")).isNull());
    EXPECT_TRUE(snone.value(QStringLiteral("average_invoice_value")).isNull());
}

// The deferred invoices of every party, kept summed beside the invoices,
// equal the invoices' own sums after every kind of write, on both sides, and
// after a file made without the sums is opened again.
TEST_F(LocalReportQueriesTest, KeptDeferredTotalsEqualTheInvoicesAfterEveryWrite) {
    // One side of the business: the table of kept sums, the invoices it follows, and the column
    // naming the party. The same checks then run for customers and suppliers.
    struct Side {
        const char* table;
        const char* invoices;
        const char* party;
    };
    const Side sides[] = {{SchemaAdditions::kCustomerDeferredTotalsTable, "sales_invoices", "customer_id"},
                          {SchemaAdditions::kSupplierDeferredTotalsTable, "purchases_invoices", "supplier_id"}};
    // "key count total" of every party, from the kept table or from the invoices.
    const auto rowsOf = [](const QString& sql) {
        // Each row becomes one line of text with six decimals. Sums that are kept by adding and
        // subtracting can differ in the last bits from a fresh sum, and this rounding keeps such a
        // difference from failing the test.
        QStringList out;
        QSqlQuery q = run(sql);
        while (q.next())
            out.append(QStringLiteral("%1 %2 %3").arg(q.value(0).toLongLong()).arg(q.value(1).toLongLong())
                           .arg(q.value(2).toDouble(), 0, 'f', 6));
        return out;
    };
    const auto expectEqual = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const Side& side : sides) {
            // The cast brings a key and its form with a leading zero under one number, as the kept
            // table does. Invoices without a party are left out. Whole lists are compared, so a
            // party whose last deferred invoice is gone must also lose its kept row.
            const QStringList invoiced = rowsOf(
                QStringLiteral("SELECT CAST(%2 AS INTEGER) AS k, COUNT(*), SUM(final_amount) FROM %1 "
                               "WHERE selected_payment_method = 'deferred' AND %2 IS NOT NULL GROUP BY k ORDER BY k")
                    .arg(QLatin1String(side.invoices), QLatin1String(side.party)));
            EXPECT_EQ(rowsOf(QStringLiteral("SELECT party_key, invoice_count, total FROM %1 ORDER BY party_key")
                                 .arg(QLatin1String(side.table))),
                      invoiced)
                << side.table;
        }
    };
    const qint64 a = customer(QStringLiteral("أ"), 500), b = customer(QStringLiteral("ب"), 300);
    const qint64 s1 = supplier(QStringLiteral("مورد"), 90);
    const QString deferred = QStringLiteral("deferred");
    // At the start a has 100.1 + 40.2 on two deferred invoices, b has 25 + 12.5, and the supplier
    // has 80. The two invoices that are not deferred are there to be changed later.
    const qint64 i1 = sale({QStringLiteral("2025-02-02 10:00:00"), 100.1, 0, a, deferred});
    const qint64 i2 = sale({QStringLiteral("2025-02-03 10:00:00"), 40.2, 0, QStringLiteral("0%1").arg(a), deferred});
    const qint64 i3 = sale({QStringLiteral("2025-02-04 10:00:00"), 60, 0, b});
    const qint64 i4 = sale({QStringLiteral("2025-02-05 10:00:00"), 25, 0, b, deferred});
    const qint64 i5 = sale({QStringLiteral("2025-02-05 10:30:00"), 12.5, 0, b, deferred});
    sale({QStringLiteral("2025-02-05 11:00:00"), 999, 0, QVariant(), deferred});  // no customer
    const qint64 p1 = purchase(QStringLiteral("2025-02-02 09:00:00"), 80, s1, deferred);
    const qint64 p2 = purchase(QStringLiteral("2025-02-03 09:00:00"), 15, s1);
    expectEqual("inserted");

    // The writes build on each other, so their order is part of the test. For b the kept total
    // goes 37.5, 97.5, 137.7, 146 and 112.7, then 52.7 after the replacement and 40.2 after the
    // deletion. The replacement is a case of its own: SQLite removes the old row without firing
    // delete triggers unless recursive triggers are switched on, and the old amount must still be
    // taken off b.
    const struct {
        const char* what;
        QString sql;
        QVariantList values;
    } writes[] = {
        {"cash made deferred", QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'deferred' WHERE id = ?"), {i3}},
        {"deferred made cash", QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'cash' WHERE id = ?"), {i1}},
        {"customer changed", QStringLiteral("UPDATE sales_invoices SET customer_id = ? WHERE id = ?"), {QString::number(b), i2}},
        {"amount changed", QStringLiteral("UPDATE sales_invoices SET final_amount = 33.3 WHERE id = ?"), {i4}},
        {"customer removed", QStringLiteral("UPDATE sales_invoices SET customer_id = NULL WHERE id = ?"), {i4}},
        {"other column changed", QStringLiteral("UPDATE sales_invoices SET notes = 'x', has_returns = 1 WHERE id = ?"), {i3}},
        {"replaced by its id",
         QStringLiteral("INSERT OR REPLACE INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                        "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at) "
                        "VALUES (?, ?, 70, 0, 0, 70, 'deferred', 'cash_payment', '2025-02-06 10:00:00')"),
         {i3, QString::number(a)}},
        {"deleted", QStringLiteral("DELETE FROM sales_invoices WHERE id = ?"), {i5}},
        {"supplier's made deferred", QStringLiteral("UPDATE purchases_invoices SET selected_payment_method = 'deferred' WHERE id = ?"), {p2}},
        {"supplier's amount changed", QStringLiteral("UPDATE purchases_invoices SET final_amount = 81 WHERE id = ?"), {p1}},
        {"supplier's deleted", QStringLiteral("DELETE FROM purchases_invoices WHERE id = ?"), {p2}},
    };
    // Compares after each single write, so a failure names the kind of write that let the sums
    // drift. It also compares the side that was not written to.
    for (const auto& w : writes) {
        run(w.sql, w.values);
        expectEqual(w.what);
    }
    // The report reads the kept sums: a's invoice of 70, b's of 40.2.
    const auto balances = [this] {
        // The period is just the fixed day, which does not matter for this list: deferred invoices
        // are counted whatever their date.
        return dataOf(reports().getCustomersReport(fixedNow(), fixedNow())).value(QStringLiteral("customers_with_balances")).toList();
    };
    const auto checkReport = [&](const char* when) {
        SCOPED_TRACE(when);
        const QVariantList rows = balances();
        // The customer with the balance of 500 comes first and the one with 300 second, so the
        // rows can be checked by position.
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("deferred_invoices_count")).toLongLong(), 1);
        EXPECT_NEAR(num(rows.at(0).toMap(), "total_deferred_amount"), 70, 1e-9);
        EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("deferred_invoices_count")).toLongLong(), 1);
        EXPECT_NEAR(num(rows.at(1).toMap(), "total_deferred_amount"), 40.2, 1e-9);
    };
    checkReport("kept");

    // A file of a program without the kept sums: the report sums the
    // invoices itself; written to meanwhile, then opened again, the sums are
    // made from the invoices.
    for (const Side& side : sides) {
        // The triggers must go along with the table. If they stayed, the next insert of an invoice
        // would fire one of them and fail on the missing table.
        run(QStringLiteral("DROP TABLE %1").arg(QLatin1String(side.table)));
        for (const char* t : {"insert", "replace", "delete", "update"})
            run(QStringLiteral("DROP TRIGGER ext_trg_%1_deferred_%2").arg(QLatin1String(side.invoices), QLatin1String(t)));
    }
    // Confirms that the file now counts as incomplete; otherwise the check below might still be
    // reading kept sums.
    EXPECT_FALSE(SchemaAdditions::allPresent(db()));
    checkReport("summed by the report");
    // Written while nothing keeps the sums. These two invoices can only show up later if the sums
    // are made afresh from the invoices.
    sale({QStringLiteral("2025-02-07 10:00:00"), 5, 0, b, deferred});
    purchase(QStringLiteral("2025-02-07 09:00:00"), 7, s1, deferred);
    // The additions are put in when the file is opened, so the connection has to be closed first;
    // the next call to db() opens it again.
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_TRUE(SchemaAdditions::allPresent(db()));
    expectEqual("opened again");
    const QVariantList rows = balances();
    ASSERT_EQ(rows.size(), 2);
    // The invoice written in between is included: 40.2 + 5 = 45.2 on two invoices.
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("deferred_invoices_count")).toLongLong(), 2);
    EXPECT_NEAR(num(rows.at(1).toMap(), "total_deferred_amount"), 45.2, 1e-9);
}

// Two rules are tested together: a payment and its reversal show as an outflow and an inflow
// instead of vanishing in a net figure, and the opening balance draws on several sources.
TEST_F(LocalReportQueriesTest, CashFlowKeepsAnEntryAndItsReversalOnTheirSides) {
    const qint64 voucher = postEntry(QStringLiteral("2025-02-10"), {{QStringLiteral("2110"), 100, 0}, {QStringLiteral("1111"), 0, 100}},
                                     true, QStringLiteral("payment_voucher"));
    reverse(voucher, QStringLiteral("2025-02-11"));
    // The opening balance: the account's own, every posted entry before the
    // period (a closing too), and opening entries at any date; never a draft.
    run(QStringLiteral("UPDATE accounts SET opening_balance = 40 WHERE code = '1112'"));
    postEntry(QStringLiteral("2025-01-20"), {{QStringLiteral("1111"), 200, 0}, {QStringLiteral("4100"), 0, 200}}, true,
              QStringLiteral("sales_invoice"));
    // A closing entry that only moves 30 from one cash account to another. It counts, but on the
    // cash accounts together it comes to 0.
    postEntry(QStringLiteral("2025-01-31"), {{QStringLiteral("1112"), 0, 30}, {QStringLiteral("1111"), 30, 0}}, true,
              QStringLiteral("period_closing"));
    postEntry(QStringLiteral("2025-01-21"), {{QStringLiteral("1111"), 999, 0}, {QStringLiteral("4100"), 0, 999}}, false);
    // An opening entry dated inside the period belongs to the opening balance and must not appear
    // as an inflow as well; the one in April counts in the same way although it lies after the
    // period.
    postEntry(QStringLiteral("2025-02-15"), {{QStringLiteral("1112"), 1000, 0}, {QStringLiteral("3100"), 0, 1000}}, true,
              QStringLiteral("opening_balance"));
    postEntry(QStringLiteral("2025-04-15"), {{QStringLiteral("1111"), 5, 0}, {QStringLiteral("3100"), 0, 5}}, true,
              QStringLiteral("opening_balance"));
    const QVariantMap m = dataOf(reports().getCashFlowReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
    // The same figure straight from the posted lines.
    const double fromLines = scalar(QStringLiteral(
        "SELECT SUM(l.debit - l.credit) FROM journal_entry_lines l JOIN journal_entries e ON e.id = l.journal_entry_id "
        "JOIN accounts a ON a.id = l.account_id WHERE a.code IN ('1110', '1111', '1112') AND e.is_posted = 1 "
        "AND (e.entry_date < '2025-02-01' OR e.reference_type LIKE '%opening%')")).toDouble() + 40;
    // 40 from the account itself, 200 from January, 1000 and 5 from the opening entries make 1245.
    // The query above adds the 40 by hand, because it is stored on the account and not in any
    // line.
    EXPECT_DOUBLE_EQ(num(m, "opening_balance"), 1245);
    EXPECT_DOUBLE_EQ(num(m, "opening_balance"), fromLines);
    // 100 goes out and 100 comes back, so the closing balance equals the opening one.
    EXPECT_DOUBLE_EQ(num(m, "closing_balance"), 1245);
    const QVariantList out = m.value(QStringLiteral("cash_outflows")).toList();
    const QVariantList in = m.value(QStringLiteral("cash_inflows")).toList();
    ASSERT_EQ(out.size(), 1);
    ASSERT_EQ(in.size(), 1);
    EXPECT_EQ(out.first().toMap().value(QStringLiteral("description")).toString(), QStringLiteral("مدفوعات الموردين"));
    EXPECT_DOUBLE_EQ(out.first().toMap().value(QStringLiteral("amount")).toDouble(), 100);
    // The reversal appears among the inflows under the label for returns, while the separate
    // figure for cash returns stays 0.
    EXPECT_EQ(in.first().toMap().value(QStringLiteral("description")).toString(), QStringLiteral("مرتجعات"));
    EXPECT_DOUBLE_EQ(num(m, "net_cash_flow"), 0);
    EXPECT_DOUBLE_EQ(num(m, "cash_returns"), 0);
}

// Runs one report for several starting days and checks both the opening balance and how it was
// read. The periods start in the middle of a month, on its first day, on its last day, on the day
// of the first entry and long after the last one.
TEST_F(LocalReportQueriesTest, CashFlowOpeningReadsTheMonthsBeforeThePeriodNotEachOfTheirDays) {
    // Movement over three months, a day stored with its time of day, and
    // days of the period's own month before and after its start.
    const struct {
        const char* day;
        const char* debit;
        const char* credit;
        double amount;
        const char* type;
    } entries[] = {{"2024-11-05", "1111", "4100", 70, "sales_invoice"},    {"2024-12-31", "5200", "1112", 12.5, "expense"},
                   {"2025-01-15", "1111", "4100", 8.25, "sales_invoice"},  {"2025-01-31", "1111", "1112", 3, "period_closing"},
                   {"2025-02-01", "1111", "4100", 100, "sales_invoice"},   {"2025-02-09", "1112", "4100", 40, "sales_invoice"},
                   {"2025-02-10", "5200", "1111", 25, "expense"},          {"2025-02-20", "1111", "4100", 9, "sales_invoice"}};
    // The amount is debited to the first account and credited to the second. The expense entries
    // therefore lower the cash, and the closing entry shifts 3 between two cash accounts without
    // changing their sum.
    for (const auto& e : entries)
        postEntry(QString::fromLatin1(e.day),
                  {{QString::fromLatin1(e.debit), e.amount, 0}, {QString::fromLatin1(e.credit), 0, e.amount}}, true,
                  QString::fromLatin1(e.type));
    run(QStringLiteral("UPDATE journal_entries SET entry_date = '2025-01-15 09:30:00' WHERE entry_date = '2025-01-15'"));
    // Makes sure that the update hit exactly one entry; otherwise the case of a day stored with a
    // time would go untested without notice.
    ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE entry_date = '2025-01-15 09:30:00'")).toInt(), 1);
    const struct {
        const char* from;
        const char* to;
    } periods[] = {{"2025-02-10", "2025-02-28"}, {"2025-02-01", "2025-02-28"}, {"2025-02-28", "2025-03-31"},
                   {"2025-01-15", "2025-01-31"}, {"2024-11-05", "2024-11-30"}, {"2026-01-01", "2026-01-31"}};
    for (const auto& period : periods) {
        SCOPED_TRACE(period.from);
        QVariantMap m;
        // The report runs inside the lambda, so the list holds the statements of this one period,
        // and its answer is kept in m for the check of the figure.
        const Statements statements = statementsOf([&] {
            m = dataOf(reports().getCashFlowReport(QString::fromLatin1(period.from), QString::fromLatin1(period.to)));
        });
        // Before the first entry there is nothing to sum, and SUM gives NULL, hence the COALESCE.
        // For the period starting on 10 February the sum is 70 - 12.5 + 8.25 + 100 + 40 = 205.75.
        // For 15 January the entry stored as 09:30 that day is not yet included, which leaves
        // 57.5.
        const double fromLines =
            scalar(QStringLiteral("SELECT COALESCE(SUM(l.debit - l.credit), 0) FROM journal_entry_lines l "
                                  "JOIN journal_entries e ON e.id = l.journal_entry_id JOIN accounts a ON a.id = l.account_id "
                                  "WHERE a.code IN ('1110', '1111', '1112') AND e.is_posted = 1 AND e.entry_date < ?"),
                   {QString::fromLatin1(period.from)})
                .toDouble();
        EXPECT_NEAR(num(m, "opening_balance"), fromLines, 1e-9);
        // Every read of the daily totals is a range of days with both ends:
        // none walks an account's days from the first one on record.
        for (const auto& [sql, values] : statements) {
            if (!sql.contains(QLatin1String(SchemaAdditions::kDailyTotalsTable))) continue;
            for (const QString& step : planOf(sql, values))
                if (step.contains(QStringLiteral("entry_date<"))) {
                    // In a plan, a range with two ends shows both signs for the column. A step
                    // with an upper end alone would start at the oldest day and grow slower with
                    // each year of bookings.
                    EXPECT_TRUE(step.contains(QStringLiteral("entry_date>"))) << step.toStdString() << "\n" << sql.toStdString();
                }
        }
    }
}

// The figures are not looked at here, only the statements. Each case sets one or both of its
// checks, and a null pointer switches a check off.
TEST_F(LocalReportQueriesTest, AMonthsReportReadsTheMonthsRowsOnly) {
    // The lambdas below hold a reference to this object, so it has to live until the last case has
    // run.
    const LocalFinancialReportsData d = reports();
    const QString f = QStringLiteral("2025-02-01"), t = QStringLiteral("2025-02-28");
    // Per report: a phrase no statement of it may hold, and, for each plan
    // step over the journal entries, the search it must be.
    const struct {
        const char* name;
        std::function<void()> load;
        const char* neverRead;
        const char* entriesSearch;
    } cases[] = {
        // Its sums, by account and by day, come from the kept daily totals.
        {"profit and loss", [&] { d.getProfitLossReport(f, t); }, "journal_entry_lines", nullptr},
        // Each document type's entries of the period, not every entry once per type.
        {"tax", [&] { d.getTaxReport(f, t); }, nullptr, "(reference_type=? AND entry_date>? AND entry_date<?)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Statements statements = statementsOf(c.load);
        // Without any recorded statement the loops below would check nothing and the test would
        // pass, so an empty list is a failure.
        ASSERT_FALSE(statements.isEmpty());
        for (const auto& [sql, values] : statements) {
            if (c.neverRead) { EXPECT_FALSE(sql.contains(QLatin1String(c.neverRead))) << sql.toStdString(); }
            if (!c.entriesSearch) continue;
            // Looks only at steps that search the table under the name je, so this check depends
            // on the report's SQL keeping that alias. The expected text means an equal type first
            // and then a range of days within it.
            for (const QString& step : planOf(sql, values))
                if (step.startsWith(QStringLiteral("SEARCH je "))) {
                    EXPECT_TRUE(step.contains(QLatin1String(c.entriesSearch))) << step.toStdString() << "\n" << sql.toStdString();
                }
        }
    }
}

// One item with five units whose quantities sit at the edges of the levels: 0 is out of stock, 10
// is still low, 11 and 50 are both medium, and 51 is high.
TEST_F(LocalReportQueriesTest, StockLevelsAtTheirEdges) {
    run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')"));
    const qint64 cat = lastId();
    run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                       "VALUES ('شاي', 'Tea', '', '', '', ?, 'B1')"),
        {cat});
    const qint64 item = lastId();
    for (double q : {0.0, 10.0, 11.0, 50.0, 51.0})
        run(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                           "VALUES (?, 'حبة', 'Piece', 2, ?)"),
            {item, q});
    const QVariantMap m = dataOf(reports().getInventoryValuationReport());
    const QVariantList levels = m.value(QStringLiteral("stock_analysis")).toList();
    EXPECT_EQ(rowWhere(levels, "stock_level", QStringLiteral("مخزون منخفض")).value(QStringLiteral("items_count")).toLongLong(), 1);
    EXPECT_EQ(rowWhere(levels, "stock_level", QStringLiteral("مخزون متوسط")).value(QStringLiteral("items_count")).toLongLong(), 2);
    EXPECT_EQ(rowWhere(levels, "stock_level", QStringLiteral("مخزون مرتفع")).value(QStringLiteral("items_count")).toLongLong(), 1);
    EXPECT_EQ(rowWhere(levels, "stock_level", QStringLiteral("نفاد المخزون")).value(QStringLiteral("items_count")).toLongLong(), 1);
    const QVariantMap summary = m.value(QStringLiteral("summary")).toMap();
    // The unit with quantity 0 is not counted, which leaves four. The value is quantity times the
    // price of 2: (10 + 11 + 50 + 51) x 2 = 244.
    EXPECT_EQ(summary.value(QStringLiteral("total_items_count")).toLongLong(), 4);
    EXPECT_DOUBLE_EQ(num(summary, "total_inventory_value"), (10 + 11 + 50 + 51) * 2.0);
}

// 2120 is the tax account in these entries: a credit is tax owed and a debit is tax to be claimed
// back. Each type of document has its own amount, so a wrong sign shows in the net figure.
TEST_F(LocalReportQueriesTest, NetTaxCountsReturnsBothWaysAndAReversalWithItsOriginal) {
    postEntry(QStringLiteral("2025-02-02"), {{QStringLiteral("1111"), 150, 0}, {QStringLiteral("2120"), 0, 150}}, true,
              QStringLiteral("sales_invoice"));
    postEntry(QStringLiteral("2025-02-03"), {{QStringLiteral("2120"), 60, 0}, {QStringLiteral("1111"), 0, 60}}, true,
              QStringLiteral("purchase_invoice"));
    postEntry(QStringLiteral("2025-02-04"), {{QStringLiteral("2120"), 15, 0}, {QStringLiteral("1111"), 0, 15}}, true,
              QStringLiteral("sales_return"));
    postEntry(QStringLiteral("2025-02-05"), {{QStringLiteral("1111"), 6, 0}, {QStringLiteral("2120"), 0, 6}}, true,
              QStringLiteral("purchase_return"));
    // A sale of tax 30 reversed: neither counts.
    const qint64 sale = postEntry(QStringLiteral("2025-02-06"), {{QStringLiteral("1111"), 30, 0}, {QStringLiteral("2120"), 0, 30}},
                                  true, QStringLiteral("sales_invoice"));
    // The original is marked as reversed, and the new entry has the type "reversal" and not that
    // of an invoice. The 30 must not be left over on either side.
    reverse(sale, QStringLiteral("2025-02-07"));
    const QVariantMap m = dataOf(reports().getTaxReport(QStringLiteral("1/2/2025"), QStringLiteral("2025-02-28")));
    const QVariantMap net = m.value(QStringLiteral("net_tax_calculation")).toMap();
    // Returns do not change the output and input totals of 150 and 60; they enter the net figure
    // alone: 150 - 60 - 15 + 6 = 81.
    EXPECT_DOUBLE_EQ(num(net, "total_output_tax"), 150);
    EXPECT_DOUBLE_EQ(num(net, "total_input_tax"), 60);
    EXPECT_DOUBLE_EQ(num(net, "net_tax_payable"), 81);
    // The period repeats the date as the caller wrote it, although the report has to read it as 1
    // February to select the entries.
    EXPECT_EQ(m.value(QStringLiteral("period")).toMap().value(QStringLiteral("from_date")).toString(), QStringLiteral("1/2/2025"));
    EXPECT_EQ(m.value(QStringLiteral("tax_summary")).toList().size(), 2);
}

// One seller with three sales and three closures. Joined together they would give nine rows, so
// sums taken over such a join would be three times too high.
TEST_F(LocalReportQueriesTest, EmployeeFiguresCountEachSaleAndClosureOnce) {
    run(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, department_name, position_name, basic_salary, "
                       "employee_status) VALUES ('S1', 'سعد', 'Saad', 'المبيعات والتسويق', 'بائع', 2000, 'active')"));
    const qint64 seller = lastId();
    run(QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, allowance_amount, allowance_type, "
                       "is_active) VALUES (?, 'sales_commission', 5, 'percentage', 1)"),
        {seller});
    run(QStringLiteral("INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, total_cash_sales, "
                       "total_network_sales, total_returns, cash_difference, created_at) VALUES "
                       "('سعد', ?, '2025-02-01', '2025-02-01', 1000, 0, 0, 0, '2025-02-01 22:00:00'), "
                       "('سعد', ?, '2025-02-02', '2025-02-02', 0, 0, 0, 5, '2025-02-02 22:00:00'), "
                       "('سعد', ?, '2025-02-03', '2025-02-03', 0, 0, 0, 0, '2025-02-03 22:00:00')"),
        {seller, seller, seller});
    // Two sales name closure 1, and the third has none. The number relies on the closures above
    // being the first rows of their table.
    sale({QStringLiteral("2025-02-01 10:00:00"), 600, 0, {}, QStringLiteral("cash"), QStringLiteral("cash_payment"), seller, 1});
    sale({QStringLiteral("2025-02-01 11:00:00"), 400, 0, {}, QStringLiteral("cash"), QStringLiteral("cash_payment"), seller, 1});
    sale({QStringLiteral("2025-02-05 11:00:00"), 500, 0, {}, QStringLiteral("cash"), QStringLiteral("cash_payment"), seller});
    const QVariantMap m = dataOf(reports().getEmployeePerformanceReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
    const QVariantMap sales = m.value(QStringLiteral("sales_performance")).toList().value(0).toMap();
    EXPECT_EQ(sales.value(QStringLiteral("total_sales")).toLongLong(), 3);
    EXPECT_DOUBLE_EQ(num(sales, "total_sales_amount"), 1500);
    // 5% of 1000 is 50. The base is the amount that went through a closure, 600 + 400; over all
    // three sales it would be 5% of 1500, which is 75.
    EXPECT_DOUBLE_EQ(num(sales, "calculated_commission"), 50.0);
    EXPECT_EQ(sales.value(QStringLiteral("commission_status")).toString(), QStringLiteral("لديه عمولة 5.0%"));
    EXPECT_EQ(sales.value(QStringLiteral("performance_rating")).toString(), QStringLiteral("ضعيف"));
    const QVariantMap active = m.value(QStringLiteral("most_active_employees")).toList().value(0).toMap();
    EXPECT_EQ(active.value(QStringLiteral("sales_count")).toLongLong(), 3);
    EXPECT_EQ(active.value(QStringLiteral("closures_count")).toLongLong(), 3);
    EXPECT_DOUBLE_EQ(num(active, "total_sales_amount"), 1500);  // not once per closure
    const QVariantMap dept = m.value(QStringLiteral("department_performance")).toList().value(0).toMap();
    // The salary of 2000 counts once for the employee, neither per sale nor per closure.
    EXPECT_DOUBLE_EQ(num(dept, "total_department_salaries"), 2000);
    EXPECT_DOUBLE_EQ(num(dept, "total_department_revenue"), 1500);
    const QVariantMap stats = m.value(QStringLiteral("employee_statistics")).toMap();
    EXPECT_DOUBLE_EQ(num(stats, "total_company_sales"), 1500);
    EXPECT_DOUBLE_EQ(num(stats, "total_actual_commissions"), 50);
    const QVariantMap closures = m.value(QStringLiteral("closure_performance")).toList().value(0).toMap();
    // Two of the three closures have no cash difference, and 2 / 3 is 66.67%.
    EXPECT_NEAR(num(closures, "accuracy_percentage"), 66.67, 1e-9);
}

// Checks how an error reaches the caller: as an answer with a status and a message, not as an
// empty report that looks like a period without data.
TEST_F(LocalReportQueriesTest, AStaffReportWhoseTableIsGoneAnswersTheFailureFormWithItsPrefix) {
    const LocalFinancialReportsData d = reports();
    const QString from = QStringLiteral("2025-02-01"), to = QStringLiteral("2025-02-28");
    const struct {
        const char* name;
        std::function<QVariantMap()> load;
        QString prefix;
    } cases[] = {
        {"employee performance", [&] { return d.getEmployeePerformanceReport(from, to); },
         QStringLiteral("خطأ في استرداد تقرير أداء الموظفين: ")},
        {"salaries", [&] { return d.getSalariesReport(from, to); }, QStringLiteral("Error generating salaries report: ")},
    };
    // Both reports must succeed before the table is taken away. Only then can the failure below be
    // put down to the missing table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.load().value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    }
    // Renaming takes the table out of reach of the reports and keeps its rows, so the last line
    // can put it back. The checks in between use EXPECT, which lets the test reach that line after
    // a failure.
    run(QStringLiteral("ALTER TABLE employee_salaries RENAME TO employee_salaries_gone"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantMap answer = c.load();
        EXPECT_EQ(answer.value(QStringLiteral("status")).toString(), QStringLiteral("failure"));
        EXPECT_FALSE(answer.contains(QStringLiteral("data")));
        const QString message = answer.value(QStringLiteral("message")).toString();
        EXPECT_TRUE(message.startsWith(c.prefix)) << message.toStdString();
        // The message must be longer than the prefix, so that it also carries the reason for the
        // failure.
        EXPECT_GT(message.size(), c.prefix.size());
    }
    run(QStringLiteral("ALTER TABLE employee_salaries_gone RENAME TO employee_salaries"));
}

// Runs twelve reports and has SQLite plan each statement they sent. A plan that walks through a
// whole large table fails, even though the small test data would never make it slow.
TEST_F(LocalReportQueriesTest, ReportFiltersUseIndexesNotScansOfTheBigTables) {
    QList<std::pair<QString, QVariantList>> statements;
    ReportSql::setStatementObserverForTesting(
        [&statements](const QString& sql, const QVariantList& values) { statements.append({sql, values}); });
    const LocalFinancialReportsData d = reports();
    const QString f = QStringLiteral("2025-02-01"), t = QStringLiteral("2025-02-28");
    d.getProfitLossReport(f, t);
    d.getSalesReport(f, t);
    d.getPurchasesReport(f, t);
    d.getExpensesReport(f, t);
    d.getSalariesReport(f, t);
    d.getReturnsReport(f, t);
    d.getCustomersReport(fixedNow(), fixedNow());
    d.getSuppliersReport(fixedNow(), fixedNow());
    d.getTopSellingItemsReport(f, t);
    d.getTaxReport(f, t);
    d.getCashFlowReport(f, t);
    d.getEmployeePerformanceReport(f, t);
    ReportSql::setStatementObserverForTesting({});
    // Guards against a hook that records little or nothing, in which case the loop below would
    // pass without having looked at the reports.
    ASSERT_GT(statements.size(), 40);
    const QStringList big = {QStringLiteral("journal_entries"), QStringLiteral("journal_entry_lines"),
                             QStringLiteral("sales_invoices"), QStringLiteral("purchases_invoices"),
                             QStringLiteral("sales_invoice_details"), QStringLiteral("purchases_invoice_details")};
    for (const auto& [sql, values] : statements) {
        // A column inside DATE() cannot be looked up through an ordinary index on that column, so
        // these two forms of a date filter are refused by their text, before the plan is read.
        EXPECT_FALSE(sql.contains(QStringLiteral("DATE(e.entry_date) BETWEEN")) || sql.contains(QStringLiteral("DATE(created_at) BETWEEN")));
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) << sql.toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << sql.toStdString();
        // The names the plan calls each big table by: itself or its alias.
        QStringList names;
        for (const QString& table : big) {
            // Finds the word after the table's name, with or without AS. The word boundary in
            // front keeps sales_invoices from matching inside returns_sales_invoices, which is not
            // on the list.
            QRegularExpression re(QStringLiteral("\\b%1\\s+(?:AS\\s+)?(\\w+)").arg(table));
            for (auto it = re.globalMatch(sql); it.hasNext();) {
                const QString alias = it.next().captured(1);
                // Where a table has no alias, the next word is a keyword and is skipped. compare
                // returns 0 for equal text, so each part is true when the word is something else.
                if (alias.compare(QStringLiteral("WHERE"), Qt::CaseInsensitive) && alias.compare(QStringLiteral("ON"), Qt::CaseInsensitive) &&
                    alias.compare(QStringLiteral("GROUP"), Qt::CaseInsensitive))
                    names.append(alias);
            }
            names.append(table);
        }
        while (q.next()) {
            const QString detail = q.value(3).toString();
            // A step begins with SCAN when it reads from end to end, also when it does so through
            // an index; a lookup begins with SEARCH. The second word is the name or alias of the
            // table, which is compared with the names found above.
            if (!detail.startsWith(QStringLiteral("SCAN "))) continue;
            const QString scanned = detail.section(QLatin1Char(' '), 1, 1);
            EXPECT_FALSE(names.contains(scanned)) << detail.toStdString() << "\n" << sql.toStdString();
        }
    }
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only gives the copy test a suite name of its own.
class DatabaseCopyTest : public FinancialReportsTest {};

// New rows may still sit in the write-ahead log and not in the main file. A copy of the main file
// alone could miss them, so the copy is opened and counted.
TEST_F(DatabaseCopyTest, ACopyOfTheLiveFileHoldsWhatTheLogHolds) {
    sale({QStringLiteral("2025-02-03 10:00:00"), 50});
    sale({QStringLiteral("2025-02-04 10:00:00"), 25});
    const QString copy = tempPath() + QStringLiteral("/copy.db");
    QString why;
    ASSERT_TRUE(SqliteService::backupTo(copy, &why)) << why.toStdString();
    {
        // Uses a connection with its own name, so the default one to the live file stays as it is.
        // The block around it matters: Qt expects the database and query objects to be gone before
        // removeDatabase is called for their connection.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy_check"));
        other.setDatabaseName(copy);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*), SUM(final_amount) FROM sales_invoices")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 75);
        // Ends the query before closing, because an unfinished statement would keep the connection
        // busy.
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copy_check"));
    EXPECT_FALSE(SqliteService::backupTo(copy, &why));  // never over an existing file
}

}  // namespace
