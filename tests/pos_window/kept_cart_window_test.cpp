/*
 * Checks that a cart kept in the preferences is rebuilt with the same lines, terms and party once
 * its page is left or the window is destroyed and opened again. The fixture writes a cart out as
 * one text, so a single comparison covers lines, terms and totals. One test works the local till
 * through its widgets; the other two run over a table of six carts (sale, purchase and quotation,
 * each local and online), whose stored functions hide the different controller types. A restart
 * closes the dialogs, destroys the window, runs the deferred deletes and removes the controller,
 * in that order, so the next window has to start from what was kept.
 */
#include "pos_window_fixture.h"

#include "support/purchase_carts.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"
#include "support/purchase_carts.h"
#include "support/sales_carts.h"
#include "controller/sales/sales_cart_json.h"
#include "core/functions/money.h"
#include "routes/online_purchases_routes.h"
#include "routes/quote_routes.h"
#include "support/company_server_session.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {

// The till's kept cart comes back whole: after a visit to other pages or a
// restart, its lines, customer, payment method, discount and tax switch are
// the ones it had, and so is its total.
class KeptCartWhole : public PosWindowTest {
protected:
    // Everything the cashier charges by, as one text.
    static QString whole(const SalesCartController& c) {
        // The signs in the text are only layout, as in "100.00 + 13.50 - 10.00 = 103.50": nothing
        // is added up here, and each amount is the one the cart itself gives. All values go into
        // one arg call, so a percent sign and digit inside an item's or customer's name isn't
        // taken for a placeholder.
        QStringList lines;
        for (const CartItemsModel& l : c.cartItems) lines << l.toString();
        return QStringLiteral("%1 | customer %2 | %3 | discount %4 | inclusive %5 | %6 + %7 - %8 = %9")
            .arg(lines.join(QLatin1Char(';')), c.customerNameController.text(), c.paymentMethod,
                 c.discountPercentController.text(), QLatin1String(c.taxInclusive ? "on" : "off"),
                 Money::text(c.totalAmount()), Money::text(c.taxAmount()), Money::text(c.discountAmount()),
                 Money::text(c.finalAmount()));
    }
    // Ends the till and leaves the preferences alone, so a window opened afterwards shows what was
    // kept. The window goes before the controller, because its pages use the controller until they
    // are deleted.
    void forgetTheTill() {
        closeDialogs();
        app.reset();
        // The pages' deferred deletes: the carts keep what they held as they go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With the old controller still registered, the next window could find the cart in memory,
        // and a restart would prove nothing about the kept values.
        Services::remove<SalesCartController>(true);
    }
    // Types the percent over the discount field's text, key by key.
    void typeDiscount(LocalSalesInvoiceAdd* pos, const QString& percent) {
        auto* field = pos->bottomBar()->findChild<QLineEdit*>(QStringLiteral("discountPercentField"));
        // Ends only this helper, so callers check HasFatalFailure() afterwards.
        ASSERT_NE(field, nullptr);
        clickInWindow(field);
        // Ctrl+A selects the old text so that the typing replaces it; otherwise 10 typed behind a
        // 0 would read 010.
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        typeIntoWindow(percent, 0);
        // Waits on the cart's own text and not on the widget's, as the cart's text is what whole()
        // reports.
        ASSERT_TRUE(waitFor([&] { return pos->cart()->discountPercentController.text() == percent; }))
            << pos->cart()->discountPercentController.text().toStdString();
    }

    // The link is reset and the window taken down while the server still exists, and the server
    // goes last, so a closing page isn't left calling a server that is gone. Tests that never
    // started one have a null pointer here and skip the link.
    void TearDown() override {
        if (server) AppLink::reset();
        PosWindowTest::TearDown();
        server.reset();
    }
    // The stand-in company server for the online carts, answering every
    // list empty, on branch 3.
    void serveEmptyLists() {
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        FakeCompanyServer::Reply empty;
        empty.body = R"({"status":"success","data":[]})";
        server->setDefaultReply(empty);
        prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("3"));
    }
    // A kept line of one item at its price.
    static CartItemsModel keptLine(const char* id, double quantity, double price) {
        CartItemsModel line;
        line.items.itemsId = QString::fromLatin1(id);
        line.items.itemsNameAr = QStringLiteral("صنف");
        line.items.itemsNameEn = QStringLiteral("Item");
        line.unit = QStringLiteral("حبة");
        line.quantity = quantity;
        line.price = price;
        return line;
    }
    std::unique_ptr<FakeCompanyServer> server;

    // One kept cart of the family as its page shows it: where it is kept,
    // its discount field, and all it charges by (empty while its page's
    // cart is not made).
    struct Family {
        // Used only in the trace that names the failing cart.
        const char* name;
        // Either "local" or "online"; written to the preferences before the window opens, and
        // member() picks the home page by it.
        const char* mode;
        QString route;
        // The page a test goes to when it leaves the cart's page.
        QString home;
        QString cartKey;
        // The entry for the terms, apart from the lines; keptDiscount() reads the percent from it.
        QString termsKey;
        // Handed to SalesCartJson::encode when a test writes the kept cart: Null for sales and
        // purchases, EmptyText for quotations.
        SalesCartJson::Missing missing;
        QString discountField;
        // Gives the controller if it has been made and null if not. The tests hold it in a
        // QPointer to see when it's deleted.
        std::function<QObject*()> cart;
        std::function<QString()> whole;
        // The cart's party: chosen as its picker hands it over, and its name
        // as the cart holds it ("" while no party or no cart).
        std::function<void()> chooseParty{};
        std::function<QString()> party{};
        // The cart let go as the end of the program lets it go.
        std::function<void()> forget{};
    };
    static constexpr const char* kPartyName = "Noura";
    // Asks whether the controller exists before calling find, so that looking at a cart doesn't
    // depend on what find does for one not made yet. Callers get null and have to allow for it.
    template <class C> static C* made() {
        return Services::madeNamed(Services::nameOf<C>()) ? Services::find<C>() : nullptr;
    }
    // Handed straight to the controller, as a picker would do; no row is added to the database for
    // it.
    static CustomersModel partyCustomer() {
        CustomersModel m;
        m.id = QStringLiteral("7");
        m.name = QString::fromLatin1(kPartyName);
        return m;
    }
    // Does nothing while the cart isn't made. The test's check of the party's name right
    // afterwards then fails, so the omission doesn't go unseen.
    template <class C> static void chooseCustomer() {
        if (C* c = made<C>()) c->selectCustomer(partyCustomer());
    }
    // Apart from chooseCustomer because the quotation's controller calls its method
    // selectCustomers.
    template <class C> static void chooseQuoteCustomer() {
        if (C* c = made<C>()) c->selectCustomers(partyCustomer());
    }
    template <class C> static void chooseSupplier() {
        SupplierModel m;
        m.id = QStringLiteral("7");
        m.name = QString::fromLatin1(kPartyName);
        if (C* c = made<C>()) c->selectSupplier(m);
    }
    // Serves the sale's and the quotation's controllers, which both have selectedCustomer. No
    // cart, no customer and a customer without a name all give the empty text, which can't be
    // mistaken for the expected name.
    template <class C> static QString customerOf() {
        const C* c = made<C>();
        return c && c->selectedCustomer ? c->selectedCustomer->name.value_or(QString()) : QString();
    }
    template <class C> static QString supplierOf() {
        const C* c = made<C>();
        return c && c->selectedSupplier ? c->selectedSupplier->name.value_or(QString()) : QString();
    }
    // The counterpart of whole() for all three kinds of cart, without the party and payment
    // method. The discount, tax and switch are passed in because the controllers name them
    // differently. A null cart gives an empty text, which the tests read as "not made yet".
    template <class C>
    static QString wholeOf(const C* c, const QString& discount, const QString& tax, bool inclusive) {
        if (!c) return {};
        QStringList lines;
        for (const CartItemsModel& l : c->cartItems) lines << l.toString();
        return QStringLiteral("%1 | discount %2 | tax %3 | inclusive %4 | %5 + %6 - %7 = %8")
            .arg(lines.join(QLatin1Char(';')), discount, tax, QLatin1String(inclusive ? "on" : "off"),
                 Money::text(c->totalAmount()), Money::text(c->taxAmount()), Money::text(c->discountAmount()),
                 Money::text(c->finalAmount()));
    }
    // The sale keeps its percent in discountPercentController and its switch in the field
    // taxInclusive.
    template <class C> static QString saleWhole() {
        const C* c = Services::madeNamed(Services::nameOf<C>()) ? Services::find<C>() : nullptr;
        return c ? wholeOf(c, c->discountPercentController.text(), c->taxPercentController.text(), c->taxInclusive) : QString();
    }
    // The purchase uses discountController and the field isTaxInclusive.
    template <class C> static QString purchaseWhole() {
        const C* c = Services::madeNamed(Services::nameOf<C>()) ? Services::find<C>() : nullptr;
        return c ? wholeOf(c, c->discountController.text(), c->taxPercentController.text(), c->isTaxInclusive) : QString();
    }
    // In the quotation isTaxInclusive is a function and the tax text is in taxController, so one
    // template couldn't read all three controllers.
    template <class C> static QString quoteWhole() {
        const C* c = Services::madeNamed(Services::nameOf<C>()) ? Services::find<C>() : nullptr;
        return c ? wholeOf(c, c->discountController.text(), c->taxController.text(), c->isTaxInclusive()) : QString();
    }
    // Fills everything but the three party functions, which stay empty until family() sets them;
    // calling an empty std::function throws.
    template <class C> static Family member(const char* name, const char* mode, const char* route, QString cartKey,
                                            QString termsKey, SalesCartJson::Missing missing, const char* field,
                                            QString (*whole)()) {
        // Any mode other than "online" gets the local home.
        const QString home = QLatin1String(mode) == QLatin1String("online") ? QStringLiteral("/onlineHome")
                                                                           : QStringLiteral("/localHome");
        // The values are matched to the fields of Family by position, so a field added or moved
        // there must be added or moved here too.
        return {name, mode, QString::fromLatin1(route), home, std::move(cartKey), std::move(termsKey), missing,
                QString::fromLatin1(field),
                [] { return Services::madeNamed(Services::nameOf<C>()); }, whole};
    }
    // Adds the party functions by index, so it depends on the order in familyMembers(): 0 and 1
    // are the sales, 2 and 3 the purchases, 4 and 5 the quotations. A row put in between would
    // give the following carts another controller's functions.
    static QList<Family> family() {
        QList<Family> members = familyMembers();
        members[0].chooseParty = &chooseCustomer<SalesCartController>;
        members[0].party = &customerOf<SalesCartController>;
        members[0].forget = [] { Services::remove<SalesCartController>(true); };
        members[1].chooseParty = &chooseCustomer<SalesCartController>;
        members[1].party = &customerOf<SalesCartController>;
        members[1].forget = [] { Services::remove<SalesCartController>(true); };
        members[2].chooseParty = &chooseSupplier<PurchasesCartController>;
        members[2].party = &supplierOf<PurchasesCartController>;
        members[2].forget = [] { Services::remove<PurchasesCartController>(true); };
        members[3].chooseParty = &chooseSupplier<PurchasesCartController>;
        members[3].party = &supplierOf<PurchasesCartController>;
        members[3].forget = [] { Services::remove<PurchasesCartController>(true); };
        members[4].chooseParty = &chooseQuoteCustomer<QuoteCartController>;
        members[4].party = &customerOf<QuoteCartController>;
        members[4].forget = [] { Services::remove<QuoteCartController>(true); };
        members[5].chooseParty = &chooseQuoteCustomer<QuoteCartController>;
        members[5].party = &customerOf<QuoteCartController>;
        members[5].forget = [] { Services::remove<QuoteCartController>(true); };
        return members;
    }
    // The local and online carts of a kind share a controller type, and sales and purchases share
    // their preference keys as well; only the quotation has a key for each store. A test therefore
    // has to clear the keys between two members, or the online till would open with the local
    // till's cart.
    static QList<Family> familyMembers() {
        using M = SalesCartJson::Missing;
        return {
            member<SalesCartController>("the local till", "local", "/localSalesInvoiceAdd",
                                             SalesCartController::kCartKey, SalesCartController::kTermsKey,
                                             M::Null, "discountPercentField", &saleWhole<SalesCartController>),
            member<SalesCartController>("the online till", "online", "/onlineSalesInvoiceAdd",
                                              SalesCartController::kCartKey, SalesCartController::kTermsKey,
                                              M::Null, "discountPercentField", &saleWhole<SalesCartController>),
            member<PurchasesCartController>("the local purchase", "local", "/localPurchasesInvoiceAdd",
                                                 PurchasesCartController::kCartKey,
                                                 PurchasesCartController::kTermsKey, M::Null,
                                                 "purchaseDiscountPercent", &purchaseWhole<PurchasesCartController>),
            member<PurchasesCartController>("the online purchase", "online", "/onlinePurchasesInvoiceAdd",
                                                  PurchasesCartController::kCartKey,
                                                  PurchasesCartController::kTermsKey, M::Null,
                                                  "purchaseDiscountPercent", &purchaseWhole<PurchasesCartController>),
            member<QuoteCartController>("the local quotation", "local", "/local_quote-invoice-add",
                                             LocalQuoteCartStore::kCartKey,
                                             LocalQuoteCartStore::kCartKey + QStringLiteral("_terms"), M::EmptyText,
                                             "quoteDiscountField", &quoteWhole<QuoteCartController>),
            member<QuoteCartController>("the online quotation", "online", "/online_quote-invoice-add",
                                              OnlineQuoteCartStore::kCartKey,
                                              OnlineQuoteCartStore::kCartKey + QStringLiteral("_terms"),
                                              M::EmptyText, "quoteDiscountField", &quoteWhole<QuoteCartController>),
        };
    }
    // Holds the six cart pages and both homes, so one window can go from any member's page to its
    // home and back.
    static QList<AppRoute> familyRoutes() {
        return {SalesRoutes::localSalesInvoiceAdd(),          SalesRoutes::onlineSalesInvoiceAdd(),
                PurchasesRoutes::localPurchasesInvoiceAdd(), OnlinePurchasesRoutes::onlinePurchasesInvoiceAdd(),
                QuoteRoutes::localQuoteInvoiceAdd(),          QuoteRoutes::onlineQuoteInvoiceAdd(),
                RealScreens::standIn("/localHome"),           RealScreens::standIn("/onlineHome")};
    }
    // The discount the kept cart's terms hold now.
    QString keptDiscount(const Family& f) {
        // Reads the preferences and not the cart, so it tells what has really been saved. Terms
        // that are absent or can't be read give "(none)", which equals none of the typed percents.
        SalesCartJson::Terms terms;
        return SalesCartJson::readTerms(prefs().getString(f.termsKey), terms) ? terms.discount : QStringLiteral("(none)");
    }
    // Selects the page's discount field's text with a click and Ctrl+A and
    // types the percent over it, key by key, as a burst.
    void typeBurst(QLineEdit* field, const QString& percent) {
        // Unlike typeDiscount(), this doesn't wait for the cart after the last key. The caller
        // decides whether to wait for the save or to leave the page before it.
        clickInWindow(field);
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
        for (const QChar ch : percent) {
            QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), Qt::Key(keyOf(ch)), QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), Qt::Key(keyOf(ch)), QString(ch), Qt::NoModifier);
        }
    }
};

TEST_F(KeptCartWhole, TheTillsCartComesBackWithItsTotalAfterAVisitElsewhereAndARestart) {
    // Added once, outside the loop, since each case picks the same customer; adding it in each
    // case would leave several of that name.
    addCustomerNamed(QStringLiteral("Noura"), 0, 0);
    struct Case {
        const char* language;
        const char* term;  // "discount" or "inclusive"
        bool restart;      // else Home, the purchase page and back
    };
    // Six of the eight combinations are run: all four in Arabic, and in English the discount after
    // a restart and the inclusive switch after a visit.
    const QList<Case> cases{{"ar", "discount", false}, {"ar", "discount", true}, {"ar", "inclusive", false},
                            {"ar", "inclusive", true}, {"en", "discount", true}, {"en", "inclusive", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term + (c.restart ? " after a restart" : " after a visit elsewhere"));
        // The old cart goes before its keys are removed. The other way round, a cart that saves as
        // it goes could write its values back, and the case would start with the last one's lines.
        forgetTheTill();
        prefs().removeAll({SalesCartController::kCartKey, SalesCartController::kCartMarkKey,
                           SalesCartController::kCustomerKey, SalesCartController::kPaymentMethodKey,
                           SalesCartController::kTermsKey});
        setLanguage(QString::fromLatin1(c.language));
        openWindow("/localSalesInvoiceAdd");
        auto* pos = page<LocalSalesInvoiceAdd>();
        ASSERT_NE(pos, nullptr);
        pos->cart()->setPrinter(nullptr);
        addFirstTileOnce(pos);
        addFirstTileOnce(pos);
        pickOnlyCustomer(pos, QStringLiteral("Noura"));
        ASSERT_FALSE(HasFatalFailure());
        // Comes after the customer was picked, because a credit sale needs one.
        clickInWindow(pos->bottomBar()->findChild<QPushButton*>(QStringLiteral("creditMethod")));
        ASSERT_EQ(pos->cart()->paymentMethod, "deferred");
        // The amount before the term, with the tax on top. At a 15% rate, goods of 100 cost 115
        // here; with the inclusive switch on, the 100 already holds the tax and stays 100.
        const double plain = pos->cart()->finalAmount();
        if (QLatin1String(c.term) == QLatin1String("discount")) {
            typeDiscount(pos, QStringLiteral("10"));
            ASSERT_FALSE(HasFatalFailure());
        } else {
            auto* chip = pos->findChild<QPushButton*>(QStringLiteral("taxInclusiveChip"));
            ASSERT_NE(chip, nullptr);
            clickInWindow(chip);
            ASSERT_TRUE(waitFor([&] { return pos->cart()->taxInclusive; }));
        }
        // Without this check, a term that had no effect would still compare equal before and
        // after, and the case would pass without testing it.
        ASSERT_LT(pos->cart()->finalAmount(), plain) << "the term lowers what the customer pays";
        const QString before = whole(*pos->cart());

        if (c.restart) {
            forgetTheTill();
            openWindow("/localSalesInvoiceAdd");
        } else {
            // The QPointer turns null when the page is deleted. Waiting for that makes sure the
            // way back builds a new page and doesn't show the old one again.
            QPointer<LocalSalesInvoiceAdd> till = pos;
            app->navigator()->offAllNamed(QStringLiteral("/localHome"));
            ASSERT_TRUE(waitFor([&] { return till.isNull(); }));
            // The way back leads through another page with a cart of its own, so the till's kept
            // values also have to survive that cart being opened.
            app->navigator()->to(QStringLiteral("/localPurchasesInvoiceAdd"));
            ASSERT_TRUE(waitFor([&] { return app->navigator()->currentRoute() == QLatin1String("/localPurchasesInvoiceAdd"); }));
            app->navigator()->offAllNamed(QStringLiteral("/localSalesInvoiceAdd"));
            // Until the till is back with its cart read (what it reads is checked below).
            waitFor([&] { return page<LocalSalesInvoiceAdd>() && whole(*page<LocalSalesInvoiceAdd>()->cart()) == before; });
        }
        // Looked up again, as both ways have deleted the page that pos pointed to.
        pos = page<LocalSalesInvoiceAdd>();
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(whole(*pos->cart()), before);
    }
}

}  // namespace

namespace {

// A burst of percent keys in any kept cart of the family is kept with one
// write once typing pauses; its page left right after a burst still keeps
// the last percent, and the cart reopened shows it with the same total.
TEST_F(KeptCartWhole, ATypedPercentIsKeptOnceTypingPausesAndWhenItsPageGoes) {
    // A failed ASSERT in the helper would end only the helper; the macro stops the test as well.
    ASSERT_NO_FATAL_FAILURE(serveEmptyLists());
    // The lines come to 1 x 50 + 2 x 25 = 100.00, the text the test waits for to know that the
    // kept cart has been read.
    const QList<CartItemsModel> kept{keptLine("1", 1, 50), keptLine("2", 2, 25)};

    for (const Family& f : family())
        for (const char* lang : {"ar", "en"}) {
            SCOPED_TRACE(std::string(f.name) + " in " + lang);
            closeDialogs();
            // The previous round's window and its deferred deletes are finished before the keys
            // are written, so that a late save can't replace the cart stored below.
            app.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            prefs().removeAll({f.cartKey, f.termsKey});
            // The cart is written to the preferences and not clicked together, so the same steps
            // serve all six pages.
            prefs().setString(f.cartKey, QString::fromUtf8(SalesCartJson::encode(kept, f.missing)));
            prefs().setString(QStringLiteral("mode"), QString::fromLatin1(f.mode));
            setLanguage(QString::fromLatin1(lang));
            openWindowOn(familyRoutes(), f.route);
            // The text is empty until the cart is made, so this waits both for the controller and
            // for its lines.
            ASSERT_TRUE(waitFor([&] { return f.whole().contains(QStringLiteral("100.00")); })) << f.whole().toStdString();
            auto* field = app->pages()->findChild<QLineEdit*>(f.discountField);
            ASSERT_NE(field, nullptr);

            // Taken after the cart was read, so writes made while the page opened aren't counted.
            const qint64 writesBefore = prefs().writesDone();
            typeBurst(field, QStringLiteral("12"));
            ASSERT_TRUE(waitFor([&] { return keptDiscount(f) == QStringLiteral("12"); })) << keptDiscount(f).toStdString();
            // Saving at each key would write 1 and then 12, which makes two writes.
            EXPECT_EQ(prefs().writesDone() - writesBefore, 1) << "a burst of two keys is one write";

            // This time nothing waits for the typing pause: the page is left while 12 may still be
            // the kept percent, so the cart has to save a pending 15 as it goes.
            typeBurst(field, QStringLiteral("15"));
            ASSERT_EQ(field->text(), QStringLiteral("15"));
            const QString typed = f.whole();
            // Taken before leaving, since afterwards the cart can no longer be looked up.
            QPointer<QObject> cart = f.cart();
            app->navigator()->offAllNamed(f.home);
            ASSERT_TRUE(waitFor([&] { return cart.isNull(); })) << "the cart goes with its page";
            // Checked at once and not waited for: the percent must be saved by the time the cart
            // is deleted.
            EXPECT_EQ(keptDiscount(f), QStringLiteral("15"));

            app->navigator()->offAllNamed(f.route);
            ASSERT_TRUE(waitFor([&] { return !f.whole().isEmpty(); }));
            EXPECT_EQ(f.whole(), typed);
            // The earlier pointer belonged to the page that was deleted, so the field is searched
            // for again.
            field = app->pages()->findChild<QLineEdit*>(f.discountField);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), QStringLiteral("15"));
            // Leaves the page once more and waits for its cart to go, so that its last save comes
            // before the next round writes its own keys.
            QPointer<QObject> reopened = f.cart();
            app->navigator()->offAllNamed(f.home);
            ASSERT_TRUE(waitFor([&] { return reopened.isNull(); }));
        }
}

}  // namespace

namespace {

// Every kept cart of the family comes back after a restart with the party
// chosen for it (the till's and the quotation's customer, the purchase's
// supplier), beside its lines, in both languages.
TEST_F(KeptCartWhole, EveryKeptCartComesBackWithItsPartyAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(serveEmptyLists());
    // One line of 2 x 50, which gives the 100.00 waited for below.
    const CartItemsModel line = keptLine("1", 2, 50);
    // The party entries of the whole family are cleared in each round, not just the member's own,
    // so a party kept in an earlier round can't pass for one that was restored.
    const QStringList partyKeys{SalesCartController::kCustomerKey, PurchasesCartController::kSupplierKey,
                                PurchasesCartController::kSupplierKey,
                                LocalQuoteCartStore::kCartKey + QStringLiteral("_customer"),
                                OnlineQuoteCartStore::kCartKey + QStringLiteral("_customer")};
    for (const Family& f : family())
        for (const char* lang : {"ar", "en"}) {
            SCOPED_TRACE(std::string(f.name) + " in " + lang);
            closeDialogs();
            app.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Comes before the keys are removed, for a controller left registered could otherwise
            // still hold the last round's party.
            f.forget();
            prefs().removeAll(QStringList{f.cartKey, f.termsKey} + partyKeys);
            prefs().setString(f.cartKey, QString::fromUtf8(SalesCartJson::encode({line}, f.missing)));
            prefs().setString(QStringLiteral("mode"), QString::fromLatin1(f.mode));
            setLanguage(QString::fromLatin1(lang));
            openWindowOn(familyRoutes(), f.route);
            ASSERT_TRUE(waitFor([&] { return f.whole().contains(QStringLiteral("100.00")); })) << f.whole().toStdString();
            // Chosen only after the lines have been read, so that reading the kept cart can't put
            // the choice back to none.
            f.chooseParty();
            // Shows that the choice took effect, so a wrong name after the restart points to the
            // keeping or the reading.
            ASSERT_EQ(f.party(), QString::fromLatin1(kPartyName));

            // The program ends and starts again.
            closeDialogs();
            // The keys are left as they are this time: the lines and the party of the next window
            // have to come from what this one kept. Nothing waits for a save after the choice, so
            // it must be kept by the time the cart is gone.
            app.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f.forget();
            openWindowOn(familyRoutes(), f.route);
            ASSERT_TRUE(waitFor([&] { return f.whole().contains(QStringLiteral("100.00")); })) << f.whole().toStdString();
            // Read as soon as the total shows, so the party has to be back together with the
            // lines.
            EXPECT_EQ(f.party(), QString::fromLatin1(kPartyName));
        }
}

}  // namespace
