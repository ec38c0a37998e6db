// A purchase's "success" that names no invoice is no stored purchase: the
// cart stays, the user is told, nothing is booked, and the next attempt
// first looks for it on the server.
#include "online_purchases/online_purchases_fixture.h"

#include "support/client_replies.h"

class MoneyReadsAsItIs : public OnlinePurchasesTest {};

TEST_F(MoneyReadsAsItIs, APurchasesSuccessThatNamesNoInvoiceIsNoStoredPurchase) {
    for (const char* body : {R"({"status":"success"})", R"({"status":"success","invoice_id":""})"}) {
        SCOPED_TRACE(body);
        server->clearRequests();
        server->setReply(kSave, {200, body});
        dialogs->clear();
        PurchasesCartController& c = makeCart();
        c.clearCart();
        PurchaseCarts::guard(c).clearPending();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 10);
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && !c.isSaving; }));
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
        EXPECT_EQ(saves(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("HTTP 200"))) << dialogs->lastRequest().message.toStdString();
        EXPECT_EQ(c.cartItems.size(), 1);
        EXPECT_TRUE(PurchaseCarts::guard(c).pending().has_value());
        EXPECT_EQ(server->count(kJournal), 0);
    }
}
