/*
 * Checks how the warehouse models turn loosely typed rows into records, mostly through tables of
 * input and expected result. The rows pass through fromJson(), either as hand-made maps or as JSON
 * text decoded by fromServer(). Some fields are lenient and fall back to 0 or false, while others
 * throw JsonRead::RecordReadError, and the cases mark where that border lies. The last test goes
 * the other way and sends a voucher through toJson() and back.
 */
#include "data/model/inventory_report_item_model.h"
#include "data/model/inventory_report_model.h"
#include "core/functions/json_read.h"
#include "data/model/warehouse_category_model.h"
#include "data/model/warehouse_item_model.h"
#include "data/model/warehouse_transaction_model.h"
#include "support/navo_test.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Rows as the server sends them: decoded from JSON text, so numbers keep
// whatever kind the text gave them.
QVariantMap fromServer(const char* json) {
    // Text that is not a JSON object gives an empty map instead of an error, so a typing slip in a
    // case would read as a row with no fields.
    return QJsonDocument::fromJson(QByteArray(json)).object().toVariantMap();
}

using WarehouseRecordsTest = NavoTest;

// The outcome depends on how the lines arrive. Text that cannot be read as a list of lines leaves
// the voucher with none, while a decoded list with a wrong element throws.
TEST_F(WarehouseRecordsTest, VoucherLinesReadFromEveryShape) {
    struct Case {
        const char* what;
        QVariantMap row;
        int lines;
        double firstQuantity;
    };
    // The entities work on two levels: &quot; restores the quotes of the JSON itself, while &amp;
    // and &lt; stand inside values and must come out as "A&B-0001" and "<I>".
    const QString escaped = QStringLiteral(
        "[{&quot;item_id&quot;:5,&quot;item_code&quot;:&quot;A&amp;B-0001&quot;,&quot;item_name_ar&quot;:&quot;ص&quot;,"
        "&quot;item_name_en&quot;:&quot;&lt;I&gt;&quot;,&quot;quantity&quot;:&quot;12.5&quot;}]");
    // Text is read whole or not at all: a valid line followed by " x" gives 0 lines, not 1. A bad
    // quantity is milder: when it is absent, null or "lots", the line stays with quantity 0.
    // Exponents count as numbers, so "1e1" is 10.
    const QList<Case> cases = {
        {"escaped text", {{"items", escaped}}, 1, 12.5},
        {"plain text, numeric quantity", {{"items", R"([{"item_id":"1","quantity":3}])"}}, 1, 3},
        {"invalid JSON text", {{"items", "[{oops"}}, 0, 0},
        {"text that is no array", {{"items", R"({"item_id":"1"})"}}, 0, 0},
        {"text with a line of the wrong kind", {{"items", R"([{"item_code":5}])"}}, 0, 0},
        {"absent", {}, 0, 0},
        {"empty array", {{"items", "[ ]"}}, 0, 0},
        {"online line with its branch, spaced", {{"items", R"([ {"item_id": 3, "quantity": 2, "branch_id": "5"} ])"}}, 1, 2},
        {"JSON escapes in a name", {{"items", R"([{"item_id":"2","item_name_en":"Rice \"B\"","quantity":"1.5"}])"}}, 1, 1.5},
        {"quantity with an exponent", {{"items", R"([{"item_id":"1","quantity":"1e1"}])"}}, 1, 10},
        {"quantity absent, two lines", {{"items", R"([{"item_id":"1"},{"item_id":"2","quantity":null}])"}}, 2, 0},
        {"text after the array", {{"items", R"([{"item_id":"1","quantity":"1"}] x)"}}, 0, 0},
        {"unclosed array", {{"items", R"([{"item_id":"1","quantity":"1"})"}}, 0, 0},
        {"decoded list, quantity as words", fromServer(R"({"items":[{"item_id":1,"quantity":"lots"}]})"), 1, 0},
        {"decoded list, quantity absent", fromServer(R"({"items":[{"item_id":1}]})"), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WarehouseTransactionModel t = WarehouseTransactionModel::fromJson(c.row);
        // This has to be fatal, because first() below must not be called on an empty list.
        ASSERT_EQ(t.items.size(), c.lines);
        EXPECT_EQ(t.type, QString("in"));  // absent type reads "in"
        if (c.lines) {
            EXPECT_DOUBLE_EQ(t.items.first().quantity, c.firstQuantity);
        }
    }
    const auto line = WarehouseTransactionModel::fromJson({{"items", escaped}}).items.first();
    EXPECT_EQ(line.itemId, QString("5"));
    EXPECT_EQ(line.itemCode, QString("A&B-0001"));
    EXPECT_EQ(line.itemNameEn, QString("<I>"));
    // The quotes escaped with backslashes belong to the name, so they must survive and not end the
    // string early.
    EXPECT_EQ(WarehouseTransactionModel::readLines(R"([{"item_name_en":"Rice \"B\""}])").first().itemNameEn,
              QString("Rice \"B\""));
    // A decoded list holding something that is no line fails the voucher.
    EXPECT_THROW(WarehouseTransactionModel::fromJson(fromServer(R"({"items":[1]})")), JsonRead::RecordReadError);
}

// A missing flag counts as inactive. The numbers, texts and booleans for one and zero are all
// accepted.
TEST_F(WarehouseRecordsTest, DepartmentActiveFlagAndIds) {
    struct Case {
        const char* json;
        bool active;
    };
    for (const Case& c : {Case{R"({"is_active":1})", true}, Case{R"({"is_active":"1"})", true},
                          Case{R"({"is_active":true})", true}, Case{R"({"is_active":0})", false},
                          Case{R"({"is_active":"0"})", false}, Case{R"({"is_active":false})", false},
                          Case{R"({})", false}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(WarehouseCategoryModel::fromJson(fromServer(c.json)).isActive, c.active);
    }
    // Ids become text whichever kind they arrive in. A sort order of "x" falls back to 0, while a
    // name of the wrong kind is an error.
    const auto d = WarehouseCategoryModel::fromJson(fromServer(R"({"id":7,"branch_id":"3","sort_order":"x"})"));
    EXPECT_EQ(d.id, QString("7"));
    EXPECT_EQ(d.branchId, QString("3"));
    EXPECT_EQ(d.sortOrder, 0);
    EXPECT_EQ(d.nameAr, QString());
    // A number where a name is expected fails the record.
    EXPECT_THROW(WarehouseCategoryModel::fromJson(fromServer(R"({"name_ar":5})")), JsonRead::RecordReadError);
}

// Stock is lenient and dates are strict: "n/a" as stock reads as 0, but "yesterday" as a date
// fails the whole record.
TEST_F(WarehouseRecordsTest, ItemStockAndDates) {
    struct Case {
        const char* json;
        double stock;
    };
    for (const Case& c : {Case{R"({"current_stock":5})", 5}, Case{R"({"current_stock":"12.5"})", 12.5},
                          Case{R"({"current_stock":"5.0"})", 5}, Case{R"({"current_stock":"n/a"})", 0},
                          Case{R"({})", 0}}) {
        SCOPED_TRACE(c.json);
        EXPECT_DOUBLE_EQ(WarehouseItemModel::fromJson(fromServer(c.json)).currentStock, c.stock);
    }
    // Both timestamp layouts must be read, the one with a space and the one with a T and six
    // decimals. Times keep milliseconds only, so .123456 becomes 123.
    const auto item = WarehouseItemModel::fromJson(
        {{"created_at", "2024-03-05 14:22:33"}, {"updated_at", "2024-03-05T14:22:33.123456"}, {"category_id", 4}});
    ASSERT_TRUE(item.createdAt && item.updatedAt);
    EXPECT_EQ(item.createdAt->time(), QTime(14, 22, 33));
    EXPECT_EQ(item.updatedAt->time().msec(), 123);
    EXPECT_EQ(item.categoryId, QString("4"));
    EXPECT_THROW(WarehouseItemModel::fromJson({{"created_at", "yesterday"}}), JsonRead::RecordReadError);
    EXPECT_THROW(WarehouseItemModel::fromJson({{"category_prefix", 3}}), JsonRead::RecordReadError);
}

// The id is required and must be whole, whether it comes as a number or as text, so "12.5" and
// 12.5 both fail. A missing total reads as 0, but a count that is present and not numeric, such as
// "many", fails the record.
TEST_F(WarehouseRecordsTest, CountRecordsNeedWholeNumbers) {
    struct Case {
        const char* json;
        bool reads;
        qint64 totalItems;
    };
    const QList<Case> cases = {
        {R"({"id":3,"total_items":"7"})", true, 7},
        {R"({"id":"3","total_items":7})", true, 7},
        {R"({"id":3})", true, 0},
        {R"({"total_items":7})", false, 0},
        {R"({"id":"12.5"})", false, 0},
        {R"({"id":12.5})", false, 0},
        {R"({"id":3,"in_stock":"many"})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The expected total has a meaning only for rows that read; for the others it is just a
        // filler.
        if (c.reads) {
            EXPECT_EQ(InventoryReportModel::fromJson(fromServer(c.json)).totalItems, c.totalItems);
        } else {
            EXPECT_THROW(InventoryReportModel::fromJson(fromServer(c.json)), JsonRead::RecordReadError);
        }
    }
    // Only the stock is left out here, and it reads as 0. The row after it lacks item_id, which is
    // required, and throws.
    const auto line = InventoryReportItemModel::fromJson(fromServer(R"({"id":1,"report_id":"2","item_id":3})"));
    EXPECT_DOUBLE_EQ(line.stockAtReport, 0);
    EXPECT_EQ(line.reportId, 2);
    EXPECT_THROW(InventoryReportItemModel::fromJson(fromServer(R"({"id":1,"report_id":2})")), JsonRead::RecordReadError);
}

// Writes a voucher and reads it back, so toJson() and fromJson() have to change together.
TEST_F(WarehouseRecordsTest, VoucherWritesItsLinesAsOneJsonText) {
    WarehouseTransactionModel t;
    t.type = "out";
    t.invoiceNumber = "OUT-0001";
    t.date = QDateTime(QDate(2024, 3, 5), QTime(14, 22, 33, 123));
    // The values go in by position: item id, code, Arabic name, English name, quantity.
    t.items = {TransactionItemModel{"5", "A-0001", "ص", "I", 2.5}};
    const QVariantMap json = t.toJson();
    // The date is written with six decimals, so the 123 milliseconds set above appear as .123000.
    EXPECT_EQ(json.value("date").toString(), QString("2024-03-05T14:22:33.123000"));
    const auto back = WarehouseTransactionModel::fromJson(json);
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_DOUBLE_EQ(back.items.first().quantity, 2.5);
    EXPECT_EQ(back.items.first().itemId, QString("5"));
    EXPECT_EQ(back.type, QString("out"));
}

}  // namespace
