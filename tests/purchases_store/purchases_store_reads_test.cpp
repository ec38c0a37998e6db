/*
 * Reads back purchase invoices and items saved through the fixture and checks the fields joined
 * onto them: the supplier on invoices, the category and units on items.
 */
#include "purchases_store_fixture.h"

using PurchasesReadsTest = PurchasesStoreTest;

TEST_F(PurchasesReadsTest, RegisterAndItemReadsCarryTheirJoins) {
    const qint64 older = storeOk({line(rice, "أرز", 1, 10, "كيس")});
    const qint64 newer = storeOk({line(salt, "ملح", 2, 3, ""), line(rice, "أرز", 1, 10, "كيس")});

    const QVariantList invoices = store.getAllInvoices().value("data").toList();
    ASSERT_EQ(invoices.size(), 2);
    // The register lists the later invoice first.
    EXPECT_EQ(invoices[0].toMap().value("id").toLongLong(), newer);
    EXPECT_EQ(invoices[1].toMap().value("id").toLongLong(), older);
    EXPECT_EQ(invoices[0].toMap().value("supplier_name").toString(), "مورد");
    EXPECT_EQ(invoices[0].toMap().value("supplier_tax_number").toString(), "3100");

    const QVariantMap details = store.getInvoiceDetails(newer).value("data").toMap();
    EXPECT_EQ(details.value("details").toList().size(), 2);
    // An id with no invoice gives null data, which a caller can tell apart from an invoice without
    // lines.
    EXPECT_TRUE(store.getInvoiceDetails(999999).value("data").isNull());

    const QVariantList items = store.getItemsAndUnit().value("data").toList();
    ASSERT_EQ(items.size(), 2);
    for (const QVariant& i : items) {
        const QVariantMap item = i.toMap();
        SCOPED_TRACE(item.value("items_name_en").toString().toStdString());
        EXPECT_EQ(item.value("categories_name_en").toString(), "Goods");
        // Rice has two units and the other item none, so an item without units must still be
        // listed, with an empty list.
        EXPECT_EQ(item.value("units").toList().size(), item.value("items_id").toLongLong() == rice ? 2 : 0);
    }
    EXPECT_EQ(store.getItemsByCategory(category).value("data").toList().size(), 2);
    EXPECT_TRUE(store.getItemsByCategory(category + 1).value("data").toList().isEmpty());
}
