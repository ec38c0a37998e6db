// The online quotation cart against a company server on the loopback: the
// customers of the branch, the save and its refusals, the printed quotation
// from the server's copy, and the screen's browser, dialog and panel.
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "routes/quote_routes.h"
#include "screen/online_screen/online_quote_invoice/online_screen_quote_invoice_add.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/fake_document_book.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/refusing_port.h"
#include "support/recording_dialogs.h"
#include "support/recording_print_output.h"
#include "support/window_input.h"
#include "widget/general/quick_loader.h"
#include "widget/quote_cart/quote_cart_barcode_mode.h"
#include "widget/quote_cart/quote_cart_summary.h"
#include "widget/quote_cart/quote_customer_dialog.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/custom_sales_invoice_items_list.h"
#include "widget/sales/pos/pos_items_grid.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

// The barcode follows from the id, so item 1 has "111" and item 2 has "222". The Arabic name is
// the English one with a letter added, which keeps the two languages apart, and every item built
// here is in category "1".
QJsonObject serverItem(int id, const QString& en, const QString& image = {}) {
    return {{"items_id", id}, {"items_name_ar", en + " ع"}, {"items_name_en", en}, {"items_barcode", QString::number(id * 111)},
            {"items_image", image}, {"items_categories_id", "1"}};
}

class OnlineQuoteCartTest : public NavoTest {
protected:
    // The paths serve both to script the server's answers and to pick out the requests it
    // received. Being static, they can be named in the reply scripts that capture nothing.
    static inline const QString kCustomers = QStringLiteral("/customers/view_customers.php");
    static inline const QString kAdd = QStringLiteral("/quote_invoice/add_quote_invoice.php");
    static inline const QString kDetails = QStringLiteral("/quote_invoice/get_quote_details.php");
    static inline const QString kItems = QStringLiteral("/sales_invoice/viewallinvoiceitems.php");

    // All answers are scripted before a cart or a screen exists, because both start loading as
    // soon as they are made. A test that needs another answer replaces the one for that path.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        prefs().setString("mode", "online");
        prefs().setString("id", "9");
        // The id 9 set above comes back as the user_id of a save and matches the manager that
        // openScreen() puts on the server.
        prefs().setString("userType", "admin");
        // The cart is kept in the preferences, so a copy left there would otherwise give a test
        // lines it never added.
        prefs().remove(OnlineQuoteCartStore::kCartKey);
        printer = new RecordingPrintOutput;
        printer->dialogAnswer = PrintOutcome{};
        // Registered under this name, the recorder stands where the program looks for its print
        // output. The pointer is kept so that a test can read the prints afterwards.
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_en", "Oasis"}, {"logo", "logo.png"}}}}});
        // The logo named in the company's details answers 404, so a quotation printed in these
        // tests has to come out without its picture.
        server->replyStatus("/upload/logo/logo.png", 404);
        // The second customer has no name, which the customer picker's test relies on. A stray
        // notice is sent along with the JSON, and makeCart() still waits for both customers, so
        // reading the reply has to cope with it.
        server->replyJson(kCustomers,
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 5}, {"name", "Rice Trading"}, {"phone", "0551234567"}},
                                               QJsonObject{{"id", 6}, {"phone", "0567000111"}}}}},
                          "Notice: debug\n");
        // The number given here is the one the program must then ask the details for.
        server->replyJson(kAdd, {{"status", "success"}, {"quote_id", 7}});
        // The amounts agree with each other: 2 x 100 = 200, 15% of that is 30, and the final
        // amount is 230. The date appears nowhere in the cart, so finding it in a print shows that
        // the print came from this reply.
        server->replyJson(kDetails,
                          {{"status", "success"},
                           {"data", QJsonObject{{"id", 7}, {"customer_name", "Rice Trading"}, {"total_amount", 200},
                                                {"tax_percent", 15}, {"tax_amount", 30}, {"final_amount", 230},
                                                {"created_at", "2024-05-02 10:00:00"},
                                                {"details", QJsonArray{QJsonObject{{"product_name", "Tea"}, {"quantity", 2},
                                                                                   {"unit_price", 100}, {"total_price", 200},
                                                                                   {"unit", "box"}}}}}}});
        setLanguage("en");
    }
    void TearDown() override {
        // The screens and the cart go before the server does, since either may still have a
        // request under way. The server is the last to be dropped, after the base fixture has
        // finished.
        screens.reset();
        cart.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Makes a controller with no screen around it and waits until both loads have come in. The
    // function returns a reference, so it can only use EXPECT; a load that never arrives is
    // reported and the test goes on. Calling it again destroys the controller handed out before.
    QuoteCartController& makeCart() {
        cart = std::make_unique<QuoteCartController>(std::make_unique<OnlineQuoteCartStore>());
        cart->onInit();
        EXPECT_TRUE(waitFor([this] { return cart->customers.size() == 2 && cart->companyInfo; }));
        return *cart;
    }
    static ItemsModel teaItem() {
        ItemsModel m;
        // The same id as the server's first item, so requests for this item's units and add-ons
        // carry items_id "1" whether it came from the grid or from here.
        m.itemsId = "1";
        m.itemsNameAr = "شاي";
        m.itemsNameEn = "Tea";
        return m;
    }
    // Copies the requests to exactly this path in the order the server lists them, so first() and
    // last() are the earliest and the latest of that list.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const FakeCompanyServer::Request& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }

    // The online quotation screen over a server with two items (Tea's
    // picture a missing file), the unit box at 115 and no add-ons.
    OnlineScreenQuoteInvoiceAdd* openScreen() {
        // These answers have to be in place before the navigation below, because the screen asks
        // for them as it opens.
        server->replyJson(kItems, {{"status", "success"},
                                   {"data", QJsonArray{serverItem(1, "Tea", "/no/such/picture.png"), serverItem(2, "Cup")}}});
        server->replyJson("/sales_invoice/viewinvoicecategories.php",
                          {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
        // The price of 115 is chosen to split evenly when it includes 15% tax: 100 net and 15 tax.
        server->replyJson("/items/get_units.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                           {"unit_price", "115"}, {"quantity", "50"}}}}});
        server->replyJson("/items/get_addons.php", {{"status", "success"}, {"data", QJsonArray{}}});
        // The manager has the id stored for the user, and its branch 3 is the one the branches
        // answer holds.
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"name", "U"}, {"user_type", "admin"}, {"branch_id", 3}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "ف"}, {"name_en", "B"}}}}});
        // The stored language is set to the one the services already use, so the screen does not
        // open in a different one.
        prefs().setString("lang", MyServices::instance()->lang);
        screens = std::make_unique<RealScreens>(QList<AppRoute>{QuoteRoutes::onlineQuoteInvoiceAdd(),
                                                                RealScreens::standIn("/onlineHome")});
        screens->nav()->to("/online_quote-invoice-add");
        RealScreens::settle();
        // The result is null when the screen did not open, so the tests assert on it before they
        // use it.
        auto* page = screens->stack()->findChild<OnlineScreenQuoteInvoiceAdd*>();
        if (page) WindowInput::ready(page);
        return page;
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<QuoteCartController> cart;
    std::unique_ptr<RealScreens> screens;
    RecordingPrintOutput* printer = nullptr;
};

TEST_F(OnlineQuoteCartTest, CustomersOfTheBranchAndTheSaveSendTheBranchAndTheUser) {
    QuoteCartController& c = makeCart();
    // Exactly one request: setting up the controller must not load the customers twice.
    ASSERT_EQ(requestsTo(kCustomers).size(), 1);
    EXPECT_EQ(requestsTo(kCustomers).first().form.value("branch_id"), "1");  // none stored
    EXPECT_EQ(c.customers.first().name, "Rice Trading");

    // Two at 100 make 200, and with 15% tax 230, the same figures as the server's copy of the
    // quotation.
    c.addToCart(teaItem(), {}, "box", 2, 100);
    c.selectCustomers(c.customers.first());
    c.saveAndPrintQuote();
    // The flag falls only when the whole run is over, so the save, the details and the print can
    // be checked straight after it.
    ASSERT_TRUE(waitFor([&] { return !c.isSaving; }));
    ASSERT_EQ(requestsTo(kAdd).size(), 1);
    // The form is checked field by field: the branch falls back to "1", the user is the stored id,
    // and the customer goes out both by number and by name.
    const FakeCompanyServer::Request sent = requestsTo(kAdd).first();
    EXPECT_EQ(sent.form.value("branch_id"), "1");
    EXPECT_EQ(sent.form.value("user_id"), "9");
    EXPECT_EQ(sent.form.value("customer_id"), "5");
    EXPECT_EQ(sent.form.value("customer_name"), "Rice Trading");
    EXPECT_EQ(requestsTo(kDetails).first().form.value("id"), "7");
    ASSERT_EQ(printer->dialogPrints.size(), 1);
    const QString text = PdfText::text(printer->dialogPrints.first().pdf);
    // The company's name comes from the company details and the date from the server's quotation,
    // so the text proves that both replies reached the print.
    for (const char* part : {"Oasis", "Quotation", "Tea", "2024-05-02", "230.00"}) EXPECT_TRUE(text.contains(part)) << part;
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("7701"));
    EXPECT_EQ(dialogs->lastRequest().message, "Quote Number: #7\n" + txt("103") + "230.00");
    // A save that succeeded empties the cart and also removes its stored copy, or the same lines
    // would be back the next time a cart opens.
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_FALSE(prefs().contains(OnlineQuoteCartStore::kCartKey));
}

TEST_F(OnlineQuoteCartTest, ARefusedOrUnansweredSaveSaysWhyAndKeepsTheCart) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        QString message;  // empty: any text
    };
    const QList<Case> cases{
        {"refusal with a reason", [](FakeCompanyServer& s) { s.replyJson(kAdd, {{"status", "error"}, {"message", "closed"}}); }, "closed"},
        {"refusal without a reason", [](FakeCompanyServer& s) { s.replyJson(kAdd, {{"status", "failure"}}); },
         "Failed to save the quotation"},
        {"no JSON", [](FakeCompanyServer& s) { s.replyRaw(kAdd, "empty"); }, {}},
        {"no answer", [](FakeCompanyServer& s) { s.replyNever(kAdd); }, {}},
    };
    // One cart serves all the cases. Each failure must keep the line, so the next case saves that
    // same line again without adding it.
    QuoteCartController& c = makeCart();
    c.addToCart(teaItem(), {}, "box", 1, 10);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script(*server);
        // Emptied before each save, so the count of one means this failure was told once and no
        // more.
        dialogs->clear();
        c.saveQuote();
        // The wait is longer than usual because the case with no answer ends only when the program
        // itself gives up.
        ASSERT_TRUE(waitFor([&] { return !c.isSaving; }, 8000));
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        // Where the wording is left open, the message still must not be empty.
        if (!k.message.isEmpty()) EXPECT_EQ(dialogs->lastRequest().message, k.message);
        else EXPECT_FALSE(dialogs->lastRequest().message.isEmpty());
        EXPECT_EQ(c.cartItems.size(), 1);
        EXPECT_TRUE(prefs().contains(OnlineQuoteCartStore::kCartKey));
    }
}

TEST_F(OnlineQuoteCartTest, TheScreenAddsThroughTheServersUnitsAndShowsTheLinesOwnAmounts) {
    OnlineScreenQuoteInvoiceAdd* page = openScreen();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->grid()->model()->rowCount() == 2; }));
    // An administrator's item loads name no branch.
    ASSERT_FALSE(requestsTo(kItems).isEmpty());
    EXPECT_FALSE(requestsTo(kItems).first().form.contains("branch_id"));
    // Pictures are local files here too: a missing one is the placeholder.
    EXPECT_FALSE(page->grid()->cards()->pictures().isRemote());

    QListView* grid = page->grid();
    // The grid draws its items, so there is no button to click; the click goes to the centre of
    // the item's rectangle in the viewport.
    WindowInput::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    // The dialog opens only after the item's choices have come from the server, which is why it is
    // waited for.
    ASSERT_TRUE(waitFor([&] { return page->cartDialog() != nullptr; }));
    EXPECT_EQ(requestsTo("/items/get_units.php").last().form.value("items_id"), "1");
    CartLineDialog* d = page->cartDialog();
    EXPECT_EQ(d->titleLabel()->text(), "Add to quote");
    // The key types the quantity 1, so the line's total equals the unit's price.
    WindowInput::click(d->findChild<QPushButton*>("cartDialogKey_1"));
    WindowInput::click(d->findChild<QPushButton*>("cartDialogSubmit"));
    RealScreens::settle();
    QuoteCartController* c = page->quoteCart();
    ASSERT_EQ(c->cartItems.size(), 1);
    EXPECT_EQ(c->cartItems.first().unit, "box");
    // The price comes from the units reply. The items themselves carry none.
    EXPECT_EQ(c->cartItems.first().price, 115);
    // The stored copy is written as the line is added, before anything is saved to the server.
    EXPECT_TRUE(prefs().getString(OnlineQuoteCartStore::kCartKey).contains("\"price\":115"));

    QuoteCartSummary* panel = page->summary();
    // With the tax counted as included, 115 / 1.15 = 100 net and 15 tax. Only the note splits the
    // amount; the line goes on showing its own 115.00.
    WindowInput::click(panel->taxInclusiveChip());
    RealScreens::settle();
    EXPECT_EQ(panel->taxNote()->text(), "Prices include 15% tax — Net: 100.00 | Tax: 15.00");
    EXPECT_EQ(panel->tiles()->textsFor(*c, 0).total, "115.00");

    // The picker: a nameless customer shows "?" and is found by its phone.
    ASSERT_TRUE(waitFor([&] { return c->customers.size() == 2; }));
    WindowInput::click(panel->customerField());
    RealScreens::settle();
    // The window may hold pickers that are not showing, so the visible one is taken. It is watched
    // by a QPointer because closing may delete it.
    QPointer<QuoteCustomerDialog> picker;
    for (QuoteCustomerDialog* p : page->window()->findChildren<QuoteCustomerDialog*>())
        if (p->isVisible()) picker = p;
    ASSERT_FALSE(picker.isNull());
    // "7000" occurs in 0567000111 but not in 0551234567, so one customer is left, the one without
    // a name.
    WindowInput::typeInto(picker->searchField(), "7000");
    RealScreens::settle();
    ASSERT_EQ(picker->model()->rowCount(), 1);
    EXPECT_EQ(QuoteCustomersModel::avatarLetter(picker->model()->shownAt(0)), "?");
    // A tap beside the panel changes nothing.
    WindowInput::click(picker, QPoint(3, 3));
    RealScreens::settle();
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());  // closed (and let go)
    // Closing the picker this way must not choose the customer that was left alone in the list.
    EXPECT_FALSE(c->selectedCustomer.has_value());
}

TEST_F(OnlineQuoteCartTest, TheLineEditWaitsForTheServersUnitsAndAddOns) {
    OnlineScreenQuoteInvoiceAdd* page = openScreen();
    ASSERT_NE(page, nullptr);
    QuoteCartController* c = page->quoteCart();
    // The item is added directly, without the dialog, so that the line can carry a unit name the
    // English chooser does not offer.
    c->addToCart(teaItem(), {}, QStringLiteral("علبة"), 2, 100);  // a unit named in the other language
    RealScreens::settle();
    // Held only now, so that the request caught below is the one the edit sends.
    server->hold("/items/get_units.php");

    QListView* lines = page->summary()->lines();
    // The rectangle is used again for the second edit further down, which works because the cart
    // still has this one line in the same place.
    const QRect tile = lines->visualRect(lines->model()->index(0, 0));
    // Edit is a part of the drawn line and not a widget. Its place depends on the layout
    // direction, so the rectangle is worked out by the same class that knows the line's layout.
    WindowInput::click(lines->viewport(), LocalCustomSalesCartItemsTile::buttonRect(
                                              tile, lines->layoutDirection(), LocalCustomSalesCartItemsTile::Button::Edit)
                                              .center());
    // Waiting for the held request proves that the edit has begun and has reached the server.
    // Without it, the absence of a dialog below would prove nothing.
    ASSERT_TRUE(waitFor([&] { return server->heldCount("/items/get_units.php") == 1; }));
    EXPECT_TRUE(page->isLoadingItem());
    EXPECT_EQ(page->cartDialog(), nullptr);
    server->release("/items/get_units.php");
    ASSERT_TRUE(waitFor([&] { return page->cartDialog() != nullptr; }));
    EXPECT_FALSE(page->isLoadingItem());
    // Both loads must ask for the item of the line being edited.
    EXPECT_EQ(requestsTo("/items/get_units.php").last().form.value("items_id"), "1");
    EXPECT_EQ(requestsTo("/items/get_addons.php").last().form.value("items_id"), "1");
    CartLineDialog* d = page->cartDialog();
    EXPECT_EQ(d->findChild<QLineEdit*>("cartDialogQuantity")->text(), "2.0");
    // The line's unit is no name the chooser offers: nothing chosen, kept.
    ASSERT_NE(d->findChild<QPushButton*>("cartDialogUnit_0"), nullptr);
    EXPECT_FALSE(d->findChild<QPushButton*>("cartDialogUnit_0")->isChecked());
    // One press of plus adds a half, taking the quantity from 2 to 2.5.
    WindowInput::click(d->findChild<QPushButton*>("cartDialogPlus"));
    WindowInput::click(d->findChild<QPushButton*>("cartDialogSubmit"));
    RealScreens::settle();
    EXPECT_EQ(c->cartItems.first().quantity, 2.5);
    // Submitting with nothing chosen must not replace the line's unit with the first one on offer
    // or with an empty name.
    EXPECT_EQ(c->cartItems.first().unit, QStringLiteral("علبة"));
    EXPECT_TRUE(prefs().getString(OnlineQuoteCartStore::kCartKey).contains("\"quantity\":2.5"));

    // A failed units load: no chooser, and the line keeps its unit.
    server->replyStatus("/items/get_units.php", 500);
    WindowInput::click(lines->viewport(), LocalCustomSalesCartItemsTile::buttonRect(
                                              tile, lines->layoutDirection(), LocalCustomSalesCartItemsTile::Button::Edit)
                                              .center());
    // Visibility is asked for as well, so a dialog left over from the first edit cannot end the
    // wait early.
    ASSERT_TRUE(waitFor([&] { return page->cartDialog() != nullptr && page->cartDialog()->isVisible(); }));
    EXPECT_EQ(page->cartDialog()->findChild<QPushButton*>("cartDialogUnit_0"), nullptr);
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogSubmit"));
    RealScreens::settle();
    EXPECT_EQ(c->cartItems.first().unit, QStringLiteral("علبة"));

    // The barcode mode's code field hints at a quantity online.
    WindowInput::click(page->modeToggle());
    RealScreens::settle();
    EXPECT_EQ(page->barcodeMode()->codeField()->placeholderText(), txt("264"));
}

// Adds one helper to the cart's fixture, and the test below runs against the same scripted server
// and screen.
class ControlsThroughTheWindow : public OnlineQuoteCartTest {
protected:
    // The loading card shown over the page's window, if any.
    static QuickLoader* shownLoader(QWidget* page) {
        // The search starts from the window, since the card lies over the whole of it and need not
        // be a child of the page. Hidden cards are passed over.
        for (QuickLoader* l : page->window()->findChildren<QuickLoader*>())
            if (l->isVisible()) return l;
        return nullptr;
    }
};

// The line's edit waits under the loading card while the item's units and
// add-ons come: Escape leaves it up, and it goes when the dialog opens.
TEST_F(ControlsThroughTheWindow, QuotationLineEditShowsTheLoadingCardWhileItsChoicesLoad) {
    OnlineScreenQuoteInvoiceAdd* page = openScreen();
    ASSERT_NE(page, nullptr);
    page->quoteCart()->addToCart(teaItem(), {}, QStringLiteral("box"), 2, 100);
    RealScreens::settle();
    // The add-ons are held here while the units answer at once, so the card must stay until the
    // later of the two has come.
    server->hold("/items/get_addons.php");
    QListView* lines = page->summary()->lines();
    const QRect tile = lines->visualRect(lines->model()->index(0, 0));
    WindowInput::click(lines->viewport(), LocalCustomSalesCartItemsTile::buttonRect(
                                              tile, lines->layoutDirection(), LocalCustomSalesCartItemsTile::Button::Edit)
                                              .center());
    ASSERT_TRUE(waitFor([&] { return server->heldCount("/items/get_addons.php") == 1; }));
    RealScreens::settle();
    QuickLoader* loader = shownLoader(page);
    ASSERT_NE(loader, nullptr) << "nothing shows while the units and add-ons load";
    // Being visible to Qt is not enough: the card must also really be seen in the window.
    EXPECT_TRUE(WindowInput::visibleInWindow(loader));
    WindowInput::key(page, Qt::Key_Escape);
    RealScreens::settle();
    // The very same card is expected. One that closed on Escape and was replaced by another would
    // not pass.
    EXPECT_EQ(shownLoader(page), loader) << "only the load closes it";
    EXPECT_EQ(page->cartDialog(), nullptr);
    server->release("/items/get_addons.php");
    ASSERT_TRUE(waitFor([&] { return page->cartDialog() != nullptr && page->cartDialog()->isVisible(); }));
    // The card must be gone by the time the dialog shows, or it would cover what the user has to
    // click.
    EXPECT_EQ(shownLoader(page), nullptr);
}

// A quotation's retry after a lost reply, against a server that keeps its
// quotations and whose numbers started again below the ones this till was
// given (restored from a backup that holds the first one).
class AfterWeekOne : public OnlineQuoteCartTest {
protected:
    // Looks through all the recorded dialogs and not just the last, so a question followed by
    // another message is still found.
    bool shownId(const QString& id) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.id == id) return true;
        return false;
    }
};

TEST_F(AfterWeekOne, ARetryFindsItsQuotationWhenTheServersNumbersStartAgainBelowTheTills) {
    // The book makes the server remember what is posted and number it from 901. It is told which
    // paths add and list quotations, which field carries the number, and how to take the
    // customer's name from a request.
    FakeDocumentBook book(*server,
                          {kAdd, "/quote_invoice/get_quote_invoices.php", "quote_id", "customer_name",
                           [](const FakeCompanyServer::Request& r) { return r.form.value("customer_name"); }},
                          901);
    QuoteCartController& c = makeCart();
    // A save that succeeded empties the cart, so each sale needs its line and customer put in
    // again.
    const auto ringUp = [&](double price) {
        c.addToCart(teaItem(), {}, "box", 1, price);
        c.selectCustomers(c.customers.first());
    };
    // With 15% tax these two come to 23 and 69, so neither can be taken for the 115 that follows.
    // They receive 901 and 902.
    for (const double price : {20.0, 60.0}) {
        ringUp(price);
        c.saveQuote();
        ASSERT_TRUE(waitFor([&] { return c.cartItems.isEmpty() && !c.isSaving; }));
    }
    ASSERT_EQ(book.stored().size(), 2);
    ASSERT_EQ(book.stored().last().value("id").toString(), "902");

    // The server now holds 901 alone and gives 902 out again, a number this till already knows
    // from the sale of 60. A till that looked only for numbers above its last one would never find
    // the new quotation.
    book.restoreFromBackup(902);
    // The next quotation is stored but its reply never arrives, so the till cannot tell whether it
    // was saved.
    book.loseNextReply();
    // 100 with 15% tax is 115, the final amount the book is searched for.
    ringUp(100);
    c.saveQuote();
    // The two waits are separate steps: first the server has stored the quotation, then the till
    // has given up waiting. The cart must still hold its line after that.
    ASSERT_TRUE(waitFor([&] { return book.storedWithFinal(115) == 1; }));
    ASSERT_TRUE(waitFor([&] { return !c.isSaving; }, 8000));
    ASSERT_EQ(c.cartItems.size(), 1);

    dialogs->clear();
    // Taken before the retry, so that any further post can be told from the lost one.
    const int posted = server->count(kAdd);
    c.saveQuote();
    // Either outcome ends the wait. A retry that posts again is then caught at once by the count
    // below and does not run out the time.
    ASSERT_TRUE(waitFor([&] { return shownId("sale_retry_match") || server->count(kAdd) > posted; }));
    EXPECT_EQ(server->count(kAdd), posted);
    ASSERT_TRUE(shownId("sale_retry_match"));
    // The number is 902 for the second time, now naming the sale of 100 and no longer the one of
    // 60.
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Quotation 902 is this one\nNothing more is saved");
    dialogs->answer(true);
    // Answering yes finishes the sale from what the server already has: the cart empties, and the
    // book still holds one quotation of 115 and two in all, 901 and the new 902.
    ASSERT_TRUE(waitFor([&] { return c.cartItems.isEmpty() && !c.isSaving; }));
    EXPECT_EQ(book.storedWithFinal(115), 1);
    EXPECT_EQ(book.stored().size(), 2);
}

// The quotation screen's failures name the quotation, never an invoice:
// an empty cart, a refusal without a reason, a reply that could not be
// read and a server that refused the connection, met through the window.
TEST_F(AfterWeekOne, TheQuotationsFailuresSayQuotationNotInvoice) {
    OnlineScreenQuoteInvoiceAdd* page = openScreen();
    ASSERT_NE(page, nullptr);
    auto* save = page->findChild<QPushButton*>("saveQuoteButton");
    ASSERT_NE(save, nullptr);
    QuoteCartController* c = page->quoteCart();
    // Presses the screen's own button and gives back the last message shown. It waits for the
    // saving to end as well as for a dialog, so the next case never starts on top of a running
    // save. When nothing comes, the text returned says so in the failed comparison.
    const auto saveAndRead = [&]() -> QString {
        dialogs->clear();
        WindowInput::click(save);
        if (!waitFor([&] { return dialogs->count() > 0 && !c->isSaving; }, 8000)) return QStringLiteral("<nothing shown>");
        return dialogs->lastRequest().message;
    };
    // This has to come first, while the cart is still empty.
    const QString empty = saveAndRead();
    EXPECT_EQ(empty, "No items in the quotation");

    ASSERT_TRUE(waitFor([&] { return c->customers.size() == 2; }));
    c->addToCart(teaItem(), {}, "box", 1, 10);
    // A click on a disabled button does nothing, so the button is waited for once the line is in.
    ASSERT_TRUE(waitFor([&] { return c->cartItems.size() == 1 && save->isEnabled(); }));
    // Lives to the end of the test so that its port goes on refusing. Its binding is asserted
    // because the refused case has no meaning without it.
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isBound());
    // The address of the answering server, kept because one of the cases points the program
    // elsewhere.
    const QString served = prefs().getString("api_url");
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* says;
    };
    const QList<Case> cases{
        {"refusal without a reason", [&] { server->replyJson(kAdd, {{"status", "failure"}}); },
         "Failed to save the quotation"},
        {"a refused connection",
         [&] {
             // Storing the address is not enough by itself; AppLink has to load it before the next
             // request goes there.
             prefs().setString("api_url", refusing.baseUrl());
             AppLink::loadApiUrl();
         },
         "Could not connect to the server and nothing reached it: the quotation was not saved and can be sent again"},
        {"a reply that is no JSON", [&] { server->replyRaw(kAdd, "empty"); },
         "The server's reply could not be read (HTTP 200); the quotation may already be saved"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Put back at the start of each case, so the case after the refused connection reaches the
        // server again.
        prefs().setString("api_url", served);
        AppLink::loadApiUrl();
        // An earlier unread reply leaves a mark: its look-up finds nothing.
        server->replyJson("/quote_invoice/get_quote_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
        k.script();
        const QString said = saveAndRead();
        EXPECT_EQ(said, k.says);
        // The exact texts above would already catch a wrong word. This check goes on guarding the
        // rule if a text is reworded.
        EXPECT_FALSE(said.contains("invoice", Qt::CaseInsensitive));
        // The line added once before the loop must outlast every failure, as each later case saves
        // it again.
        EXPECT_EQ(c->cartItems.size(), 1);
    }
}

}  // namespace
