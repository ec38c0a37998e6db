// A reply that says "success" without naming the invoice made is no saved
// sale: the cart stays, the cashier is told, nothing is booked.
#include "online_pos/online_pos_fixture.h"

#include "support/client_replies.h"

// Adds nothing to the base fixture; it only gives the test its own suite name.
class MoneyReadsAsItIs : public OnlinePosTest {};

TEST_F(MoneyReadsAsItIs, ASuccessThatNamesNoInvoiceIsNoSavedSale) {
    struct Case {
        const char* name;
        QJsonObject reply;
    };
    const QList<Case> cases{
        {"no invoice_id", QJsonObject{{"status", "success"}}},
        {"an empty invoice_id", QJsonObject{{"status", "success"}, {"invoice_id", ""}}},
        {"a blank invoice_id", QJsonObject{{"status", "success"}, {"invoice_id", "  "}}},
        {"a null invoice_id", QJsonObject{{"status", "success"}, {"invoice_id", QJsonValue()}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case starts without requests, dialogs, a stored cart or a pending mark, so the
        // counts of one below are its own and its save is not taken for a retry of the previous
        // case's sale.
        server->clearRequests();
        dialogs->clear();
        prefs().remove(SalesCartBase::kCartKey);
        prefs().remove(OnlineSalesCartStore::kPendingKey);
        server->replyJson(kSale, k.reply);
        SalesCartController& c = makeCart();
        QStringList saved;
        // Connected before the save, so that a signal sent while saving cannot be missed.
        QObject::connect(&c, &SalesCartController::saleSaved, &c, [&saved](const QString& id) { saved << id; });
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        c.saveInvoice();
        // The end of the save alone is not enough: a journal request still under way would escape
        // the check that none was made.
        ASSERT_TRUE(saveEnds());
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
        // The sale did reach the server once; only its reply is unusable, so the line must stay in
        // the cart.
        EXPECT_EQ(sales(), 1);
        EXPECT_EQ(c.cartItems.size(), 1);
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_FALSE(shownId(QStringLiteral("sale_success")));
        EXPECT_EQ(server->count(kJournal), 0);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        // In the interface's language (the shop is opened in English).
        EXPECT_EQ(dialogs->lastRequest().message,
                  "The server's reply could not be read (HTTP 200); the invoice may already be saved");
    }
}
