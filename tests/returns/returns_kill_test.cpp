/*
 * Kills the return commit at named points in a child process and compares the database with a
 * snapshot taken before. The same arguments serve the killed runs and the last one, which is left
 * to finish. The parent closes its connection for the child's run and opens it again afterwards,
 * so the checks read what the child left on disk.
 */
#include "returns_fixture.h"

#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

// A return killed anywhere inside its commit leaves nothing of itself, its
// entry or its cash-box move; one left to run is found whole.
class ReturnsKillTest : public ReturnsTest {
protected:
    KillRun runChild(const QString& point, const QJsonObject& args) {
        SqliteService::close();
        const KillRun r = KillHarness::run("process_return", point, args);
        // db() opens the file again after the close above.
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
};

TEST_F(ReturnsKillTest, AReturnWithItsEntryIsStoredWholeOrNotAtAll) {
    const qint64 box = linkedBox(500);
    const qint64 invoice = saleInvoice({{tea, "شاي", 2, 50, "علبة"}, {cup, "كوب", 1, 15, "حبة"}},
                                       {.taxPercent = 15, .taxAmount = 17.25});
    QJsonArray items;
    items.append(QJsonObject::fromVariantMap(item(lineIds[0], "شاي", 2, 50)));
    items.append(QJsonObject::fromVariantMap(item(lineIds[1], "كوب", 1, 15)));
    // The amounts agree with the invoice: 2 x 50 + 15 = 115, 15 % of that is 17.25, and together
    // they make 132.25.
    const QJsonObject args{{"side", "sales"},         {"invoice_number", QString::number(invoice)},
                           {"final_amount", "132.25"}, {"total_amount", "115"},
                           {"tax_percent", "15.00"},  {"refund_method", "نقدي"},
                           {"return_reason", "أخرى"}, {"items", items},
                           {"user_id", "7"},          {"entry", true},
                           {"net", 115},              {"tax", 17.25}};
    // One snapshot serves all four points, as no killed run may change it.
    const QString before = returnsState();
    for (const char* point : {"header", "line_stock", "entry", "before_commit"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild(point, args);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(returnsState(), before);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), 500);
    }
    // An empty point lets the child finish. The counts below then belong to this run alone.
    const KillRun whole = runChild("", args);
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    EXPECT_TRUE(whole.output.contains("\"journal_posted\":true")) << whole.output.toStdString();
    EXPECT_EQ(count("returns_sales_invoice_details"), 2);
    EXPECT_EQ(count("journal_entries"), 1);
    EXPECT_EQ(count("treasury_transactions"), 1);
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 500 - 132.25);
}
