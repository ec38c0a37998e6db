/*
 * Loads one stored item, with two units and an add-on, into an ItemEditController, changes the
 * form as a user would and calls editItems. The results are read back from three sides: SQL on the
 * tables, the navigator's trail and the recorded dialogs. Rows are seeded before the controller
 * loads, because load takes a model read from the database. An unchanged form must leave the rows
 * alone, a changed one must be saved, and a failing save must keep the old item.
 */
#include "items_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/item_edit_controller.h"
#include "data/data_source/local/items/local_items_data.h"

#include <QDir>

namespace {

class ItemEditFormTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        useTrailNavigator();
        useScriptedPicker();
        cat = category("مشروبات", "Drinks");
        id = item(cat, "شاي", "Tea", "7012");
        unit(id, "حبة", "Piece", 2.5, 40);
        unit(id, "كرتون", "Box", 0, 3);
        addon(id, "سكر", "Sugar", 0.5);
        form = Services::put<ItemEditController>(new ItemEditController(std::make_unique<LocalItemsStore>()));
        form->load(stored());
    }
    // Reads through LocalItemsData on each call, so a test that saves and loads again gets the
    // saved state. When the id is missing it adds a failure and returns an empty model, since
    // ASSERT_ cannot be used in a function that returns a value.
    ItemsModel stored() const {
        for (const ItemsModel& m : LocalItemsData().getItems())
            if (m.itemsId == QString::number(id)) return m;
        ADD_FAILURE() << "item not stored";
        return {};
    }
    // The id column is what tells untouched rows from rows deleted and inserted again with equal
    // values.
    QList<QVariantList> unitTable() const {
        return rows("SELECT id, unit_name_ar, unit_price, quantity FROM items_units ORDER BY id");
    }

    qint64 cat = 0;
    qint64 id = 0;
    ItemEditController* form = nullptr;
};

TEST_F(ItemEditFormTest, NoChangeWritesNothingAndWarns) {
    const auto before = unitTable();
    // Adding a row and removing it again leaves the form as loaded.
    form->addUnit();
    // The two stored units hold indexes 0 and 1, so the added row is number 2.
    form->removeUnit(2);
    form->editItems();
    EXPECT_EQ(unitTable(), before);  // the same row ids: nothing was rewritten
    EXPECT_EQ(nav->trail, QStringList{"off /localItemsView"});
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
}

TEST_F(ItemEditFormTest, OneChangedUnitPriceSavesAndQuantitiesSurvive) {
    ASSERT_EQ(form->unitRows().size(), 2);
    EXPECT_EQ(ItemFormController::priceText(form->unitRows()[1].value("unit_price")), "0.00");
    form->setUnitField(1, "unit_price", "9.25");
    ASSERT_FALSE(form->isUnchanged());
    form->editItems();
    // The test sets no quantity, so 40 and 3 must come through the save from the loaded rows.
    EXPECT_EQ(rows("SELECT unit_name_ar, unit_price, quantity FROM items_units ORDER BY id"),
              (QList<QVariantList>{{"حبة", 2.5, 40}, {"كرتون", 9.25, 3}}));
    EXPECT_EQ(rows("SELECT addons_name_ar, addons_price FROM items_addons"), (QList<QVariantList>{{"سكر", 0.5}}));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    // Leaving the page may come after editItems has returned, so the trail is awaited for up to
    // three seconds.
    ASSERT_TRUE(waitFor([&] { return !nav->trail.isEmpty(); }, 3000));
    EXPECT_EQ(nav->trail, QStringList{"offAll /localItemsView"});
}

TEST_F(ItemEditFormTest, ChangesThatCountAsChanges) {
    struct Case {
        const char* name;
        std::function<void(ItemEditController*)> change;
        const char* check;
        QVariant expected;
    };
    // The cases run in order on one item, each starting from what the last one saved. The units
    // are removed from index 1 down to 0, so the first removal does not shift the second.
    const QList<Case> cases = {
        {"removed add-on", [](auto* f) { f->removeAddons(0); }, "SELECT COUNT(*) FROM items_addons", 0},
        {"every unit removed", [](auto* f) { f->removeUnit(1); f->removeUnit(0); }, "SELECT COUNT(*) FROM items_units", 0},
        {"name with a blank", [](auto* f) { f->nameEn.setText("Tea "); }, "SELECT name_en FROM items", "Tea "},
        {"barcode", [](auto* f) { f->barcodeController.setText(""); }, "SELECT barcode FROM items", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->load(stored());
        c.change(form);
        form->editItems();
        EXPECT_EQ(scalar(c.check), c.expected);
        EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    }
}

TEST_F(ItemEditFormTest, AWriteOrCopyThatThrowsEndsInFailureAndKeepsTheItem) {
    struct Case {
        const char* name;
        bool missingImage;
    };
    for (const Case& c : {Case{"image copy fails", true}, Case{"write refused", false}}) {
        SCOPED_TRACE(c.name);
        form->load(stored());
        form->nameAr.setText(QStringLiteral("شاي أخضر"));
        if (c.missingImage) {
            // Nothing creates gone.png, so the path is picked without trouble and the save is
            // where it fails.
            picker->answer = QDir(tempPath()).filePath("gone.png");
            form->chooseImage();
        } else {
            // No category with this id is seeded, so the changed name must not be stored either.
            form->setSelectedCategoryId(QStringLiteral("9999"));
        }
        form->editItems();
        EXPECT_EQ(form->statusRequest(), StatusRequest::failure);
        EXPECT_EQ(scalar("SELECT name_ar FROM items").toString(), "شاي");
        EXPECT_EQ(count("items_units"), 2);
    }
}

}  // namespace
