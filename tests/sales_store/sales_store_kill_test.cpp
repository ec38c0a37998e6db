/*
 * Runs a sale, edit or void in a child process that is killed at a named point, then checks that
 * the database file reads as it did before. Each test takes fileState first, lets runChild hand
 * the file to the child and reopen it, and compares the text again. An empty point lets the child
 * finish, which shows that the same arguments do write when nothing stops them.
 */
#include "sales_store_fixture.h"

#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

// A write killed at any point leaves the file as it was before it; a write
// left to run is found whole after the reopen.
class SalesStoreKillTest : public SalesStoreTest {
protected:
    // The lines come to 2 × 10 + 2 = 22, 3 × 3 = 9 and 1 × 10 = 10, together 41. That sum is typed
    // by hand below and again in the test's balance check, so a changed line needs all of them
    // changed.
    QJsonObject saleArgs(qint64 customer) const {
        QJsonArray lines;
        for (const QVariantMap& l : {line(tea, "شاي", 2, 10, "علبة", {addon("سكر", 1, 2)}), line(cup, "كوب", 3, 3, "حبة"),
                                     line(tea, "شاي", 1, 10, "كرتون")})
            lines.append(QJsonObject::fromVariantMap(l));
        return {{"customer_id", QString::number(customer)}, {"lines", lines}, {"method", "deferred"},
                {"final_amount", 41}, {"total_amount", 41}, {"user_id", "7"}};
    }
    // The store's rows and effects as one comparable text.
    static QString fileState() {
        // Line totals and final amounts are added to the snapshot's values because an edited price
        // changes no row count. The count of used returns is left out.
        const StoreSnapshot s = storeSnapshot();
        return QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
            .arg(s.invoices)
            .arg(s.lines)
            .arg(s.addons)
            .arg(s.adjustments)
            .arg(s.stockTotal)
            .arg(s.unitsTotal)
            .arg(s.balances)
            .arg(scalar("SELECT TOTAL(total_price) FROM sales_invoice_details").toDouble())
            .arg(scalar("SELECT TOTAL(final_amount) FROM sales_invoices").toDouble());
    }
    // Closes the test's handle, runs the child, reopens the file and checks it.
    KillRun runChild(const QString& operation, const QString& point, const QJsonObject& args) {
        // The handle is closed so that the child works on the file alone. SQLite discards an
        // unfinished write when the file is next opened and read, so the checks after this see
        // what a restarted program would find.
        SqliteService::close();
        const KillRun r = KillHarness::run(operation, point, args);
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
};

TEST_F(SalesStoreKillTest, ASaleKilledAtAnyPointLeavesNothingAndARunToTheEndLeavesItWhole) {
    const qint64 customer = addCustomer(100);
    const QString before = fileState();
    // One customer and one starting state serve all three points, since a killed sale may leave
    // nothing for the next round to meet.
    for (const char* point : {"invoice_row", "line_stock", "before_commit"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild("create_sale", point, saleArgs(customer));
        // A child that never started would also leave the file unchanged, so the start and the
        // kill are checked before the state is trusted.
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(fileState(), before);
    }
    const KillRun whole = runChild("create_sale", "", saleArgs(customer));
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    EXPECT_TRUE(whole.output.contains("\"status\":\"success\"")) << whole.output.toStdString();
    // Exactly one invoice also shows that none of the three killed sales came back later.
    EXPECT_EQ(count("sales_invoices"), 1);
    EXPECT_EQ(count("sales_invoice_details"), 3);
    EXPECT_EQ(count("sales_invoice_addons"), 1);
    // The sale is deferred, so its whole 41 is added to the customer's balance.
    EXPECT_DOUBLE_EQ(customerBalance(customer), 100 + 41);
    EXPECT_DOUBLE_EQ(stockOf(cup, "حبة"), 17);
}

TEST_F(SalesStoreKillTest, AnEditOrVoidKilledMidwayLeavesTheInvoiceAsItWas) {
    const qint64 customer = addCustomer(100);
    const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة", {addon("سكر", 1, 2)}), line(cup, "كوب", 3, 3, "حبة")},
                             "deferred", QString::number(customer));
    // The tea line was first in the sale, so it has the lowest id.
    const qint64 teaLine = firstLineOf(id);
    struct Case {
        const char* operation;
        const char* point;
        QJsonObject args;
    };
    const QList<Case> cases = {
        {"update_line", "line_updated", {{"line_id", teaLine}, {"quantity", 5}, {"unit_price", 12}}},
        {"update_line", "before_commit", {{"line_id", teaLine}, {"quantity", 5}, {"unit_price", 12}}},
        {"add_line",
         "line_updated",
         {{"invoice_id", id}, {"item_id", QString::number(cup)}, {"item_name", "كوب"}, {"unit", "حبة"},
          {"quantity", 2}, {"unit_price", 3}, {"total_price", 6}}},
        {"delete_line", "line_updated", {{"line_id", teaLine}}},
        {"void_invoice", "line_stock", {{"invoice_id", QString::number(id)}}},
        {"void_invoice", "before_commit", {{"invoice_id", QString::number(id)}}},
    };
    // Taken after the sale, so the state to return to includes the invoice, its stock and the
    // customer's debt.
    const QString before = fileState();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << " at " << c.point);
        const KillRun r = runChild(c.operation, c.point, c.args);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(fileState(), before);
    }
    const KillRun whole = runChild("update_line", "", cases.first().args);
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    // The edit gives 5 × 12 = 60, and the line keeps its addon of 2, so 62.
    EXPECT_DOUBLE_EQ(scalar("SELECT total_price FROM sales_invoice_details WHERE id = ?", {teaLine}).toDouble(), 62);
    // The cup line's 9 stays, so the balance goes from 131 to 171.
    EXPECT_DOUBLE_EQ(customerBalance(customer), 100 + 62 + 9);
}
