// A retry after a lost reply, against a server that keeps its documents:
// its numbers may start again below the ones this till was given, and an
// empty invoice list is a list that was read.
#include "online_pos/online_pos_screen_fixture.h"
#include "support/sales_carts.h"
#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "support/fake_document_book.h"
#include "support/refusing_port.h"
#include "support/window_input.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QPushButton>

class AfterWeekOne : public OnlinePosScreenTest {
protected:
    void ringUp(SalesCartController& c, double price) {
        c.addToCart(item("7", "Tea"), std::nullopt, 1, price);
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText("500");
        c.selectCustomer(customer("5", "Ali"));
    }
};

// The server was restored from a backup that holds the till's first two
// sales: it numbers the next sale 103, a number the till's third sale was
// given before. The retry of that sale, whose reply was lost, finds it by
// what the server keeps with it and posts nothing.
TEST_F(AfterWeekOne, ARetryFindsItsSaleWhenTheServersNumbersStartAgainBelowTheTills) {
    FakeDocumentBook book(*server,
                          {kSale, kInvoices, "invoice_id", "customer_name",
                           [](const FakeCompanyServer::Request& r) {
                               return r.form.value("customer_id") == "5" ? QStringLiteral("Ali") : QString();
                           }},
                          101);
    SalesCartController& c = makeCart();
    for (const double price : {100.0, 20.0, 60.0}) {
        ringUp(c, price);
        c.saveInvoice();
        ASSERT_TRUE(saveEnds());
        ASSERT_TRUE(c.cartItems.isEmpty());
    }
    ASSERT_EQ(c.lastSavedSale->invoiceId, 103);

    book.restoreFromBackup(103);
    book.loseNextReply();
    ringUp(c, 40);
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return book.storedWithFinal(46) == 1; }));
    ASSERT_TRUE(saveEnds());
    ASSERT_EQ(c.cartItems.size(), 1);

    dialogs->clear();
    const int posted = sales();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return shownId("sale_retry_match") || sales() > posted; }));
    EXPECT_EQ(sales(), posted);
    ASSERT_TRUE(shownId("sale_retry_match"));
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 103 is this sale\nNothing more is saved");
    dialogs->answer(true);
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(book.storedWithFinal(46), 1);
    EXPECT_EQ(book.stored().size(), 3);
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_EQ(c.lastSavedSale->invoiceId, 103);
}

// The server's list holds nothing ({"status": "empty"}): the look-up has its
// answer, and the sale is posted without asking whether the list could be read.
TEST_F(AfterWeekOne, AnEmptyInvoiceListIsAnAnswerAndTheRetryPostsWithoutAsking) {
    server->replyJson(kInvoices, {{"status", "empty"}, {"message", "no invoices"}});
    SalesCartController& c = makeCart();
    ringUp(c, 100);
    SalesCarts::guard(c).setPending(SalesCarts::saleInput(c));
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return sales() == 1 || shownId("sale_retry_unchecked"); }));
    EXPECT_FALSE(shownId("sale_retry_unchecked")) << dialogs->lastRequest().message.toStdString();
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(server->count(kInvoices), 1);
    EXPECT_TRUE(c.cartItems.isEmpty());
}

// A number this till was given names its earlier document only while what
// the server keeps with the invoice is that document's: its amounts, method
// and party. Another document under it says the server's numbering went
// back, and the row is asked about; the row's time, whatever it says,
// decides nothing.
TEST_F(AfterWeekOne, ATillsNumberNamesItsDocumentOnlyWithThatDocumentsAmountsAndParty) {
    const QDateTime at = AppClock::now();
    const OnlineSaleGuard::Mark mark{at, "3", 40, 6, 46, "cash", "Ali"};
    using F = OnlineSaleGuard::Finding::Kind;
    using W = OnlineSaleGuard::Why;
    const auto owned = [](const QDateTime& markAt, double total, double tax, double final, const QString& party) {
        return OnlineSaleGuard::Owned{"103", markAt, true, total, tax, final, "cash", party};
    };
    struct Case {
        const char* name;
        OnlineSaleGuard::Owned owned;
        F kind;
        W why;
    };
    const QList<Case> cases{
        {"another sale's amounts under the number", owned(at.addSecs(-30), 60, 9, 69, "Ali"), F::Ask, W::Renumbered},
        {"another customer under the number", owned(at.addSecs(-30), 40, 6, 46, "Omar"), F::Ask, W::Renumbered},
        {"the till's previous identical sale", owned(at.addSecs(-30), 40, 6, 46, "Ali"), F::NotStored, W::AnyTill},
        {"an identical sale of the day before", owned(at.addDays(-1), 40, 6, 46, "Ali"), F::NotStored, W::AnyTill},
        {"this very mark's sale", owned(at, 40, 6, 46, "Ali"), F::Ask, W::Ours},
        {"a number kept without amounts", OnlineSaleGuard::Owned{"103", at.addSecs(-3 * 3600)}, F::NotStored,
         W::AnyTill},
    };
    for (const bool zoneWritten : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (zoneWritten ? ", zone written" : ""));
            OnlineInvoiceRow row{"103", "Ali", "cash", at.addSecs(1), 40, 6, 46};
            if (zoneWritten) row.createdAtText = row.createdAt.toUTC().toString(Qt::ISODate);
            const OnlineSaleGuard::Finding f = OnlineSaleGuard::find(mark, {row}, {k.owned});
            EXPECT_EQ(f.kind, k.kind);
            if (f.kind == F::Ask) {
                EXPECT_EQ(f.why, k.why);
            }
        }
    }
}

// A server whose port refuses the connection got nothing of the sale: the
// cashier is told it was not saved and may be sent again, and the next
// save posts it without asking about an earlier attempt.
TEST_F(AfterWeekOne, ARefusedConnectionSaysTheSaleWasNotSavedAndTheRetryPostsWithoutAsking) {
    OnlineSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 2; }, 6000));
    page->cart()->addToCart(OnlinePosTest::item("1", "Tea", "123"), QStringLiteral("box"), 1, 10);
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isBound());
    const QString served = prefs().getString("api_url");
    prefs().setString("api_url", refusing.baseUrl());
    AppLink::loadApiUrl();

    dialogs->clear();
    ASSERT_TRUE(payAndSave(page));
    ASSERT_TRUE(waitFor([&] { return !dialogs->shown().isEmpty() && !page->cart()->isSaving; }, 6000));
    const QString told = dialogs->lastRequest().message;
    EXPECT_FALSE(told.contains("may already be saved")) << told.toStdString();
    EXPECT_TRUE(told.contains("not saved") && told.contains("sent again")) << told.toStdString();
    EXPECT_EQ(page->cart()->cartItems.size(), 1);

    prefs().setString("api_url", served);
    AppLink::loadApiUrl();
    dialogs->clear();
    ASSERT_TRUE(payAndSave(page));
    ASSERT_TRUE(waitFor([&] { return sales() == 1 && !page->cart()->isSaving; }, 6000));
    EXPECT_FALSE(shownId("sale_retry_unchecked"));
    EXPECT_EQ(server->count(kInvoices), 0) << "nothing reached the server, so nothing is looked up";
}
