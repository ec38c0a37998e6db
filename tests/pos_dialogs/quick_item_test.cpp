/*
 * Drives the quick item dialog with real clicks and keys and reads the result back from the items
 * and items_units tables. A test sets its preferences before it opens the dialog, because they
 * decide which sections it shows. It then picks a category, fills the form, adds unit rows where
 * needed and clicks the add button. A refusal leaves the dialog open and the tables unchanged,
 * while a save closes it and calls back into the reloads counter.
 */
#include "pos_dialogs_fixture.h"

#include "controller/items/item_add_controller.h"
#include "support/route_binding.h"
#include "widget/general/custom_text_form.h"
#include "widget/items/item_rows_section.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

// The quick item dialog of the point of sale over the route's real item add
// controller: its sections, its refusals and the item it writes.
class QuickItemTest : public PosDialogsTest {
protected:
    void SetUp() override {
        PosDialogsTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the route would be bound over a half-built fixture.
        if (HasFatalFailure()) return;
        bindAsRoute(QStringLiteral("/localSalesInvoiceAdd"), {QStringLiteral("ItemAddController")});
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. The result can
    // therefore be nullptr, and the callers assert on it before use.
    SalesQuickItemDialog* open() {
        showAddItemDialog(window.get(), [this] { ++reloads; });
        SalesQuickItemDialog* d = openDialog<SalesQuickItemDialog>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    static void pickCategory(SalesQuickItemDialog* d) {
        QComboBox* combo = d->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        ASSERT_GE(combo->count(), 1);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand afterwards. The last entry is picked; with a single
        // category that is index 0.
        combo->setCurrentIndex(combo->count() - 1);
        Q_EMIT combo->activated(combo->count() - 1);  // what a pick in the list sends
        ASSERT_TRUE(d->form()->selectedCategoryId().has_value());
    }
    static void addUnitRow(SalesQuickItemDialog* d) {
        auto* units = d->findChild<ItemRowsSection*>(QStringLiteral("unitsSection"));
        ASSERT_NE(units, nullptr);
        const int before = units->cardCount();
        click(units->addButton());
        // A new card is shown by the event loop, as for the cashier.
        ASSERT_TRUE(waitFor([&] {
            // The order matters: the size check proves the list holds at least one field before
            // constLast() reads it.
            return units->cardCount() == before + 1 && d->priceFields().size() == before + 1 &&
                   d->priceFields().constLast()->isVisible();
        }));
    }
    // Sends key events instead of setting the text, so the field handles the input as if typed. An
    // empty text just leaves the field cleared.
    static void typeInto(CustomTextForm* field, const QString& text) {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }
    // A dialog that is hidden but not yet deleted counts as closed, since openDialog skips
    // invisible ones.
    bool closed() const { return openDialog<SalesQuickItemDialog>() == nullptr; }

    int reloads = 0;
};

TEST_F(QuickItemTest, APriceThatIsNoNumberIsRefusedUnderItsFieldAndACorrectOneIsStored) {
    // With pictures on and none picked, the save would be refused for the missing picture and the
    // accepted price below could not be stored.
    prefs().setBool("show_images", false);
    SalesQuickItemDialog* d = open();
    ASSERT_NE(d, nullptr);
    pickCategory(d);
    d->form()->nameAr.setText("عصير");
    d->form()->nameEn.setText("Juice");
    addUnitRow(d);
    CustomTextForm* price = d->priceFields().value(0);
    ASSERT_NE(price, nullptr);
    const qint64 items = count("items");

    // A decimal comma, an empty field and a number with a trailing letter.
    for (const char* bad : {"12,5", "", "12.5x"}) {
        SCOPED_TRACE(bad);
        typeInto(price, bad);
        // Forgets earlier requests so that the zero expected below speaks for this click alone.
        dialogs->clear();
        click(d->addButton());
        EXPECT_EQ(price->errorText(), txt("632"));
        EXPECT_TRUE(price->isVisible());
        shot(QStringLiteral("pos_quick_item_refused"));
        EXPECT_EQ(count("items"), items);
        EXPECT_EQ(dialogs->count(), 0) << "refused under the field, not by a dialog";
        EXPECT_EQ(openDialog<SalesQuickItemDialog>(), d);
    }

    typeInto(price, "12.5");
    click(d->addButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(count("items"), items + 1);
    // The count has just grown by one, so the highest id is taken as the new item.
    const qint64 id = scalar("SELECT MAX(id) FROM items").toLongLong();
    EXPECT_EQ(scalar("SELECT name_en FROM items WHERE id = ?", {id}).toString(), "Juice");
    EXPECT_DOUBLE_EQ(scalar("SELECT unit_price FROM items_units WHERE items_id = ?", {id}).toDouble(), 12.5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM items_units WHERE items_id = ?", {id}).toInt(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    // One call in total over three refused clicks and one accepted: a refusal must not trigger a
    // reload.
    EXPECT_EQ(reloads, 1);
}

TEST_F(QuickItemTest, TheSwitchesChooseTheSectionsAndTheChecksOfTheSave) {
    const QStringList switched = {"unitsSection", "addonsSection", "barcodeSection", "imageSection"};
    SalesQuickItemDialog* d = open();
    ASSERT_NE(d, nullptr);
    for (const char* always : {"categorySection", "basicSection"})
        EXPECT_NE(d->findChild<QWidget*>(QString::fromLatin1(always)), nullptr) << always;
    for (const QString& name : switched) EXPECT_NE(d->findChild<QWidget*>(name), nullptr) << name.toStdString();

    // With pictures on and none picked, a filled-in item is refused by "47".
    pickCategory(d);
    const qint64 items = count("items");
    click(d->addButton());
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("47"));
    EXPECT_EQ(count("items"), items);
    // Read before reject(), as the dialog should not be used once it has closed.
    const QString firstBarcode = d->form()->barcodeController.text();
    EXPECT_EQ(firstBarcode.size(), 13);
    d->reject();
    ASSERT_TRUE(waitFor([&] { return closed(); }));

    // The first dialog must be gone by now, or openDialog could return it in place of the one
    // built with these switches off.
    for (const char* key : {"use_units", "use_additions", "use_barcode", "show_images"}) prefs().setBool(key, false);
    d = open();
    ASSERT_NE(d, nullptr);
    for (const QString& name : switched) EXPECT_EQ(d->findChild<QWidget*>(name), nullptr) << name.toStdString();
    EXPECT_TRUE(d->form()->selectedCategoryId().has_value()) << "the last category is offered again";
    const QString secondBarcode = d->form()->barcodeController.text();
    EXPECT_NE(secondBarcode, firstBarcode);
    EXPECT_TRUE(d->form()->unitRows().isEmpty());
    d->form()->nameAr.setText("ماء");
    click(d->addButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    const qint64 id = scalar("SELECT MAX(id) FROM items").toLongLong();
    // The barcode offered in the form is stored even though its section is not shown.
    EXPECT_EQ(scalar("SELECT barcode FROM items WHERE id = ?", {id}).toString(), secondBarcode);
    // Without any unit row the item still gets a unit, named after the item and priced 0.
    EXPECT_EQ(scalar("SELECT unit_name_ar || '/' || unit_price FROM items_units WHERE items_id = ?", {id}).toString(),
              "ماء/0.0");
}

TEST_F(QuickItemTest, TheCardGrowsWithItsSectionsAndStaysInsideTheWindow) {
    // Units only, so the card starts shorter than the window.
    for (const char* key : {"use_additions", "use_barcode", "show_images"}) prefs().setBool(key, false);
    SalesQuickItemDialog* d = open();
    ASSERT_NE(d, nullptr);
    auto* scroll = d->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Tells whether the layout has come to rest; it is polled because the card resizes through the
    // event loop. In the 768-high window the second condition starts at 704: a card shorter than
    // that must show its content whole.
    const auto settled = [&] {
        const int wanted = scroll->widget()->sizeHint().height();
        const QRect card(d->panel()->mapTo(window.get(), QPoint(0, 0)), d->panel()->size());
        // The fields show whole while the window has room, and the card never
        // leaves the window.
        return window->rect().contains(card) &&
               (scroll->viewport()->height() >= wanted || card.height() >= window->height() - 64);
    };
    EXPECT_TRUE(waitFor(settled, 2000));
    const int before = d->panel()->height();
    // Leaves room to grow; a card already at 704 could not prove that new rows make it taller.
    ASSERT_LT(before, window->height() - 64);
    // An ASSERT inside addUnitRow ends just the helper, so the wrapper is needed to stop the test
    // as well.
    for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(addUnitRow(d));
    EXPECT_TRUE(waitFor([&] { return settled() && d->panel()->height() > before; }, 2000))
        << "new unit cards make the card taller: " << d->panel()->height() << " after " << before;
    // Many more: the card stops at the window and the rest scrolls.
    for (int i = 0; i < 6; ++i) ASSERT_NO_FATAL_FAILURE(addUnitRow(d));
    // A maximum above 0 means that the content is taller than the viewport, here with eight rows
    // added in all.
    EXPECT_TRUE(waitFor([&] { return settled() && scroll->verticalScrollBar()->maximum() > 0; }, 3000))
        << "the rows scroll whole instead of being squeezed: " << scroll->verticalScrollBar()->maximum();
    shot("quick_item_grown");
}
