/*
 * Runs the items pages as real widgets: RealScreens opens routes, the tests type, click and drop
 * files, and the outcome is read from the widgets and the database. Two kinds of dialog appear.
 * Messages and the delete question go to the recording presenter in dialogs, while the save
 * question, the unit and add-on lists, the picture and the label copies are widgets that have to
 * be found and closed. Pages are looked up again after a change of route. Loading and saving may
 * finish later, so the tests wait for a page or a row count before reading.
 */
#include "items_fixture.h"

#include "controller/items/items_view_controller.h"
#include "routes/app_routes.h"
#include "screen/local_screen/items/local_items_add.h"
#include "screen/local_screen/items/local_items_edit.h"
#include "screen/local_screen/items/local_items_view.h"
#include "support/real_screens.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/items/barcode_copies_dialog.h"
#include "widget/items/item_image_dialog.h"
#include "widget/items/item_image_section.h"
#include "widget/items/item_list_dialog.h"
#include "widget/items/item_rows_section.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

namespace {

class ItemsScreensTest : public ItemsTest {
protected:
    // The user and the print output are set before the screens are built, so the pages find both
    // from the start. Navigation goes through screens->nav() here; the base's nav pointer stays
    // null.
    void SetUp() override {
        ItemsTest::SetUp();
        signIn("admin");
        useRecordingOutput();
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // The screens go first, while what the base fixture set up for them is still there.
    void TearDown() override {
        screens.reset();
        ItemsTest::TearDown();
    }
    // Returns null while a page of another type is shown, which is what lets waitFor poll it until
    // a route change is done.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // findChildren leaves out the widget it is called on, so a dialog is found through the window
    // that is its parent. Hidden ones are skipped, because a closed dialog may exist for a while
    // before it is deleted.
    template <class W> static QList<W*> open() {
        QList<W*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (W* w : top->findChildren<W*>())
                if (w->isVisible()) out.append(w);
        return out;
    }
    static void type(CustomTextForm* field, const QString& text) {
        QWidget* editor = field->editor();
        editor->setFocus();
        // The old text is selected so that typing replaces it: "3.50" becomes "4.25" and not
        // "3.504.25".
        if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
        keys(editor, text);
    }
    // Typed one sign at a time as a keyboard would, Arabic included.
    static void keys(QWidget* target, const QString& text) {
        for (const QChar ch : text) {
            // The key code is 0 and only the text is filled in, so no keyboard layout is needed to
            // type Arabic. Events are sent straight to the widget and handled before the next
            // sign.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &release);
        }
        RealScreens::settle();
    }
    static void click(QAbstractButton* b) {
        // A missing button fails the test here; ASSERT_ leaves only this helper, and the caller
        // goes on.
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        RealScreens::settle();
    }
    // Gives the fields of a units or add-ons section in one flat list, without those marked
    // deleted or hidden within the section. A row has three fields, two names and a price, so the
    // second unit starts at index 3 and its price is at 5.
    static QList<CustomTextForm*> rowFields(QWidget* section) {
        QList<CustomTextForm*> out;
        for (CustomTextForm* f : section->findChildren<CustomTextForm*>())
            if (!f->property("deleted").toBool() && f->isVisibleTo(section)) out.append(f);
        return out;
    }
    static void dropFile(QWidget* area, const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = area->rect().center();
        // Enter comes before the drop, as in a real drag. Both events point to the same local mime
        // object, which is fine because sendEvent returns only after the event was handled.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        RealScreens::settle();
    }
    // Column 1 of the items table shows the Arabic name, so pass that one. The result is -1 when
    // no row has it.
    int rowOf(CustomDataTable* t, const QString& nameAr) const {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->cellText(r, 1) == nameAr) return r;
        return -1;
    }
    // Columns are found by their translated header because their positions shift when a setting
    // removes one. A missing header gives -1.
    int columnOf(CustomDataTable* t, const QString& header) const { return int(t->columns().indexOf(header)); }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(ItemsScreensTest, AddFindEditAndDeleteThroughThePages) {
    const qint64 cat = category("مشروبات", "Drinks");
    screens->nav()->offAllNamed("/localItemsAdd");
    RealScreens::settle();
    auto* add = page<LocalItemsAdd>();
    ASSERT_NE(add, nullptr);
    // The first two fields are the Arabic and the English name; the test relies on that order.
    const QList<CustomTextForm*> fields = add->form()->textFields();
    ASSERT_GE(fields.size(), 4);
    type(fields[0], QStringLiteral("عصير برتقال"));
    type(fields[1], QStringLiteral("Orange juice"));

    auto* combo = add->findChild<QComboBox*>("categoryCombo");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    combo->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. It is
    // emitted by hand so that a listener on that signal hears of the category.
    Q_EMIT combo->activated(0);

    auto* units = add->findChild<ItemRowsSection*>("unitsSection");
    ASSERT_NE(units, nullptr);
    click(units->addButton());
    click(units->addButton());
    ASSERT_EQ(units->cardCount(), 2);
    QList<CustomTextForm*> unitFields = rowFields(units);
    ASSERT_EQ(unitFields.size(), 6);  // two names and a price per unit
    // Indexes 1 and 4, the English unit names, stay empty, and the save must still go through.
    type(unitFields[0], QStringLiteral("حبة"));
    type(unitFields[2], QStringLiteral("3.5"));
    type(unitFields[3], QStringLiteral("كرتون"));
    type(unitFields[5], QStringLiteral("40"));

    auto* addons = add->findChild<ItemRowsSection*>("addonsSection");
    ASSERT_NE(addons, nullptr);
    click(addons->addButton());
    const QList<CustomTextForm*> addonFields = rowFields(addons);
    ASSERT_EQ(addonFields.size(), 3);
    type(addonFields[0], QStringLiteral("ثلج"));
    type(addonFields[2], QStringLiteral("0.5"));

    auto* image = add->findChild<ItemImageSection*>("imageSection");
    ASSERT_NE(image, nullptr);
    dropFile(image->dropArea(), pngFile("dropped.PNG"));  // a capital extension is ignored
    EXPECT_FALSE(image->showsPreview());
    // The content is a valid PNG both times, so the extension is the only thing that decides.
    dropFile(image->dropArea(), pngFile("dropped.png"));
    EXPECT_TRUE(image->showsPreview());

    click(add->form()->submitButton());
    ASSERT_TRUE(waitFor([&] { return page<LocalItemsView>() != nullptr; }, 4000));
    auto* view = page<LocalItemsView>();
    ASSERT_TRUE(waitFor([&] { return view->table()->rowCount() == 1; }, 2000));

    EXPECT_EQ(rows("SELECT name_en, categories_id FROM items"), (QList<QVariantList>{{"Orange juice", cat}}));
    EXPECT_EQ(rows("SELECT unit_name_ar, unit_price FROM items_units ORDER BY id"),
              (QList<QVariantList>{{"حبة", 3.5}, {"كرتون", 40.0}}));
    EXPECT_EQ(rows("SELECT addons_name_ar, addons_price FROM items_addons"), (QList<QVariantList>{{"ثلج", 0.5}}));
    EXPECT_TRUE(scalar("SELECT image FROM items").toString().contains("NavoImages"));

    // Find the row by typing its name, then open it for editing.
    keys(view->searchField(), QStringLiteral("orange"));
    const int row = rowOf(view->table(), QStringLiteral("عصير برتقال"));
    ASSERT_EQ(row, 0);
    RealScreens::clickAction(view->table(), row, columnOf(view->table(), txt("32")));
    ASSERT_TRUE(waitFor([&] { return page<LocalItemsEdit>() != nullptr; }, 2000));
    auto* edit = page<LocalItemsEdit>();
    auto* editUnits = edit->findChild<ItemRowsSection*>("unitsSection");
    ASSERT_NE(editUnits, nullptr);
    unitFields = rowFields(editUnits);
    ASSERT_EQ(unitFields.size(), 6);
    // The stored 3.5 is shown with two decimals once it is loaded into the form.
    EXPECT_EQ(unitFields[2]->text(), "3.50");
    type(unitFields[2], QStringLiteral("4.25"));
    click(edit->form()->submitButton());
    // Submitting the edit page asks first, and nothing is expected to be saved before the yes
    // button is clicked. This question is a widget, so it is not in the recorded dialogs.
    auto* confirm = CustomConfirmationDialog::current();
    ASSERT_NE(confirm, nullptr);
    click(confirm->yesButton());
    ASSERT_TRUE(waitFor([&] { return page<LocalItemsView>() != nullptr; }, 4000));
    // Only the first price was typed again; the second unit must keep its 40.
    EXPECT_EQ(rows("SELECT unit_price FROM items_units ORDER BY id"), (QList<QVariantList>{{4.25}, {40.0}}));

    // Delete after confirming.
    view = page<LocalItemsView>();
    // The view was fetched again because the app left the list for the edit page and came back, so
    // the earlier pointer may be stale.
    ASSERT_TRUE(waitFor([&] { return view->table()->rowCount() == 1; }, 2000));
    dialogs->clear();
    RealScreens::clickAction(view->table(), 0, columnOf(view->table(), txt("34")));
    // The question is recorded and left open until answer() is called, so the item is deleted only
    // after that.
    ASSERT_EQ(dialogs->pending(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Confirm);
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    EXPECT_EQ(count("items"), 0);
    // The units must go together with their item.
    EXPECT_EQ(count("items_units"), 0);
    EXPECT_EQ(view->table()->rowCount(), 0);
}

TEST_F(ItemsScreensTest, SwitchesRemoveTheirColumns) {
    const qint64 cat = category("مشروبات", "Drinks");
    item(cat, "شاي", "Tea");
    struct Case {
        const char* key;
        const char* header;
    };
    // One setting at a time is off, and its key is removed at the end of the round so that the
    // next one starts from the default. Each switch therefore leaves the same nine columns' worth
    // of headers.
    for (const Case& c : {Case{"show_images", "63"}, Case{"use_units", "150"}, Case{"use_additions", "445"},
                          Case{"use_barcode", "166"}}) {
        SCOPED_TRACE(c.key);
        prefs().setBool(c.key, false);
        screens->nav()->offAllNamed("/localItemsView");
        RealScreens::settle();
        auto* view = page<LocalItemsView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(waitFor([&] { return view->table()->rowCount() == 1; }, 2000));
        const QStringList headers = view->table()->columns();
        EXPECT_FALSE(headers.contains(txt(c.header)));
        EXPECT_EQ(headers.size(), 9);
        // Cells are counted as well as headers: a column dropped from only one of them would put
        // values under the wrong header.
        EXPECT_EQ(view->table()->rowAt(0)->cells.size(), 9);
        prefs().remove(c.key);
    }
}

// One item has no units or add-ons and the other has both, so the same columns can be tested for
// the message shown when there is nothing to list and for the list itself.
TEST_F(ItemsScreensTest, RowDialogsAndLabelCopies) {
    const qint64 cat = category("مشروبات", "Drinks");
    const qint64 bare = item(cat, "ماء", "Water", "111");
    const qint64 tea = item(cat, "شاي", "Tea", "6281000123456");
    unit(tea, "حبة", "Piece", 0, 5);
    unit(tea, "علبة", "Box", 5, 2);
    addon(tea, "سكر", "Sugar", 0.5);
    screens->nav()->offAllNamed("/localItemsView");
    RealScreens::settle();
    auto* view = page<LocalItemsView>();
    ASSERT_NE(view, nullptr);
    CustomDataTable* t = view->table();
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 2; }, 2000));
    const int bareRow = rowOf(t, "ماء");
    const int teaRow = rowOf(t, "شاي");
    ASSERT_GE(bareRow, 0);
    ASSERT_GE(teaRow, 0);
    Q_UNUSED(bare);

    struct Case {
        const char* column;
        DialogPresenter::Kind kind;
        const char* title;
        const char* message;
    };
    // The two empty cases differ: no units gives a warning, while no add-ons gives a dialog of the
    // Success kind.
    for (const Case& c : {Case{"150", DialogPresenter::Kind::Warning, "105", "153"},
                          Case{"445", DialogPresenter::Kind::Success, "445", "451"}}) {
        SCOPED_TRACE(c.column);
        dialogs->clear();
        RealScreens::clickAction(t, bareRow, columnOf(t, txt(c.column)));
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, c.kind);
        EXPECT_EQ(dialogs->lastRequest().title, txt(c.title));
        EXPECT_EQ(dialogs->lastRequest().message, txt(c.message));
    }

    // A unit without a fixed price shows "Price: " and nothing after it;
    // the other prices are amounts with two decimals.
    RealScreens::clickAction(t, teaRow, columnOf(t, txt("150")));
    QList<ItemListDialog*> lists = open<ItemListDialog>();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->titleLabel()->text(), txt("151"));
    // Each entry joins name, price and quantity with bars. The first unit has price 0, so only the
    // price label stands between its bars; the second has price 5 and shows "5.00".
    EXPECT_EQ(lists[0]->shownTexts(), (QStringList{"حبة / Piece|" + txt("132") + "|" + txt("264") + "5",
                                                   "علبة / Box|" + txt("132") + "5.00|" + txt("264") + "2"}));
    // Closed before the next click, so that open() finds only the dialog which that click brings
    // up.
    lists[0]->reject();
    RealScreens::settle();
    RealScreens::clickAction(t, teaRow, columnOf(t, txt("445")));
    lists = open<ItemListDialog>();
    ASSERT_EQ(lists.size(), 1);
    // An add-on has no quantity, so nothing follows the last bar.
    EXPECT_EQ(lists[0]->shownTexts(), QStringList{"سكر / Sugar|" + txt("132") + "0.50|"});
    lists[0]->reject();
    RealScreens::settle();

    // An item without a picture file shows the "cannot display" placeholder.
    RealScreens::clickAction(t, bareRow, columnOf(t, txt("63")));
    QList<ItemImageDialog*> pictures = open<ItemImageDialog>();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_FALSE(pictures[0]->showsPicture());
    // The placeholder may be any label in the dialog, so all of them are looked through for its
    // text.
    bool saysSo = false;
    for (QLabel* l : pictures[0]->findChildren<QLabel*>()) saysSo = saysSo || l->text() == txt("374");
    EXPECT_TRUE(saysSo);
    pictures[0]->reject();
    RealScreens::settle();

    // Labels: the arrows stop at 1 and 100; "abc" prints one copy.
    RealScreens::clickAction(t, teaRow, columnOf(t, txt("166")));
    QList<BarcodeCopiesDialog*> copies = open<BarcodeCopiesDialog>();
    ASSERT_EQ(copies.size(), 1);
    BarcodeCopiesDialog* d = copies[0];
    EXPECT_EQ(d->countField()->text(), "1");
    click(d->downButton());
    EXPECT_EQ(d->countField()->text(), "1");
    // One click up from 99 gives 100, and the second click must change nothing.
    d->countField()->setText("99");
    click(d->upButton());
    click(d->upButton());
    EXPECT_EQ(d->countField()->text(), "100");
    // Text set directly gets round the arrows' limit, so printing has to check the number itself.
    // 101 brings a message and leaves the dialog open for a correction.
    d->countField()->setText("101");
    dialogs->clear();
    click(d->printButton());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1878"));
    EXPECT_TRUE(d->isVisible());
    d->countField()->setText("abc");
    click(d->printButton());
    // A single entry also proves that the refused attempt with 101 shared nothing.
    ASSERT_EQ(output->shares.size(), 1);
    EXPECT_EQ(output->shares[0].second, QString("barcode_%1.pdf").arg(tea));
    EXPECT_TRUE(open<BarcodeCopiesDialog>().isEmpty());
    // The number of copies used here must not be left behind as a setting.
    EXPECT_FALSE(prefs().contains("number_of_copies"));
}

}  // namespace

namespace {

// A name far wider than the window must be cut short in its own column and not push the action
// columns out of view.
TEST_F(ItemsScreensTest, ALongNameElidesAndTheRowButtonsStayInView) {
    setLanguage("en");
    const qint64 cat = category("مشروبات", "Drinks");
    const QString longName = QStringLiteral("Extra Large Premium Imported Organic Whole Bean Arabica Coffee Family Pack "
                                            "With Free Ceramic Mug And Reusable Gift Box Limited Edition");
    item(cat, "قهوة", longName);
    screens->nav()->offAllNamed("/localItemsView");
    RealScreens::settle();
    auto* view = page<LocalItemsView>();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 1; }, 2000));
    // Settles once more after the row has arrived, so that the column widths are final before they
    // are measured.
    RealScreens::settle();
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    const int room = table->viewport()->width();
    int actionColumns = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        // Action columns are recognised by their cells and not by position, so the test holds when
        // the order of columns changes.
        if (!table->rowAt(0)->cells.at(c).hasActions()) continue;
        ++actionColumns;
        SCOPED_TRACE(table->columns().value(c).toStdString());
        // visualRect answers in viewport coordinates, so 0 and the viewport's width are the
        // visible edges.
        const QRect cell = table->visualRect(table->model()->index(0, c));
        EXPECT_GE(cell.left(), 0);
        EXPECT_LE(cell.right(), room);
        const QRect button = table->actionRect(table->model()->index(0, c), 0);
        EXPECT_TRUE(table->viewport()->rect().contains(button)) << button.x() << "," << button.width() << " in " << room;
    }
    // Without this count the test would pass even if the loop had found no action column at all.
    EXPECT_GE(actionColumns, 3);  // edit, delete and the label's print at least
}

}  // namespace

// With pictures on, the save refuses an item without one: the picture's
// section carries the red "*"; with pictures off it carries none.
TEST_F(ItemsScreensTest, TheRequiredPictureCarriesTheRequiredMark) {
    // The setting is written before the route is opened, so that the new page is built with it.
    for (const bool pictures : {true, false}) {
        SCOPED_TRACE(pictures ? "pictures on" : "pictures off");
        prefs().setBool(QStringLiteral("show_images"), pictures);
        screens->nav()->offAllNamed("/localItemsAdd");
        ASSERT_TRUE(waitFor([&] { return page<LocalItemsAdd>() != nullptr; }));
        auto* add = page<LocalItemsAdd>();
        ASSERT_NE(add, nullptr);
        auto* image = add->findChild<ItemImageSection*>("imageSection");
        // With pictures off the page may leave out the whole section, and then there is no mark to
        // check.
        if (!pictures && !image) continue;
        ASSERT_NE(image, nullptr);
        auto* mark = image->findChild<QLabel*>(QStringLiteral("requiredMark"));
        ASSERT_NE(mark, nullptr) << "no \"*\" by the picture";
        // isHidden tells whether the label itself was hidden, whereas isVisible would also be
        // false when only a parent is not shown.
        EXPECT_EQ(!mark->isHidden(), pictures);
    }
}
