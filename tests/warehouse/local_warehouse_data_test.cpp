/*
 * Tests the warehouse data layer directly, one map in and one map out, without a controller. A
 * rule that is broken comes back as a failure status, usually with a message, while an SQL error
 * or an unreadable stored quantity throws SqlRunner::Error. Either way the tests then look at the
 * tables, because a refused or failed call must leave no half of its work behind. Rows set up
 * through the fixture helpers do not pass these rules, which lets a test start from any stock.
 */
#include "warehouse_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/sqlite/sql_runner.h"

namespace {

using LocalWarehouseDataTest = WarehouseTest;

TEST_F(LocalWarehouseDataTest, ItemCodesFollowTheHighestNumberOfTheirPrefix) {
    struct Case {
        const char* what;
        QString prefix;
        QStringList existing;
        QString expected;
    };
    // The next number is the highest existing one plus one, compared as a number: as text, 9999
    // would rank above 10000 and give ABC-10000 a second time. The prefix must match literally. If
    // the underscore acted as a LIKE wildcard, A_C would also take in ABC-0040 and answer A_C-0041
    // instead of A_C-0003.
    const QList<Case> cases = {
        {"first item", "ABC", {}, "ABC-0001"},
        {"highest, not the count", "ABC", {"ABC-0001", "ABC-0007"}, "ABC-0008"},
        {"carries into a new digit", "ABC", {"ABC-0009"}, "ABC-0010"},
        {"other departments do not count", "ABC", {"XYZ-0050", "ABC-0002"}, "ABC-0003"},
        {"five digits by value", "ABC", {"ABC-9999", "ABC-10000"}, "ABC-10001"},
        {"underscore matches only itself", "A_C", {"ABC-0040", "A_C-0002"}, "A_C-0003"},
        {"percent matches only itself", "A%C", {"AXC-0040", "ABC-0005"}, "A%C-0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run("DELETE FROM warehouse_items");
        run("DELETE FROM warehouse_categories");
        const qint64 dept = department(c.prefix);
        const qint64 other = department(c.prefix + "Z");
        // The existing codes are put into the other department on purpose. The new item's own
        // department is empty, so the expected numbers come out only if codes are searched by
        // prefix and not by department.
        for (const QString& code : c.existing) storeItem(code, other);
        const QVariantMap r = data.addItem({{"name_ar", "أرز"}, {"name_en", "Rice"}, {"category_id", dept}});
        EXPECT_EQ(r.value("status").toString(), QString("success"));
        EXPECT_EQ(r.value("code").toString(), c.expected);
        // A new item starts with no stock, in the department it was given.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_items WHERE code = ? AND current_stock = 0 AND category_id = ?",
                         {c.expected, dept}).toInt(), 1);
    }
    const QVariantMap missing = data.addItem({{"name_ar", "x"}, {"name_en", "x"}, {"category_id", 9999}});
    EXPECT_EQ(missing.value("message").toString(), LocalWarehouseData::kCategoryMissing);
}

TEST_F(LocalWarehouseDataTest, DepartmentsTakeUniquePrefixesAndTheNextSortOrder) {
    QVariantMap fruits{{"name_ar", "فواكه"}, {"name_en", "Fruits"}, {"prefix", "FRT"}, {"color", "#2196F3"},
                       {"icon", "leaf"}, {"is_active", 1}};
    EXPECT_EQ(data.addCategory(fruits).value("status").toString(), QString("success"));
    // Listed or not, this row takes part in the numbering and keeps its prefix taken.
    department("OLD", "قديم", "Old", 0);  // inactive, sort order 0
    QVariantMap veg = fruits;
    veg["prefix"] = "VEG";
    EXPECT_EQ(data.addCategory(veg).value("status").toString(), QString("success"));
    EXPECT_EQ(scalar("SELECT sort_order FROM warehouse_categories WHERE prefix = 'FRT'").toInt(), 1);
    // The highest sort order so far is 1, so the next is 2. Counting the two existing rows would
    // have given 3.
    EXPECT_EQ(scalar("SELECT sort_order FROM warehouse_categories WHERE prefix = 'VEG'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT icon FROM warehouse_categories WHERE prefix = 'FRT'").toString(), QString("leaf"));

    // OLD is inactive and missing from the list, yet its prefix is refused just like FRT.
    for (const char* used : {"FRT", "OLD"}) {
        SCOPED_TRACE(used);
        QVariantMap again = fruits;
        again["prefix"] = used;
        const QVariantMap r = data.addCategory(again);
        EXPECT_EQ(r.value("status").toString(), QString("failure"));
        EXPECT_EQ(r.value("message").toString(), LocalWarehouseData::kPrefixUsed);
    }
    EXPECT_EQ(count("warehouse_categories"), 3);
    // Only active departments are listed, by sort order.
    const QVariantList listed = data.getCategories();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].toMap().value("prefix").toString(), QString("FRT"));
}

TEST_F(LocalWarehouseDataTest, OutVouchersAreHeldAgainstTheStock) {
    const qint64 dept = department("ABC");
    const qint64 rice = storeItem("ABC-0001", dept, 5, "أرز");
    const qint64 sugar = storeItem("ABC-0002", dept, 8, "سكر");
    struct Case {
        const char* what;
        QString type;
        QString items;
        QString message;  // empty: accepted
    };
    // Quantities in the message carry one decimal even when whole: 5 appears as 5.0.
    const QString short55 = QStringLiteral("كمية غير كافية: ABC-0001 - أرز\nمتاح: 5.0 | مطلوب: 5.5");
    // Each row must be refused as a whole. In the second, sugar alone would pass and drop from 8
    // to 6, but the rice line fails and sugar has to stay at 8. In the third, each line of 3 fits
    // the stock of 5, and only their sum of 6 exceeds it, so lines of one item are added before
    // the comparison.
    const QList<Case> refused = {
        {"above the stock", "out", lines({{rice, "5.5"}}), short55},
        {"second line fails, first kept back", "out", lines({{sugar, "2"}, {rice, "5.5"}}), short55},
        {"two lines of one item add up", "out", lines({{rice, "3"}, {rice, "3"}}),
         QStringLiteral("كمية غير كافية: ABC-0001 - أرز\nمتاح: 5.0 | مطلوب: 6.0")},
        {"item gone, out", "out", lines({{sugar, "1"}, {9999, "1"}}), LocalWarehouseData::kItemMissing},
        {"item gone, in", "in", lines({{sugar, "1"}, {9999, "1"}}), LocalWarehouseData::kItemMissing},
        {"zero quantity", "in", lines({{sugar, "0"}}), LocalWarehouseData::kBadQuantity + "0"},
        {"negative quantity", "out", lines({{sugar, "-2"}}), LocalWarehouseData::kBadQuantity + "-2"},
        {"words for a quantity", "in", lines({{sugar, "two"}}), LocalWarehouseData::kBadQuantity + "two"},
    };
    int n = 0;
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // Every voucher gets a fresh number, so a refusal cannot come from a number already used.
        const QVariantMap r = data.addTransaction(voucher(c.type, QString("V-%1").arg(++n), c.items));
        EXPECT_EQ(r.value("status").toString(), QString("failure"));
        EXPECT_EQ(r.value("message").toString(), c.message);
        EXPECT_EQ(count("warehouse_transactions"), 0);
        EXPECT_DOUBLE_EQ(stockOf(rice), 5);
        EXPECT_DOUBLE_EQ(stockOf(sugar), 8);
    }
    // Taking exactly what is there is allowed and leaves 0.
    EXPECT_EQ(data.addTransaction(voucher("out", "OUT-0001", lines({{rice, "5"}}))).value("status").toString(),
              QString("success"));
    EXPECT_DOUBLE_EQ(stockOf(rice), 0);
    // Voucher numbers are shared by both types: an incoming voucher cannot reuse the number of an
    // outgoing one.
    const QVariantMap twice = data.addTransaction(voucher("in", "OUT-0001", lines({{rice, "1"}})));
    EXPECT_EQ(twice.value("message").toString(), LocalWarehouseData::kNumberUsed);
}

TEST_F(LocalWarehouseDataTest, DeletingAVoucherUndoesItsMove) {
    const qint64 dept = department("ABC");
    const qint64 rice = storeItem("ABC-0001", dept, 4);
    ASSERT_EQ(data.addTransaction(voucher("in", "IN-0001", lines({{rice, "3"}}))).value("status").toString(),
              QString("success"));
    EXPECT_DOUBLE_EQ(stockOf(rice), 7);
    ASSERT_EQ(data.addTransaction(voucher("out", "OUT-0001", lines({{rice, "2.5"}}))).value("status").toString(),
              QString("success"));
    EXPECT_DOUBLE_EQ(stockOf(rice), 4.5);
    const QString inId = scalar("SELECT id FROM warehouse_transactions WHERE invoice_number = 'IN-0001'").toString();
    const QString outId = scalar("SELECT id FROM warehouse_transactions WHERE invoice_number = 'OUT-0001'").toString();
    // Vouchers can be deleted in any order, each giving back its own quantity: 4.5 - 3 = 1.5, then
    // 1.5 + 2.5 = 4, the stock at the start.
    EXPECT_EQ(data.deleteTransaction(inId).value("status").toString(), QString("success"));
    EXPECT_DOUBLE_EQ(stockOf(rice), 1.5);
    EXPECT_EQ(data.deleteTransaction(outId).value("status").toString(), QString("success"));
    EXPECT_DOUBLE_EQ(stockOf(rice), 4);
    EXPECT_EQ(data.deleteTransaction(outId).value("message").toString(), LocalWarehouseData::kVoucherMissing);

    // A stored voucher whose quantity is no number is refused whole: no stock moves.
    run("INSERT INTO warehouse_transactions (type, invoice_number, date, items) VALUES ('in', 'IN-9', 'd', ?)",
        {lines({{rice, "1"}, {rice, "bad"}})});
    const QString bad = scalar("SELECT id FROM warehouse_transactions WHERE invoice_number = 'IN-9'").toString();
    // The voucher was inserted by SQL, since addTransaction would have refused the word. Its first
    // line is valid and would take the stock to 3, so a stock still at 4 and a voucher still in
    // the table show that nothing was kept.
    EXPECT_THROW(data.deleteTransaction(bad), SqlRunner::Error);
    EXPECT_DOUBLE_EQ(stockOf(rice), 4);
    EXPECT_EQ(count("warehouse_transactions"), 1);
}

TEST_F(LocalWarehouseDataTest, CountsRecordStockWithoutMovingIt) {
    const qint64 dept = department("ABC");
    QVariantList countLines;
    // Two stocks fall in each group: 10.5 and 25 are in stock, 0.5 and 10 are low, 0 and -1 are
    // out. A count puts a negative stock among those out, whereas the dashboard figures leave it
    // out of both groups.
    const QList<double> stocks = {0, -1, 0.5, 10, 10.5, 25};
    for (int i = 0; i < stocks.size(); ++i) {
        // The number is padded to four digits, so the first code is ABC-0001.
        const qint64 id = storeItem(QString("ABC-%1").arg(i + 1, 4, 10, QChar('0')), dept, stocks[i]);
        countLines.append(QVariantMap{{"id", id}, {"code", QString("ABC-%1").arg(i + 1, 4, 10, QChar('0'))},
                                      {"name_ar", "ص"}, {"name_en", "I"}, {"stock_at_report", stocks[i]}});
    }
    const QVariantMap r = data.saveInventoryReport(countLines, "شهري");
    ASSERT_EQ(r.value("status").toString(), QString("success"));
    const qint64 id = r.value("report_id").toLongLong();
    const QVariantMap header = data.getInventoryReports().first().toMap();
    EXPECT_EQ(header.value("total_items").toInt(), 6);
    EXPECT_EQ(header.value("in_stock").toInt(), 2);
    EXPECT_EQ(header.value("low_stock").toInt(), 2);
    EXPECT_EQ(header.value("out_of_stock").toInt(), 2);
    EXPECT_EQ(header.value("report_date").toString(), AppClock::today().toString(Qt::ISODate));
    const QVariantList saved = data.getInventoryReportItems(id);
    ASSERT_EQ(saved.size(), 6);
    for (int i = 0; i < stocks.size(); ++i) {
        // The lines come back in the order they were handed in, so position is enough to match
        // them.
        EXPECT_DOUBLE_EQ(saved[i].toMap().value("stock_at_report").toDouble(), stocks[i]);
        EXPECT_EQ(saved[i].toMap().value("category_name_ar").toString(), QString());
        // The lines named no department, and the missing name reads back as empty text instead of
        // NULL.
        EXPECT_FALSE(saved[i].toMap().value("category_name_ar").isNull());
    }
    // 0 - 1 + 0.5 + 10 + 10.5 + 25 = 45, the same sum as before the count.
    EXPECT_EQ(scalar("SELECT SUM(current_stock) FROM warehouse_items").toDouble(), 45);

    // A count without lines is accepted and gets a header. That header is the one report left
    // after the first is deleted.
    EXPECT_EQ(data.saveInventoryReport({}, "").value("status").toString(), QString("success"));
    EXPECT_EQ(data.deleteInventoryReport(id).value("status").toString(), QString("success"));
    EXPECT_TRUE(data.getInventoryReportItems(id).isEmpty());
    EXPECT_EQ(count("warehouse_inventory_reports"), 1);
}

TEST_F(LocalWarehouseDataTest, AnErrorPartWayLeavesNothingWritten) {
    const qint64 dept = department("ABC");
    storeItem("ABC-0001", dept);
    // A line without a code breaks the NOT NULL of the count line after the
    // header was written: the header goes too.
    const QVariantList countLines = {QVariantMap{{"id", 1}, {"code", "ABC-0001"}, {"name_ar", "a"}, {"name_en", "a"}},
                                     QVariantMap{{"id", 2}, {"name_ar", "b"}, {"name_en", "b"}}};
    EXPECT_THROW(data.saveInventoryReport(countLines, ""), SqlRunner::Error);
    EXPECT_EQ(count("warehouse_inventory_reports"), 0);
    EXPECT_EQ(count("warehouse_inventory_report_items"), 0);
    // A department without a name fails on insert and leaves no row.
    EXPECT_THROW(data.addCategory({{"name_en", "x"}, {"prefix", "NEW"}}), SqlRunner::Error);
    // The one department left is the ABC row made at the start.
    EXPECT_EQ(count("warehouse_categories"), 1);
    // Items edit and delete answer failure without a message for a missing row.
    EXPECT_EQ(data.updateItem({{"id", 999}, {"name_ar", "a"}, {"name_en", "b"}, {"category_id", dept}}),
              (QVariantMap{{"status", "failure"}}));
    // The whole map is compared, so a message key would fail the test. Without one, the caller has
    // to supply its own text.
    EXPECT_EQ(data.deleteItem("999"), (QVariantMap{{"status", "failure"}}));
}

}  // namespace
