/*
 * Exercises the store of purchase orders against a real database: numbering, statistics, lists,
 * deletion, saves from maps and from form lines, and conversion into a purchase invoice. Tests put
 * rows in through the fixture's helpers, the store or plain SQL, call the store, and read the
 * result back through it or straight from the tables. Refusals arrive as PurchaseOrderError, and
 * after one the tests compare counts or a snapshot with the earlier state, because a failed write
 * must leave nothing behind. Conversion also touches stock, cash boxes, supplier balances and
 * journal entries, so its tests look at those too. Posting and the interface's language are
 * settings a test must choose before it converts.
 */
#include "purchase_orders_fixture.h"
#include "core/functions/kill_points.h"

#include <QSqlError>

namespace {

// Adds short ways to store a bare number, to convert with chosen terms and to catch a refusal as
// text.
class PurchaseOrderStoreTest : public PurchaseOrdersTest {
protected:
    // Writes the row directly, so a number the store would not produce itself, such as PO-12X, can
    // be put in the table.
    static void numbered(const QString& number) {
        run("INSERT INTO purchase_orders (order_number, order_date, status) VALUES (?, '2025-01-01', 'draft')", {number});
    }
    // Returns the new invoice's id. By default it pays in cash with no discount, tax or journal
    // entry, so a test names only the terms it is about.
    qint64 convert(qint64 id, const QString& method = "cash", double discount = 0, double tax = 0, bool post = false) {
        LocalPurchaseOrdersData::Conversion how;
        how.paymentMethod = method;
        how.discountPercent = discount;
        how.taxPercent = tax;
        how.postEntry = post;
        return orders.convertToInvoice(id, how);
    }
    // Runs the work and returns the refusal's message. When nothing is thrown it returns a marker
    // that is not empty, so a missing refusal cannot pass for one with an empty message. An
    // exception of another type is not caught and fails the test.
    QString refusalOf(const std::function<void()>& work) {
        try {
            work();
        } catch (const PurchaseOrderError& e) {
            return e.message();
        }
        return QStringLiteral("<no refusal>");
    }
};

TEST_F(PurchaseOrderStoreTest, NextNumberFollowsTheHighestPoNumber) {
    struct Case {
        const char* what;
        QStringList stored;
        QString next;
    };
    // The expected numbers follow SQLite's cast to an integer, which reads leading digits and
    // gives 0 when there are none: "12X" gives 12 and so 13 next, "ABC" gives 0 and so 1.
    // Replacing 'PO-' is case-sensitive, so "po-000050" keeps its letters and counts 0. Six digits
    // are a minimum width: 999999 is followed by 1000000.
    const QList<Case> cases = {
        {"no orders", {}, "PO-000001"},
        {"after PO-000041", {"PO-000007", "PO-000041", "PO-000012"}, "PO-000042"},
        {"a number without digits counts 0", {"PO-ABC"}, "PO-000001"},
        {"a lower-case prefix counts 0", {"po-000050"}, "PO-000001"},
        {"digits then letters count their digits", {"PO-12X"}, "PO-000013"},
        {"seven digits are not cut", {"PO-999999"}, "PO-1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start from an empty table, or the highest number of an earlier case would
        // decide the result.
        run("DELETE FROM purchase_orders");
        for (const QString& n : c.stored) numbered(n);
        EXPECT_EQ(orders.generateOrderNumber(), c.next);
    }
    // The highest is read through the added expression index.
    QSqlQuery q = run("EXPLAIN QUERY PLAN SELECT CAST(replace(order_number, 'PO-', '') AS INTEGER) FROM purchase_orders "
                      "WHERE order_number LIKE 'PO-%' ORDER BY CAST(replace(order_number, 'PO-', '') AS INTEGER) DESC "
                      "LIMIT 1");
    // Column 3 of EXPLAIN QUERY PLAN holds the readable step. SQLite uses an index on an
    // expression only when the query spells the same expression, so a change to one must be made
    // in the other.
    QString details;
    while (q.next()) details += q.value(3).toString() + ";";
    EXPECT_TRUE(details.contains("ext_idx_purchase_orders_number_value")) << details.toStdString();
}

TEST_F(PurchaseOrderStoreTest, StatisticsCountEveryOrderAndAreNullOnAnEmptyTable) {
    // On an empty table the count of orders is 0 but the counts by state are null, so a caller has
    // to read null as none.
    QVariantMap empty = orders.getStats();
    EXPECT_EQ(empty.value("total").toInt(), 0);
    for (const char* key : {"draft_count", "sent_count", "confirmed_count", "received_count", "cancelled_count"})
        EXPECT_TRUE(empty.value(key).isNull()) << key;
    EXPECT_EQ(empty.value("total_amount").toDouble(), 0);

    riceOrder("draft");
    riceOrder("draft");
    riceOrder("sent");
    riceOrder("partial");
    riceOrder("cancelled", 1, 10);
    const QVariantMap s = orders.getStats();
    // The partial order has no count among those checked but is part of the total of 5.
    EXPECT_EQ(s.value("total").toInt(), 5);
    EXPECT_EQ(s.value("draft_count").toInt(), 2);
    EXPECT_EQ(s.value("sent_count").toInt(), 1);
    EXPECT_EQ(s.value("confirmed_count").toInt(), 0);
    EXPECT_EQ(s.value("received_count").toInt(), 0);
    EXPECT_EQ(s.value("cancelled_count").toInt(), 1);
    // The amount takes in orders of every state stored here, the cancelled one too: four of 200
    // and one of 1 x 10 make 810.
    EXPECT_DOUBLE_EQ(s.value("total_amount").toDouble(), 4 * 200 + 10);
}

TEST_F(PurchaseOrderStoreTest, ListIsNewestFirstWithLinesAndFiltersByStateAndDates) {
    const qint64 a = addOrder("draft", {orderLine(rice, "أرز", 1, 5), orderLine(salt, "ملح", 2, 3, "")},
                              {{"order_date", "2025-03-01"}});
    const qint64 b = addOrder("sent", {orderLine(rice, "أرز", 3, 5)}, {{"order_date", "2025-03-05"}});
    // An order with neither lines nor a supplier must still be listed, with a null supplier name,
    // and not be dropped for having nothing to join.
    const qint64 c = addOrder("sent", {}, {{"order_date", "2025-03-09"}, {"supplier_id", QVariant()}});

    // An empty state text filters nothing, the same as giving no state.
    const QList<QVariantMap> all = orders.getData(QString(""));
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].value("id").toLongLong(), c);
    EXPECT_EQ(all[2].value("id").toLongLong(), a);
    EXPECT_EQ(all[2].value("items").toList().size(), 2);
    EXPECT_EQ(all[2].value("items").toList()[1].toMap().value("product_name").toString(), "ملح");
    EXPECT_TRUE(all[0].value("supplier_name").isNull());
    EXPECT_EQ(all[1].value("supplier_name").toString(), "مورد");

    struct Case {
        const char* what;
        std::optional<QString> status, from, to;
        QList<qint64> ids;
    };
    // Order b falls exactly on 2025-03-05 and appears in both the "from" and the "up to" case,
    // which shows that each bound includes its day. A range that ends before it starts gives an
    // empty list and no refusal.
    const QList<Case> cases = {
        {"one state", QString("sent"), {}, {}, {c, b}},
        {"from a day, inclusive", {}, QString("2025-03-05"), {}, {c, b}},
        {"up to a day, inclusive", {}, {}, QString("2025-03-05"), {b, a}},
        {"state and range", QString("sent"), QString("2025-03-01"), QString("2025-03-06"), {b}},
        {"end before start", {}, QString("2025-03-09"), QString("2025-03-01"), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The maps and the records are read by separate calls, so both go through the same cases
        // and must agree on the ids and on their order.
        QList<qint64> maps, records;
        for (const QVariantMap& m : orders.getData(k.status, k.from, k.to)) maps.append(m.value("id").toLongLong());
        for (const PurchaseOrderModel& m : orders.getRecords(k.status, k.from, k.to)) records.append(m.id.value_or(0));
        EXPECT_EQ(maps, k.ids);
        EXPECT_EQ(records, k.ids);
    }
    // Records carry the same lines as the maps.
    const QList<PurchaseOrderModel> recs = orders.getRecords();
    ASSERT_EQ(recs.size(), 3);
    ASSERT_EQ(recs[2].items.size(), 2);
    EXPECT_EQ(recs[2].items[1].productName, QString("ملح"));
    EXPECT_DOUBLE_EQ(recs[2].items[1].totalPrice, 6);
    EXPECT_TRUE(recs[0].items.isEmpty());
}

// The register's records read every cell as the order's rules read a value:
// cells of another type than their column's, NULLs and empty texts, and the
// texts it keeps once (an item's name, a unit, a repeated id) still follow
// the row they come from.
TEST_F(PurchaseOrderStoreTest, RecordsReadOddCellsAndRepeatedTextsRowByRow) {
    // The amounts are given as texts here: '12.5' must still read as 12.5, and 'abc' as 0. The
    // empty notes must stay apart from the delivery date, which is not given at all.
    run("INSERT INTO purchase_orders (id, order_number, supplier_id, supplier_name, order_date, status, total_amount, "
        "final_amount, notes, created_by, created_at) VALUES (1, 'PO-000001', ?, 'مورد', '2025-03-01', 'sent', '12.5', "
        "'abc', '', '7', '2025-03-01T10:00:01.000')",
        {supplier});
    // This order has the number 77 instead of a text, and created_by as 7 where the first order
    // was given '7'. Both creators must read as "7".
    run("INSERT INTO purchase_orders (id, order_number, order_date, status, total_amount, created_by, created_at) "
        "VALUES (2, 77, '2025-03-02', 'sent', 3, 7, '2025-03-02T10:00:01.000')");
    // This order carries an invoice id. Its creator is 8, so a text kept from the two rows before
    // it would be noticed.
    run("INSERT INTO purchase_orders (id, order_number, order_date, status, created_by, created_at, "
        "converted_to_invoice_id) VALUES (3, 'PO-000003', '2025-03-03', 'sent', 8, '2025-03-03T10:00:01.000', 12)");
    struct Line {
        QVariant product;
        QVariant name;
        QVariant unit;
        QVariant quantity;
    };
    // The rows are arranged so that a text carried over from a neighbour shows up: the same
    // product under another name, salt under rice's name, the unit "a" again after others, a line
    // without product or unit, and at the end an empty name and unit after filled ones.
    const QList<Line> lines = {
        {rice, "أرز", "كيس", 2},      {rice, "أرز بسمتي", "a", 1.5}, {rice, "أرز", "b", "abc"},
        {QVariant(), "خدمة", QVariant(), 1}, {salt, "أرز", "c", 3},    {salt, "ملح", "d", 4},
        {salt, "ملح", "e", 5},        {rice, "أرز", "a", 6},        {rice, "", "", 7},
    };
    for (const Line& l : lines)
        run("INSERT INTO purchase_order_items (order_id, product_id, product_name, unit, quantity, unit_price, "
            "total_price) VALUES (1, ?, ?, ?, ?, 1, 1)",
            {l.product, l.name, l.unit, l.quantity});

    const QList<PurchaseOrderModel> recs = orders.getRecords();
    ASSERT_EQ(recs.size(), 3);
    const PurchaseOrderModel& third = recs[0];
    const PurchaseOrderModel& second = recs[1];
    const PurchaseOrderModel& first = recs[2];
    EXPECT_DOUBLE_EQ(first.totalAmount, 12.5);
    EXPECT_DOUBLE_EQ(first.finalAmount, 0);
    EXPECT_EQ(first.notes, QString(""));
    // Qt compares a null QString as equal to an empty one, so the line above cannot tell them
    // apart and this check is needed.
    EXPECT_FALSE(first.notes->isNull());
    EXPECT_FALSE(first.expectedDeliveryDate.has_value());
    EXPECT_EQ(first.createdBy, QString("7"));
    EXPECT_EQ(first.supplierId, QString::number(supplier));
    EXPECT_EQ(first.supplierName, QString("مورد"));
    EXPECT_EQ(second.orderNumber, QString("77"));
    EXPECT_FALSE(second.supplierId.has_value());
    EXPECT_FALSE(second.supplierName.has_value());
    EXPECT_EQ(second.createdBy, QString("7"));
    EXPECT_DOUBLE_EQ(second.totalAmount, 3);
    EXPECT_EQ(third.createdBy, QString("8"));
    EXPECT_EQ(third.convertedToInvoiceId, QString("12"));
    EXPECT_FALSE(third.canConvertToInvoice());

    ASSERT_EQ(first.items.size(), lines.size());
    // The lines were inserted one after another, so line i of the order must be row i of the table
    // above.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const PurchaseOrderItemModel& got = first.items[i];
        const Line& want = lines[i];
        EXPECT_EQ(got.productId.has_value(), !want.product.isNull());
        if (!want.product.isNull()) {
            EXPECT_EQ(*got.productId, want.product.toLongLong());
        }
        EXPECT_EQ(got.productName, want.name.toString());
        // A NULL unit must be absent, while the empty unit of the last row must be present and
        // empty.
        if (want.unit.isNull()) {
            EXPECT_FALSE(got.unit.has_value());
        } else {
            EXPECT_EQ(got.unit, want.unit.toString());
        }
        // The only quantity that is not a number, "abc", is expected to read as 0.
        EXPECT_DOUBLE_EQ(got.quantity, want.quantity.toString() == "abc" ? 0 : want.quantity.toDouble());
        EXPECT_EQ(got.orderId, 1);
    }
    EXPECT_TRUE(second.items.isEmpty());
    EXPECT_TRUE(third.items.isEmpty());

    // A filter's values are bound as they are given.
    EXPECT_EQ(orders.getRecords(QString("sent"), QString("2025-03-02"), QString("2025-03-02")).size(), 1);
    // The whole text is compared with the state as one value, and no order has such a state.
    EXPECT_TRUE(orders.getRecords(QString("sent' OR '1'='1")).isEmpty());
}

TEST_F(PurchaseOrderStoreTest, OnlyDraftsAreDeletedWithTheirLines) {
    const qint64 sent = riceOrder("sent");
    // The refusal must come before anything is removed, so both the order and its line are looked
    // up again afterwards.
    EXPECT_EQ(refusalOf([&] { orders.deleteData(sent); }), "لا يمكن حذف أمر شراء إلا إذا كان في حالة مسودة");
    EXPECT_EQ(statusOf(sent), "sent");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM purchase_order_items WHERE order_id = ?", {sent}).toInt(), 1);
    EXPECT_EQ(refusalOf([&] { orders.deleteData(9999); }), "أمر الشراء غير موجود");

    // Tax-inclusive, so that the order has a flag row whose removal can be checked below.
    const qint64 draft = addOrder("draft", {orderLine(rice, "أرز", 1, 5)}, {{"tax_inclusive", true}});
    orders.deleteData(draft);
    EXPECT_FALSE(orders.getById(draft).has_value());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM purchase_order_items WHERE order_id = ?", {draft}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ext_purchase_order_flags WHERE order_id = ?", {draft}).toInt(), 0);
}

TEST_F(PurchaseOrderStoreTest, EditKeepsWhatTheMapDoesNotCarryAndTheTaxInclusiveFlag) {
    const qint64 id = addOrder("sent", {orderLine(rice, "أرز", 1, 5)}, {{"tax_inclusive", 1}});
    const QVariantMap before = *orders.getById(id);
    EXPECT_EQ(before.value("tax_inclusive").toInt(), 1);
    EXPECT_TRUE(PurchaseOrderModel::fromJson(before).taxInclusive);

    // The edit has to name this id for the line to be updated in place; the line without an id
    // becomes a new one.
    const qint64 firstLine = before.value("items").toList()[0].toMap().value("id").toLongLong();
    QVariantMap kept = orderLine(rice, "أرز", 2, 5);
    kept.insert("id", firstLine);
    orders.editData({kept, orderLine(salt, "ملح", 1, 1, "")},
                    {{"id", id}, {"order_date", "2025-04-01"}, {"total_amount", 11}, {"final_amount", 11}});
    const QVariantMap after = *orders.getById(id);
    // The map given to the edit has none of these keys, and a missing key must leave the stored
    // value alone, not clear it.
    for (const char* key : {"order_number", "status", "created_by", "created_at", "converted_to_invoice_id"})
        EXPECT_EQ(after.value(key), before.value(key)) << key;
    EXPECT_EQ(after.value("order_date").toString(), "2025-04-01");
    EXPECT_NE(after.value("updated_at"), before.value("updated_at"));
    EXPECT_EQ(after.value("tax_inclusive").toInt(), 1) << "a map without the flag keeps it";
    const QVariantList lines = after.value("items").toList();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toMap().value("id").toLongLong(), firstLine);
    EXPECT_DOUBLE_EQ(lines[0].toMap().value("quantity").toDouble(), 2);
    // The English name was not part of the line that was passed in; it comes with the order when
    // it is read.
    EXPECT_EQ(lines[0].toMap().value("item_name_en").toString(), "Rice");

    // The flag is turned off by the text "0". Leaving the key out, as in the first edit, would
    // have kept it on.
    orders.editData({kept}, {{"id", id}, {"tax_inclusive", "0"}});
    EXPECT_FALSE(orders.getRecords()[0].taxInclusive);
    // An id that cannot be read as a number gets the same refusal as an order that does not exist.
    EXPECT_EQ(refusalOf([&] { orders.editData({}, {{"id", "x"}}); }), "أمر الشراء غير موجود");
}

TEST_F(PurchaseOrderStoreTest, AFailedSaveLeavesNoOrder) {
    // A line without its name is refused by the table: the order goes too.
    QVariantMap nameless = orderLine(rice, "أرز", 1, 5);
    nameless.remove("product_name");
    // A good line stands before the nameless one, so the counts below also cover a line that was
    // acceptable by itself.
    EXPECT_NE(refusalOf([&] { addOrder("draft", {orderLine(rice, "أرز", 1, 5), nameless}); }), "<no refusal>");
    EXPECT_EQ(count("purchase_orders"), 0);
    EXPECT_EQ(count("purchase_order_items"), 0);
    EXPECT_EQ(count("ext_purchase_order_flags"), 0);
}

// The form's lines: each value stored with its type, an absent one as NULL,
// and a refused line takes the whole order with it (kept line ids on edit).
TEST_F(PurchaseOrderStoreTest, FormLinesStoreTheirValuesAndARefusedLineLeavesNothing) {
    const QVariantMap header{{"order_number", "PO-000001"}, {"supplier_id", supplier}, {"order_date", "2025-03-10"},
                             {"status", "draft"},           {"created_by", 7},          {"tax_inclusive", true}};
    // Fills every value the columns below are read for, with quotes inside the name and fractions
    // in the amounts.
    PurchaseOrderItemModel full;
    full.productId = rice;
    full.productName = QStringLiteral("أرز \"بسمتي\"");
    full.unit = QStringLiteral("كيس");
    full.quantity = 2.5;
    full.receivedQuantity = 1;
    full.unitPrice = 0.1;
    full.totalPrice = 0.25;
    full.notes = QStringLiteral("عاجل");
    // Has no product, unit, received quantity or notes: the four values that must be stored as
    // NULL.
    PurchaseOrderItemModel bare;
    bare.productName = QStringLiteral("خدمة");
    bare.quantity = 1;
    const qint64 id = orders.addFromForm({full, bare}, header);

    QSqlQuery q(SqliteService::db());
    // Columns 0 to 8 serve the full line, 9 to 12 give the types to check on the bare one, and 13
    // is the line's id. The order by id puts the full line first.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT typeof(product_id), product_name, unit, typeof(quantity), quantity, "
                                      "received_quantity, unit_price, total_price, notes, typeof(unit), "
                                      "typeof(received_quantity), typeof(notes), typeof(product_id), id FROM "
                                      "purchase_order_items WHERE order_id = %1 ORDER BY id").arg(id)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "integer");
    EXPECT_EQ(q.value(1).toString(), *full.productName);
    EXPECT_EQ(q.value(2).toString(), "كيس");
    EXPECT_EQ(q.value(3).toString(), "real");
    EXPECT_EQ(q.value(4).toDouble(), 2.5);
    EXPECT_EQ(q.value(5).toDouble(), 1);
    // Compared exactly, without a tolerance: the double that is read back must be the one that was
    // given.
    EXPECT_EQ(q.value(6).toDouble(), 0.1);
    EXPECT_EQ(q.value(7).toDouble(), 0.25);
    EXPECT_EQ(q.value(8).toString(), "عاجل");
    const qint64 firstLine = q.value(13).toLongLong();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(9).toString(), "null");
    EXPECT_EQ(q.value(10).toString(), "null");
    EXPECT_EQ(q.value(11).toString(), "null");
    EXPECT_EQ(q.value(12).toString(), "null");
    // Two rows were read but the end was not reached, so the query is still active; this releases
    // it before the writes that follow.
    q.finish();

    // An edit keeps a line's id; a nameless line is refused and the edit goes whole.
    PurchaseOrderItemModel kept = full;
    kept.id = firstLine;
    kept.quantity = 3;
    PurchaseOrderItemModel nameless = bare;
    nameless.productName.reset();
    // The refused edit would also have changed the first line's quantity from 2.5 to 3 and turned
    // the flag off. Both are checked below, because the lines and the flag must be undone
    // together.
    EXPECT_NE(refusalOf([&] { orders.editFromForm({kept, nameless}, {{"id", id}, {"tax_inclusive", false}}); }),
              "<no refusal>");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM purchase_order_items WHERE order_id = ?", {id}).toInt(), 2);
    EXPECT_EQ(scalar("SELECT quantity FROM purchase_order_items WHERE id = ?", {firstLine}).toDouble(), 2.5);
    EXPECT_TRUE(orders.getRecords()[0].taxInclusive);
    // This edit succeeds and names only one line, so the bare line is removed. That is why a
    // single line is counted at the end of the test.
    orders.editFromForm({kept}, {{"id", id}});
    EXPECT_EQ(scalar("SELECT quantity FROM purchase_order_items WHERE id = ?", {firstLine}).toDouble(), 3);

    // A nameless line in a new order leaves no order, line or flag.
    QVariantMap second = header;
    // A number of its own, so that the nameless line is what the save is refused for.
    second.insert("order_number", "PO-000002");
    EXPECT_NE(refusalOf([&] { orders.addFromForm({full, nameless}, second); }), "<no refusal>");
    EXPECT_EQ(count("purchase_orders"), 1);
    EXPECT_EQ(count("purchase_order_items"), 1);
    EXPECT_EQ(count("ext_purchase_order_flags"), 1);
}

// A line's texts are stored as typed, whatever their characters and length;
// an empty text stays an empty text, not a NULL.
TEST_F(PurchaseOrderStoreTest, FormLineTextsKeepEveryCharacter) {
    // The cases are an empty text, a single letter, characters that take two UTF-16 units, a long
    // text and a tab. The long one is 300 letters of two UTF-8 bytes and a sign of four, 604
    // bytes, and its doubled notes take 1208.
    const QList<QString> texts = {QString(""), QStringLiteral("a"), QStringLiteral("📦 كرتون \u00e9"),
                                  QString(300, QChar(0x0623)) + QStringLiteral("🧾"), QStringLiteral("x\ty")};
    QList<PurchaseOrderItemModel> lines;
    for (const QString& t : texts) {
        PurchaseOrderItemModel l;
        l.productName = t;
        // left(3) counts UTF-16 units: for the third text it takes the box sign's two units and
        // the space, so the pair is not split.
        l.unit = t.left(3);
        l.notes = t + t;
        lines.append(l);
    }
    const qint64 id = orders.addFromForm(lines, {{"order_number", "PO-000001"}, {"status", "draft"}, {"order_date", "2025-03-10"}});
    QSqlQuery q = run("SELECT product_name, unit, notes, typeof(product_name) FROM purchase_order_items WHERE "
                      "order_id = ? ORDER BY id",
                      {id});
    for (const QString& t : texts) {
        SCOPED_TRACE(t.left(10).toStdString());
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), t);
        EXPECT_EQ(q.value(1).toString(), t.left(3));
        EXPECT_EQ(q.value(2).toString(), t + t);
        // A NULL would also read back as an empty QString, so only the type shows that the empty
        // name was stored as a text.
        EXPECT_EQ(q.value(3).toString(), "text");
    }
    // One row per line and no more: a long text must not spill into another row.
    EXPECT_FALSE(q.next());
}

// A form's new order takes its number inside its own write: numbers follow
// one another, a refused save takes none, and only a tax-inclusive order
// has a flag row (an edit turning the flag off takes it away).
TEST_F(PurchaseOrderStoreTest, NumberedFormSavesTakeTheNextNumberAndFlagOnlyTaxInclusiveOrders) {
    PurchaseOrderItemModel line;
    line.productId = rice;
    line.productName = QStringLiteral("أرز");
    line.quantity = 1;
    PurchaseOrderItemModel nameless = line;
    nameless.productName.reset();
    // The header has no order_number; the store chooses it and hands it back through the pointer.
    const QVariantMap header{{"status", "draft"}, {"order_date", "2025-03-10"}, {"tax_inclusive", false}};

    QString number;
    const qint64 first = orders.addNumberedFromForm({line}, header, &number);
    EXPECT_EQ(number, "PO-000001");
    QVariantMap inclusive = header;
    inclusive.insert("tax_inclusive", true);
    QString refused;
    // The refused save falls between two good ones. Had it used up a number, the next order would
    // be PO-000003 instead of PO-000002.
    EXPECT_NE(refusalOf([&] { orders.addNumberedFromForm({line, nameless}, inclusive, &refused); }), "<no refusal>");
    EXPECT_EQ(count("purchase_orders"), 1);
    const qint64 second = orders.addNumberedFromForm({line}, inclusive, &number);
    EXPECT_EQ(number, "PO-000002");
    EXPECT_EQ(scalar("SELECT order_number FROM purchase_orders WHERE id = ?", {second}).toString(), "PO-000002");

    // The first order was saved with the flag given as false and has no row, so this one row
    // belongs to the second order.
    EXPECT_EQ(count("ext_purchase_order_flags"), 1);
    EXPECT_FALSE(PurchaseOrderModel::fromJson(*orders.getById(first)).taxInclusive);
    EXPECT_TRUE(PurchaseOrderModel::fromJson(*orders.getById(second)).taxInclusive);
    orders.editFromForm({line}, {{"id", second}, {"tax_inclusive", false}});
    EXPECT_EQ(count("ext_purchase_order_flags"), 0);
    EXPECT_FALSE(PurchaseOrderModel::fromJson(*orders.getById(second)).taxInclusive);
    // The opposite change: an order saved without a flag row must get one when an edit turns the
    // flag on.
    orders.editFromForm({line}, {{"id", first}, {"tax_inclusive", true}});
    EXPECT_TRUE(PurchaseOrderModel::fromJson(*orders.getById(first)).taxInclusive);
}

TEST_F(PurchaseOrderStoreTest, ConversionWritesTheInvoiceStockAndMarkInOneCommit) {
    // Posting is switched on here and also asked for in the conversion below, through its last
    // argument.
    purchasesPosting(true);
    const qint64 id = riceOrder("confirmed", 4, 50);  // base 200
    const double riceBefore = stockOf(rice, "كيس");
    const double unitsBefore = unitQuantity(rice, "كيس");
    // Both percentages are taken from the base of 200, not one after the other: the discount is
    // 20, the tax is 30, and 200 - 20 + 30 = 210. Tax on the discounted 180 would have been 27.
    const qint64 invoice = convert(id, "deferred", 10, 15, true);

    const QVariantMap inv = *orders.getPurchaseInvoiceById(invoice);
    EXPECT_DOUBLE_EQ(inv.value("total_amount").toDouble(), 200);
    EXPECT_DOUBLE_EQ(inv.value("discount_amount").toDouble(), 20);
    EXPECT_DOUBLE_EQ(inv.value("tax_amount").toDouble(), 30);
    EXPECT_DOUBLE_EQ(inv.value("final_amount").toDouble(), 210);
    EXPECT_EQ(inv.value("notes").toString(), "محوّلة من أمر شراء: PO-000001");
    EXPECT_EQ(inv.value("purchase_order_id").toLongLong(), id);
    EXPECT_EQ(inv.value("selected_payment_method").toString(), "deferred");
    EXPECT_EQ(inv.value("supplier_name").toString(), "مورد");
    ASSERT_EQ(inv.value("items").toList().size(), 1);
    // The order's line was stored under its Arabic name; the invoice read back gives the item's
    // English name as well.
    EXPECT_EQ(inv.value("items").toList()[0].toMap().value("name_en").toString(), "Rice");

    EXPECT_EQ(statusOf(id), "received");
    EXPECT_EQ(scalar("SELECT converted_to_invoice_id FROM purchase_orders WHERE id = ?", {id}).toLongLong(), invoice);
    // Stock is read in two ways, and both must rise by the 4 bags ordered.
    EXPECT_DOUBLE_EQ(stockOf(rice, "كيس"), riceBefore + 4);
    EXPECT_DOUBLE_EQ(unitQuantity(rice, "كيس"), unitsBefore + 4);
    // A deferred purchase is owed in full, so the supplier's balance is the invoice's final amount
    // of 210.
    EXPECT_DOUBLE_EQ(supplierBalance(supplier), 210);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'purchase_invoice' AND "
                     "reference_id = ?",
                     {invoice})
                  .toInt(),
              1);
    EXPECT_EQ(count("treasury_transactions"), 0) << "a deferred purchase moves no cash";
}

TEST_F(PurchaseOrderStoreTest, ConversionBasesAndPostings) {
    struct Case {
        const char* what;
        QString method;
        bool post;
        double total;  // the order's stored total (0: the lines' sum is the base)
        double expectedFinal;
        int entries, boxMoves;
        double supplierRaise;
    };
    // Each order is 4 x 50 = 200, so the final amount is the same throughout, also where the
    // stored total is 0 and the lines have to supply it. What varies is the bookkeeping: cash with
    // posting gives an entry and a box move, and a deferred purchase raises the supplier's balance
    // even with posting off.
    const QList<Case> cases = {
        {"cash, posting on: entry and box move", "cash", true, 200, 200, 1, 1, 0},
        {"cash, posting off: no entry, no box move", "cash", false, 200, 200, 0, 0, 0},
        {"deferred, posting off: the supplier still owes it", "deferred", false, 200, 200, 0, 0, 200},
        {"total 0: the lines' sum is the base", "cash", false, 0, 200, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        purchasesPosting(c.post);
        const qint64 id = addOrder("confirmed", {orderLine(rice, "أرز", 4, 50)}, {{"total_amount", c.total}});
        // Invoices and stock moves pile up from case to case, so the checks compare differences
        // and not totals.
        const PurchaseSnapshot before = purchaseSnapshot();
        const double balance = supplierBalance(supplier);
        const qint64 invoice = convert(id, c.method, 0, 0, c.post);
        const PurchaseSnapshot after = purchaseSnapshot();
        EXPECT_EQ(after.invoices, before.invoices + 1);
        EXPECT_DOUBLE_EQ(scalar("SELECT final_amount FROM purchases_invoices WHERE id = ?", {invoice}).toDouble(),
                         c.expectedFinal);
        EXPECT_EQ(after.stockMoves, before.stockMoves + 1);
        EXPECT_EQ(after.entries, before.entries + c.entries);
        EXPECT_EQ(after.boxMoves, before.boxMoves + c.boxMoves);
        EXPECT_DOUBLE_EQ(supplierBalance(supplier), balance + c.supplierRaise);
        EXPECT_EQ(statusOf(id), "received");
    }
}

TEST_F(PurchaseOrderStoreTest, ConversionRefusalsLeaveEverythingAsItWas) {
    purchasesPosting(true);
    const qint64 draft = riceOrder("draft");
    const qint64 empty = addOrder("confirmed", {});
    const qint64 twice = riceOrder("partial");
    // Converted before the cases run. The order is then received and has an invoice, and the
    // message must be the one about the earlier conversion, not the one about a state that is not
    // confirmed.
    convert(twice);
    const qint64 tooDear = riceOrder("confirmed", 40, 50);  // 2000 in cash, the box holds 1000
    // Used by two cases. The second works only because the first refusal leaves the order
    // confirmed and without an invoice.
    const qint64 noEntry = riceOrder("confirmed");
    const qint64 markRefused = riceOrder("confirmed");

    struct Case {
        const char* what;
        qint64 order;
        QString method;
        std::function<void()> arrange;
        QString message;  // empty: only that it was refused
        QString state;
    };
    // The order of the cases matters: the trigger made for the refused mark stays until the next
    // case drops it, and the dropped account is not put back, so that case comes last.
    const QList<Case> cases = {
        {"a draft", draft, "cash", {}, "يجب أن يكون الأمر مؤكداً لتحويله لفاتورة", "draft"},
        {"no lines", empty, "cash", {}, "أمر الشراء لا يحتوي على بنود", "confirmed"},
        {"converted once already", twice, "cash", {}, "تم تحويل هذا الأمر مسبقاً إلى فاتورة", "received"},
        {"missing", 9999, "cash", {}, "أمر الشراء غير موجود", ""},
        {"a short cash box", tooDear, "cash", {}, "", "confirmed"},
        {"a method the invoice table refuses", noEntry, "bank", {}, "", "confirmed"},
        {"a refused mark", markRefused, "deferred",
         [] {
             // Makes the update that links the order to its invoice fail, so the invoice and its
             // stock must be undone as well. A temporary trigger belongs to this connection and is
             // not written to the database file.
             run("CREATE TEMP TRIGGER refuse_mark BEFORE UPDATE OF converted_to_invoice_id ON purchase_orders "
                 "BEGIN SELECT RAISE(ABORT, 'mark refused'); END");
         },
         "", "confirmed"},
        {"a refused entry", noEntry, "cash",
         [] {
             // The trigger goes first, so that the refusal in this case comes from the journal
             // entry and not from the mark.
             run("DROP TRIGGER refuse_mark");
             dropAccount("5100");
         },
         "", "confirmed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before the snapshot, so its own changes are not taken for something the conversion
        // left behind.
        if (c.arrange) c.arrange();
        const PurchaseSnapshot before = purchaseSnapshot();
        const QString why = refusalOf([&] { convert(c.order, c.method, 0, 0, true); });
        EXPECT_NE(why, "<no refusal>");
        EXPECT_FALSE(why.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(why, c.message);
        }
        EXPECT_EQ(purchaseSnapshot(), before);
        // The missing order has no row and therefore no state to compare.
        if (!c.state.isEmpty()) {
            EXPECT_EQ(statusOf(c.order), c.state);
        }
    }
}

TEST_F(PurchaseOrderStoreTest, AnOrderChangedDuringItsConversionIsNotMarked) {
    const qint64 id = riceOrder("confirmed");
    const PurchaseSnapshot before = purchaseSnapshot();
    // Cancelled after the checks, while the invoice is being written.
    KillPoints::set(KillPoints::Store::Purchases, [id](const QString& point) {
        // Called by the purchase store in the middle of the conversion, after the order was found
        // to be confirmed. The update therefore becomes part of the conversion's own transaction.
        if (point == "invoice_row") run("UPDATE purchase_orders SET status = 'cancelled' WHERE id = ?", {id});
    });
    // The state has to be tested again when the order is marked; the first check alone would let a
    // cancelled order become received. The refusal is the same one a draft gets.
    EXPECT_EQ(refusalOf([&] { convert(id, "deferred"); }), "يجب أن يكون الأمر مؤكداً لتحويله لفاتورة");
    // Clears the hook, which would otherwise remain set for later conversions in the same process.
    KillPoints::set(KillPoints::Store::Purchases, {});
    EXPECT_EQ(purchaseSnapshot(), before);
    EXPECT_EQ(statusOf(id), "confirmed") << "the change inside the failed commit went with it";
}

}  // namespace

namespace {

// An order converted with a discount and tax that fall between halalas: the
// invoice keeps each amount in whole halalas, and the final is their sum.
class BooksAddUp : public PurchaseOrdersTest {};

// Follows one line of 3 x 25.925 through the conversion and reads the four stored amounts back.
TEST_F(BooksAddUp, AConvertedOrdersInvoiceKeepsWholeHalalas) {
    purchasesPosting(false);
    const qint64 id = addOrder("confirmed", {orderLine(rice, "أرز", 3, 25.925)});
    LocalPurchaseOrdersData::Conversion how;
    how.paymentMethod = QStringLiteral("cash");
    how.discountPercent = 2.5;
    how.taxPercent = 15;
    const qint64 invoice = orders.convertToInvoice(id, how);
    // A column's name cannot be bound as a parameter in SQL, so it is put into the text, while the
    // invoice's id is bound.
    const auto stored = [invoice](const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM purchases_invoices WHERE id = ?").arg(QLatin1String(column)), {invoice})
            .toDouble();
    };
    // 77.775 -> 77.78; 2.5 % -> 1.9445 -> 1.94; 15 % -> 11.667 -> 11.67.
    EXPECT_DOUBLE_EQ(stored("total_amount"), 77.78);
    // Taken from the rounded total: 2.5 % of 77.78 is 1.9445.
    EXPECT_DOUBLE_EQ(stored("discount_amount"), 1.94);
    EXPECT_DOUBLE_EQ(stored("tax_amount"), 11.67);
    // Built from the rounded parts: 77.78 - 1.94 + 11.67 = 87.51. Rounding only at the end would
    // give 77.775 - 1.944375 + 11.66625 = 87.496875, so 87.50, which does not agree with the
    // amounts shown beside it.
    EXPECT_DOUBLE_EQ(stored("final_amount"), 87.51);
}

}  // namespace

namespace {

// An invoice made from an order names its lines' item and unit as one made on
// the purchase screen does: in the interface's language; a unit the catalogue
// does not know stays as the order wrote it.
class AfterWeekOne : public PurchaseOrdersTest {};

TEST_F(AfterWeekOne, AConvertedOrdersLinesNameItemAndUnitInTheInterfacesLanguage) {
    purchasesPosting(false);
    // A unit is recognised in either language: "كيس" becomes "bag" in English and "bag" becomes
    // "كيس" in Arabic. The word "carton" stays as written, and so does "صندوق", even though the
    // interface is English.
    const struct {
        const char* lang;
        const char* orderUnit;
        const char* name;
        const char* unit;
    } cases[] = {
        {"en", "كيس", "Rice", "bag"},
        {"en", "carton", "Rice", "carton"},
        {"en", "صندوق", "Rice", "صندوق"},
        {"ar", "bag", "أرز", "كيس"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.orderUnit);
        // Set before the conversion, because the names are written into the invoice's rows at that
        // moment.
        setLanguage(QString::fromLatin1(c.lang));
        // The line always carries the Arabic name, so "Rice" on the invoice has to come from the
        // product and not from the order.
        const qint64 id = addOrder("confirmed", {orderLine(rice, "أرز", 2, 10, QString::fromUtf8(c.orderUnit))});
        LocalPurchaseOrdersData::Conversion how;
        how.paymentMethod = QStringLiteral("cash");
        const qint64 invoice = orders.convertToInvoice(id, how);
        // Reads the stored detail row itself, so what is checked is the text that was written and
        // not a translation made on reading.
        QSqlQuery q = run("SELECT product_name, unit FROM purchases_invoice_details WHERE invoice_id = ?", {invoice});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(c.unit));
    }
}

}  // namespace
