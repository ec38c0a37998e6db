/*
 * Runs credit sales around a customer's limit and checks who gets a question, who gets a refusal
 * and who notices nothing. Each case sets the user's type and override permission, makes a
 * customer who already owes 900, and saves a deferred sale of about 100. The expected dialog is
 * handled first, and then the invoice count, the cart and the saving flag must agree with the
 * outcome.
 */
#include "sale_complete_fixture.h"

// A credit sale past its customer's limit: asked of those who may override,
// refused to anyone else, never asked when the limit is 0.
TEST_F(SaleCompleteTest, ACreditSalePastTheLimitIsAskedOrBlockedByWhoIsSelling) {
    struct Case {
        const char* name;
        double limit;
        double extra;  // one more line of this price on top of the 100
        const char* userType;
        bool canOverride;
        std::optional<bool> answer;  // the question's answer; none: no question expected
        bool blocked;
        bool saved;
    };
    // Reaching the limit is allowed, passing it is not: 900 plus 100 is exactly 1000 and goes
    // through, while one cent more makes 1000.01 and is stopped. With a limit of 0 even 900 plus
    // 5100 passes unasked.
    const QList<Case> cases = {
        {"within the limit", 1000, 0, "cashier", false, std::nullopt, false, true},
        {"admin continues", 1000, 0.01, "admin", false, true, false, true},
        {"admin cancels", 1000, 0.01, "admin", false, false, false, false},
        {"allowed cashier continues", 1000, 0.01, "cashier", true, true, false, true},
        {"cashier is blocked", 1000, 0.01, "cashier", false, std::nullopt, true, false},
        {"no limit", 0, 5000, "cashier", false, std::nullopt, false, true},
    };
    setLanguage("en");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        prefs().setString("userType", k.userType);
        prefs().setBool("can_override_credit_limit", k.canOverride);
        // A new customer for each case, because a credit sale saved earlier would raise the
        // balance above 900.
        const qint64 customer = addCustomerWithLimit(k.limit, 900);
        SalesCartController& c = cartOf100();
        if (k.extra > 0) c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("كرتون"), 1, k.extra);
        c.paymentMethod = "deferred";
        c.selectCustomer(customerModel(customer));
        const qint64 before = count("sales_invoices");
        dialogs->clear();
        c.saveInvoice();
        // Tests whether an answer is present, not what it is, so the case that cancels with false
        // enters here too.
        if (k.answer) {
            ASSERT_EQ(dialogs->pending(), 1);
            const DialogPresenter::Request asked = dialogs->lastRequest();
            EXPECT_EQ(asked.kind, DialogPresenter::Kind::Confirm);
            EXPECT_EQ(asked.title, "Credit Limit Exceeded");
            EXPECT_EQ(asked.message, "Customer exceeds credit limit:\nCurrent balance 900.00 + invoice 100.01 = "
                                     "1000.01 exceeds limit 1000.00.\nContinue?");
            EXPECT_EQ(asked.confirmText, "Continue");
            EXPECT_EQ(asked.cancelText, "Cancel");
            // The sale is held until this answer, so the counts below make sense only after it.
            ASSERT_TRUE(dialogs->answer(*k.answer));
        } else if (k.blocked) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
            EXPECT_EQ(dialogs->lastRequest().message,
                      "Customer exceeded credit limit and you lack override permission.");
        } else {
            // Other dialogs are fine here, since a saved sale shows its success; a question is
            // what must not appear.
            for (const RecordingDialogs::Shown& s : dialogs->shown())
                EXPECT_NE(s.request.kind, DialogPresenter::Kind::Confirm);
        }
        EXPECT_EQ(count("sales_invoices"), before + (k.saved ? 1 : 0));
        EXPECT_EQ(c.cartItems.isEmpty(), k.saved);
        // Cancelling and being blocked must release the flag just as a saved sale does.
        EXPECT_FALSE(c.isSaving);
    }
}
