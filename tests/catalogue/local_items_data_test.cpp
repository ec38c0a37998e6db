#include "catalogue_fixture.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/model/items_model.h"

namespace {

class LocalItemsDataTest : public CatalogueTest {
protected:
    // (Arabic name, English name, quantity) of the item's units in stored order.
    static QList<QVariantList> unitsOf(qint64 itemId) {
        return rows(QStringLiteral("SELECT unit_name_ar, unit_name_en, quantity FROM items_units WHERE items_id = ? "
                                   "ORDER BY id"),
                    {itemId});
    }
    static QList<QVariantList> addonsOf(qint64 itemId) {
        return rows(QStringLiteral("SELECT addons_name_ar, addons_name_en, quantity FROM items_addons WHERE items_id = ? "
                                   "ORDER BY id"),
                    {itemId});
    }
    LocalItemsData data;
};

TEST_F(LocalItemsDataTest, ListsEveryItemWithCategoryUnitsAndAddonsInStoredOrder) {
    const qint64 drinks = category("مشروبات", "Drinks");
    const qint64 tea = item(drinks, "شاي", "111");
    const qint64 bare = item(drinks, "ماء", "222");
    const qint64 coffee = item(drinks, "قهوة", "333");
    // Rows of different items interleave on disk; each item keeps its own order.
    unit(coffee, "كوب", "Cup", 0.0);
    unit(tea, "كيس", "Bag", 2.5);
    unit(coffee, "كرتون", "Box", 40);
    unit(tea, "علبة", "Tin", 0.0);
    addon(coffee, "حليب", "Milk", 0.0);
    addon(coffee, "سكر", "Sugar", 1);

    const QVariantList list = data.getData();
    ASSERT_EQ(list.size(), 3);
    const QVariantMap first = list[0].toMap();
    EXPECT_EQ(first.value("items_id").toLongLong(), tea);
    EXPECT_EQ(first.value("items_name_ar").toString(), "شاي");
    EXPECT_EQ(first.value("items_barcode").toString(), "111");
    EXPECT_EQ(first.value("items_categories_id").toLongLong(), drinks);
    EXPECT_EQ(first.value("categories_id").toLongLong(), drinks);
    EXPECT_EQ(first.value("categories_name_en").toString(), "Drinks");
    const QVariantList teaUnits = first.value("units").toList();
    ASSERT_EQ(teaUnits.size(), 2);
    EXPECT_EQ(teaUnits[0].toMap().value("unit_name_en").toString(), "Bag");
    EXPECT_EQ(teaUnits[1].toMap().value("unit_name_en").toString(), "Tin");
    for (const char* column : {"id", "items_id", "unit_name_ar", "unit_name_en", "unit_price", "quantity"})
        EXPECT_TRUE(teaUnits[0].toMap().contains(column)) << column;
    EXPECT_TRUE(list[1].toMap().value("units").toList().isEmpty());
    EXPECT_TRUE(list[1].toMap().value("addons").toList().isEmpty());
    EXPECT_EQ(list[1].toMap().value("items_id").toLongLong(), bare);

    // As records: a unit without a fixed price reads empty, an add-on keeps "0.0".
    const QList<ItemsModel> records = data.getItems();
    ASSERT_EQ(records.size(), 3);
    const ItemsModel& c = records[2];
    ASSERT_TRUE(c.units && c.addons);
    ASSERT_EQ(c.units->size(), 2);
    EXPECT_EQ(c.units->at(0).unitNameEn, "Cup");
    EXPECT_EQ(c.units->at(0).unitPrice, "");
    EXPECT_EQ(c.units->at(1).unitPrice, "40.0");
    EXPECT_EQ(c.units->at(1).quantity, "0");
    ASSERT_EQ(c.addons->size(), 2);
    EXPECT_EQ(c.addons->at(0).addonsPrice, "0.0");
    EXPECT_EQ(c.addons->at(1).addonsNameAr, "سكر");
}

TEST_F(LocalItemsDataTest, AddWritesTheItemItsRowsAndNoQuantity) {
    const qint64 food = category("أطعمة");
    QVariantMap withQuantity = unitRow("حبة", "Piece", 0);
    withQuantity.insert("quantity", 9);  // the add form's default unit carries one
    const qint64 id = data.addData(itemRow(food, "تمر", "628"), {withQuantity, unitRow("كرتون", "Box", 55.5)},
                                   {addonRow("تغليف", "Wrap", 2)});
    EXPECT_GT(id, 0);
    EXPECT_EQ(unitsOf(id), (QList<QVariantList>{{"حبة", "Piece", 0}, {"كرتون", "Box", 0}}));
    EXPECT_EQ(addonsOf(id), (QList<QVariantList>{{"تغليف", "Wrap", 0}}));
    EXPECT_EQ(count("stock"), 0);
    EXPECT_EQ(scalar("SELECT categories_id FROM items WHERE id = ?", {id}).toLongLong(), food);

    // Nothing is unique but the id: a second item may carry the same barcode.
    const qint64 twin = data.addData(itemRow(food, "تمر آخر", "628"), {}, {});
    EXPECT_NE(twin, id);
    EXPECT_EQ(count("items", "barcode = '628'"), 2);
    EXPECT_TRUE(unitsOf(twin).isEmpty());
}

TEST_F(LocalItemsDataTest, AUnitRefusedHalfwayLeavesNoItemRow) {
    const qint64 food = category("أطعمة");
    // The second unit has no price: its NOT NULL column refuses it after the
    // item and the first unit were written.
    EXPECT_THROW(data.addData(itemRow(food, "تمر"), {unitRow("حبة", "Piece", 1), unitRow("كيس", "Bag", QVariant())}, {}),
                 SqlRunner::Error);
    EXPECT_EQ(count("items"), 0);
    EXPECT_EQ(count("items_units"), 0);
    // An item that names no category is refused by the database as well.
    EXPECT_THROW(data.addData(itemRow(food + 100, "تمر"), {}, {}), SqlRunner::Error);
    EXPECT_EQ(count("items"), 0);
}

// An edit rewrites the rows but keeps the quantity that documents maintain on
// them, matched by Arabic name, else English name.
TEST_F(LocalItemsDataTest, EditKeepsTheQuantitiesOfMatchingUnitsAndAddons) {
    struct Case {
        const char* why;
        QVariantList units;
        QList<QVariantList> expected;
    };
    const QList<Case> cases = {
        {"same names, new order", {unitRow("كرتون", "Box", 50), unitRow("حبة", "Piece", 2)},
         {{"كرتون", "Box", 4}, {"حبة", "Piece", 12}}},
        {"Arabic renamed, English kept", {unitRow("قطعة", "Piece", 2)}, {{"قطعة", "Piece", 12}}},
        {"English renamed, Arabic kept", {unitRow("حبة", "Single", 2)}, {{"حبة", "Single", 12}}},
        {"a new name starts at zero", {unitRow("حبة", "Piece", 2), unitRow("درزن", "Dozen", 20)},
         {{"حبة", "Piece", 12}, {"درزن", "Dozen", 0}}},
        {"a former row gives its quantity once", {unitRow("حبة", "Piece", 2), unitRow("حبة", "Piece", 3)},
         {{"حبة", "Piece", 12}, {"حبة", "Piece", 0}}},
    };
    const qint64 food = category("أطعمة");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const qint64 id = item(food, "تمر");
        unit(id, "حبة", "Piece", 2, 12);
        unit(id, "كرتون", "Box", 50, 4);
        addon(id, "تغليف", "Wrap", 1, 7);
        QVariantMap changed = itemRow(food, "تمر مجدول", "999");
        changed.insert("id", QString::number(id));
        EXPECT_EQ(data.editData(changed, c.units, {addonRow("تغليف", "Gift wrap", 1.5), addonRow("شريط", "Ribbon", 1)}),
                  id);
        EXPECT_EQ(unitsOf(id), c.expected);
        EXPECT_EQ(addonsOf(id), (QList<QVariantList>{{"تغليف", "Gift wrap", 7}, {"شريط", "Ribbon", 0}}));
        EXPECT_EQ(scalar("SELECT name_ar || '|' || barcode FROM items WHERE id = ?", {id}).toString(), "تمر مجدول|999");
    }
}

TEST_F(LocalItemsDataTest, AFailingEditLeavesTheFormerItemWhole) {
    const qint64 food = category("أطعمة");
    const qint64 id = item(food, "تمر");
    unit(id, "حبة", "Piece", 2, 12);
    addon(id, "تغليف", "Wrap", 1, 7);
    QVariantMap changed = itemRow(food, "اسم جديد");
    changed.insert("id", id);
    EXPECT_THROW(data.editData(changed, {unitRow("حبة", "Piece", 2), unitRow("كيس", "Bag", QVariant())}, {}),
                 SqlRunner::Error);
    EXPECT_EQ(scalar("SELECT name_ar FROM items WHERE id = ?", {id}).toString(), "تمر");
    EXPECT_EQ(unitsOf(id), (QList<QVariantList>{{"حبة", "Piece", 12}}));
    EXPECT_EQ(addonsOf(id), (QList<QVariantList>{{"تغليف", "Wrap", 7}}));

    // An id that is no number fails before anything is written.
    changed.insert("id", "7a");
    EXPECT_THROW(data.editData(changed, {}, {}), SqlRunner::Error);
    // An id no item has: nothing to update, and a unit for it is refused.
    changed.insert("id", id + 50);
    EXPECT_EQ(data.editData(changed, {}, {}), id + 50);
    EXPECT_THROW(data.editData(changed, {unitRow("حبة", "Piece", 2)}, {}), SqlRunner::Error);
    EXPECT_EQ(count("items"), 1);
    EXPECT_EQ(count("items_units"), 1);
}

TEST_F(LocalItemsDataTest, DeleteTakesUnitsAndAddonsButNotStockAndIsRefusedForAnOrderedItem) {
    const qint64 food = category("أطعمة");
    const qint64 gone = item(food, "تمر");
    unit(gone, "حبة", "Piece", 2);
    addon(gone, "تغليف", "Wrap", 1);
    run("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, 'حبة', 5)", {gone});
    EXPECT_EQ(data.deleteData(QString::number(gone)), 1);
    EXPECT_EQ(count("items"), 0);
    EXPECT_EQ(count("items_units"), 0);
    EXPECT_EQ(count("items_addons"), 0);
    EXPECT_EQ(count("stock", "items_id = ?", {gone}), 1);
    EXPECT_EQ(data.deleteData(QString::number(gone)), 0);

    const qint64 ordered = item(food, "زبيب");
    unit(ordered, "كيس", "Bag", 3);
    addon(ordered, "تغليف", "Wrap", 1);
    orderLine(ordered);
    EXPECT_THROW(data.deleteData(QString::number(ordered)), SqlRunner::Error);
    EXPECT_EQ(count("items", "id = ?", {ordered}), 1);
    EXPECT_EQ(count("items_units", "items_id = ?", {ordered}), 1);
    EXPECT_EQ(count("items_addons", "items_id = ?", {ordered}), 1);
}

// A caller holding a larger transaction (the Excel import) has the last word
// over the rows written inside it, and an item that fails inside it does not
// take the caller's earlier rows with it.
TEST_F(LocalItemsDataTest, WritesJoinTheCallersUnitOfWork) {
    const qint64 food = category("أطعمة");
    {
        UnitOfWork outer(SqliteService::db());
        ASSERT_TRUE(outer.isOpen());
        data.addData(itemRow(food, "أول"), {unitRow("حبة", "Piece", 1)}, {});
        EXPECT_THROW(data.addData(itemRow(food, "ثان"), {unitRow("حبة", "Piece", QVariant())}, {}), SqlRunner::Error);
        EXPECT_EQ(count("items"), 1);  // the failed item alone was undone
        // Leaving without commit undoes the first item too.
    }
    EXPECT_EQ(count("items"), 0);
    EXPECT_EQ(count("items_units"), 0);
    {
        UnitOfWork outer(SqliteService::db());
        data.addData(itemRow(food, "أول"), {unitRow("حبة", "Piece", 1)}, {});
        ASSERT_TRUE(outer.commit());
    }
    SqliteService::close();  // what was committed is in the file
    EXPECT_EQ(count("items"), 1);
    EXPECT_EQ(count("items_units"), 1);
}

TEST_F(LocalItemsDataTest, UnitsAndAddonsOfOneItem) {
    const qint64 food = category("أطعمة", "Food");
    const qint64 id = item(food, "تمر", "55");
    unit(id, "كيس", "Bag", 3);
    unit(item(food, "آخر"), "علبة", "Tin", 4);
    unit(id, "حبة", "Piece", 0);
    addon(id, "تغليف", "Wrap", 0);

    for (const QVariant& key : {QVariant(id), QVariant(QString::number(id))}) {
        const std::optional<QVariantMap> withUnits = data.getUnitsForItem(key);
        ASSERT_TRUE(withUnits.has_value());
        EXPECT_EQ(withUnits->value("items_barcode").toString(), "55");
        EXPECT_EQ(withUnits->value("categories_name_en").toString(), "Food");
        const QVariantList units = withUnits->value("units").toList();
        ASSERT_EQ(units.size(), 2);
        EXPECT_EQ(units[0].toMap().value("unit_name_en").toString(), "Bag");
        EXPECT_EQ(units[1].toMap().value("unit_name_en").toString(), "Piece");
        EXPECT_FALSE(withUnits->contains("addons"));
        const std::optional<QVariantMap> withAddons = data.getAddonsForItem(key);
        ASSERT_TRUE(withAddons.has_value());
        EXPECT_EQ(withAddons->value("addons").toList().size(), 1);
    }
    EXPECT_FALSE(data.getUnitsForItem(id + 10).has_value());
    EXPECT_FALSE(data.getAddonsForItem("x").has_value());
}

}  // namespace

namespace {

// The records the lists load straight from the queries are the ones the
// record reader makes of the listed maps, down to an unreadable unit.
TEST_F(LocalItemsDataTest, RecordsReadStraightEqualThoseReadFromTheMaps) {
    const qint64 food = category("أطعمة", "Food");
    const qint64 a = item(food, "تمر", "1");
    unit(a, "حبة", "Piece", 0);
    unit(a, "كرتون", "Box", 12.25, 3);
    addon(a, "تغليف", "Wrap", 0, 2);
    const qint64 broken = item(food, "تالف", "2");
    unit(broken, "حبة", "Piece", 1);
    run("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) VALUES (?, x'01', 'x', 1)", {broken});
    item(food, "بلا وحدات", "3");
    // Items whose rows are written interleaved: the same units (their lists
    // may be shared), the same units in another order, one quantity apart,
    // and an item whose second unit is unreadable after rows like the others.
    struct Row {
        const char* ar;
        const char* en;
        double price;
        int quantity;
    };
    const QList<QList<Row>> kinds = {
        {{"حبة", "Piece", 0, 0}, {"علبة", "Pack", 10, 0}},
        {{"حبة", "Piece", 0, 0}, {"علبة", "Pack", 10, 0}},
        {{"علبة", "Pack", 10, 0}, {"حبة", "Piece", 0, 0}},
        {{"حبة", "Piece", 0, 0}, {"علبة", "Pack", 10, 4}},
        {{"حبة", "Piece", 0, 0}},
    };
    QList<qint64> ids;
    for (int k = 0; k < kinds.size(); ++k) ids.append(item(food, QStringLiteral("صنف %1").arg(k), QString::number(10 + k)));
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < kinds.size(); ++k) {
            if (r < kinds[k].size()) {
                const Row& u = kinds[k][r];
                unit(ids[k], QString::fromUtf8(u.ar), QString::fromUtf8(u.en), u.price, u.quantity);
                addon(ids[k], QString::fromUtf8(u.ar), QString::fromUtf8(u.en), u.price, u.quantity);
            } else {
                run("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) VALUES (?, x'01', 'x', 1)",
                    {ids[k]});
            }
        }

    const QVariantList maps = data.getData();
    const QList<ItemsModel> records = data.getItems();
    ASSERT_EQ(records.size(), maps.size());
    for (int i = 0; i < maps.size(); ++i)
        EXPECT_EQ(records[i].toJson(), ItemsModel::fromJson(maps[i].toMap()).toJson()) << i;
    EXPECT_TRUE(records[1].units->isEmpty());
    EXPECT_EQ(records[0].units->size(), 2);
    ASSERT_EQ(records.size(), 8);
    EXPECT_EQ(records[3].units->at(0).unitNameEn, "Piece");
    EXPECT_EQ(records[5].units->at(0).unitNameEn, "Pack");
    EXPECT_EQ(records[6].units->at(1).quantity, "4");
    EXPECT_EQ(records[4].units->at(1).quantity, "0");
    EXPECT_TRUE(records[7].units->isEmpty());
    EXPECT_EQ(records[7].addons->size(), 1);
    // A list two items share is the other's no more once one is changed.
    QList<ItemsModel> copy = records;
    copy[3].units->first().quantity = QStringLiteral("9");
    EXPECT_EQ(copy[4].units->first().quantity, "0");
}

}  // namespace
