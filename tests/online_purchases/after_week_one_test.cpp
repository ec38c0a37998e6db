// A purchase's retry after a lost reply, against a server that keeps its
// invoices and whose numbers started again below the ones this till was given.
#include "online_purchases_fixture.h"

#include "support/fake_document_book.h"

class AfterWeekOne : public OnlinePurchasesTest {
protected:
    void ringUp(PurchasesCartController& c, double price) {
        c.addToCart(item("7", "Tea"), std::nullopt, 1, price);
        c.selectSupplier(supplier("5", "Nile"));
    }
    bool stored(PurchasesCartController& c) {
        return waitFor([&] { return c.cartItems.isEmpty() && !c.isSaving; }, 6000);
    }
};

// The server, restored from a backup that holds the till's first purchase,
// numbers the next one 501 again; the retry of that purchase, whose reply
// was lost, offers invoice 501 and stores nothing more.
TEST_F(AfterWeekOne, ARetryFindsItsPurchaseWhenTheServersNumbersStartAgainBelowTheTills) {
    FakeDocumentBook book(*server,
                          {kSave, kInvoices, "invoice_id", "supplier_name",
                           [](const FakeCompanyServer::Request& r) {
                               return r.form.value("supplier_id") == "5" ? QStringLiteral("Nile") : QString();
                           }},
                          500);
    PurchasesCartController& c = makeCart();
    for (const double price : {100.0, 20.0}) {
        ringUp(c, price);
        c.saveInvoice();
        ASSERT_TRUE(stored(c));
    }
    ASSERT_EQ(book.stored().size(), 2);
    ASSERT_EQ(book.stored().last().value("id").toString(), "501");

    book.restoreFromBackup(501);
    book.loseNextReply();
    ringUp(c, 7);
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return book.storedWithFinal(8.05) == 1; }));
    ASSERT_TRUE(saveEnds());
    ASSERT_EQ(c.cartItems.size(), 1);

    dialogs->clear();
    const int posted = saves();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return shownId("sale_retry_match") || saves() > posted; }));
    EXPECT_EQ(saves(), posted);
    ASSERT_TRUE(shownId("sale_retry_match"));
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 501 is this purchase\nNothing more is saved");
    dialogs->answer(true);
    ASSERT_TRUE(stored(c));
    EXPECT_EQ(book.storedWithFinal(8.05), 1);
    EXPECT_EQ(book.stored().size(), 2);
}
