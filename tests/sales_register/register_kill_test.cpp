/*
 * Checks that adding a line to a saved invoice is one all-or-nothing step, by running the add in a
 * harness that is killed at named points and comparing a text snapshot of the store before and
 * after. The killed runs come first because they must leave the data as it was; the completed run
 * comes last because it changes it.
 */
#include "sales_register/register_fixture.h"

#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

// A line added through the register, killed midway, is absent after the
// reopen; left to run, it is there whole: the line, its add-ons, the stock
// move, the invoice's totals and the credit customer's balance.
TEST_F(RegisterTest, AnAddThroughTheRegisterIsWholeOrAbsentAfterAKill) {
    const qint64 customer = addCustomer(100);
    const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة")}, "deferred", QString::number(customer));
    // TOTAL gives 0 and not NULL when there are no rows, so the two sums stay plain numbers even
    // on empty tables.
    const auto state = [] {
        const StoreSnapshot s = storeSnapshot();
        return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
            .arg(s.lines)
            .arg(s.addons)
            .arg(s.adjustments)
            .arg(s.stockTotal)
            .arg(s.balances)
            .arg(scalar("SELECT TOTAL(total_price) FROM sales_invoice_details").toDouble())
            .arg(scalar("SELECT TOTAL(final_amount) FROM sales_invoices").toDouble());
    };
    // 3 x 3 for the cups plus 1.5 x 2 for the sugar gives the total_price of 12.
    const QJsonObject args{{"invoice_id", id},
                           {"item_id", cup},
                           {"item_name", "كوب"},
                           {"unit", "حبة"},
                           {"addons", QJsonArray{QJsonObject{{"addons_name", "سكر"}, {"addons_price", 1.5}, {"addons_quantity", 2}}}},
                           {"addons_price", 3},
                           {"quantity", 3},
                           {"total_price", 12},
                           {"unit_price", 3}};
    const QString before = state();
    for (const char* point : {"line_updated", "before_commit"}) {
        SCOPED_TRACE(point);
        SqliteService::close();
        const KillRun r = KillHarness::run("register_add_line", point, args);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        ASSERT_TRUE(SqliteService::db().isOpen());
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        EXPECT_EQ(state(), before);
    }
    SqliteService::close();
    // An empty point names no place to stop, so this run must finish with exit code 0.
    const KillRun whole = KillHarness::run("register_add_line", "", args);
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    EXPECT_TRUE(whole.output.contains("\"lines\":2")) << whole.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(count("sales_invoice_details"), 2);
    EXPECT_EQ(count("sales_invoice_addons"), 1);
    EXPECT_DOUBLE_EQ(stockOf(cup, "حبة"), 17);
    // The first sale was 2 x 10 = 20 on a balance of 100; the added 12 makes the invoice 32 and
    // the balance 132.
    EXPECT_DOUBLE_EQ(scalar("SELECT final_amount FROM sales_invoices WHERE id = ?", {id}).toDouble(), 32);
    EXPECT_DOUBLE_EQ(customerBalance(customer), 132);
}
