/*
 * Runs ItemAddController over the real store and database to check what a load of an item's units
 * and addons leaves behind. Each test writes its rows first, then calls the controller and reads
 * its status, lists and selection straight after the call, without an event loop in between. A
 * successful load fills its own list and drops the old choice. A failed one ends in the failure
 * status with that list empty, whether the item, a row or the database is the cause.
 */
#include "catalogue_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/item_add_controller.h"

#include <QSignalSpy>

namespace {

class ItemUnitsLoaderTest : public CatalogueTest {};

TEST_F(ItemUnitsLoaderTest, LoadsUnitsAndAddonsInStoredOrderAndClearsTheChoice) {
    const qint64 food = category("أطعمة");
    const qint64 id = item(food, "تمر");
    unit(id, "حبة", "Piece", 0);  // no fixed price: typed at the counter
    unit(id, "كرتون", "Box", 45.5, 3);
    addon(id, "تغليف", "Wrap", 0);
    addon(id, "شريط", "Ribbon", 2);

    ItemAddController c{std::make_unique<LocalItemsStore>()};
    QList<StatusRequest> seen;
    // Recording starts before the two setters, yet exactly two states are expected below, so the
    // setters must not emit changed and the load must be over when the call returns.
    QObject::connect(&c, &Controller::changed, &c, [&] { seen.append(c.statusRequest()); });
    c.setSelectedUnit(QStringLiteral("old"));
    c.setSelectedAddons(QStringLiteral("old"));

    c.getUnitsForItem(id);
    EXPECT_EQ(seen, (QList<StatusRequest>{StatusRequest::loading, StatusRequest::success}));
    ASSERT_EQ(c.itemUnits().size(), 2);
    EXPECT_EQ(c.itemUnits()[0].unitNameAr, "حبة");
    // A unit price stored as 0 is read as an empty text, while an addon price of 0 further down
    // reads as "0.0"; the two must not be formatted alike.
    EXPECT_EQ(c.itemUnits()[0].unitPrice, "");
    EXPECT_EQ(c.itemUnits()[1].unitPrice, "45.5");
    EXPECT_EQ(c.itemUnits()[1].quantity, "3");
    EXPECT_FALSE(c.selectedUnit().has_value());

    // The id is passed as text here and as a number above; both forms must find the item.
    c.getAddonsForItem(QString::number(id));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    ASSERT_EQ(c.itemAddons().size(), 2);
    EXPECT_EQ(c.itemAddons()[0].addonsPrice, "0.0");
    EXPECT_EQ(c.itemAddons()[1].addonsNameEn, "Ribbon");
    EXPECT_FALSE(c.selectedAddons().isValid());
    // The unit list stays as the unit load left it.
    EXPECT_EQ(c.itemUnits().size(), 2);
}

TEST_F(ItemUnitsLoaderTest, AnUnknownItemOrAnUnreadableRowGivesFailureAndEmptyLists) {
    const qint64 food = category("أطعمة");
    const qint64 known = item(food, "تمر");
    unit(known, "حبة", "Piece", 1);
    addon(known, "تغليف", "Wrap", 1);
    const qint64 broken = item(food, "تالف");
    // A name that is no text cannot be read as a unit record.
    run("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) VALUES (?, x'05', 'x', 1)", {broken});
    // Here the blob sits in the English name and the Arabic one is readable, so one bad column is
    // enough to fail the load.
    run("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) VALUES (?, 'x', x'07', 1)",
        {broken});

    // Three ways to fail: an id with no item, an item whose row cannot be read, and an id that is
    // no number.
    for (const QVariant& id : {QVariant(known + 100), QVariant(broken), QVariant(QStringLiteral("abc"))}) {
        SCOPED_TRACE(id.toString().toStdString());
        ItemAddController c{std::make_unique<LocalItemsStore>()};
        // Good rows are loaded first, so the empty lists below prove that the failed load cleared
        // them and not that they were never filled.
        c.getUnitsForItem(known);
        c.getAddonsForItem(known);
        ASSERT_EQ(c.itemUnits().size(), 1);
        c.setSelectedUnit(QStringLiteral("حبة"));

        c.getUnitsForItem(id);
        EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
        EXPECT_TRUE(c.itemUnits().isEmpty());
        EXPECT_FALSE(c.selectedUnit().has_value());
        c.getAddonsForItem(id);
        EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
        EXPECT_TRUE(c.itemAddons().isEmpty());
    }
}

TEST_F(ItemUnitsLoaderTest, ADatabaseThatCannotOpenGivesFailureNotAnError) {
    ItemAddController c{std::make_unique<LocalItemsStore>()};
    // The connection is closed so that the load has to open it again and meets the hook's error.
    // The hook is taken away right after the call, before any check, so that later opens work as
    // usual.
    SqliteService::close();
    SqliteService::setOpenHookForTesting([] { return QStringLiteral("disk gone"); });
    c.getUnitsForItem(1);
    SqliteService::setOpenHookForTesting({});
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    EXPECT_TRUE(c.itemUnits().isEmpty());
}

}  // namespace
