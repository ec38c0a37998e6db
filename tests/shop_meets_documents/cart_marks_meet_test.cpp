/*
 * Stops a save between its commit, or the server's receipt, and the emptying of its cart, then
 * checks that no second document comes of it. A cart is filled through its controller, which
 * stores it in the preferences. The two local tests then save it in a KillHarness run while this
 * process has the database closed, open the page as the next start would, and run the save again.
 * The two online tests work against FakeCompanyServer with prepared replies. Reads of the
 * preferences file come after prefs().sync(), and the database is closed before a harness run and
 * opened again by the next db().
 */
#include "shop_meets_fixture.h"
#include "core/functions/app_clock.h"

#include "support/purchase_carts.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"
#include "core/constant/app_link.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/kill_harness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

namespace {

// Fills only the id and the two names; unit, quantity and price are given to addToCart.
ItemsModel teaItem(qint64 id) {
    ItemsModel m;
    m.itemsId = QString::number(id);
    m.itemsNameAr = QStringLiteral("شاي");
    m.itemsNameEn = QStringLiteral("Tea");
    return m;
}

}  // namespace

// A purchase killed after its commit, before its cart was emptied: the next
// start does not offer that cart again (it says it was saved already and
// which invoice it became), and saving makes no second invoice.
TEST_F(WhatTheShopMeets, APurchaseKilledAfterItsCommitIsNeverEnteredTwice) {
    linkedBox(5000);
    prefs().setBool("allow_negative_balance", true);
    {
        // The controller ends with this block, so the killed run can only work from what was
        // stored, as after a real restart.
        PurchasesCartController cart{std::make_unique<LocalPurchasesStore>()};
        cart.onInit();
        cart.addToCart(teaItem(tea), QStringLiteral("علبة"), 3, 20);
    }
    prefs().sync();
    // Reads the key from the preferences file again at each call. A missing key and an emptied one
    // both give an empty string, so isEmpty() means that no cart is left.
    const auto cartOnDisk = [this] {
        return QSettings(prefs().filePath(), QSettings::IniFormat).value(PurchasesCartController::kCartKey).toString();
    };
    ASSERT_FALSE(cartOnDisk().isEmpty());
    // TOTAL gives 0.0 for a table without rows where SUM would give NULL. The value is taken
    // before the purchase, so the last check can tell one purchase from two.
    const double stockBefore = scalar("SELECT TOTAL(quantity) FROM stock").toDouble();

    // The run works on the same database, so this process lets go of its own connection first;
    // db() opens it again afterwards.
    SqliteService::close();
    const KillRun r = KillHarness::run(QStringLiteral("save_purchase"), QStringLiteral("after_commit"),
                                       QJsonObject{{"method", "cash"}, {"discount_percent", "0"}});
    ASSERT_TRUE(r.killed) << r.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
    // Exactly one committed invoice and a cart still on disk are the state under test. Without
    // both, the later checks would pass without proving anything, hence ASSERT and not EXPECT.
    ASSERT_EQ(count("purchases_invoices"), 1);
    const QString invoice = scalar("SELECT MAX(id) FROM purchases_invoices").toString();
    prefs().sync();
    ASSERT_FALSE(cartOnDisk().isEmpty()) << "killed before the cart was emptied";

    // The next start: the purchase page, opened as the user opens it.
    dialogs->clear();
    // The recorded dialogs were cleared just before, so a message found from here on comes from
    // opening the page.
    openWindow("en", "/localPurchasesInvoiceAdd");
    RealWindow::settle();
    ASSERT_TRUE(waitFor([this] { return !messagesShown().isEmpty(); })) << "the user is told";
    // Other dialogs may be shown as well and in no fixed order, so one match among them is enough,
    // but title and invoice number must be in the same dialog.
    bool told = false;
    for (const RecordingDialogs::Shown& s : dialogs->shown())
        told = told || (s.request.title == "The cart was saved already" && s.request.message.contains(invoice));
    EXPECT_TRUE(told) << messagesShown().join(" | ").toStdString();
    // The page goes before the file is read and before the database is closed under it.
    window.reset();
    prefs().sync();
    EXPECT_TRUE(cartOnDisk().isEmpty());

    // Saving again from what the preferences hold makes no second invoice.
    SqliteService::close();
    // With an empty stop point the run goes through to its end, so killed must be false this time.
    const KillRun again = KillHarness::run(QStringLiteral("save_purchase"), QString(), QJsonObject{{"method", "cash"}});
    EXPECT_FALSE(again.killed) << again.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(count("purchases_invoices"), 1);
    // Three were bought once: from 10 in stock this reads 13, while a second purchase would make
    // it 16.
    EXPECT_DOUBLE_EQ(scalar("SELECT TOTAL(quantity) FROM stock").toDouble(), stockBefore + 3);
}

// The same for a quotation saved from its stored cart: after a stop between
// the commit and the emptied cart, the quotation page says the cart was saved
// already and which quotation it became, and no second quotation is made.
TEST_F(WhatTheShopMeets, AQuotationKilledAfterItsCommitIsNeverSavedTwice) {
    {
        QuoteCartController cart(std::make_unique<LocalQuoteCartStore>());
        cart.onInit();
        cart.addToCart(teaItem(tea), {}, QStringLiteral("علبة"), 2, 10);
    }
    prefs().sync();
    const auto cartOnDisk = [this] {
        // The key belongs to the store here, while the purchase cart's key belongs to its
        // controller.
        return QSettings(prefs().filePath(), QSettings::IniFormat).value(LocalQuoteCartStore::kCartKey).toString();
    };
    ASSERT_FALSE(cartOnDisk().isEmpty());

    SqliteService::close();
    const KillRun r = KillHarness::run(QStringLiteral("create_quote"), QStringLiteral("after_commit"), QJsonObject{{"from_cart", true}});
    ASSERT_TRUE(r.killed) << r.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    ASSERT_EQ(count("quote_invoices"), 1);
    const QString quote = scalar("SELECT MAX(id) FROM quote_invoices").toString();
    prefs().sync();
    // As with the purchase, a cart already emptied here would leave nothing for the page to
    // recognise.
    ASSERT_FALSE(cartOnDisk().isEmpty()) << "killed before the cart was emptied";

    dialogs->clear();
    openWindow("ar", "/local_quote-invoice-add");
    RealWindow::settle();
    ASSERT_TRUE(waitFor([this] { return !messagesShown().isEmpty(); })) << "the user is told";
    bool told = false;
    // This page is opened in Arabic, so the title is compared in Arabic. The number is looked for
    // together with the words before it, so the same digits elsewhere in the message do not count.
    for (const RecordingDialogs::Shown& s : dialogs->shown())
        told = told || (s.request.title == "السلة محفوظة من قبل" && s.request.message.contains("عرض السعر رقم " + quote));
    EXPECT_TRUE(told) << messagesShown().join(" | ").toStdString();
    window.reset();

    SqliteService::close();
    // The second run goes to its end. The file is read only after it, so the last check holds
    // whether the page or this run emptied the cart.
    const KillRun again = KillHarness::run(QStringLiteral("create_quote"), QString(), QJsonObject{{"from_cart", true}});
    EXPECT_FALSE(again.killed) << again.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(count("quote_invoices"), 1);
    prefs().sync();
    EXPECT_TRUE(cartOnDisk().isEmpty());
}

// Online, the purchase's stored cart is emptied once the server has the
// purchase and before its paper is printed: a stop during the print leaves
// no cart to be sent again.
TEST_F(WhatTheShopMeets, AnOnlinePurchaseEmptiesItsStoredCartBeforeItPrints) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    // A failed ASSERT returns from the middle of the test; the destructor puts AppLink back on
    // that way out too, so later tests do not keep this server's address.
    struct Reset {
        ~Reset() { AppLink::reset(); }
    } reset;
    prefs().setString("mode", "online");
    prefs().setString("id", "9");
    prefs().setString("userType", "user");
    prefs().setString("selected_branch_id", "3");
    // The replies are set before the controller exists, so its first requests already find an
    // answer.
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة"}, {"name_en", "Co"}, {"logo", ""}}}}});
    server->replyJson("/purchases_invoice/add_purchases_invoice.php", {{"status", "success"}, {"invoice_id", "51"}});
    server->replyJson("/journal_entries/add_journal_entry_auto.php", {{"status", "success"}});
    server->replyJson("/purchases_invoice/view_all_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "5000"}}}}});
    setLanguage("en");
    // A text no stored cart would have: it tells a print step that never ran from one that ran and
    // found the cart empty.
    QString storedWhilePrinting = QStringLiteral("(not printed)");
    {
        PurchasesCartController cart{std::make_unique<OnlinePurchasesStore>()};
        cart.onInit();
        // Stands in for the printing and reads the file at the very moment the paper would be
        // made. The text it writes to is declared outside the block and so outlives the controller
        // that holds this step.
        cart.setPrintStep([&](const PurchaseInvoiceSnapshot&, std::function<void(const QString&)> ended) {
            prefs().sync();
            storedWhilePrinting =
                QSettings(prefs().filePath(), QSettings::IniFormat).value(PurchasesCartController::kCartKey).toString();
            ended(QString());
        });
        cart.addToCart(teaItem(tea), std::nullopt, 2, 50);
        prefs().sync();
        // The cart must be on disk before the save, or finding it empty during the print would
        // prove nothing.
        ASSERT_FALSE(QSettings(prefs().filePath(), QSettings::IniFormat).value(PurchasesCartController::kCartKey).toString().isEmpty());
        cart.saveAndPrintInvoice();
        ASSERT_TRUE(waitFor([&] { return storedWhilePrinting != QStringLiteral("(not printed)"); }, 6000))
            << messagesShown().join(" | ").toStdString();
        EXPECT_TRUE(storedWhilePrinting.isEmpty()) << storedWhilePrinting.toStdString();
        // The result is not checked: the wait only lets the save finish before the controller is
        // destroyed at the end of the block.
        waitFor([&] { return !cart.isSaving; }, 6000);
    }
    server.reset();
}

// Online, a quotation whose answer never came keeps its mark; the next save
// first reads the server's quotations and takes the one made since then with
// the same amounts and customer instead of sending the cart a second time.
TEST_F(WhatTheShopMeets, AnOnlineQuotationWhoseAnswerWasLostIsNeverSavedTwice) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    struct Reset {
        ~Reset() { AppLink::reset(); }
    } reset;
    const QString add = QStringLiteral("/quote_invoice/add_quote_invoice.php");
    const QString list = QStringLiteral("/quote_invoice/get_quote_invoices.php");
    prefs().setString("mode", "online");
    prefs().setString("id", "9");
    prefs().setString("userType", "user");
    prefs().setString("selected_branch_id", "3");
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_en", "Co"}, {"logo", ""}}}}});
    server->replyJson("/customers/view_customers.php", {{"status", "success"}, {"data", QJsonArray{}}});
    // The request arrives and is recorded but gets no answer, so the client cannot know whether
    // the quotation was made.
    server->replyNever(add);
    setLanguage("en");
    // Counts the requests to the add path alone; the comparison adds 1 or 0, so reading lists does
    // not raise the number.
    const auto sends = [&] {
        int n = 0;
        for (const FakeCompanyServer::Request& r : server->requests()) n += r.path == add;
        return n;
    };
    QuoteCartController cart(std::make_unique<OnlineQuoteCartStore>());
    cart.onInit();
    cart.addToCart(teaItem(tea), {}, QStringLiteral("box"), 2, 50);
    cart.saveQuote();
    // Two waits: the request has to reach the server, then the save has to give up by itself, as
    // no answer comes.
    ASSERT_TRUE(waitFor([&] { return sends() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !cart.isSaving; }, 8000));
    // A lost answer is no success: the line stays in the cart and the mark stays pending. The cast
    // holds because the controller was built with this store.
    EXPECT_EQ(cart.cartItems.size(), 1);
    ASSERT_TRUE(static_cast<OnlineQuoteCartStore&>(cart.store()).guard().pending().has_value());
    // A copy, so its amounts stay readable after the second save has cleared the mark.
    const auto row = static_cast<OnlineQuoteCartStore&>(cart.store()).guard().pending();
    // Set only now because the listed quotation must repeat the amounts and customer of the mark.
    // Its time is the present one, so it counts as made since the first send.
    server->replyJson(list, {{"status", "success"},
                             {"data", QJsonArray{QJsonObject{{"id", "60"}, {"customer_name", row->customerName},
                                                             {"created_at", AppClock::now().toString("yyyy-MM-dd HH:mm:ss")},
                                                             {"total_amount", row->totalAmount}, {"tax_amount", row->taxAmount},
                                                             {"final_amount", row->finalAmount}}}}});
    // The add path would answer now, and with another number: 60 means the listed quotation was
    // taken, 61 that the cart was sent again.
    server->replyJson(add, {{"status", "success"}, {"quote_id", 61}});
    dialogs->clear();
    cart.saveQuote();
    ASSERT_TRUE(waitFor([&] { return cart.cartItems.isEmpty() && !cart.isSaving; }, 8000)) << messagesShown().join(" | ").toStdString();
    // The count includes the first, unanswered send, so a repeated one would make it 2.
    EXPECT_EQ(sends(), 1) << "the quotation found was taken, nothing was sent again";
    // A mark left behind would still be held against the next quotation.
    EXPECT_FALSE(static_cast<OnlineQuoteCartStore&>(cart.store()).guard().pending().has_value());
    EXPECT_TRUE(messagesShown().join(" | ").contains("#60")) << messagesShown().join(" | ").toStdString();
    server.reset();
}
