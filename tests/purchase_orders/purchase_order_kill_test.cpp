/*
 * Runs a purchase order's save or its conversion to an invoice through KillHarness, which is to
 * kill the run at a named point of the write, and compares the stored data with what it was
 * before. Each test reads the state first, goes through its kill points and ends with a run that
 * names no point and must complete. The database file is the state both sides share, so the
 * connection is closed before a run and opened again after it. A killed run must change nothing,
 * which is why the same arguments serve for point after point.
 */
#include "purchase_orders_fixture.h"

#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// An order saved or converted and killed at any point of its write is whole
// or absent when the file is opened again.
class PurchaseOrderKillTest : public PurchaseOrdersTest {
protected:
    // Closes this process's connection before the harness works on the file. The db() call
    // afterwards must give an open connection again, and the integrity check runs before the
    // caller compares a single row.
    KillRun runChild(const QString& operation, const QString& point, const QJsonObject& args) {
        SqliteService::close();
        const KillRun r = KillHarness::run(operation, point, args);
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
    // Gives one text line per order, sorted by id, so two states compare as plain strings. An
    // order without a flag row shows -1, which keeps it apart from a stored 0 or 1.
    static QString orderState() {
        QStringList out;
        QSqlQuery q = run("SELECT o.id, o.order_number, o.order_date, o.status, o.converted_to_invoice_id, "
                          "COALESCE(f.tax_inclusive, -1), (SELECT group_concat(product_name || ':' || quantity, ',') "
                          "FROM purchase_order_items WHERE order_id = o.id) FROM purchase_orders o LEFT JOIN "
                          "ext_purchase_order_flags f ON f.order_id = o.id ORDER BY o.id");
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < 7; ++i) row.append(q.value(i).toString());
            out.append(row.join('|'));
        }
        return out.join('\n');
    }
    // The amounts agree with the lines: 2 x 5 + 1 x 3 = 13.
    QJsonObject orderArgs(const QString& date) const {
        const QJsonArray lines{QJsonObject{{"product_id", rice}, {"product_name", "أرز"}, {"quantity", 2},
                                           {"unit_price", 5}, {"total_price", 10}, {"unit", "كيس"}},
                               QJsonObject{{"product_id", salt}, {"product_name", "ملح"}, {"quantity", 1},
                                           {"unit_price", 3}, {"total_price", 3}, {"unit", ""}}};
        return {{"lines", lines},
                {"order", QJsonObject{{"order_number", "PO-000100"}, {"order_date", date}, {"status", "draft"},
                                      {"total_amount", 13}, {"final_amount", 13}, {"tax_inclusive", true},
                                      {"created_by", 7}}}};
    }
};

TEST_F(PurchaseOrderKillTest, ASaveKilledAnywhereIsWholeOrAbsent) {
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "edit" : "add");
        // Clears the order that the completed add run left, so the edit pass starts with
        // riceOrder's order alone.
        run("DELETE FROM purchase_orders");
        QJsonObject args = orderArgs("2025-05-01");
        if (edit) {
            const qint64 id = riceOrder("sent");
            args.insert("edit_id", id);
        }
        const QString before = orderState();
        for (const char* point : {"header", "line", "before_commit"}) {
            SCOPED_TRACE(point);
            const KillRun r = runChild("save_purchase_order", point, args);
            ASSERT_TRUE(r.started) << r.output.toStdString();
            EXPECT_TRUE(r.killed) << r.output.toStdString();
            // In the add pass the earlier state is an empty text, so even a bare header would show
            // here; in the edit pass it is the old order with its old line.
            EXPECT_EQ(orderState(), before);
        }
        const KillRun whole = runChild("save_purchase_order", "", args);
        EXPECT_FALSE(whole.killed) << whole.output.toStdString();
        const QString after = orderState();
        EXPECT_TRUE(after.contains("2025-05-01")) << after.toStdString();
        // The 1 is the tax-inclusive flag. SQLite prints a quantity held as a real as 2.0 and one
        // held as an integer as 2, and either is accepted.
        EXPECT_TRUE(after.contains("|1|أرز:2.0,ملح:1.0") || after.contains("|1|أرز:2,ملح:1")) << after.toStdString();
    }
}

TEST_F(PurchaseOrderKillTest, AConversionKilledAnywhereIsWholeOrAbsent) {
    purchasesPosting(true);
    const qint64 id = riceOrder("confirmed", 2, 100);
    const PurchaseSnapshot before = purchaseSnapshot();
    // The name alone does not identify a point, since before_commit is used with both values of
    // orderPoint.
    struct Point {
        const char* name;
        bool orderPoint;
    };
    // after_commit of the purchase store is also expected to leave nothing: the invoice must not
    // become final before the order itself is marked and committed.
    const QList<Point> points = {{"invoice_row", false}, {"line_stock", false}, {"entry", false},
                                 {"before_commit", false}, {"after_commit", false}, {"order_mark", true},
                                 {"before_commit", true}};
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(p.name) + (p.orderPoint ? " (order)" : " (purchase store)"));
        const KillRun r = runChild("convert_purchase_order", p.name,
                                   {{"order_id", id}, {"method", "cash"}, {"post", true}, {"order_point", p.orderPoint}});
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(purchaseSnapshot(), before);
        EXPECT_EQ(statusOf(id), "confirmed");
    }
    const KillRun whole = runChild("convert_purchase_order", "", {{"order_id", id}, {"method", "cash"}, {"post", true}});
    EXPECT_FALSE(whole.killed) << whole.output.toStdString();
    const PurchaseSnapshot after = purchaseSnapshot();
    EXPECT_EQ(after.invoices, before.invoices + 1);
    EXPECT_EQ(after.entries, before.entries + 1);
    EXPECT_EQ(after.boxMoves, before.boxMoves + 1);
    // The cash purchase takes 2 x 100 = 200 out of the boxes.
    EXPECT_NEAR(after.boxBalances, before.boxBalances - 200, 1e-9);
    EXPECT_EQ(statusOf(id), "received");
}

}  // namespace
