/*
 * Follows a sale past its commit, with a scripted printer and recorded dialogs standing at the
 * edges. The first three tests cover printing at once, a print that fails, and a print asked for
 * later from the success dialog, whose help button serves as the print button. The last one covers
 * the hand-off to e-invoicing, captured by a recording service. In each the invoice must stand and
 * the cart must be ready for the next sale.
 */
#include "sale_complete_fixture.h"

#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_main_service.h"

// What follows the commit: printing (which may fail without undoing the
// sale), the success dialog, the emptied cart, and the saved sale printed
// later from that dialog.
TEST_F(SaleCompleteTest, SaveAndPrintPrintsTheSaleThenShowsItPrintedAndEmptiesTheCart) {
    setLanguage("en");
    SalesCartController& c = cartOf100();
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("150");
    c.saveAndPrintInvoice();
    const QString id = lastInvoiceId();
    ASSERT_EQ(printer.printed.size(), 1);
    const SavedSale sale = printer.printed.first();
    EXPECT_EQ(sale.invoiceNumber(), id);
    EXPECT_EQ(sale.lines.size(), 2);
    EXPECT_DOUBLE_EQ(sale.finalAmount, 100);
    ASSERT_EQ(dialogs->count(), 1);
    const DialogPresenter::Request shown = dialogs->lastRequest();
    EXPECT_EQ(shown.id, "sale_success");
    EXPECT_EQ(shown.title, txt("392"));
    EXPECT_TRUE(shown.message.contains(txt("210") + id)) << shown.message.toStdString();
    // The dialog names the 100.00 owed, not the 150 received.
    EXPECT_TRUE(shown.message.contains(txt("103") + "100.00")) << shown.message.toStdString();
    EXPECT_TRUE(shown.message.contains(txt("187") + txt("292"))) << shown.message.toStdString();
    EXPECT_TRUE(shown.helpDone) << "printed already: the print button shows it done";
    EXPECT_EQ(shown.helpText, txt("387"));
    // Emptying reaches the lines in memory, the copy stored under kCartKey and the payment kind,
    // which goes from cash back to the card default. A copy left in the preferences would still
    // hold lines already sold.
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_TRUE(prefs().getString(SalesCartController::kCartKey).isEmpty());
    EXPECT_EQ(c.paymentKind, "network_payment");
}

TEST_F(SaleCompleteTest, APrintFailureAfterTheCommitStillCompletesTheSale) {
    setLanguage("en");
    // The printer answers with this text as its failure, and the same text must reach both the
    // dialog and the error log.
    printer.failWith = "no printer";
    SalesCartController& c = cartOf100();
    c.saveAndPrintInvoice();
    const QString id = lastInvoiceId();
    ASSERT_FALSE(id.isEmpty());
    // The posted flag shows that the journal side stood as well, not just the invoice row.
    EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 1);
    ASSERT_EQ(dialogs->count(), 2);
    // Order matters: the printing failure is told first, then the success dialog, titled 139 here
    // and not 392 as after a good print.
    EXPECT_EQ(dialogs->shown().at(0).request.message, "Invoice " + id + " was saved, but printing failed: no printer");
    EXPECT_TRUE(!errorLogEntryWith("printing failed: no printer").isEmpty());
    const DialogPresenter::Request success = dialogs->shown().at(1).request;
    EXPECT_EQ(success.title, txt("139"));
    EXPECT_FALSE(success.helpTopic.isEmpty()) << "the print button stays offered";
    EXPECT_TRUE(c.cartItems.isEmpty());
}

TEST_F(SaleCompleteTest, TheSuccessDialogPrintsTheSavedSaleNotTheEmptiedCart) {
    SalesCartController& c = cartOf100();
    c.paymentMethod = "deferred";
    // A limit of 0 keeps the credit question away, so saveInvoice runs straight to its end.
    c.selectCustomer(customerModel(addCustomerWithLimit(0, 0)));
    c.saveInvoice();
    const QString id = lastInvoiceId();
    EXPECT_TRUE(printer.printed.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    const DialogPresenter::Request success = dialogs->lastRequest();
    EXPECT_EQ(success.title, txt("139"));
    EXPECT_TRUE(success.message.contains(txt("187") + txt("143"))) << success.message.toStdString();
    ASSERT_TRUE(success.onHelp);
    // The next sale is already being rung up when the print is asked for.
    c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 1, 4);
    // By now the cart holds one Cup line at 4. The callback must therefore print from the saved
    // sale: two lines, 8 of the first and 100 in total, still marked deferred.
    success.onHelp();
    ASSERT_EQ(printer.printed.size(), 1);
    const SavedSale printed = printer.printed.first();
    EXPECT_EQ(printed.invoiceNumber(), id);
    EXPECT_EQ(printed.paymentMethod, "deferred");
    ASSERT_EQ(printed.lines.size(), 2);
    EXPECT_EQ(printed.lines.at(0).productId, QString::number(tea));
    EXPECT_DOUBLE_EQ(printed.lines.at(0).quantity, 8);
    EXPECT_DOUBLE_EQ(printed.finalAmount, 100);
}

// Records what would go to the tax authority.
class RecordingZatca : public ZatcaMainService {
public:
    // Never calls back, which also shows that a sale completes without waiting for the answer.
    void sendInvoice(const ZatcaSendInput& in, QObject*, SendDone) override { sent.append(in); }
    QList<ZatcaSendInput> sent;
};

TEST_F(SaleCompleteTest, TheEInvoiceHandOffGoesOnlyWithActiveSettingsTaxAndTheSwitch) {
    auto* zatca = Services::put<ZatcaMainService>(new RecordingZatca);
    auto* recorder = static_cast<RecordingZatca*>(zatca);
    const qint64 customer = addCustomerWithLimit(0, 0);
    struct Case {
        const char* name;
        bool linked;
        bool active;
        bool tax;
        bool withCustomer;
        const char* sentType;  // empty: nothing sent
    };
    // Each of the first three rows turns off one condition and leaves the other two on, so each
    // proves necessary by itself. The last two differ only in the customer, who turns the type
    // from simplified into standard.
    const QList<Case> cases = {
        {"switch off", false, true, true, false, ""},
        {"no active settings", true, false, true, false, ""},
        {"tax off", true, true, false, false, ""},
        {"walk-in customer", true, true, true, false, "simplified"},
        {"named customer", true, true, true, true, "standard"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // One recorder serves all the cases, so what an earlier case sent must go first.
        recorder->sent.clear();
        prefs().setBool("link_zatca", k.linked);
        ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
        run("UPDATE zatca_settings SET isActive = ? WHERE id = 1", {k.active ? 1 : 0});
        SalesCartController& c = cartOf100();
        c.taxEnabled = k.tax;
        if (k.withCustomer) c.selectCustomer(customerModel(customer));
        c.saveInvoice();
        // Holds for each row: whether or not the invoice is handed over, the sale itself is
        // finished.
        EXPECT_TRUE(c.cartItems.isEmpty()) << dialogs->lastRequest().message.toStdString();
        if (QString(k.sentType).isEmpty()) {
            EXPECT_TRUE(recorder->sent.isEmpty());
            continue;
        }
        ASSERT_EQ(recorder->sent.size(), 1);
        const ZatcaSendInput& sent = recorder->sent.first();
        EXPECT_EQ(sent.invoiceType, k.sentType);
        EXPECT_EQ(sent.invoiceId, lastInvoiceId());
        // A walk-in sale sends an empty tax number, not a placeholder.
        EXPECT_EQ(sent.customerVatNumber, k.withCustomer ? "3100" : "");
        EXPECT_EQ(sent.items.size(), 2);
    }
}
