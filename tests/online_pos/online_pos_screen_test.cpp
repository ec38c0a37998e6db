// The online sales screen as the cashier meets it: a scan, the item's unit
// and add-on from the server, the keypad, the customer picker, Continue, the
// cash payment on the keypad and Save, all through the window.
#include "online_pos/online_pos_screen_fixture.h"
#include "support/addon_cards.h"

#include "controller/sales/sales_invoice_add_controller.h"
#include "core/services/my_services.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/online_sales_cart/online_custom_sales_customer_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"
#include "widget/general/custom_text_form.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

TEST_F(OnlinePosScreenTest, AScannedItemIsSoldForCashToAPickedCustomer) {
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    EXPECT_EQ(page->items()->content(), InvoiceItemsLayout::Content::Grid);

    // A code with blanks around it finds the item; its unit and add-on come
    // from the server before the dialog opens.
    WindowInput::type(page, QStringLiteral(" 123 "));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr; }, 5000));
    CartLineDialog* line = page->cartDialog();
    EXPECT_EQ(requestsTo("/items/get_units.php").first().form.value("items_id"), "1");
    auto* unit = line->findChild<QPushButton*>("cartDialogUnit_0");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), "box");
    EXPECT_EQ(line->form().price, "10");
    ASSERT_NE(line->addonsList(), nullptr);
    WindowInput::click(line->findChild<QPushButton*>("cartDialogAddonsHeader"));
    RealScreens::settle();
    EXPECT_TRUE(AddonCards::tap(line, 0, AddonCards::Tick));
    EXPECT_DOUBLE_EQ(line->form().addonsTotal(), 5);
    WindowInput::click(line->findChild<QPushButton*>("cartDialogKey_2"));
    WindowInput::click(line->findChild<QPushButton*>("cartDialogSubmit"));
    SalesCartController& c = *page->cart();
    ASSERT_EQ(c.cartItems.size(), 1);
    EXPECT_EQ(c.cartItems.first().unit.value_or(""), "box");
    EXPECT_DOUBLE_EQ(c.cartItems.first().total(), 25);

    // The customer from the branch's list on the server.
    WindowInput::click(page->items()->cartSummary()->customerField());
    OnlineCustomSalesCustomerDialog* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = openDialog<OnlineCustomSalesCustomerDialog>()) != nullptr; }, 3000));
    ASSERT_TRUE(waitFor([&] { return picker->bodyState() == "list"; }, 5000));
    QListView* list = picker->list();
    WindowInput::click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(c.selectedCustomer.has_value());
    EXPECT_EQ(c.customerNameController.text(), "Ali");

    // Continue, Cash, 100 on the keypad, Save.
    WindowInput::click(page->bottomBar()->continueButton());
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pay = openDialog<InvoiceOptionsDialog>()) != nullptr; }, 3000));
    WindowInput::click(pay->kindOption("cash_payment"));
    for (const char* key : {"1", "0", "0"}) WindowInput::click(pay->keypadKey(key));
    EXPECT_EQ(c.receivedAmountController.text(), "100");
    WindowInput::click(pay->saveButton());
    ASSERT_TRUE(waitFor([&] { return sales() == 1 && c.cartItems.isEmpty() && !c.isSaving; }, 6000));
    QMap<QString, QString> sent;
    for (const auto& [k, v] : sentFields(requestsTo(kSale).first())) sent.insert(k, v);
    EXPECT_EQ(sent["customer_id"], "5");
    EXPECT_EQ(sent["selected_network_or_cash_payment"], "cash_payment");
    EXPECT_EQ(sent["final_amount"], "28.75");
    EXPECT_TRUE(shownId("sale_success"));
    EXPECT_TRUE(page->items()->cartSummary()->showsEmptyState());
}

// A code that is no item's is told as scanned; the grid toggles nothing.
TEST_F(OnlinePosScreenTest, AnUnknownCodeIsToldAsScanned) {
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    WindowInput::type(page, QStringLiteral("999"));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return dialogs->count() >= 1; }, 3000));
    EXPECT_EQ(dialogs->lastRequest().message, "Barcode 999 not found");
    EXPECT_EQ(page->cartDialog(), nullptr);
}

// A card's picture is the server's file of that name, fetched when the card
// shows; an item without one keeps the placeholder and asks nothing.
TEST_F(OnlinePosScreenTest, CardPicturesComeFromTheServer) {
    QJsonObject tea = screenItem(1, "Tea", "123");
    tea["items_image"] = "tea.png";
    server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                      {{"status", "success"}, {"data", QJsonArray{tea, screenItem(2, "Cup", "222")}}});
    QImage png(40, 40, QImage::Format_RGB32);
    png.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    server->replyRaw("/upload/items/tea.png", bytes, 200, "image/png");
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    page->items()->grid()->viewport()->repaint();
    ASSERT_TRUE(waitFor([this] { return server->count("/upload/items/tea.png") == 1; }, 5000));
    RealScreens::settle();
    page->items()->grid()->viewport()->repaint();
    EXPECT_EQ(server->count("/upload/items/tea.png"), 1) << "fetched once";
    EXPECT_EQ(server->count("/upload/items/"), 0);
}

// A second scan while the first item's units are still on their way waits
// for them: the first item's dialog opens and the second scan puts it into
// the cart as one piece before the second item's dialog opens; nothing is
// lost.
TEST_F(OnlinePosScreenTest, ASecondScanWhileTheFirstLoadsWaitsForIt) {
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    server->hold("/items/get_units.php");
    WindowInput::type(page, QStringLiteral("123"));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return server->heldCount("/items/get_units.php") == 1; }, 3000));
    EXPECT_TRUE(page->isLoadingItem());
    WindowInput::type(page, QStringLiteral("222"));
    WindowInput::key(page, Qt::Key_Return);
    RealScreens::settle();
    EXPECT_EQ(server->heldCount("/items/get_units.php"), 1) << "the second waits for the first";
    server->release("/items/get_units.php");
    ASSERT_TRUE(waitFor([page] {
        return page->cartDialog() && page->cartDialog()->isVisible() &&
               page->cartDialog()->findChild<QLabel*>("cartDialogItemName")->text() == "Cup";
    }, 5000));
    EXPECT_FALSE(page->isLoadingItem());
    ASSERT_EQ(page->cart()->cartItems.size(), 1);
    EXPECT_EQ(page->cart()->cartItems.first().items.itemsNameEn.value_or(QString()), "Tea");
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.first().quantity, 1);
    EXPECT_EQ(server->count("/items/get_addons.php"), 2);
}

// The tile's pencil opens the line in the edit dialog: the quantity as
// typed with its decimal, the keypad appends, and the change stays in the
// same line.
TEST_F(OnlinePosScreenTest, TheTilesPencilEditsTheLineInPlace) {
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    WindowInput::type(page, QStringLiteral("123"));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr; }, 5000));
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogKey_2"));
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogSubmit"));
    SalesCartController& c = *page->cart();
    ASSERT_EQ(c.cartItems.size(), 1);
    ASSERT_DOUBLE_EQ(c.cartItems.first().quantity, 2);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() == nullptr; }, 3000));

    RealScreens::settle();
    QListView* lines = page->items()->cartSummary()->lines();
    const QRect tile = lines->visualRect(lines->model()->index(0, 0));
    const QRect pencil = LocalCustomSalesCartItemsTile::buttonRect(tile, lines->layoutDirection(),
                                                                   LocalCustomSalesCartItemsTile::Button::Edit);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, pencil.center());
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr; }, 3000));
    CartLineDialog* edit = page->cartDialog();
    EXPECT_EQ(edit->findChild<QLineEdit*>("cartDialogQuantity")->text(), "2.0");
    WindowInput::click(edit->findChild<QPushButton*>("cartDialogKey_5"));
    EXPECT_EQ(edit->findChild<QLineEdit*>("cartDialogQuantity")->text(), "2.05");
    WindowInput::click(edit->findChild<QPushButton*>("cartDialogSubmit"));
    ASSERT_EQ(c.cartItems.size(), 1) << "an edited line is not merged";
    EXPECT_DOUBLE_EQ(c.cartItems.first().quantity, 2.05);
    EXPECT_DOUBLE_EQ(c.cartItems.first().price, 10);
}

// With "use_barcode" the barcode cart takes the grid's place: a scan adds
// one of the item at the price of the unit the server listed with it, a second scan merges, and the
// line a scan touched is the one F11 edits ("." appends a point).
TEST_F(OnlinePosScreenTest, TheBarcodeCartSellsFromTheServersUnits) {
    prefs().setBool("use_barcode", true);
    const QJsonArray box{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"}, {"unit_price", "10"}}};
    QJsonObject tea = screenItem(1, "Tea", "123"), cup = screenItem(2, "Cup", "222");
    tea["units"] = box;
    cup["units"] = box;
    server->replyJson("/sales_invoice/viewallinvoiceitems.php", {{"status", "success"}, {"data", QJsonArray{tea, cup}}});
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(page->barcodeMode());
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(page->items()->isVisible());
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    SalesCartController& c = *page->cart();
    auto scanCode = [&](const QString& code, int lines) {
        QTest::keyClicks(mode->codeField(), code);
        QTest::keyClick(mode->codeField(), Qt::Key_Return);
        return waitFor([&] { return c.cartItems.size() == lines && mode->state().hasSelected(); }, 5000);
    };
    ASSERT_TRUE(scanCode("123", 1));
    ASSERT_TRUE(scanCode("123", 1));
    ASSERT_TRUE(waitFor([&] { return c.cartItems.first().quantity == 2; }, 5000));
    EXPECT_DOUBLE_EQ(c.cartItems.first().price, 10);
    EXPECT_EQ(c.cartItems.first().unit.value_or(""), "box");
    ASSERT_TRUE(scanCode("222", 2));
    EXPECT_EQ(mode->state().selected(), 1);
    ASSERT_TRUE(scanCode("123", 2));
    ASSERT_TRUE(waitFor([&] { return c.cartItems.first().quantity == 3; }, 5000));
    EXPECT_EQ(mode->state().selected(), 0) << "the line the scan merged into";

    mode->table()->setFocus();
    QTest::keyClick(mode->table(), Qt::Key_F11);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_Period, Qt::Key_5}) QTest::keyClick(mode->table(), k);
    QTest::keyClick(mode->table(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(c.cartItems.at(0).quantity, 1.5);
    EXPECT_DOUBLE_EQ(c.cartItems.at(1).quantity, 1);
}

// "Add Product" on a search that finds nothing opens the quick item over
// the online item form; Add without a category is refused and the dialog
// stays; with one the item goes to the server and "All" is read again.
TEST_F(OnlinePosScreenTest, AddProductOpensTheOnlineQuickItem) {
    prefs().setBool("show_images", false);
    server->replyJson("/items/additems.php", {{"status", "success"}});
    server->replyJson("/categories/viewcategories.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "4"}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"}}}}});
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WindowInput::ready(page));
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    QLineEdit* search = page->toolbar()->searchField();
    WindowInput::click(search);
    QTest::keyClicks(search, QStringLiteral("zzz"));
    auto* add = page->findChild<QPushButton*>("addProductButton");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(waitFor([add] { return add->isVisible(); }, 3000));
    EXPECT_TRUE(add->isEnabled());
    WindowInput::click(add);
    SalesQuickItemDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = openDialog<SalesQuickItemDialog>()) != nullptr; }, 3000));
    ASSERT_NE(dialog->form(), nullptr);
    EXPECT_TRUE(dialog->form()->store().online());
    dialog->form()->nameAr.setText(QStringLiteral("ماء"));
    WindowInput::click(dialog->addButton());
    EXPECT_TRUE(messages().contains(txt("173"))) << messages().join("|").toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(server->count("/items/additems.php"), 0);

    const int reads = server->count("/sales_invoice/viewallinvoiceitems.php");
    dialog->form()->setSelectedCategoryId(QStringLiteral("4"));
    WindowInput::click(dialog->addButton());
    ASSERT_TRUE(waitFor([&] { return server->count("/items/additems.php") == 1; }, 5000))
        << messages().join("|").toStdString();
    EXPECT_EQ(requestsTo("/items/additems.php").first().form.value("branch_id"), "3");
    ASSERT_TRUE(waitFor([&] { return server->count("/sales_invoice/viewallinvoiceitems.php") > reads; }, 5000));
    EXPECT_TRUE(waitFor([&] { return openDialog<SalesQuickItemDialog>() == nullptr; }, 3000));
}
