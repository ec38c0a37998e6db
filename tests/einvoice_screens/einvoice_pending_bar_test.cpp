/*
 * Checks the bar above the invoice list that counts waiting invoices and sends them. Invoices are
 * queued before the screen opens, the send button starts a pass, and the test waits for the dialog
 * that ends it. The dialog text, the remaining count and the bar's visibility must then agree,
 * whether the pass could not run, sent everything or sent only a part.
 */
#include "einvoice_screens_fixture.h"

#include "screen/local_screen/zatca/zatca_invoices_screen_local.h"
#include "widget/zatca/zatca_pending_invoices_widget.h"

#include <QLabel>
#include <QPushButton>

namespace {

class EInvoicePendingBarTest : public EInvoiceScreensTest {
protected:
    ZatcaPendingInvoicesWidget* openBar() {
        openWindow();
        window->open(QStringLiteral("/localZatcaInvoices"));
        auto* s = window->page<ZatcaInvoicesScreenLocal>();
        return s ? s->pendingBar() : nullptr;
    }
    // The last dialog shown after the pass ends.
    bool passEnded(ZatcaPendingInvoicesWidget* bar, int dialogsBefore) {
        // Both conditions are needed: the bar is also idle before a pass begins, and only a new
        // dialog shows that one has ended. The caller must therefore count the dialogs before it
        // clicks.
        return waitFor([this, bar, dialogsBefore] { return !bar->isSending() && dialogs->shown().size() > dialogsBefore; }, 8000);
    }
};

TEST_F(EInvoicePendingBarTest, CountsInWordsForOneAndMany) {
    // One invoice takes the singular; the flag selects the Arabic text.
    EXPECT_EQ(ZatcaPendingInvoicesWidget::countText(1, false), QStringLiteral("1 invoice waiting to send"));
    EXPECT_EQ(ZatcaPendingInvoicesWidget::countText(2, false), QStringLiteral("2 invoices waiting to send"));
    EXPECT_EQ(ZatcaPendingInvoicesWidget::countText(3, true), QStringLiteral("3 فاتورة في انتظار الإرسال"));
}

TEST_F(EInvoicePendingBarTest, APassThatCannotRunSaysWhyThenSendingEverythingHidesTheBar) {
    queueInvoice("p1", 1);
    queueInvoice("p2", 1);
    ZatcaPendingInvoicesWidget* bar = openBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(waitFor([bar] { return bar->isVisible(); }));
    // The bar's own count line is read in the language at its first load.
    bar->loadPendingCount();
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("2 invoices waiting to send"));

    // Not active: the pass does not run, and the dialog says so.
    int before = int(dialogs->shown().size());
    WindowInput::click(bar->sendButton());
    ASSERT_TRUE(passEnded(bar, before));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Sending Result"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("ZATCA not active")) << "not \"Success: 0, Failed: 0\"";
    EXPECT_TRUE(bar->isVisible());
    // A pass that could not run leaves the queue as it was, so both invoices can still go in the
    // next one.
    EXPECT_EQ(bar->pendingCount(), 2);

    // Active: both go, the success dialog shows and the bar is gone.
    onboard();
    // Counted again, because the first result dialog is already in the list and the old number
    // would end the wait too soon.
    before = int(dialogs->shown().size());
    ASSERT_TRUE(bar->sendButton()->isEnabled());
    WindowInput::click(bar->sendButton());
    ASSERT_TRUE(passEnded(bar, before));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("All invoices sent successfully ✓"));
    EXPECT_EQ(bar->pendingCount(), 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(invoiceRow("p1").value("status").toString(), QStringLiteral("sent"));
}

TEST_F(EInvoicePendingBarTest, APassWithAFailureShowsItsCountsAndKeepsTheBar) {
    onboard();
    queueInvoice("f1", 1);
    queueInvoice("f2", 1);
    // Prepared before the pass, so that f1 is accepted and f2 refused in the same run.
    signing.answer("f2", FakeSigningService::Answer::Refusal400);
    ZatcaPendingInvoicesWidget* bar = openBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(waitFor([bar] { return bar->isVisible(); }));
    const int before = int(dialogs->shown().size());
    WindowInput::click(bar->sendButton());
    ASSERT_TRUE(passEnded(bar, before));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Success: 1, Failed: 1"));
    // The refused invoice still counts as waiting, so the bar must remain for another try.
    EXPECT_EQ(bar->pendingCount(), 1);
    EXPECT_TRUE(bar->isVisible());
    // Reloading must give the same figure from the store, now with the singular wording.
    bar->loadPendingCount();
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("1 invoice waiting to send"));
}

}  // namespace
