// The online purchase entry page as its user meets it: the grid, the two
// line dialogs, the supplier picker, Continue and Save through the window;
// the hidden barcode input's focus rules; the barcode cart mode; the quick
// new item.
#include "online_purchases_fixture.h"

#include "core/services/my_services.h"
#include "routes/online_purchases_routes.h"
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_add.h"
#include "support/real_screens.h"
#include "widget/barcode_cart/barcode_lines_model.h"
#include "widget/online_purchases_cart/online_purchases_cart_parts.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialog.h"
#include "widget/general/quick_loader.h"
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"
#include "widget/general/custom_button.h"
#include "widget/general/kit_palette.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using Mode = BarcodeLineEditor::EditMode;

// Builds one item row as the item list reply carries it. The Arabic name is the English one plus a
// suffix, so screenItem(1, "Tea", "123") gives two names that differ and a test can tell which one
// it matched. The barcode is not made unique here: callers may repeat it on purpose.
QJsonObject screenItem(int id, const QString& en, const QString& barcode) {
    return {{"items_id", id}, {"items_name_ar", en + " ع"}, {"items_name_en", en}, {"items_barcode", barcode},
            {"items_image", ""}, {"items_categories_id", "1"}};
}

// Drives the real page against scripted server replies. SetUp only scripts the server; a test
// calls openPage itself, since it must choose the mode and may add replies first. The tests follow
// openPage with ASSERT_FALSE(HasFatalFailure()), because a failed ASSERT inside a helper returns
// from the helper alone and the test would go on with null pointers.
class OnlinePurchaseScreenTest : public OnlinePurchasesTest {
protected:
    void SetUp() override {
        OnlinePurchasesTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        prefs().setBool("show_images", false);
        // The replies are in place before openPage builds the page, so whatever it loads on
        // opening finds an answer.
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"name", "Sara"}, {"user_type", "user"}, {"branch_id", 3}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "ف"}, {"name_en", "B"}}}}});
        // Two items carry "123": the first one is the scanned one.
        server->replyJson(kAll, {{"status", "success"},
                                 {"data", QJsonArray{screenItem(1, "Tea", "123"), screenItem(2, "Cup", "123"),
                                                     screenItem(3, "Salt", "ABC")}}});
        // An empty category list is still a success.
        server->replyJson(kCategories, {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
        // The same single unit is returned whichever item is asked for, so tests check the
        // items_id that was sent to know which item was opened. Its unit_price of 10 is not what
        // the add dialog starts with: the price field is expected empty.
        server->replyJson("/items/get_units.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                           {"unit_price", "10"}, {"quantity", "50"}}}}});
        // One supplier for each sign of a balance: negative, positive and zero. The picker shows
        // the three differently, and the first test checks them by row, so their order here
        // matters.
        server->replyJson("/supplier/viewsupplier.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "5"}, {"name", "Nile"}, {"balance", "-250.5"}},
                                               QJsonObject{{"id", "6"}, {"name", "Delta"}, {"balance", "1200"}},
                                               QJsonObject{{"id", "7"}, {"name", "Sinai"}, {"balance", "0"}}}}});
    }
    void TearDown() override {
        // The screens go first, while the base fixture's objects still exist. After this line
        // page, entry and c must not be used.
        screens.reset();
        OnlinePurchasesTest::TearDown();
    }
    void openPage(bool barcodeMode) {
        // Preferences are written before the screens are built, so the page is created with the
        // chosen mode and the current language.
        prefs().setBool("use_barcode", barcodeMode);
        prefs().setString("lang", MyServices::instance()->lang);
        // Only the entry page is real. The other routes use RealScreens::standIn, which gives
        // navigation somewhere to go without bringing in those pages.
        screens = std::make_unique<RealScreens>(QList<AppRoute>{
            OnlinePurchasesRoutes::onlinePurchasesInvoiceAdd(), RealScreens::standIn("/onlinePurchasesInvoiceView"),
            RealScreens::standIn("/onlineHome"), RealScreens::standIn("/onlineSupplierAdd")});
        screens->nav()->to("/onlinePurchasesInvoiceAdd");
        RealScreens::settle();
        page = screens->stack()->findChild<OnlinePurchasesInvoiceAdd*>();
        ASSERT_TRUE(page);
        entry = Services::find<PurchasesInvoiceAddControllerImp>();
        c = PurchasesInvoiceAddControllerImp::cart();
        // Three is the number of items scripted in SetUp. A test that replaces that list before
        // calling openPage would time out here unless it keeps three; the quick item test
        // therefore swaps the list later.
        ASSERT_TRUE(waitFor([this] { return entry->allItems().size() == 3; }, 6000));
        RealScreens::settle();
    }
    // Looks at the top-level widgets themselves and then at their children, so it finds a dialog
    // whether it is its own window or sits inside the page. Hidden ones are skipped, because a
    // closed dialog may still exist for a while. It looks once and may return null; callers wrap
    // it in waitFor when the dialog opens or closes later.
    template <class D> D* openDialog() const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<D*>(top); d && d->isVisible()) return d;
            for (D* d : top->findChildren<D*>())
                if (d->isVisible()) return d;
        }
        return nullptr;
    }
    // Clicks the middle of the item's cell, as a user would. It searches the grid's current rows,
    // so an item filtered out by the search field is not found. A missing item is recorded as a
    // failure but does not stop the test.
    void tapItem(const QString& englishName) {
        PurchaseItemsGrid* grid = page->picker()->grid();
        for (int row = 0; row < grid->itemsModel()->rowCount(); ++row) {
            if (grid->itemsModel()->itemAt(row).itemsNameEn != englishName) continue;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row).center());
            return;
        }
        ADD_FAILURE() << "no cell " << englishName.toStdString();
    }
    // Sends a mouse press and release to the button's centre instead of calling its click(), so
    // the event goes through the widget's own handling.
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // NAVO_SHOTS=1 keeps a picture of the window in /tmp/kit_shots/.
    void shot(const QString& name) const {
        // Only the variable's presence counts, so NAVO_SHOTS=0 takes pictures too.
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath("/tmp/kit_shots");
        page->window()->grab().save("/tmp/kit_shots/" + name + ".png");
    }
    // Replaces the text by key presses, not setText, so the field gains focus and emits textEdited
    // as it does for a user. The discount check relies on that focus, since it pauses the barcode
    // listener.
    static void retype(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Waits for the line dialog, which opens only after the units reply. ASSERT cannot be used in
    // a function that returns a value, so a timeout is recorded by EXPECT and null comes back;
    // callers must check the pointer before using it.
    PurchaseLineDialog* lineDialog() {
        PurchaseLineDialog* d = nullptr;
        EXPECT_TRUE(waitFor([&] { return (d = openDialog<PurchaseLineDialog>()) != nullptr; }, 5000));
        return d;
    }

    // Owns the screens. The three pointers below are borrowed, filled in by openPage and valid
    // until TearDown resets this one.
    std::unique_ptr<RealScreens> screens;
    OnlinePurchasesInvoiceAdd* page = nullptr;
    PurchasesInvoiceAddControllerImp* entry = nullptr;
    PurchasesCartController* c = nullptr;
};

}  // namespace

// One long scenario whose steps build on each other: the line goes from 2 x 10 to 3 x 10 to 2 x
// 12, and the discount and the saved fields are checked against that last state. Changing a
// quantity or price early on changes the net figure near the end.
TEST_F(OnlinePurchaseScreenTest, ACreditPurchaseIsEnteredAndSavedThroughThePage) {
    openPage(false);
    ASSERT_FALSE(HasFatalFailure());
    // The loader covers the page while the item's units come.
    server->hold("/items/get_units.php");
    // The units reply is held before the tap; otherwise it could arrive so fast that the loader is
    // never seen.
    tapItem("Tea");
    ASSERT_TRUE(waitFor([this] { return openDialog<QuickLoader>() != nullptr; }));
    // Tapped while Tea's units are still held back. The request count of 1 and the items_id of 1
    // further down show that this tap asked for nothing.
    tapItem("Cup");
    QTest::keyClick(openDialog<QuickLoader>(), Qt::Key_Escape);
    EXPECT_NE(openDialog<QuickLoader>(), nullptr) << "Escape leaves the loader";
    server->release("/items/get_units.php");
    PurchaseLineDialog* add = lineDialog();
    EXPECT_EQ(openDialog<QuickLoader>(), nullptr);
    EXPECT_EQ(server->count("/items/get_units.php"), 1) << "one item at a time";
    ASSERT_TRUE(add);
    EXPECT_EQ(requestsTo("/items/get_units.php").last().form.value("items_id"), "1");
    EXPECT_EQ(add->quantityField()->text(), "1");
    // The price starts empty although the unit has one, so the total reads 0.00 with a quantity of
    // 1.
    EXPECT_TRUE(add->priceField()->text().isEmpty());
    EXPECT_TRUE(add->totalLabel()->text().endsWith("0.00")) << add->totalLabel()->text().toStdString();
    ASSERT_TRUE(add->unitBox());
    EXPECT_EQ(add->unitBox()->currentText(), "box");
    // Saving without a price is refused with a message, and the dialog stays open: the next lines
    // go on typing into it.
    click(add->saveButton());
    EXPECT_EQ(dialogs->lastRequest().message, txt("225"));
    retype(add->priceField(), "10");
    // The quantity goes from 1 to 2, which gives the line of 2 at 10 checked below.
    click(add->plusButton());
    click(add->saveButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    ASSERT_EQ(c->cartItems.size(), 1);
    EXPECT_EQ(c->cartItems[0].unit.value_or(""), "box");
    EXPECT_DOUBLE_EQ(c->cartItems[0].quantity, 2);
    shot("online_purchase_entry");
    EXPECT_TRUE(entry->barcodeListenerActive());

    // The edit dialog: 3 opens as "3.0", plus and minus step by one, a zero
    // price is refused.
    c->updateLine(0, 3, 10);
    // The quantity was set to 3 on the cart directly, so the dialog opens on a stored double and
    // shows "3.0". Once stepped, the text has no decimals: 3.0 becomes 4, then 3, then 2.
    entry->showEditCartItemDialog(c, 0);
    PurchaseLineDialog* edit = lineDialog();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->quantityField()->text(), "3.0");
    click(edit->plusButton());
    EXPECT_EQ(edit->quantityField()->text(), "4");
    click(edit->minusButton());
    click(edit->minusButton());
    EXPECT_EQ(edit->quantityField()->text(), "2");
    // A zero price gives text 106, not the 225 that an empty price gave in the add dialog.
    retype(edit->priceField(), "0");
    click(edit->saveButton());
    EXPECT_EQ(dialogs->lastRequest().message, txt("106"));
    retype(edit->priceField(), "12");
    click(edit->saveButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    // The edit changed the existing line to 2 at 12, a total of 24 that the discount check builds
    // on.
    EXPECT_DOUBLE_EQ(c->cartItems[0].quantity, 2);
    EXPECT_DOUBLE_EQ(c->cartItems[0].price, 12);

    // The supplier picker: each balance with its side and colour.
    QTest::mouseClick(page->summary()->supplierField(), Qt::LeftButton);
    OnlineCustomPurchasesSupplierDialog* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = openDialog<OnlineCustomPurchasesSupplierDialog>()) != nullptr; }));
    // The open picker pauses the listener, so keys typed into its search are not taken for a scan.
    EXPECT_FALSE(entry->barcodeListenerActive());
    ASSERT_TRUE(waitFor([&] { return picker->rows()->rowCount() == 3; }, 5000));
    using R = CustomPurchasesSupplierDialog;
    const QStandardItemModel* rows = picker->rows();
    // The sign is not printed: -250.5 shows as 250.50 with text 259 in green, 1200 as 1200.00 with
    // text 260 in red. Zero has a text and a colour of its own, so it is neither side.
    EXPECT_EQ(rows->item(0)->data(R::BalanceTextRole).toString(), "250.50 " + txt("259"));
    EXPECT_EQ(rows->item(0)->data(R::BalanceColorRole).value<QColor>(), KitPalette::green);
    EXPECT_EQ(rows->item(1)->data(R::BalanceTextRole).toString(), "1200.00 " + txt("260"));
    EXPECT_EQ(rows->item(1)->data(R::BalanceColorRole).value<QColor>(), KitPalette::red);
    EXPECT_EQ(rows->item(2)->data(R::BalanceTextRole).toString(), "0.00 " + txt("317"));
    EXPECT_EQ(rows->item(2)->data(R::BalanceColorRole).value<QColor>(), QColor(0xE6, 0x7E, 0x22));
    // "del" finds "Delta", so case is ignored. The row count is waited for because the list may
    // narrow a little after the typing.
    QTest::keyClicks(picker->searchField(), "del");
    ASSERT_TRUE(waitFor([&] { return picker->rows()->rowCount() == 1; }));
    QListView* list = picker->list();
    // Row 0 is Delta only because the list was narrowed first; unfiltered it would be Nile.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(picker->rows()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([&] { return openDialog<OnlineCustomPurchasesSupplierDialog>() == nullptr; }));
    EXPECT_EQ(page->summary()->supplierField()->text(), "Delta");
    // The listener is waited for, not checked at once, because it resumes after a delay.
    ASSERT_TRUE(waitFor([&] { return entry->barcodeListenerActive(); }));

    // "Add Supplier", then leaving the supplier form unsaved: Delta stays.
    QTest::mouseClick(page->summary()->supplierField(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return (picker = openDialog<OnlineCustomPurchasesSupplierDialog>()) != nullptr; }));
    click(picker->addSupplierButton());
    ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == "/onlineSupplierAdd"; }));
    // The flag tells the supplier form that it was opened from an invoice.
    EXPECT_TRUE(screens->nav()->arguments().toMap().value("fromInvoice").toBool());
    screens->nav()->back();
    RealScreens::settle();
    EXPECT_EQ(c->selectedSupplier->id.value_or(""), "6");
    EXPECT_EQ(page->summary()->supplierField()->text(), "Delta");
    ASSERT_TRUE(waitFor([&] { return entry->barcodeListenerActive(); }));

    // The discount field holds the keyboard while typed into.
    PurchaseInvoiceBottomBar* bar = page->bottomBar();
    // Worked through: 2 x 12 is 24, less 10 percent is 21.60, and the net shown is 1.15 times
    // that, 24.84.
    retype(bar->discountField(), "10");
    EXPECT_FALSE(entry->barcodeListenerActive());
    EXPECT_TRUE(bar->netChip()->text().endsWith("24.84")) << bar->netChip()->text().toStdString();

    // Continue, Credit, Save.
    click(page->bottomBar()->continueButton());
    PurchaseCompletionDialog* done = nullptr;
    ASSERT_TRUE(waitFor([&] { return (done = openDialog<PurchaseCompletionDialog>()) != nullptr; }));
    EXPECT_EQ(done->creditCard()->text().contains(txt("143")), true);
    click(done->creditCard());
    // The choice reaches the cart at the click, before Save is pressed.
    EXPECT_EQ(c->selectedPaymentMethod, "deferred");
    // The dialog asked for the box's balance for its cash line; the save asks no more.
    ASSERT_TRUE(waitFor([&] { return server->count(kBoxes) == 1; }));
    // Counted only after the dialog's own read has arrived. Taken earlier, that late read would
    // look like one made by the save.
    const int boxReads = server->count(kBoxes);
    click(done->saveButton());
    ASSERT_TRUE(waitFor([&] { return shownId("purchase_success"); }, 6000));
    // sentFields keeps the order in which fields were sent, so the checks by position cover the
    // order as well as the values. Adding or moving a field in the request breaks them even if the
    // names stay right.
    const auto fields = sentFields(requestsTo(kSave).first());
    EXPECT_EQ(fields.last(), (std::pair<QString, QString>{"supplier_id", "6"}));
    EXPECT_EQ(fields.at(8), (std::pair<QString, QString>{"selected_payment_method", "deferred"}));
    EXPECT_EQ(fields.at(4), (std::pair<QString, QString>{"discount_percent", "10"}));
    EXPECT_EQ(server->count(kBoxes), boxReads) << "credit skips the cash box";
    // A successful save empties the cart and clears the supplier, leaving the page ready for the
    // next purchase.
    EXPECT_TRUE(c->cartItems.isEmpty());
    EXPECT_TRUE(page->summary()->supplierField()->text().isEmpty());
}

// Columns follow the page's width; the search field hides the hidden input,
// which comes back after the (shortened) resume delay; a scan through the
// input offers the first item of its code.
TEST_F(OnlinePurchaseScreenTest, TheSearchFieldAndTheHiddenInputShareTheKeyboard) {
    // The widths sit on both sides of a step: 699 gives 2 columns and 700 gives 3, 1199 gives 4
    // and 1200 gives 5. columnsFor is static and needs no open page.
    const QList<std::pair<double, int>> widths{{699, 2}, {700, 3}, {1199, 4}, {1200, 5}, {1600, 6}};
    for (const auto& [w, n] : widths) EXPECT_EQ(PurchaseItemsGrid::columnsFor(w), n) << w;
    openPage(false);
    ASSERT_FALSE(HasFatalFailure());
    entry->setResumeDelay(200);
    OnlineCustomBarcodeListenerInput* input = page->picker()->barcodeInput();
    // A short interval lets the input take the focus back well within the waits below.
    input->setKeepFocusInterval(100);
    ASSERT_TRUE(waitFor([&] { return input->field()->hasFocus(); }, 5000));
    // Whatever else takes the keyboard, the input takes it back.
    page->picker()->categoryStrip()->setFocus();
    // Proves the focus really left the input. Without it the next wait could pass though nothing
    // was ever taken back.
    ASSERT_FALSE(input->field()->hasFocus());
    ASSERT_TRUE(waitFor([&] { return input->field()->hasFocus(); }));
    QTest::mouseClick(page->picker()->searchField(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !entry->barcodeListenerActive(); }));
    // isVisibleTo asks whether the field itself is hidden inside the page, whatever the state of
    // the window.
    EXPECT_FALSE(input->field()->isVisibleTo(page));
    // Of Tea, Cup and Salt only Salt contains "sal", hence one result.
    QTest::keyClicks(page->picker()->searchField(), "sal");
    // Searched once typing pauses.
    EXPECT_TRUE(waitFor([&] { return entry->filteredItems().size() == 1; }));
    // Leaving the field: the input returns once the delay is over.
    page->bottomBar()->discountField()->setFocus();
    // The discount field pauses the listener too, so the focus must move on to the window before
    // the listener can resume.
    page->window()->setFocus();
    ASSERT_TRUE(waitFor([&] { return entry->barcodeListenerActive(); }, 3000));
    page->picker()->searchField()->clear();
    ASSERT_TRUE(waitFor([&] { return input->field()->isVisibleTo(page); }));
    // The spaces around the code are ignored. Tea and Cup both carry 123, and the items_id of 1
    // below shows that Tea, the first in the list, was taken.
    input->addItemByBarcode(" 123 ");
    PurchaseLineDialog* add = lineDialog();
    ASSERT_TRUE(add);
    EXPECT_EQ(requestsTo("/items/get_units.php").last().form.value("items_id"), "1");
    // Cancelling must resume the listener just as saving does.
    click(add->cancelButton());
    ASSERT_TRUE(waitFor([&] { return entry->barcodeListenerActive(); }));
}

// The barcode cart: the code field has the keyboard at once; a scan selects
// the line the dialog made; arrows wrap; typed values; an unknown code.
TEST_F(OnlinePurchaseScreenTest, TheBarcodeModeWorksOnTheOnlineCart) {
    openPage(true);
    ASSERT_FALSE(HasFatalFailure());
    // The cast gives null if the slot holds another kind of widget, so the ASSERT also proves that
    // the preference chose the online barcode view.
    auto* view = qobject_cast<OnlineCustomPurchasesInvoiceCartBarcodeMode*>(page->barcodeModeSlot());
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor([&] { return view->codeField()->hasFocus(); }));
    c->addToCart(entry->allItems().at(2), std::nullopt, 1, 5);
    QTest::keyClicks(view->codeField(), "123");
    QTest::keyClick(view->codeField(), Qt::Key_Return);
    PurchaseLineDialog* add = lineDialog();
    ASSERT_TRUE(add);
    retype(add->priceField(), "7");
    click(add->saveButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    ASSERT_EQ(c->cartItems.size(), 2);
    EXPECT_EQ(c->cartItems.at(1).items.itemsNameEn.value_or(""), "Tea");
    EXPECT_EQ(view->state().selected(), 1);
    shot("online_purchase_barcode_mode");

    QWidget* table = view->table();
    // The shortcuts below are handled by the table, so it takes the focus from the code field
    // first.
    table->setFocus();
    // With no entry under way, Escape drops the selection; -1 stands for no line.
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_EQ(view->state().selected(), -1);
    view->table()->setFocus();
    QTest::keyClick(view->table(), Qt::Key_Up);
    EXPECT_EQ(view->state().selected(), 1) << "no selection: Up takes the last line";
    QTest::keyClick(view->table(), Qt::Key_Down);
    EXPECT_EQ(view->state().selected(), 0) << "Down wraps";
    QTest::keyClick(view->table(), Qt::Key_F11);
    QTest::keyClick(view->table(), Qt::Key_1);
    QTest::keyClick(view->table(), Qt::Key_Period);
    QTest::keyClick(view->table(), Qt::Key_Period);
    QTest::keyClick(view->table(), Qt::Key_5);
    EXPECT_EQ(view->state().typed(), "1.5");
    QTest::keyClick(view->table(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(c->cartItems.at(0).quantity, 1.5);
    // Stored at once.
    PurchasesCartController restored{std::make_unique<OnlinePurchasesStore>()};
    // A second controller with a store of its own loads what the first one has saved. Finding 1.5
    // there shows that the change was stored without waiting for Save or for the page to close.
    restored.onInit();
    EXPECT_DOUBLE_EQ(restored.cartItems.at(0).quantity, 1.5);
    // Enter on "." ends the entry; the Save tile keeps it open.
    QTest::keyClick(view->table(), Qt::Key_F12);
    // A lone period is not a number, so there is no price to store. Return gives up the entry and
    // the mode becomes None, while the Save tile leaves it in Price so the user can go on typing.
    QTest::keyClick(view->table(), Qt::Key_Period);
    QTest::keyClick(view->table(), Qt::Key_Return);
    EXPECT_EQ(view->state().mode(), Mode::None);
    QTest::keyClick(view->table(), Qt::Key_F12);
    QTest::keyClick(view->table(), Qt::Key_Period);
    click(view->findChild<QPushButton*>("purchaseBarcodeSave"));
    EXPECT_EQ(view->state().mode(), Mode::Price);
    QTest::keyClick(view->table(), Qt::Key_Escape);
    // The numeric pad types the price of the selected line.
    QTest::keyClick(view->table(), Qt::Key_F12);
    click(view->findChild<QPushButton*>("purchaseBarcodeKey_8"));
    click(view->findChild<QPushButton*>("purchaseBarcodeKey_."));
    click(view->findChild<QPushButton*>("purchaseBarcodeKey_5"));
    EXPECT_EQ(view->state().typed(), "8.5");
    QTest::keyClick(view->table(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(c->cartItems.at(0).price, 8.5);

    view->codeField()->setFocus();
    QTest::keyClicks(view->codeField(), "999");
    QTest::keyClick(view->codeField(), Qt::Key_Return);
    // Waits for the first message of this test. A step added above that raises a message would
    // satisfy this at once and let the next check read the wrong one.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("249"));
    // The unknown code stays in the field for the user to see or correct.
    EXPECT_EQ(view->codeField()->text(), "999");

    // A row's delete button and "Delete All" correct the selection as Delete does.
    QTableView* lines = view->table();
    // The column is looked up by its meaning, so the test survives a change in the column order.
    const int ops = view->model()->columnOf(BarcodeLinesModel::Column::Operations);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(view->model()->index(1, 0)).center());
    EXPECT_EQ(view->state().selected(), 1);
    const QRect cell = lines->visualRect(view->model()->index(1, ops));
    // The delete button sits at the cell's right end, so the click lands 3 pixels inside that
    // edge; the cell's centre could miss it.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
    ASSERT_EQ(c->cartItems.size(), 1);
    EXPECT_EQ(view->state().selected(), 0);
    click(view->deleteAllButton());
    EXPECT_TRUE(c->cartItems.isEmpty());
    EXPECT_EQ(view->state().selected(), -1);
}

// The quick new item: a second opening keeps the category, an item saved
// without units gets one named after it at 0.0, and the grid shows it after.
TEST_F(OnlinePurchaseScreenTest, AQuickNewItemJoinsTheGrid) {
    server->replyJson("/categories/viewcategories.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "ش"}, {"name_en", "Drinks"}}}}});
    server->replyJson("/items/additems.php", {{"status", "success"}});
    openPage(false);
    ASSERT_FALSE(HasFatalFailure());
    // No item matches "juice", which brings up the no-match state with its button for adding an
    // item. The text is left in the field on purpose: it filters the reloaded list at the end.
    QTest::keyClicks(page->picker()->searchField(), "juice");
    ASSERT_TRUE(waitFor([&] { return page->picker()->showsNoMatch(); }));
    click(page->picker()->addItemButton()->button());
    PurchaseQuickItemDialog* d = nullptr;
    ASSERT_TRUE(waitFor([&] { return (d = openDialog<PurchaseQuickItemDialog>()) != nullptr; }));
    // The form is kept across both openings: the same pointer is read after the first dialog is
    // cancelled, so the controller must outlive the dialog.
    ItemAddController* form = d->form();
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitFor([&] { return !form->categoriesList().isEmpty(); }, 5000));
    // Set on the controller, not through the dialog's own widget. The categories must have loaded
    // first, or first() would be called on an empty list.
    form->setSelectedCategoryId(form->categoriesList().first().id.value_or(QString()));
    click(d->cancelButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseQuickItemDialog>() == nullptr; }));
    click(page->picker()->addItemButton()->button());
    ASSERT_TRUE(waitFor([&] { return (d = openDialog<PurchaseQuickItemDialog>()) != nullptr; }));
    EXPECT_TRUE(form->selectedCategoryId().has_value()) << "the category stays";
    // Only the names are filled in and no unit is added, which makes the form create one from
    // them.
    form->nameAr.setText("عصير");
    form->nameEn.setText("Juice");
    server->replyJson(kAll, {{"status", "success"},
                             {"data", QJsonArray{screenItem(1, "Tea", "123"), screenItem(9, "Juice", "900")}}});
    // The new item list was scripted just before this click, because the reload that follows the
    // save must already find Juice in it.
    click(d->addButton());
    ASSERT_TRUE(waitFor([this] { return server->count("/items/additems.php") == 1; }, 5000));
    const FakeCompanyServer::Request sent = requestsTo("/items/additems.php").first();
    // The units travel as JSON text inside one form field, so they are compared as text. That also
    // fixes the price's spelling: it must be 0.0, where Qt's own JSON writer would print 0.
    const QString units = sent.form.value("units");
    EXPECT_TRUE(units.contains("\"unit_name_en\":\"Juice\"")) << units.toStdString();
    EXPECT_TRUE(units.contains("\"unit_name_ar\":\"عصير\"")) << units.toStdString();
    EXPECT_TRUE(units.contains("\"unit_price\":0.0")) << units.toStdString();
    // The reloaded list holds Tea and Juice, and the search text still in place leaves only Juice.
    // The count was 0 before, so reaching 1 shows that the page reloaded by itself.
    ASSERT_TRUE(waitFor([&] { return entry->filteredItems().size() == 1; }, 5000));
    EXPECT_EQ(entry->filteredItems().first().itemsNameEn.value_or(""), "Juice");
}
