// The retry after a lost reply, for the sale, the purchase and the
// quotation, against a server that keeps its documents: a row the retry
// cannot tell from an earlier document of this till or from another till's
// is asked about with what is known of it, never decided silently; and the
// question says how the last attempt ended.
#include "controller/online_controller/online_purchases_cart_controller/online_purchases_cart_controller.h"
#include "controller/online_controller/online_quote_controller/online_quote_cart_controller.h"
#include "controller/online_controller/online_sales_cart_controller/online_sale_guard.h"
#include "controller/online_controller/online_sales_cart_controller/online_sales_cart_controller.h"
#include "core/functions/app_clock.h"
#include "core/functions/device_identity.h"
#include "data/model/customers_model.h"
#include "data/model/supplier_model.h"
#include "online_pos/online_pos_screen_fixture.h"
#include "support/fake_document_book.h"
#include "support/navo_test.h"
#include "support/recording_dialogs.h"
#include "support/shop_kit.h"
#include "support/window_input.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

// One kind of document as the till makes it: its server paths and the
// cart that rings it up and saves it.
struct Till {
    const char* name = "";
    FakeDocumentBook::Kind book;
    QString confirm;  // the question's "is this one" button, "%1" the number
    std::function<void(double price)> ringUp;
    std::function<void()> save;
    std::function<bool()> saving;
    std::function<qsizetype()> lines;
};

// The company server of the online till's screen, signed in as an
// administrator of branch 3 whose device is known.
class SecondWeek : public OnlinePosScreenTest {
protected:
    static inline const QString kDevice = QStringLiteral("desktop_00112233445566778899aabbccddeeff");

    void SetUp() override {
        OnlinePosScreenTest::SetUp();
        if (HasFatalFailure()) return;
        openShop(QStringLiteral("admin"));
        prefs().setString(QString::fromLatin1(DeviceIdentity::kPreferenceKey), kDevice);
        server->replyJson(QStringLiteral("/journal_entries/add_journal_entry_auto.php"), {{"status", "success"}});
        serveRows(QStringLiteral("/treasury_and_bank/view_treasuries.php"),
                  {QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "5000"}}});
        serveRows(QStringLiteral("/customers/view_customers.php"), {QJsonObject{{"id", 5}, {"name", "Ali"}}});
    }
    void TearDown() override {
        sale.reset();
        purchase.reset();
        quote.reset();
        OnlinePosScreenTest::TearDown();
    }

    Till saleTill() {
        sale = std::make_unique<OnlineSalesCartController>();
        sale->onInit();
        OnlineSalesCartController* c = sale.get();
        return {"sale",
                {QStringLiteral("/sales_invoice/add_sales_invoice.php"), QStringLiteral("/sales_invoice/view_all_invoices.php"),
                 QStringLiteral("invoice_id"), QStringLiteral("customer_name"),
                 [](const FakeCompanyServer::Request& r) {
                     return r.form.value("customer_id") == "5" ? QStringLiteral("Ali") : QString();
                 }},
                QStringLiteral("Invoice %1 is this sale"),
                [c](double price) {
                    c->addToCart(item("7", "Tea"), std::nullopt, 1, price);
                    c->paymentKind = "cash_payment";
                    c->receivedAmountController.setText("500");
                    CustomersModel ali;
                    ali.id = "5";
                    ali.name = "Ali";
                    ali.balance = "0";
                    ali.creditLimit = "0";
                    c->selectCustomer(ali);
                },
                [c] { c->saveInvoice(); }, [c] { return c->isSaving; }, [c] { return c->cartItems.size(); }};
    }
    Till purchaseTill() {
        purchase = std::make_unique<OnlinePurchasesCartController>();
        purchase->onInit();
        OnlinePurchasesCartController* c = purchase.get();
        return {"purchase",
                {QStringLiteral("/purchases_invoice/add_purchases_invoice.php"),
                 QStringLiteral("/purchases_invoice/view_all_invoices.php"), QStringLiteral("invoice_id"),
                 QStringLiteral("supplier_name"),
                 [](const FakeCompanyServer::Request& r) {
                     return r.form.value("supplier_id") == "5" ? QStringLiteral("Nile") : QString();
                 }},
                QStringLiteral("Invoice %1 is this purchase"),
                [c](double price) {
                    c->addToCart(item("7", "Tea"), std::nullopt, 1, price);
                    SupplierModel nile;
                    nile.id = "5";
                    nile.name = "Nile";
                    nile.balance = "0";
                    c->selectSupplier(nile);
                },
                [c] { c->saveInvoice(); }, [c] { return c->isSaving; }, [c] { return c->cartItems.size(); }};
    }
    Till quoteTill() {
        quote = std::make_unique<OnlineQuoteCartController>();
        quote->onInit();
        OnlineQuoteCartController* c = quote.get();
        EXPECT_TRUE(waitFor([c] { return !c->customers.isEmpty() && c->companyInfo; }));
        return {"quotation",
                {QStringLiteral("/quote_invoice/add_quote_invoice.php"), QStringLiteral("/quote_invoice/get_quote_invoices.php"),
                 QStringLiteral("quote_id"), QStringLiteral("customer_name"),
                 [](const FakeCompanyServer::Request& r) { return r.form.value("customer_name"); }},
                QStringLiteral("Quotation %1 is this one"),
                [c](double price) {
                    c->addToCart(item("1", "Tea"), {}, "box", 1, price);
                    c->selectCustomers(c->customers.first());
                },
                [c] { c->saveQuote(); }, [c] { return c->isSaving; }, [c] { return c->cartItems.size(); }};
    }
    QList<std::function<Till()>> tills() {
        return {[this] { return saleTill(); }, [this] { return purchaseTill(); }, [this] { return quoteTill(); }};
    }

    // Saves the rung-up document and waits until its post has been answered
    // (or lost) and the save has ended.
    bool saved(const Till& t) {
        const int before = posts(t);
        t.save();
        return waitFor([&] { return posts(t) > before && !t.saving(); }, 8000);
    }
    int posts(const Till& t) const { return server->count(t.book.addPath); }
    // The document as the till's last post sent it, as the server's list
    // shows it when another till made it (no maker named unless given).
    QJsonObject anotherTillsCopy(const Till& t, const QJsonObject& maker = {}) const {
        const FakeCompanyServer::Request sent = requestsTo(t.book.addPath).last();
        QJsonObject row{{t.book.partyKey, t.book.party(sent)},
                        {"total_amount", sent.form.value("total_amount")},
                        {"tax_amount", sent.form.value("tax_amount")},
                        {"final_amount", sent.form.value("final_amount")}};
        if (sent.form.contains("selected_payment_method"))
            row.insert("selected_payment_method", sent.form.value("selected_payment_method"));
        for (auto it = maker.begin(); it != maker.end(); ++it) row.insert(it.key(), it.value());
        return row;
    }
    // Saves again and waits for the retry's question or a post.
    bool retry(const Till& t, int posted) {
        dialogs->clear();
        t.save();
        return waitFor([&] { return shownId(QStringLiteral("sale_retry_match")) || posts(t) > posted; }, 8000);
    }

    std::unique_ptr<OnlineSalesCartController> sale;
    std::unique_ptr<OnlinePurchasesCartController> purchase;
    std::unique_ptr<OnlineQuoteCartController> quote;
};

// (a) The server, restored from a backup, gives the till's new document the
// number its identical earlier one had, and the reply is lost: the row fits
// both, so the retry asks (naming the number the till held) and posts
// nothing; the till's answer takes the row as its own.
// (b) Another till's identical document, stored 25 s before ours, while ours
// was lost before the server kept it: the retry asks, says when each was
// made and that another till may have made it, and the answer "new" posts
// ours once.
// (c) The same, with a list that names each row's maker: another user's
// device made it, so it is not offered and ours is posted once.
TEST_F(SecondWeek, ARetryNeverPostsTwiceNorTakesARowThatIsNotItsOwn) {
    qint64 first = 100;
    for (const auto& make : tills()) {
        first += 100;
        const Till t = make();
        SCOPED_TRACE(t.name);
        {
            SCOPED_TRACE("renumbered: the row fits the earlier document and this attempt");
            FakeDocumentBook book(*server, t.book, first);
            t.ringUp(40);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(t.lines(), 0);
            ASSERT_EQ(book.stored().size(), 1);
            const QString number = book.stored().first().value("id").toString();

            book.restoreFromBackup(first);
            book.loseNextReply();
            t.ringUp(40);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(book.stored().size(), 1);
            ASSERT_EQ(t.lines(), 1);

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted) << "posted a second time";
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const QString told = dialogs->lastRequest().message;
            EXPECT_EQ(dialogs->lastRequest().confirmText, t.confirm.arg(number));
            EXPECT_TRUE(told.startsWith("The server did not answer the last attempt.")) << told.toStdString();
            EXPECT_TRUE(told.contains("given that number before")) << told.toStdString();
            EXPECT_FALSE(told.contains("time zone")) << told.toStdString();
            dialogs->answer(true);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted);
            EXPECT_EQ(book.stored().size(), 1);
        }
        {
            SCOPED_TRACE("another till's identical document, 25 s before ours, which was lost unstored");
            FakeDocumentBook book(*server, t.book, first + 10);
            book.dropNextUnstored();
            t.ringUp(11.5);
            ASSERT_TRUE(saved(t));
            ASSERT_TRUE(book.stored().isEmpty());
            ASSERT_EQ(t.lines(), 1);
            const QString theirs = book.storeFromAnotherTill(anotherTillsCopy(t), AppClock::now().addSecs(-25));

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted);
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const QString told = dialogs->lastRequest().message;
            EXPECT_FALSE(told.contains("since then")) << told.toStdString();
            EXPECT_TRUE(told.contains("may have made it")) << told.toStdString();
            EXPECT_TRUE(told.contains(book.stored().first().value("created_at").toString())) << told.toStdString();
            dialogs->answer(false);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted + 1);
            ASSERT_EQ(book.stored().size(), 2);
            EXPECT_EQ(book.stored().first().value("id").toString(), theirs);
        }
        {
            SCOPED_TRACE("the list names another user's device as the maker");
            FakeDocumentBook book(*server, t.book, first + 20);
            book.listMakers(kDevice);
            book.dropNextUnstored();
            t.ringUp(13);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(t.lines(), 1);
            book.storeFromAnotherTill(anotherTillsCopy(t, {{"user_id", "12"}, {"device_id", "desktop_till_two"}}),
                                      AppClock::now().addSecs(-25));

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_FALSE(shownId(QStringLiteral("sale_retry_match"))) << dialogs->lastRequest().message.toStdString();
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted + 1);
            ASSERT_EQ(book.stored().size(), 2);
            EXPECT_EQ(book.stored().last().value("device_id").toString(), kDevice);
        }
    }
}

// The server stored the document and answered HTTP 500 with a page that is
// no reply: the retry's question says, in either language, that the server
// answered with that status, not that it did not answer.
TEST_F(SecondWeek, TheRetryQuestionSaysTheServerAnsweredWithItsStatus) {
    struct Language {
        const char* code;
        QString answered;    // how the question starts
        QString notAnswered;  // what it must not say
    };
    const QList<Language> languages{
        {"en", QStringLiteral("The server answered the last attempt with HTTP 500"),
         QStringLiteral("did not answer")},
        {"ar", QStringLiteral("ردّ الخادم على المحاولة السابقة برد تعذّرت قراءته"), QStringLiteral("لم يصل رد الخادم")},
    };
    qint64 first = 100;
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        for (const auto& make : tills()) {
            first += 100;
            const Till t = make();
            SCOPED_TRACE(t.name);
            setLanguage(QString::fromLatin1(language.code));
            FakeDocumentBook book(*server, t.book, first);
            book.failNextReplyWith(500);
            t.ringUp(27);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(book.stored().size(), 1);
            ASSERT_EQ(t.lines(), 1);

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted);
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const QString told = dialogs->lastRequest().message;
            EXPECT_TRUE(told.startsWith(language.answered)) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("500"))) << told.toStdString();
            EXPECT_FALSE(told.contains(language.notAnswered)) << told.toStdString();
            dialogs->answer(true);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            EXPECT_EQ(posts(t), posted);
            EXPECT_EQ(book.stored().size(), 1);
        }
    }
}

}  // namespace

namespace {

// How one row stands to the mark of an attempt (a cash sale of 46.00 to
// Ali) beside the till's earlier identical sale 103, as the list may show
// it: by its number, its time and the maker it names.
TEST_F(SecondWeek, ARowIsTheAttemptsOnlyWhenNothingElseFitsIt) {
    const QDateTime at = AppClock::now();
    OnlineSaleGuard::Mark mark{at, "3", 40, 6, 46, "cash", "Ali"};
    mark.userId = "9";
    mark.deviceId = kDevice;
    using V = OnlineSaleGuard::Verdict;
    using W = OnlineSaleGuard::Why;
    const auto earlier = [](const QDateTime& markAt) {
        return OnlineSaleGuard::Owned{"103", markAt, true, 40, 6, 46, "cash", "Ali"};
    };
    struct Case {
        const char* name;
        QDateTime earlierMark;
        QString id;
        QDateTime made;
        QString userId;
        QString deviceId;
        V verdict;
        W why;
    };
    const QList<Case> cases{
        {"the earlier sale's number, made after this attempt", at.addSecs(-180), "103", at.addSecs(2), {}, {}, V::Unsure,
         W::EarlierNumber},
        {"the earlier sale's number, made twenty minutes before", at.addSecs(-1200), "103", at.addSecs(-1198), {}, {},
         V::Different, W::AnyTill},
        {"another number, nobody named", at.addSecs(-1200), "104", at.addSecs(-25), {}, {}, V::Same, W::AnyTill},
        {"another number, this device named", at.addSecs(-1200), "104", at.addSecs(2), "9", kDevice, V::Same, W::Ours},
        {"another number, another device named", at.addSecs(-1200), "104", at.addSecs(2), "9", "desktop_till_two",
         V::Different, W::AnyTill},
        {"another number, another user named", at.addSecs(-1200), "104", at.addSecs(2), "12", {}, V::Different,
         W::AnyTill},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OnlineInvoiceRow row{k.id, "Ali", "cash", k.made, 40, 6, 46};
        // The server writes its zone: its times are exact.
        row.createdAtText = k.made.toUTC().toString(Qt::ISODate);
        row.userId = k.userId;
        row.deviceId = k.deviceId;
        const OnlineSaleGuard::Judgement j = OnlineSaleGuard::judge(mark, row, {earlier(k.earlierMark)});
        EXPECT_EQ(j.verdict, k.verdict);
        if (j.verdict != V::Different) {
            EXPECT_EQ(j.why, k.why);
        }
    }
}

}  // namespace

namespace {

// At the till's screen, as the cashier meets it: a sale saved through the
// payment dialog, the server restored from a backup, the same sale again
// whose reply is lost under the number the first one had, and Save once
// more: the question comes, nothing is posted again, and the answer takes
// the server's invoice as this sale.
TEST_F(SecondWeek, AtTheTillARenumberedSaleIsAskedAboutAndNeverPostedTwice) {
    FakeDocumentBook book(*server,
                          {kSale, kInvoices, "invoice_id", "customer_name",
                           [](const FakeCompanyServer::Request&) { return QString(); }},
                          301);
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    OnlineSalesCartController* c = page->cart();
    const auto sell = [&] {
        c->addToCart(OnlinePosTest::item("1", "Tea", "123"), QStringLiteral("box"), 1, 40);
        const int before = sales();
        dialogs->clear();
        return payAndSave(page) && waitFor([&] { return sales() > before && !c->isSaving; }, 6000);
    };
    ASSERT_TRUE(sell());
    ASSERT_TRUE(c->cartItems.isEmpty()) << dialogs->lastRequest().message.toStdString();
    ASSERT_EQ(book.stored().size(), 1);

    book.restoreFromBackup(301);
    book.loseNextReply();
    ASSERT_TRUE(sell());
    ASSERT_EQ(book.stored().size(), 1);
    ASSERT_EQ(c->cartItems.size(), 1);

    const int posted = sales();
    dialogs->clear();
    ASSERT_TRUE(payAndSave(page));
    ASSERT_TRUE(waitFor([&] { return shownId(QStringLiteral("sale_retry_match")) || sales() > posted; }, 6000));
    EXPECT_EQ(sales(), posted) << "posted a second time";
    ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 301 is this sale");
    EXPECT_TRUE(dialogs->lastRequest().message.contains("given that number before"))
        << dialogs->lastRequest().message.toStdString();
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return c->cartItems.isEmpty() && !c->isSaving; }, 6000));
    EXPECT_EQ(sales(), posted);
    EXPECT_EQ(book.stored().size(), 1);
    EXPECT_EQ(c->lastSavedSale->invoiceId, 301);
}

}  // namespace
