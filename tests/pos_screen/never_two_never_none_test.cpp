// A till killed after its sale was written but before its cart was emptied
// does not offer the sold cart again at the next start.
#include "pos_screen/pos_screen_fixture.h"

#include "support/kill_harness.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"

#include <QJsonObject>

class NeverTwoNeverNone : public PosScreenTest {};

TEST_F(NeverTwoNeverNone, ACartSoldJustBeforeAKillIsNotRestoredAndTheCashierIsToldItsInvoice) {
    saveTwoLineCart();
    SqliteService::close();
    const KillRun run = KillHarness::run(QStringLiteral("complete_sale"), QStringLiteral("committed"),
                                         QJsonObject{{"kind", "cash_payment"}, {"received", "1000"}, {"tax_percent", "0"}});
    ASSERT_TRUE(run.started) << run.output.toStdString();
    ASSERT_TRUE(run.killed) << run.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    ASSERT_EQ(count("sales_invoices"), 1);
    const QString sold = lastInvoiceId();
    // The next start reads the preferences file as the killed run left it.
    prefs().sync();

    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cart()->cartItems.isEmpty());
    EXPECT_TRUE(page->items()->cartSummary()->showsEmptyState());
    bool told = false;
    for (const RecordingDialogs::Shown& s : dialogs->shown()) told = told || s.request.message.contains(sold);
    EXPECT_TRUE(told) << "no message names invoice " << sold.toStdString();
    EXPECT_TRUE(prefs().getString(LocalSalesCartController::kCartKey).isEmpty());
    EXPECT_EQ(count("sales_invoices"), 1);
}
