/*
 * Runs whole imports through ItemsExcelController into the test database and compares the stored
 * rows, the progress texts and the closing summary. Most tests write a small workbook, pass it
 * through importFile, which waits for the end of the import, and then query the tables. In the
 * sheets written here, row 3 holds the column keys and data starts at row 6, so the sixth entry of
 * a SheetRows list is the first item or unit. The summary names rows by these sheet numbers.
 */
#include "items_excel_fixture.h"

#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/local/items/local_items_excel_store.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"

#include <QSignalSpy>

namespace {

class ItemsImportTest : public ItemsExcelTest {
protected:
    // The pauses between stages are set to 0 so that the tests need not wait for them. The state
    // signal can come without a new text, so only changes are recorded, which makes the list
    // comparable with an exact sequence.
    void SetUp() override {
        ItemsExcelTest::SetUp();
        c = std::make_unique<ItemsExcelController>(std::make_unique<LocalItemsExcelStore>());
        c->setStagePauses(0, 0);
        QObject::connect(c.get(), &ItemsExcelController::importStateChanged, [this] {
            if (progress.isEmpty() || progress.last() != c->importProgress()) progress.append(c->importProgress());
        });
    }

    // Runs a whole import of path into the category and waits for its end.
    void importFile(const QString& path, qint64 categoryId) {
        // The connection is made before the import starts, so an early end is not missed. It is
        // cut again before returning because the handler writes to a local variable.
        picker->nextPath = path;
        bool ended = false;
        const auto conn = QObject::connect(c.get(), &ItemsExcelController::importEnded, [&] { ended = true; });
        c->importItemsFromExcel(QString::number(categoryId));
        ASSERT_TRUE(waitFor([&] { return ended; }, 20000));
        QObject::disconnect(conn);
        EXPECT_FALSE(c->isImporting());
    }

    // Ordered by id, which gives the order of insertion, so tests can compare with the order of
    // the sheet's rows.
    static QList<QVariantList> itemsIn(qint64 categoryId) {
        return rows("SELECT name_ar, name_en, description_ar, description_en, image, barcode FROM items "
                    "WHERE categories_id = ? ORDER BY id",
                    {categoryId});
    }
    // Units are ordered by their own id, so the units of one item follow each other as they were
    // written.
    static QList<QVariantList> unitsIn(qint64 categoryId) {
        return rows("SELECT items.name_ar, unit_name_ar, unit_name_en, unit_price, quantity FROM items_units "
                    "JOIN items ON items.id = items_units.items_id WHERE categories_id = ? ORDER BY items_units.id",
                    {categoryId});
    }
    // The name must already end in .xlsx, since the returned path is not taken from the exporter.
    // The dialogs are cleared so that the export's own message is not counted with those of the
    // import that follows.
    QString exportCategory(qint64 id, const QString& name) {
        exportDialogs->choice = QString::number(id);
        exportDialogs->savePath = file(name);
        c->exportItemsToExcel();
        dialogs->clear();
        return file(name);
    }

    std::unique_ptr<ItemsExcelController> c;
    QStringList progress;
};

// Tea has a barcode and water has none, which decides what a second import of the same file does
// with each of them.
TEST_F(ItemsImportTest, RoundTripAddsEveryItemWithItsUnitsAndAgainOnlyWhatNoBarcodeNames) {
    const qint64 drinks = category("مشروبات", "Drinks");
    const qint64 target = category("مستورد", "Imported");
    const qint64 tea = item(drinks, "شاي", "6281000000017");
    unit(tea, "كوب", "Cup", 2.5, 7);
    unit(tea, "علبة", "Tin", 0.0, 3);
    item(drinks, "ماء", "");
    const QString path = exportCategory(drinks, "drinks.xlsx");
    // The workbook goes to a shop that has none of its items yet.
    run("DELETE FROM items_units");
    run("DELETE FROM items");

    importFile(path, target);
    const QList<QVariantList> expectedItems{
        {"شاي", "شاي en", "", "", "", "6281000000017"},
    };
    QList<QVariantList> got = itemsIn(target);
    // Stops the test here if the number is wrong, because the rows are read by index below.
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0], expectedItems[0]);
    EXPECT_EQ(got[1][0].toString(), "ماء");
    EXPECT_TRUE(validEan13(got[1][5].toString())) << "an empty barcode gets a new EAN-13: " << got[1][5].toString().toStdString();
    // Units come back with names and prices; no quantity is written.
    const QList<QVariantList> expectedUnits{{"شاي", "كوب", "Cup", 2.5, 0}, {"شاي", "علبة", "Tin", 0.0, 0}};
    EXPECT_EQ(unitsIn(target), expectedUnits);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("1929"));
    // The sheet's quantities are named as not imported, each on its row.
    const QString first = shownSummary();
    // Two items added of two in the file; the line break right after the total leads on to the
    // notes.
    EXPECT_TRUE(first.startsWith(txt("1930") + "\n• 2 " + txt("1946") + " 2\n")) << first.toStdString();
    // The two units fill rows 6 and 7 of their sheet, and their quantities 7 and 3 are reported
    // there.
    EXPECT_TRUE(first.contains("items_units, الصف 6, quantity: الكمية 7 ")) << first.toStdString();
    EXPECT_TRUE(first.contains("items_units, الصف 7, quantity: الكمية 3 ")) << first.toStdString();

    // A barcode names one item: the second import finds tea's barcode on the
    // item the first one added; the item the file gives no barcode comes
    // in again under a new one.
    importFile(path, target);
    got = itemsIn(target);
    // Tea is refused and water is added once more, which makes 2 + 1 = 3 items.
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[2][0].toString(), "ماء");
    EXPECT_NE(got[2][5], got[1][5]);
    // Neither item changes the units on the second run: the refused tea brings none along, and
    // water has none in the file.
    EXPECT_EQ(unitsIn(target), expectedUnits);
    const QString again = shownSummary();
    EXPECT_TRUE(again.startsWith(txt("1930") + "\n• 1 " + txt("1946") + " 2\n⚠️ " + txt("1947") + " 1 ")) << again.toStdString();
    EXPECT_TRUE(again.contains("items, الصف 6, barcode: رُفض: الباركود 6281000000017 لصنف موجود: شاي")) << again.toStdString();
}

// Sheets are found by name among others and in any order, and columns by their keys, whatever
// their position, letter case or surrounding blanks. What stands in rows 1, 2, 4 and 5 is not read
// as data.
TEST_F(ItemsImportTest, ReadsAWorkbookInAnotherLayoutByItsKeys) {
    const qint64 target = category("مستورد");
    // The rows with data are 7 to 11, after an empty row 6 that is passed over. Row 7 has a number
    // as barcode and a second barcode column further right, row 8 is shorter than the key row, row
    // 9 has a blank name, row 10 repeats the name of row 7, and row 11 differs from it in the last
    // letter only.
    const SheetRows items{
        {"junk title"},
        {},
        {" BARCODE ", "Name_En ", "  NAME_AR", "image", "", "barcode", "name_ar"},
        {"anything", 42, "name_ar"},
        {"", "", "", "", "", "", ""},
        {},
        {6281234567890.0, "Tea", "شاي", "", "", "999", "ignored"},
        {"", 12345, "ماء"},
        {"", "ghost", "   "},
        {"", "Tea two", "شاي"},
        {"", "other", "شاى"},
    };
    // Data rows are 6 to 9. Row 7 has a price that is no number and a fractional quantity, row 8 a
    // trailing blank after the item's name, and row 9 a name that no item has. There is no
    // unit_name_en column, so that field is stored empty.
    const SheetRows units{
        {},
        {},
        {"QUANTITY", "unit_price", "Unit_Name_Ar", " ITEM_NAME_AR "},
        {"q"},
        {"q"},
        {5, 3.5, "كوب", "شاي"},
        {"2.5", "abc", "علبة", "شاي"},
        {1, 1, "كيس", "شاي "},
        {1, 1, "يتيم", "مجهول"},
    };
    const QString path = writeWorkbook("other.xlsx", {{"readme", {{"notes"}}}, {"items_units", units}, {"items", items}});
    importFile(path, target);

    const QList<QVariantList> got = itemsIn(target);
    // Five rows have content, and the one with the blank name is dropped, which leaves four.
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[0][0].toString(), "شاي");
    EXPECT_EQ(got[0][1].toString(), "Tea");
    EXPECT_EQ(got[0][5].toString(), "6281234567890") << "the leftmost barcode column, all 13 digits";
    EXPECT_EQ(got[1][0].toString(), "ماء");
    EXPECT_EQ(got[1][1].toString(), "12345") << "a number in a text column reads as its digits";
    EXPECT_TRUE(validEan13(got[1][5].toString()));
    // The same name twice makes two items, because only a barcode identifies an item.
    EXPECT_EQ(got[2][1].toString(), "Tea two");
    // Names are compared letter by letter: this one ends in a different letter, so it is kept
    // apart and gets none of the tea units.
    EXPECT_EQ(got[3][0].toString(), "شاى");

    // Each item named exactly "شاي" gets every unit row of that name; the
    // orphan row is left out; unreadable numbers become 0.
    const QList<QVariantList> unitRows = unitsIn(target);
    const QList<QVariantList> teaUnits{{"شاي", "كوب", "", 3.5, 0}, {"شاي", "علبة", "", 0.0, 0}, {"شاي", "كيس", "", 1.0, 0}};
    // Three unit rows match the name, the one with the trailing blank included, and two items bear
    // it: 3 x 2 = 6.
    ASSERT_EQ(unitRows.size(), 6);
    EXPECT_EQ(unitRows.mid(0, 3), teaUnits);
    EXPECT_EQ(unitRows.mid(3, 3), teaUnits);

    ASSERT_EQ(dialogs->count(), 1);
    const QString summary = shownSummary();
    // The total is 4 and not 5, as a row without a name is listed in the notes but not counted as
    // an item. The empty line right after the total shows that there is no line about skipped
    // items.
    EXPECT_TRUE(summary.startsWith(txt("1930") + "\n• 4 " + txt("1946") + " 4\n\n")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("items, الصف 9, name_ar: الاسم العربي فارغ")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("items_units, الصف 7, unit_price: السعر ليس رقماً، حُفظ 0: abc")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("items_units, الصف 7, quantity: الكمية 2.5 لم تُستورد: ليست عدداً صحيحاً، يبدأ المخزون من 0"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("items_units, الصف 9, item_name_ar: ")) << "the orphan row is listed: " << summary.toStdString();
}

TEST_F(ItemsImportTest, ReadsTheHandMadeFixture) {
    const qint64 target = category("مستورد");
    importFile(fixture("handmade_items.xlsx"), target);
    const QList<QVariantList> got = itemsIn(target);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0], (QVariantList{"شاي", "Tea", "", "", "", "6281000000017"}));
    EXPECT_EQ(got[1][0].toString(), "قهوة");
    // A one-digit barcode is stored as it is; only a missing one is replaced by a generated
    // EAN-13.
    EXPECT_EQ(got[1][5].toString(), "5");
    const QList<QVariantList> units{{"شاي", "كوب", "", 2.5, 0}, {"قهوة", "كيس", "", 1500.0, 0}};
    EXPECT_EQ(unitsIn(target), units);
}

// Either the file cannot be read, a sheet is missing, or a sheet lacks the key it cannot do
// without. All of this must be found before the first item is written.
TEST_F(ItemsImportTest, RefusesUnreadableFilesAndMissingSheetsOrKeysWritingNothing) {
    const qint64 target = category("مستورد");
    const QString stepFour = "تعذّر قراءة ملف Excel. أعِد حفظه بصيغة .xlsx بسيطة (بدون تنسيقات/ألوان/خلايا مدمجة) ثم حاول مجدداً.";
    // The smallest sheets that pass: name_ar is the key the items sheet needs, item_name_ar the
    // one the units sheet needs. The cases below pair one good sheet with a faulty or absent one,
    // so the message can only come from the other.
    const SheetRows goodItems{{}, {}, {"name_ar"}, {}, {}, {"شاي"}};
    const SheetRows goodUnits{{}, {}, {"item_name_ar", "unit_name_ar"}, {}, {}, {"شاي", "كوب"}};
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {writeBytes("text.xlsx", "name_ar\nشاي\n"), stepFour},
        {writeZipWithoutWorkbook("no_workbook.xlsx"), stepFour},
        {writeBytes("old.xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0')), stepFour},
        {writeWorkbook("no_items.xlsx", {{"items_units", goodUnits}}), txt("1938")},
        {writeWorkbook("no_units.xlsx", {{"items", goodItems}}), txt("1940")},
        {writeWorkbook("no_name_key.xlsx", {{"items", {{}, {}, {"name", "barcode"}, {}, {}, {"شاي"}}}, {"items_units", goodUnits}}),
         "الصف 3 من الورقة 'items' لا يحوي العمود 'name_ar'؛ لم يُستورد شيء."},
        {writeWorkbook("no_item_key.xlsx", {{"items", goodItems}, {"items_units", {{}, {}, {"name_ar", "unit_name_ar"}}}}),
         "الصف 3 من الورقة 'items_units' لا يحوي العمود 'item_name_ar'؛ لم يُستورد شيء."},
    };
    // All cases share one database, so the item count must still be 0 after each of them. Clearing
    // the dialogs ties the single message to the current file.
    for (const auto& k : cases) {
        dialogs->clear();
        importFile(k.path, target);
        ASSERT_EQ(dialogs->count(), 1) << k.path.toStdString();
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_EQ(dialogs->lastRequest().message, k.message) << k.path.toStdString();
        EXPECT_EQ(count("items"), 0) << k.path.toStdString();
        EXPECT_TRUE(c->importProgress().isEmpty() || !c->isImporting());
    }
}

TEST_F(ItemsImportTest, ProgressRunsThroughEveryStageAndImportNeedsTheUsersOwnRight) {
    prefs().setString("userType", "admin");
    // The user type alone gives no right to import; the separate can_add_items setting has to be
    // on.
    EXPECT_FALSE(c->canImport()) << "no administrator bypass";
    prefs().setBool("can_add_items", true);
    EXPECT_TRUE(c->canImport());

    const qint64 target = category("مستورد");
    const SheetRows items{{}, {}, {"name_ar"}, {}, {}, {"شاي"}, {"قهوة"}};
    const QString path = writeWorkbook("two.xlsx", {{"items", items}, {"items_units", {{}, {}, {"item_name_ar"}}}});
    // Sampled at each state signal: while an import runs, canImport() must be false although the
    // user has the right, so that a second one cannot be started.
    bool lockedWhileRunning = true;
    QObject::connect(c.get(), &ItemsExcelController::importStateChanged, [&] {
        if (c->isImporting() && c->canImport()) lockedWhileRunning = false;
    });
    importFile(path, target);
    EXPECT_TRUE(lockedWhileRunning);
    // The stages come in this order, and the counter goes from 0 straight to 2 without a step for
    // the first item. The empty text at the end shows that the progress is cleared.
    const QStringList expected{txt("1933"), txt("1934"), txt("1937"), txt("1939"), txt("1943") + " (0/2)",
                               txt("1943") + " (2/2)", txt("1944"), ""};
    EXPECT_EQ(progress, expected);

    // A cancelled picker ends silently.
    progress.clear();
    dialogs->clear();
    // An empty path plays the cancelled picker. The helper still waits for importEnded, so the
    // signal has to come in this case as well.
    importFile(QString(), target);
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_EQ(picker->asked.last(), QStringList({"*.xlsx", "*.xls"}));
    // The two items from the import above, with nothing added by the cancelled one.
    EXPECT_EQ(count("items"), 2);
}

// Triggers make the database itself refuse one item and one unit by name. RAISE(ABORT) undoes only
// the failing statement and leaves the transaction open, so when a unit is refused, the import has
// to take back the item row it has already inserted.
TEST_F(ItemsImportTest, ARefusedItemIsUndoneAloneAndListed) {
    const qint64 target = category("مستورد");
    run("CREATE TRIGGER test_refuse_item BEFORE INSERT ON items WHEN NEW.name_ar = 'مرفوض' "
        "BEGIN SELECT RAISE(ABORT, 'item refused'); END");
    run("CREATE TRIGGER test_refuse_unit BEFORE INSERT ON items_units WHEN NEW.unit_name_ar = 'سيئة' "
        "BEGIN SELECT RAISE(ABORT, 'unit refused'); END");
    const SheetRows items{{}, {}, {"name_ar", "barcode"}, {}, {}, {"شاي", "1"}, {"مرفوض", "2"}, {"قهوة", "3"}, {"ماء", "4"}};
    const SheetRows units{{}, {}, {"item_name_ar", "unit_name_ar"}, {}, {}, {"قهوة", "سيئة"}, {"ماء", "كوب"}};
    setLanguage("en");
    importFile(writeWorkbook("refused.xlsx", {{"items", items}, {"items_units", units}}), target);

    const QList<QVariantList> names = rows("SELECT name_ar, barcode FROM items ORDER BY id");
    EXPECT_EQ(names, (QList<QVariantList>{{"شاي", "1"}, {"ماء", "4"}})) << "an item whose unit is refused leaves no row";
    // Only the unit of the last item is left, which shows that the import goes on after both
    // refusals.
    EXPECT_EQ(count("items_units"), 1);
    ASSERT_EQ(dialogs->count(), 1);
    const QString summary = shownSummary();
    EXPECT_TRUE(summary.startsWith("Added\n• 2 Item of 4\n⚠️ Skipped: 2 items\n\nRows skipped or changed: 2")) << summary.toStdString();
    // The refused item stands on row 7. Coffee on row 8 is listed on the items sheet too, although
    // its unit caused the refusal, because the item is dropped as a whole.
    EXPECT_TRUE(summary.contains("items, row 7: refused: ")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("items, row 8: refused: ")) << summary.toStdString();
}

// Five items on rows 6 to 10 cover a file inside the folder, one outside it, a path that leaves
// the folder through "..", a missing file and no image.
TEST_F(ItemsImportTest, KeepsOnlyImagesInsideTheImagesFolder) {
    const qint64 target = category("مستورد");
    ASSERT_TRUE(QDir().mkpath(ImageService::imagesDir()));
    const QString inside = QDir(ImageService::imagesDir()).filePath("img_1.png");
    writeBytes("outside.png", "png");
    QFile(file("outside.png")).copy(inside);
    // This path begins with the folder's name, so comparing the start of the text would accept it;
    // the ".." has to be resolved first.
    const QString escaping = ImageService::imagesDir() + "/../outside.png";
    // A real file has to exist at the escaping path, so that it is rejected for its place and not
    // for being absent. QFile::copy does not overwrite, and a file already there serves as well.
    QFile(file("outside.png")).copy(QDir(ImageService::imagesDir()).filePath("../outside.png"));
    const SheetRows items{{}, {}, {"name_ar", "image"}, {}, {}, {"أ", inside}, {"ب", file("outside.png")},
                          {"ج", escaping}, {"د", ImageService::imagesDir() + "/missing.png"}, {"هـ", ""}};
    importFile(writeWorkbook("images.xlsx", {{"items", items}, {"items_units", {{}, {}, {"item_name_ar"}}}}), target);
    const QList<QVariantList> got = rows("SELECT name_ar, image FROM items ORDER BY id");
    // An unusable image costs only the image: all five items are stored, four of them with an
    // empty path.
    EXPECT_EQ(got, (QList<QVariantList>{{"أ", inside}, {"ب", ""}, {"ج", ""}, {"د", ""}, {"هـ", ""}}));
    const QString summary = shownSummary();
    // The three dropped paths are reported on their rows; row 10 gave no path, so there is nothing
    // to report for it.
    for (int row : {7, 8, 9}) EXPECT_TRUE(summary.contains(QString("items, الصف %1, image: الصورة").arg(row))) << summary.toStdString();
    EXPECT_FALSE(summary.contains("الصف 6:")) << summary.toStdString();
}

}  // namespace
