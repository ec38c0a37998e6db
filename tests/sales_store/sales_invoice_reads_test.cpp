/*
 * Checks the store's reads against SQLite: the invoice register, one invoice with its lines and
 * add-ons, the item browser and the categories. The tests put rows in place through sales or raw
 * SQL, then read them back through the store, or ask SQLite how it would run a statement. Replies
 * are variant maps whose "status" tells how to read the rest: rows on success, a "message" on
 * error. Where rows are indexed, an ASSERT on the size comes first, since QList::at must not be
 * given an index out of range.
 */
#include "sales_store_fixture.h"

#include <functional>

TEST_F(SalesStoreTest, TheRegisterReadsInvoicesNewestFirstWithTheirCustomer) {
    const qint64 customer = addCustomer(0);
    // One sale has no customer and the next has one, so the register has to cope with both kinds
    // in a single read.
    const qint64 first = sellOk({line(tea, "شاي", 1, 10, "علبة")});
    const qint64 second = sellOk({line(tea, "شاي", 2, 10, "علبة", {addon("سكر", 1, 2), addon("حليب", 2, 1)}),
                                  line(cup, "كوب", 1, 3, "حبة")},
                                 "deferred", QString::number(customer));
    const QVariantMap all = store.getAllInvoices();
    ASSERT_EQ(all.value("status").toString(), "success");
    const QVariantList rows = all.value("data").toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value("id").toLongLong(), second);
    EXPECT_EQ(rows.at(0).toMap().value("customer_name").toString(), "عميل");
    EXPECT_EQ(rows.at(0).toMap().value("customer_tax_number").toString(), "3100");
    EXPECT_EQ(rows.at(1).toMap().value("id").toLongLong(), first);
    // A sale without a customer is still listed, with a null name. A join that demanded a customer
    // would drop this row and fail the size check above.
    EXPECT_TRUE(rows.at(1).toMap().value("customer_name").isNull());
    EXPECT_TRUE(rows.at(1).toMap().contains("journal_posted")) << "every column of the invoice comes along";

    const QVariantMap one = store.getInvoiceById(second);
    ASSERT_EQ(one.value("status").toString(), "success");
    const QVariantMap invoice = one.value("data").toMap();
    EXPECT_EQ(invoice.value("customer_name").toString(), "عميل");
    const QVariantList details = invoice.value("details").toList();
    ASSERT_EQ(details.size(), 2);
    EXPECT_EQ(details.at(0).toMap().value("product_name").toString(), "شاي");
    // Add-ons hang under their own line in the order they were sold: two on the first line, none
    // on the second.
    const QVariantList addons = details.at(0).toMap().value("addons").toList();
    ASSERT_EQ(addons.size(), 2);
    EXPECT_EQ(addons.at(0).toMap().value("addons_name").toString(), "سكر");
    EXPECT_EQ(addons.at(1).toMap().value("addons_name").toString(), "حليب");
    EXPECT_TRUE(details.at(1).toMap().value("addons").toList().isEmpty());

    // Only two invoices exist, so second + 50 matches neither. That must come back as an error,
    // not as a success with empty data.
    const QVariantMap missing = store.getInvoiceById(second + 50);
    EXPECT_EQ(missing.value("status").toString(), "error");
    EXPECT_EQ(missing.value("message").toString(), txt("323"));
}

TEST_F(SalesStoreTest, TheItemBrowserReadsItemsWithTheirCategoryAndTheCategoriesUnderTheirOwnKey) {
    const qint64 other = run("INSERT INTO categories (name_ar, name_en) VALUES ('حلويات', 'Sweets')").lastInsertId().toLongLong();
    const qint64 cake = run("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, "
                            "barcode) VALUES ('كعك', 'Cake', 'و', 'd', 'cake.png', ?, '333')",
                            {other})
                            .lastInsertId()
                            .toLongLong();
    const QVariantMap items = store.getItemsView();
    ASSERT_EQ(items.value("status").toString(), "success");
    const QVariantList rows = items.value("data").toList();
    ASSERT_EQ(rows.size(), 3);
    QVariantMap cakeRow;
    // The cake is picked by id, so the order of the items does not matter. If it were absent,
    // cakeRow would stay empty and the key comparison would fail.
    for (const QVariant& r : rows)
        if (r.toMap().value("items_id").toLongLong() == cake) cakeRow = r.toMap();
    const QVariantMap expected = {{"items_id", cake},          {"items_name_ar", "كعك"},      {"items_name_en", "Cake"},
                                  {"items_description_ar", "و"}, {"items_description_en", "d"}, {"items_image", "cake.png"},
                                  {"items_categories_id", other}, {"items_barcode", "333"},    {"categories_id", other},
                                  {"categories_name_ar", "حلويات"}, {"categories_name_en", "Sweets"}};
    // QVariantMap keeps its keys sorted, so equal key lists mean exactly these eleven columns,
    // with none missing and none extra.
    EXPECT_EQ(cakeRow.keys(), expected.keys());
    // Values are compared as text, so an id matches whatever integer type the driver hands back.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(cakeRow.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();

    const QVariantMap byCategory = store.getItemsByCategory(category);
    ASSERT_EQ(byCategory.value("status").toString(), "success");
    QList<qint64> ids;
    for (const QVariant& r : byCategory.value("data").toList()) ids.append(r.toMap().value("items_id").toLongLong());
    EXPECT_EQ(ids, (QList<qint64>{tea, cup}));
    EXPECT_TRUE(store.getItemsByCategory(other + 10).value("data").toList().isEmpty());

    const QVariantMap categories = store.getCategories();
    ASSERT_EQ(categories.value("status").toString(), "success");
    // Callers must look under "categories" here; the item reads above use "data".
    EXPECT_FALSE(categories.contains("data"));
    const QVariantList cats = categories.value("categories").toList();
    ASSERT_EQ(cats.size(), 2);
    EXPECT_EQ(cats.at(1).toMap().value("name_en").toString(), "Sweets");
    EXPECT_TRUE(cats.at(1).toMap().contains("printer_type"));
}

TEST_F(SalesStoreTest, AFailedReadAnswersItsTextAndTheReason) {
    // With these two tables gone, the four reads below have to fail in SQL rather than come back
    // empty.
    run("DROP TABLE sales_invoice_addons");
    run("ALTER TABLE categories RENAME TO categories_gone");
    struct Case {
        const char* name;
        std::function<QVariantMap()> read;
        QString prefix;
    };
    const qint64 id = 1;
    const QList<Case> cases = {
        {"an invoice", [&] { return store.getInvoiceById(id); }, txt("708")},
        {"the items", [&] { return store.getItemsView(); }, txt("710")},
        {"the categories", [&] { return store.getCategories(); }, txt("709")},
        {"a category's items", [&] { return store.getItemsByCategory(category); }, txt("711")},
    };
    // Invoice 1 has to exist, or getInvoiceById would answer that the invoice is missing instead
    // of reaching its failing query. The lambdas first run in the loop, so inserting after the
    // list is built is early enough.
    run("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, final_amount, "
        "selected_payment_method, selected_network_or_cash_payment) VALUES (1, 0, 0, 0, 0, 'cash', 'cash_payment')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantMap r = c.read();
        EXPECT_EQ(r.value("status").toString(), "error");
        EXPECT_TRUE(r.value("message").toString().startsWith(c.prefix)) << r.value("message").toString().toStdString();
        // A message longer than the prefix shows that a reason follows the translated text.
        EXPECT_GT(r.value("message").toString().size(), c.prefix.size());
    }
}

TEST_F(SalesStoreTest, AnInvoicesLinesAndALinesAddOnsAreFoundThroughTheirOwner) {
    struct Case {
        const char* sql;
        const char* index;
    };
    const QList<Case> cases = {
        {"SELECT SUM(total_price) FROM sales_invoice_details WHERE invoice_id = ?",
         "ext_idx_sales_invoice_details_invoice"},
        {"SELECT * FROM sales_invoice_addons WHERE invoice_detail_id = ?", "ext_idx_sales_invoice_addons_detail"},
        {"DELETE FROM sales_invoice_addons WHERE invoice_detail_id = ?", "ext_idx_sales_invoice_addons_detail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // EXPLAIN QUERY PLAN describes a statement without running it, so the DELETE case removes
        // nothing and the bound 1 need not match a row.
        QSqlQuery q = run(QStringLiteral("EXPLAIN QUERY PLAN ") + c.sql, {1});
        // Column 3 holds the plan's readable detail, one row per step. The steps are joined
        // because the index may be named in any of them.
        QString plan;
        while (q.next()) plan += q.value(3).toString() + "\n";
        EXPECT_TRUE(plan.contains(c.index)) << plan.toStdString();
    }
}
