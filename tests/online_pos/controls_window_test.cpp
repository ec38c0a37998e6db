// The online till's line dialogs, barcode cart and sale's success message,
// driven through the window as the cashier meets them.
#include "online_pos/online_till_window.h"
#include "support/addon_cards.h"

#include "documents/sales_print/online_sales_invoice_printer.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "support/client_replies.h"
#include "support/window_input.h"
#include "widget/general/quick_loader.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include "online_pos/online_pos_fixture.h"
#include "app/app_navigator.h"
#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "core/services/session_manager.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
#include "support/real_screens.h"
#include "widget/general/custom_text_form.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"
#include <QComboBox>
#include <QPointer>
#include <QApplication>

namespace {

// A printer that prints every sale.
class PrintingPrinter : public OnlineSalesInvoicePrinter {
public:
    // The sale is ignored and an empty string is returned; the save-and-print test below counts on
    // the cart taking that as a print that went through.
    QString print(const SavedSale&) override { return {}; }
};

}  // namespace

// The tests share the base fixture's fake server, recorded dialogs and application window. What a
// page reads when it opens, such as replies and preferences, is set before the window is opened.
class ControlsThroughTheWindow : public OnlineTillWindowTest {
protected:
    // The base goes first because it provides the server used on the next line. A test that needs
    // other units registers its own reply for the same path after this, as the keyboard test at
    // the end does.
    void SetUp() override {
        OnlineTillWindowTest::SetUp();
        // The order matters: box at 10 becomes unit button 0 and piece at 3 becomes unit button 1,
        // which is how the edit test addresses them.
        server->replyJson("/items/get_units.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                           {"unit_price", "10"}},
                                               QJsonObject{{"id", 2}, {"unit_name_ar", "حبة"}, {"unit_name_en", "piece"},
                                                           {"unit_price", "3"}}}}});
    }
    // The dialog layer of that id now showing on the window.
    QDialog* shownDialog(const QString& id) const {
        // Several layers with the same id can exist at once, hidden ones among them, so only a
        // visible one counts. Null means none is showing, which lets callers use this as a wait
        // condition.
        for (QDialog* d : app->findChildren<QDialog*>(id))
            if (d->isVisible()) return d;
        return nullptr;
    }
    // The cast gives null while the current page is something other than the till, so waiting for
    // a non-null result is waiting for the till to be on top.
    OnlineSalesInvoiceAdd* till() const { return qobject_cast<OnlineSalesInvoiceAdd*>(app->navigator()->currentPage()); }

    // Null tells of a page that did not open, was not ready for input or did not load its items in
    // time. Callers must assert on it before using the page.
    OnlineSalesInvoiceAdd* openLoaded() {
        OnlineSalesInvoiceAdd* page = openPos();
        if (!page || !WindowInput::ready(page)) return nullptr;
        // Exactly two items are expected, so a test that replaces the item list and still opens
        // through here has to list two, as the barcode test does with Tea and Cup.
        if (!waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000)) return nullptr;
        return page;
    }
    // Clicks the pencil by its place inside the line's tile. The events are settled first so that
    // the rectangle is read from the finished layout; the row must exist, since an invalid index
    // has an empty rectangle.
    static void clickEditOfLine(OnlineSalesInvoiceAdd* page, int row) {
        RealScreens::settle();
        QListView* lines = page->items()->cartSummary()->lines();
        const QRect tile = lines->visualRect(lines->model()->index(row, 0));
        // The layout direction is passed along because the button's place in the tile is worked
        // out from it; a fixed offset would not hold in both Arabic and English.
        WindowInput::clickInView(lines, LocalCustomSalesCartItemsTile::buttonRect(
                                            tile, lines->layoutDirection(), LocalCustomSalesCartItemsTile::Button::Edit)
                                            .center());
    }
    // The header is clicked only while the list is missing or hidden, so calling this on a dialog
    // whose add-ons already show leaves them as they are.
    static void openAddons(CartLineDialog* d) {
        if (d->addonsList() && d->addonsList()->isVisible()) return;
        WindowInput::click(d->findChild<QPushButton*>("cartDialogAddonsHeader"));
        RealScreens::settle();
    }
    // Units are numbered from 0 in the button names. Null means the dialog offers no unit at that
    // place, which the edit test checks before it clicks.
    static QPushButton* unitButton(CartLineDialog* d, int i) {
        return d->findChild<QPushButton*>(QStringLiteral("cartDialogUnit_%1").arg(i));
    }
};

// The pencil of a line opens it with the item's units (the line's checked)
// and its add-ons ticked with their counts; a new unit and an unticked
// add-on change the line in place.
TEST_F(ControlsThroughTheWindow, OnlineLineEditChangesTheLinesUnitAndAddOns) {
    OnlineSalesInvoiceAdd* page = openLoaded();
    ASSERT_NE(page, nullptr);
    // The barcode is typed at the page itself rather than into a field, and Return completes it;
    // that opens the dialog for Tea.
    WindowInput::type(page, QStringLiteral("123"));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr; }, 5000));
    CartLineDialog* add = page->cartDialog();
    openAddons(add);
    // The tick selects the add-on and the plus raises its count to 2, the count the edit dialog
    // must show again later. Together they bring the line's add-on total to 10.
    ASSERT_TRUE(AddonCards::tap(add, 0, AddonCards::Tick));
    RealScreens::settle();
    ASSERT_TRUE(AddonCards::tap(add, 0, AddonCards::Plus));
    WindowInput::click(add->findChild<QPushButton*>("cartDialogKey_1"));
    WindowInput::click(add->findChild<QPushButton*>("cartDialogSubmit"));
    SalesCartController& c = *page->cart();
    // These are assertions rather than expectations because the next checks read the first line,
    // which an empty cart does not have.
    ASSERT_EQ(c.cartItems.size(), 1);
    ASSERT_EQ(c.cartItems.first().unit.value_or(""), "box");
    ASSERT_DOUBLE_EQ(c.cartItems.first().addonsTotal, 10);
    // The adding dialog has to be gone before the pencil is clicked, or the wait for the edit
    // dialog below could be met by the old one.
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() == nullptr; }, 3000));

    // Adding the item may already have loaded units, so the count is noted here and only the
    // difference is checked: the edit must add exactly one request.
    const int unitLoads = server->count("/items/get_units.php");
    clickEditOfLine(page, 0);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr && page->cartDialog()->isVisible(); }, 5000));
    CartLineDialog* edit = page->cartDialog();
    EXPECT_EQ(server->count("/items/get_units.php"), unitLoads + 1) << "the line's item's units are the server's";
    ASSERT_NE(unitButton(edit, 1), nullptr) << "the edit dialog offers no unit";
    // The line was added as box, so button 0 must open checked; nothing in the test has chosen a
    // unit in this dialog yet.
    EXPECT_TRUE(unitButton(edit, 0)->isChecked());
    EXPECT_EQ(unitButton(edit, 1)->text(), "piece");
    openAddons(edit);
    ASSERT_NE(edit->addonsList(), nullptr) << "the edit dialog offers no add-ons";
    EXPECT_TRUE(AddonCards::ticked(edit, 0));
    EXPECT_EQ(AddonCards::text(edit, 0, CartAddonsModel::QuantityRole), "2");

    WindowInput::click(unitButton(edit, 1));
    // The form's price follows the unit at once, from 10 for the box to 3 for the piece, before
    // anything is submitted.
    EXPECT_EQ(edit->form().price, "3");
    // The add-on is already ticked here, so the same tap that selected it earlier now takes it
    // off, whatever its count of 2.
    ASSERT_TRUE(AddonCards::tap(edit, 0, AddonCards::Tick));
    RealScreens::settle();
    WindowInput::click(edit->findChild<QPushButton*>("cartDialogSubmit"));
    RealScreens::settle();
    // Still one line: the edit replaced the box line and did not add a piece line beside it. Its
    // price falls from 10 to 3 and its add-on total from 10 to 0.
    ASSERT_EQ(c.cartItems.size(), 1);
    EXPECT_EQ(c.cartItems.first().unit.value_or(""), "piece");
    EXPECT_DOUBLE_EQ(c.cartItems.first().price, 3);
    EXPECT_TRUE(c.cartItems.first().selectedAddons.isEmpty());
    EXPECT_DOUBLE_EQ(c.cartItems.first().addonsTotal, 0);
}

// A scanned item is sold in the units listed with it: never another item's
// units asked of the server; an item listed without units is refused.
TEST_F(ControlsThroughTheWindow, OnlineBarcodeCartSellsInTheScannedItemsOwnUnits) {
    // The preference is set before the window opens, so that the page comes up with the barcode
    // cart that is fetched below.
    prefs().setBool("use_barcode", true);
    QJsonObject tea = screenItem(1, "Tea", "123");
    // The mug at 7 is unlike the box at 10 and the piece at 3 that the fixture's server would
    // give, so a line sold in the wrong units shows in both its unit and its price.
    tea["units"] = QJsonArray{QJsonObject{{"id", 7}, {"unit_name_ar", "كوب"}, {"unit_name_en", "mug"}, {"unit_price", "7"}}};
    server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                      {{"status", "success"}, {"data", QJsonArray{tea, screenItem(2, "Cup", "222")}}});
    OnlineSalesInvoiceAdd* page = openLoaded();
    ASSERT_NE(page, nullptr);
    // The cast fails if the page shows another kind of cart, and the assertion then stops the test
    // before the code field is used.
    auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(page->barcodeMode());
    ASSERT_NE(mode, nullptr);
    SalesCartController& c = *page->cart();
    // One scan is a click for the focus, the code and Return. It reports nothing itself, so each
    // caller waits for the effect it expects, a new line or a dialog.
    const auto scan = [&](const QString& code) {
        WindowInput::click(mode->codeField());
        WindowInput::type(mode->codeField(), code);
        WindowInput::key(mode->codeField(), Qt::Key_Return);
        RealScreens::settle();
    };
    scan("123");
    ASSERT_TRUE(waitFor([&] { return c.cartItems.size() == 1; }, 3000));
    EXPECT_EQ(c.cartItems.first().unit.value_or(""), "mug");
    EXPECT_DOUBLE_EQ(c.cartItems.first().price, 7);

    // Dialogs recorded so far are dropped, so that a count of one or more can only come from the
    // scan of the Cup, which is given no units here.
    dialogs->clear();
    scan("222");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 1; }, 3000)) << "the scan of an item without units says nothing";
    EXPECT_EQ(dialogs->lastRequest().title, txt("123"));
    EXPECT_EQ(dialogs->lastRequest().message, "Item has no units");
    RealScreens::settle();
    EXPECT_EQ(c.cartItems.size(), 1) << "nothing is added";
    // The fixture has a units reply ready, so zero means that neither scan asked for it, not that
    // a request went wrong.
    EXPECT_EQ(server->count("/items/get_units.php"), 0);
}

// After Save and Print the success message keeps its print button, shown
// done ("Printed") and never pressed again.
TEST_F(ControlsThroughTheWindow, OnlineSaleSavedAndPrintedShowsThePrintDone) {
    OnlineSalesInvoiceAdd* page = openLoaded();
    ASSERT_NE(page, nullptr);
    QWidget* window = page->window();
    // The message's button has to be found and clicked in the window, so a presenter that builds
    // real dialogs there is registered in place of the current one.
    auto* presenter = new WidgetDialogPresenter(window);
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
    PrintingPrinter printer;
    page->cart()->setPrinter(&printer);
    // The line goes straight into the cart, without the item dialog, as this test is about what
    // follows the payment.
    page->cart()->addToCart(OnlinePosTest::item("1", "Tea", "123"), QStringLiteral("box"), 1, 10);
    RealScreens::settle();

    WindowInput::click(page->bottomBar()->continueButton());
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pay = openDialog<InvoiceOptionsDialog>()) != nullptr; }, 3000));
    WindowInput::click(pay->kindOption("cash_payment"));
    // The keys 2 and 0 make 20 received, for a line priced at 10.
    for (const char* key : {"2", "0"}) WindowInput::click(pay->keypadKey(key));
    WindowInput::click(pay->saveAndPrintButton());
    // Both conditions are needed: the server can have received the sale while the till is still
    // waiting for its reply, and the message comes only after the save has ended.
    ASSERT_TRUE(waitFor([&] { return sales() == 1 && !page->cart()->isSaving; }, 6000));
    QPushButton* help = nullptr;
    // The success message is recognised by its help button, which here carries the print action.
    // Hidden dialogs are passed over, since a closed one could still own a button of that name.
    ASSERT_TRUE(waitFor([&] {
        for (QDialog* d : window->findChildren<QDialog*>())
            if (d->isVisible())
                if (auto* b = d->findChild<QPushButton*>("dialogHelp")) help = b;
        return help != nullptr;
    }, 3000)) << "the success message has no print button";
    EXPECT_EQ(help->text(), txt("387"));
    EXPECT_FALSE(help->isEnabled());
    WindowInput::click(help);
    RealScreens::settle();
    EXPECT_TRUE(help->isVisible()) << "a click on the done button closes nothing";
    // The cart was given the address of a local printer, so it must let go of it before that
    // printer is destroyed at the end of the test.
    page->cart()->setPrinter(nullptr);
}

// With no branch chosen, the till warns at every opening: also when it is
// opened again from the menu over Home while its first page (left for the
// help) is still in the stack.
TEST_F(ControlsThroughTheWindow, TheTillWarnsOfTheMissingBranchAtEveryOpening) {
    // The branch is removed before the window opens, because the warning is decided when the till
    // opens.
    prefs().remove(QStringLiteral("selected_branch_id"));
    openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                RealScreens::standIn("/helpCenter"), RealScreens::standIn("/onlineSalesInvoiceView")});
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    ASSERT_TRUE(waitFor([&] { return shownDialog("salesCartNoBranch") != nullptr; }));

    // "How do I fix this?", then back to the till and Home from its bar.
    auto* help = shownDialog("salesCartNoBranch")->findChild<QPushButton*>("dialogHelp");
    ASSERT_NE(help, nullptr);
    WindowInput::click(help);
    ASSERT_TRUE(waitFor([&] { return app->navigator()->currentRoute() == "/helpCenter"; }));
    // The warning must close with the move to the help. This also makes the last check meaningful:
    // a warning seen there is a new one and not the first still showing.
    EXPECT_EQ(shownDialog("salesCartNoBranch"), nullptr);
    app->navigator()->back();
    // Going back leads to the till left in the stack, so no new opening has happened yet.
    ASSERT_TRUE(waitFor([&] { return till() != nullptr; }));
    RealScreens::settle();
    auto* home = till()->findChild<QAbstractButton*>("homeButton");
    ASSERT_NE(home, nullptr);
    WindowInput::click(home);
    ASSERT_TRUE(waitFor([&] { return app->navigator()->currentRoute() == "/onlineHome"; }));

    // New Sale again, as the menu opens it: on top of Home.
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    EXPECT_TRUE(waitFor([&] { return shownDialog("salesCartNoBranch") != nullptr; }))
        << "the second opening warns too";
}

// The quick new-item dialog over the online till lists the branch's
// categories once, however often they were asked for and the dialog opened.
TEST_F(ControlsThroughTheWindow, TheQuickItemListsTheServersCategoriesOnce) {
    // The same path serves for the reply and for counting the requests, so the two cannot drift
    // apart.
    const QString categories = QStringLiteral("/categories/viewcategories.php");
    server->replyJson(categories,
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"}},
                                           QJsonObject{{"id", "2"}, {"name_ar", "حلويات"}, {"name_en", "Sweets"}}}}});
    openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                RealScreens::standIn("/onlineSalesInvoiceView")});
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    ASSERT_TRUE(waitFor([&] { return till() != nullptr; }));
    RealScreens::settle();
    // Searching for this text is what brings up the add-product button, whose visibility is
    // awaited below.
    WindowInput::typeInto(till()->toolbar()->searchField(), QStringLiteral("zzz"));
    RealScreens::settle();
    auto* addProduct = till()->findChild<QPushButton*>("addProductButton");
    ASSERT_NE(addProduct, nullptr);
    ASSERT_TRUE(waitFor([&] { return addProduct->isVisible(); }));
    // The second round is the one that shows a list being appended to: two categories added to the
    // two already there would make four.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        // Noted before the click so that the wait below sees this opening's own request. Checking
        // only that nothing is in flight could succeed before the request was even sent.
        const int asked = server->count(categories);
        WindowInput::click(addProduct);
        // The guarded pointer turns null when the dialog is deleted, which lets the checks after
        // the cancel ask about it without touching a destroyed object.
        QPointer<SalesQuickItemDialog> d;
        ASSERT_TRUE(waitFor([&] {
            for (SalesQuickItemDialog* x : app->findChildren<SalesQuickItemDialog*>())
                if (x->isVisible()) d = x;
            return d != nullptr;
        }));
        // Every request of this opening answered.
        ASSERT_TRUE(waitFor([&] { return server->count(categories) > asked; }));
        // A second filling of the list would follow a reply still out.
        ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
        RealScreens::settle();
        auto* combo = d->findChild<QComboBox*>("categoryCombo");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 2);
        WindowInput::click(d->cancelButton());
        ASSERT_TRUE(waitFor([&] { return !d || !d->isVisible(); }));
        // The closed dialog and its dim layer are gone before the next click.
        ASSERT_TRUE(waitFor([&] { return !d; }));
        RealScreens::settle();
    }
}

// The online till's payment dialog is the local one: beside the on-screen
// keypad the amount received takes the keyboard, and the change due follows.
TEST_F(ControlsThroughTheWindow, TheOnlineAmountReceivedTakesTheKeyboardBesideTheKeypad) {
    // One Tea, one unit at 10 and no add-ons replace the fixture's replies before the page opens,
    // so the cart can hold only a plain box line.
    server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"items_id", 1}, {"items_name_ar", "شاي"}, {"items_name_en", "Tea"},
                                                       {"items_barcode", "123"}, {"items_image", ""},
                                                       {"items_categories_id", "1"}}}}});
    server->replyJson("/items/get_units.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                       {"unit_price", "10"}, {"quantity", "50"}}}}});
    server->replyJson("/items/get_addons.php", {{"status", "success"}, {"data", QJsonArray{}}});
    openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                RealScreens::standIn("/onlineSalesInvoiceView")});
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    ASSERT_TRUE(waitFor([&] { return till() != nullptr; }));
    OnlineSalesInvoiceAdd* page = till();
    // The list has one item here, so the test opens the till itself; the shared helper waits for
    // two and would give up.
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 1; }, 6000));
    WindowInput::type(page, QStringLiteral("123"));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr; }, 5000));
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogKey_1"));
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogSubmit"));
    ASSERT_TRUE(waitFor([page] { return page->cart()->cartItems.size() == 1; }));
    // The total is read from the cart instead of being written here, so the test holds whatever
    // tax applies. The two bounds make sure that 50 covers it and leaves change.
    const double total = page->cart()->finalAmount();
    ASSERT_GT(total, 0);
    ASSERT_LT(total, 50);

    WindowInput::click(page->bottomBar()->continueButton());
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (InvoiceOptionsDialog* d : app->findChildren<InvoiceOptionsDialog*>())
            if (d->isVisible()) pay = d;
        return pay != nullptr;
    }));
    // The keypad has to be there as well, or typing into the field would prove nothing about the
    // two working together.
    ASSERT_NE(pay->keypadKey("1"), nullptr);
    WindowInput::click(pay->kindOption("cash_payment"));
    CustomTextForm* received = pay->receivedField();
    WindowInput::click(received->lineEdit());
    WindowInput::type(received->lineEdit(), QStringLiteral("50"));
    RealScreens::settle();
    EXPECT_EQ(received->text(), "50");
    // Reads a label's text afresh at each call, so the same helper serves before and after the
    // amount changes. The name must be that of a label in the dialog.
    const auto shown = [pay](const char* name) { return pay->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(shown("remainingCaption"), txt("614"));
    // The change is what was received less the total, with two decimals: for a total of 11.50 it
    // would read 38.50.
    EXPECT_EQ(shown("remainingAmount"), QString::number(50 - total, 'f', 2));
    // The keypad writes into the same field as the keyboard and appends to what was typed, so 50
    // becomes 500 and does not start again at 0. The change must follow this route too.
    WindowInput::click(pay->keypadKey("0"));
    EXPECT_EQ(received->text(), "500");
    EXPECT_EQ(shown("remainingAmount"), QString::number(500 - total, 'f', 2));
}
