/*
 * Drives the import dialog and the toolbar buttons as a user would, against a real controller and
 * the local store. The dialog loads the categories, takes a choice and starts the import; the
 * picker then answers with the workbook set beforehand, and importEnded tells the test when to
 * look at the database. The buttons are watched through importStateChanged while an import runs.
 */
#include "items_excel_fixture.h"

#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/local/items/local_items_excel_store.h"
#include "core/localization/my_translation.h"
#include "widget/items_excel/items_excel_buttons.h"
#include "widget/items_excel/local_excel_import_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

class ImportDialogTest : public ItemsExcelTest {
protected:
    void SetUp() override {
        ItemsExcelTest::SetUp();
        c = std::make_unique<ItemsExcelController>(std::make_unique<LocalItemsExcelStore>());
        c->setStagePauses(0, 0);
    }
    // Owned here and lent as a raw pointer to the dialogs and buttons, which are locals of the
    // tests and so are destroyed first.
    std::unique_ptr<ItemsExcelController> c;
};

TEST_F(ImportDialogTest, ChoosingACategoryAndStartingImportsIntoIt) {
    category("مشروبات", "Drinks");
    const qint64 sweets = category("حلويات", "Sweets");
    const SheetRows items{{}, {}, {"name_ar", "barcode"}, {}, {}, {"كعك", "11"}, {"بسكويت", "12"}};
    // Set before the start, because the scripted picker answers at once when it is asked.
    picker->nextPath = writeWorkbook("sweets.xlsx", {{"items", items}, {"items_units", {{}, {}, {"item_name_ar"}}}});

    LocalExcelImportDialog dialog(c.get());
    dialog.show();
    EXPECT_EQ(dialog.statusText(), txt("7049"));
    EXPECT_FALSE(dialog.startButton()->isEnabled());
    // Categories arrive after the dialog is shown, so the checks above see the loading state and
    // those below the loaded one.
    ASSERT_TRUE(waitFor([&] { return !dialog.loadingCategories(); }));
    EXPECT_EQ(dialog.statusText(), txt("7051"));
    ASSERT_EQ(dialog.categoryBox()->count(), 2);
    EXPECT_EQ(dialog.categoryBox()->itemText(1), "حلويات");
    EXPECT_EQ(dialog.categoryBox()->currentIndex(), -1) << "no category is chosen for the user";
    EXPECT_FALSE(dialog.startButton()->isEnabled());

    dialog.categoryBox()->setFocus();
    // With nothing chosen the index is -1: the first Down moves it to 0, the second to 1, the
    // Sweets category.
    QTest::keyClick(dialog.categoryBox(), Qt::Key_Down);
    QTest::keyClick(dialog.categoryBox(), Qt::Key_Down);
    ASSERT_EQ(dialog.chosenCategoryId(), QString::number(sweets));
    ASSERT_TRUE(dialog.startButton()->isEnabled());

    bool ended = false;
    // Connected before the click, so an end signalled early is not missed.
    QObject::connect(c.get(), &ItemsExcelController::importEnded, [&] { ended = true; });
    QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(count("items", "categories_id = ?", {sweets}), 2);
    // The total equals the count for Sweets, so nothing went into Drinks.
    EXPECT_EQ(count("items"), 2);
}

TEST_F(ImportDialogTest, WithoutCategoriesTheDialogSaysSoAndCannotStart) {
    LocalExcelImportDialog dialog(c.get());
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return !dialog.loadingCategories(); }));
    EXPECT_EQ(dialog.statusText(), txt("7048"));
    EXPECT_FALSE(dialog.startButton()->isEnabled());
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Cancelling must end the matter before a file is asked for.
    EXPECT_TRUE(picker->asked.isEmpty());
}

TEST_F(ImportDialogTest, ToolbarButtonsFollowTheImportAndTheRight) {
    prefs().setString("userType", "admin");
    ItemsExcelButtons buttons(c.get());
    buttons.show();
    EXPECT_FALSE(buttons.importButton()->isEnabled()) << "an administrator without can_add_items";
    EXPECT_TRUE(buttons.exportButton()->isEnabled());
    EXPECT_EQ(buttons.importButton()->text(), txt("1928"));
    EXPECT_EQ(buttons.exportButton()->text(), txt("1932"));

    prefs().setBool("can_add_items", true);
    // Hiding and showing again is what makes the buttons take up the changed right.
    buttons.hide();
    buttons.show();
    ASSERT_TRUE(buttons.importButton()->isEnabled());

    const qint64 target = category("مستورد");
    c->setStagePauses(50, 0);
    picker->nextPath = writeWorkbook("one.xlsx", {{"items", {{}, {}, {"name_ar"}, {}, {}, {"شاي"}}},
                                                  {"items_units", {{}, {}, {"item_name_ar"}}}});
    QStringList labels;
    // Can only fall from true to false: one enabled moment during the import is enough to fail. It
    // would also stay true if no state change were seen, which the label checks below rule out.
    bool alwaysLocked = true;
    QObject::connect(c.get(), &ItemsExcelController::importStateChanged, [&] {
        // The signal also comes when the import is over, and the button may be enabled again by
        // then.
        if (!c->isImporting()) return;
        labels.append(buttons.importButton()->text());
        if (buttons.importButton()->isEnabled()) alwaysLocked = false;
    });
    bool ended = false;
    QObject::connect(c.get(), &ItemsExcelController::importEnded, [&] { ended = true; });
    c->importItemsFromExcel(QString::number(target));
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_TRUE(alwaysLocked);
    EXPECT_TRUE(labels.contains(txt("1934"))) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.contains(txt("1943") + " (1/1)")) << labels.join(" | ").toStdString();
    EXPECT_TRUE(buttons.importButton()->isEnabled());
    EXPECT_EQ(buttons.importButton()->text(), txt("1928"));
}

}  // namespace
