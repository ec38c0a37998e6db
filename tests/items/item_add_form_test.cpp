/*
 * Runs the add-item form against a real local database and checks the save from start to end: the
 * order of its checks, the rows and image copy it writes, its failures and the quick add opened
 * from another screen. Each test fills the form's fields and rows, calls addItems and then reads
 * the tables, the dialogs and the navigation trail. A scripted picker supplies the image path, so
 * its answer has to be set before chooseImage is called.
 */
#include "items_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/item_add_controller.h"
#include "core/services/image_service.h"
#include "documents/barcode/ean13_code.h"

#include <QDir>
#include <QFileInfo>

namespace {

class ItemAddFormTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        useTrailNavigator();
        useScriptedPicker();
        // The category is stored before the form is created, and its id is what the tests choose
        // in the form.
        cat = category("مشروبات", "Drinks");
        form = Services::put<ItemAddController>(new ItemAddController(std::make_unique<LocalItemsStore>()));
        ASSERT_NE(form, nullptr);
    }
    void fillNames(const QString& ar, const QString& en) {
        form->nameAr.setText(ar);
        form->nameEn.setText(en);
    }

    qint64 cat = 0;
    ItemAddController* form = nullptr;
};

TEST_F(ItemAddFormTest, SaveChecksRunInOrderAndAFailedCheckWritesNothing) {
    struct Case {
        const char* name;
        bool chooseCategory;
        bool autoBarcode;
        const char* title;
        const char* message;
        const char* helpKey;
    };
    // The cases follow the order of the checks: category, barcode, image. None of them has an
    // image, yet the first two report their own problem, which shows that the image is checked
    // last. The case without a category comes first, while none has been chosen on this form.
    const Case cases[] = {
        {"no category", false, true, "8", "173", ""},
        {"empty barcode", true, false, "105", "172", ""},
        {"no image", true, true, "8", "47", "47"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->clearAddItemsForm();
        // The spaces around the Arabic name and the blank English name show up in the default unit
        // below: the name is trimmed, and the Arabic one also fills the English field.
        fillNames(QStringLiteral("  عصير  "), QStringLiteral("   "));
        if (c.chooseCategory) form->setSelectedCategoryId(QString::number(cat));
        form->toggleAutoGenerate(c.autoBarcode);
        dialogs->clear();
        form->addItems();
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt(c.title));
        EXPECT_EQ(dialogs->lastRequest().message, txt(c.message));
        // Only the presence of a help topic is compared, not which topic it is.
        EXPECT_EQ(dialogs->lastRequest().helpTopic.isEmpty(), QString::fromLatin1(c.helpKey).isEmpty());
        EXPECT_EQ(count("items"), 0);
        EXPECT_EQ(count("items_units"), 0);
        if (c.chooseCategory) {
            // The default unit is added before the later checks and stays in the form.
            ASSERT_EQ(form->unitRows().size(), 1);
            EXPECT_EQ(form->unitRows()[0].value("unit_name_ar").toString(), "عصير");
            EXPECT_EQ(form->unitRows()[0].value("unit_name_en").toString(), "عصير");
            EXPECT_EQ(form->unitRows()[0].value("unit_price").toDouble(), 0.0);
        } else {
            EXPECT_TRUE(form->unitRows().isEmpty());
        }
    }
    EXPECT_TRUE(nav->trail.isEmpty());
}

TEST_F(ItemAddFormTest, GeneratedCodesAreEan13AndMayStartWithZero) {
    // The twelve digits are weighted 1 and 3 in turn. Here the sums are 20 and 23, 20 + 3 * 23 is
    // 89, and 1 is missing to the next ten.
    EXPECT_EQ(Ean13Code::checkDigit("400638133393"), 1);  // 4006381333931
    EXPECT_EQ(Ean13Code::checkDigit("012345678901"), 2);  // 0123456789012
    // Eleven digits are not a valid input, and -1 says so.
    EXPECT_EQ(Ean13Code::checkDigit("12345678901"), -1);
    bool sawLeadingZero = false;
    // If all ten leading digits are equally likely, the chance that 3000 codes hold no leading
    // zero is 0.9 to the power of 3000, practically none.
    for (int i = 0; i < 3000; ++i) {
        const QString code = ItemAddController::generateRandomBarcode();
        ASSERT_EQ(code.size(), 13) << code.toStdString();
        for (QChar ch : code) ASSERT_TRUE(ch.isDigit()) << code.toStdString();
        ASSERT_EQ(code.at(12).digitValue(), Ean13Code::checkDigit(code.left(12))) << code.toStdString();
        sawLeadingZero = sawLeadingZero || code.startsWith('0');
    }
    EXPECT_TRUE(sawLeadingZero);
    // The form starts with a code, and switching the generator off empties the field.
    ASSERT_TRUE(form->generatedBarcode().has_value());
    EXPECT_EQ(form->barcodeController.text(), *form->generatedBarcode());
    form->toggleAutoGenerate(false);
    EXPECT_TRUE(form->barcodeController.text().isEmpty());
    EXPECT_FALSE(form->generatedBarcode().has_value());
}

TEST_F(ItemAddFormTest, SaveWritesTheItemItsRowsAndACopyOfTheImageThenOpensTheList) {
    fillNames(QStringLiteral("شاي"), QStringLiteral("Tea"));
    form->descriptionAr.setText(QStringLiteral("أخضر"));
    form->setSelectedCategoryId(QString::number(cat));
    // Unit and add-on rows are addressed by position, so a row has to be added before its fields
    // are set.
    form->addUnit();
    form->setUnitField(0, "unit_name_ar", "حبة");
    form->setUnitField(0, "unit_name_en", "Piece");
    form->setUnitField(0, "unit_price", "2.5");
    form->addUnit();
    form->setUnitField(1, "unit_name_ar", "كرتون");
    // A price that is no number does not stop the save; it is stored as 0, as checked below.
    form->setUnitField(1, "unit_price", "abc");
    form->addAddons();
    form->setAddonField(0, "addons_name_ar", "سكر");
    form->setAddonField(0, "addons_price", "0.75");
    picker->answer = pngFile();
    form->chooseImage();
    ASSERT_TRUE(form->pickedImage().has_value());
    // The code is read before the save, so the comparison does not depend on what the form holds
    // afterwards.
    const QString code = *form->generatedBarcode();

    form->addItems();

    EXPECT_EQ(form->statusRequest(), StatusRequest::success);
    EXPECT_FALSE(form->isSaving());
    const auto item = rows("SELECT name_ar, name_en, description_ar, barcode, categories_id, image FROM items");
    ASSERT_EQ(item.size(), 1);
    EXPECT_EQ(item[0][0].toString(), "شاي");
    EXPECT_EQ(item[0][2].toString(), "أخضر");
    EXPECT_EQ(item[0][3].toString(), code);
    EXPECT_EQ(item[0][4].toLongLong(), cat);
    // The item stores the path of a copy in the app's image folder, not the path of the picked
    // file.
    const QFileInfo copy(item[0][5].toString());
    EXPECT_TRUE(copy.exists());
    EXPECT_EQ(copy.absolutePath(), QFileInfo(ImageService::imagesDir()).absoluteFilePath());
    const auto units = rows("SELECT unit_name_ar, unit_name_en, unit_price FROM items_units ORDER BY id");
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0], (QVariantList{"حبة", "Piece", 2.5}));
    EXPECT_EQ(units[1][2].toDouble(), 0.0);
    EXPECT_EQ(rows("SELECT addons_name_ar, addons_price FROM items_addons"), (QList<QVariantList>{{"سكر", 0.75}}));
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    // The list opens some time after the save has returned, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(waitFor([&] { return !nav->trail.isEmpty(); }, 3000));
    EXPECT_EQ(nav->trail, QStringList{"offAll /localItemsView"});
}

TEST_F(ItemAddFormTest, AWriteOrCopyThatThrowsEndsInFailureWithNothingWritten) {
    struct Case {
        const char* name;
        bool missingImage;
        bool unknownCategory;
    };
    // Each case breaks one thing only: the first has a real category but an image file that does
    // not exist, the second a good image but a category id that is not in the table.
    const Case cases[] = {{"image copy fails", true, false}, {"write refused", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->clearAddItemsForm();
        fillNames(QStringLiteral("قهوة"), QString());
        form->setSelectedCategoryId(c.unknownCategory ? QStringLiteral("9999") : QString::number(cat));
        picker->answer = c.missingImage ? QDir(tempPath()).filePath("gone.png") : pngFile();
        form->chooseImage();
        form->addItems();
        EXPECT_EQ(form->statusRequest(), StatusRequest::failure);
        EXPECT_FALSE(form->isSaving());
        EXPECT_EQ(count("items"), 0);
        // The units are counted too, because a refused item must not leave its unit rows behind.
        EXPECT_EQ(count("items_units"), 0);
    }
}

TEST_F(ItemAddFormTest, QuickAddTellsItsOpenerTheNewIdAndKeepsTheCategory) {
    QObject salesScreen;
    QList<qint64> reloaded;
    form->setSelectedCategoryId(QString::number(cat));
    // The category is chosen before this call, which clears the form for a new item but leaves the
    // category alone. The callback gets the id of the saved row.
    form->clearAddItemsForm(&salesScreen, [&](qint64 id) { reloaded.append(id); });
    fillNames(QStringLiteral("كعك"), QStringLiteral("Cake"));
    // With images switched off the save needs no picture, and the image column reads back as empty
    // text.
    prefs().setBool("show_images", false);
    form->addItems(false);
    const qint64 id = scalar("SELECT id FROM items").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(reloaded, QList<qint64>{id});
    EXPECT_EQ(scalar("SELECT image FROM items").toString(), "");

    // A second quick add opens with the category still chosen; nothing navigates.
    form->clearAddItemsForm(&salesScreen, [&](qint64 newId) { reloaded.append(newId); });
    EXPECT_EQ(form->selectedCategoryId(), QString::number(cat));
    EXPECT_TRUE(form->unitRows().isEmpty());
    EXPECT_TRUE(form->nameAr.text().isEmpty());
    fillNames(QStringLiteral("خبز"), QString());
    form->addItems(false);
    // Two entries after two saves mean that each save called back exactly once.
    EXPECT_EQ(reloaded.size(), 2);
    // A normal save navigates with a delay, so an empty trail right after the call would prove
    // nothing. The pause gives a late navigation time to appear.
    idle(1500);
    EXPECT_TRUE(nav->trail.isEmpty());
}

}  // namespace
