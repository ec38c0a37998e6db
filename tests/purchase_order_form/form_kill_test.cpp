/*
 * Starts a save of the purchase order form in a child process, has it killed at a named point and
 * compares the database with its state before. state() turns the orders and their lines into one
 * text, so a single comparison covers both tables. After the killed runs the same save is allowed
 * to finish.
 */
#include "po_form_fixture.h"

#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The form's save killed at any point of its write leaves the order whole
// or absent, and an edit leaves the stored order as it was.
class FormKillTest : public PurchaseOrdersTest {
protected:
    KillRun runChild(const QString& point, const QJsonObject& args) {
        // This process lets go of the database first, so that the child works on it alone. The
        // connection must be open again before the integrity check can use it.
        SqliteService::close();
        const KillRun r = KillHarness::run("save_purchase_order", point, args);
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
    // Gives one row of text for each order, its lines joined in the last field. With no orders the
    // text is empty, which is what a new order killed halfway must leave.
    static QString state() {
        QStringList out;
        QSqlQuery q = run("SELECT o.order_number, o.order_date, o.status, o.total_amount, (SELECT "
                          "group_concat(id || ':' || product_name || ':' || quantity, ',') FROM purchase_order_items "
                          "WHERE order_id = o.id) FROM purchase_orders o ORDER BY o.id");
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < 5; ++i) row.append(q.value(i).toString());
            out.append(row.join('|'));
        }
        return out.join('\n');
    }
};

TEST_F(FormKillTest, SaveOrderAndSaveEditKilledAnywhereAreWholeOrAbsent) {
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "saveEdit" : "saveOrder");
        // Removes the order that the round before saved, so that each round starts from a known
        // state.
        run("DELETE FROM purchase_orders");
        QJsonObject args{{"through", "form"},
                         {"order", QJsonObject{{"order_date", "2025-06-01"}, {"tax_percent", 0}}},
                         {"lines", QJsonArray{QJsonObject{{"product_id", rice}, {"product_name", "أرز"}, {"quantity", 4},
                                                          {"unit_price", 5}, {"total_price", 20}, {"unit", "كيس"}}}}};
        // The order to edit must exist before the state is taken, or its own creation would look
        // like a change.
        if (edit) args.insert("edit_id", riceOrder("sent"));
        const QString before = state();
        for (const char* point : {"header", "line", "before_commit"}) {
            SCOPED_TRACE(point);
            const KillRun r = runChild(point, args);
            ASSERT_TRUE(r.started) << r.output.toStdString();
            EXPECT_TRUE(r.killed) << r.output.toStdString();
            EXPECT_EQ(state(), before);
        }
        // The same arguments now run to the end, which shows that it was the kill and not the
        // input that kept the changes out.
        const KillRun whole = runChild("", args);
        EXPECT_FALSE(whole.killed) << whole.output.toStdString();
        const QString after = state();
        EXPECT_TRUE(after.contains("2025-06-01")) << after.toStdString();
        // 4 × 5 without tax is 20. The edited order stays sent, and the new one gets the first
        // number, so the three killed attempts used none up.
        EXPECT_TRUE(after.contains(edit ? "|sent|20" : "PO-000001|2025-06-01|draft|20")) << after.toStdString();
        EXPECT_TRUE(after.contains(":أرز:4")) << after.toStdString();
    }
}

}  // namespace
