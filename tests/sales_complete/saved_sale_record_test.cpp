/*
 * Completes one taxed sale and follows its record to every place that shows it, then asks the
 * admission step directly about credit. The fixture swaps the e-invoice service for a recorder and
 * connects a page to the display before any sale is made. Paper, e-invoice and dialog are checked
 * straight after the save, while the display's message arrives later and is waited for. The
 * amounts read back from the database are the reference for all of them.
 */
#include "sale_complete_fixture.h"

#include "customer_display/watched_display.h"

#include "core/functions/money.h"
#include "data/domain/sales/sale_completion.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QJsonObject>

#include <memory>

namespace {

// Keeps what the till hands to the tax authority.
class KeptEInvoices : public ZatcaMainService {
public:
    // The SendDone callback is not called, so the sender gets no answer; the test looks only at
    // what was handed over.
    void sendInvoice(const ZatcaSendInput& in, QObject*, SendDone) override { sent.append(in); }
    QList<ZatcaSendInput> sent;
};

// The sale fixture with e-invoicing linked and active, and the real display
// server on a free port with a page stand-in that records every message.
class SavedSaleRecordTest : public SaleCompleteTest {
protected:
    // The order matters: the base fixture first, then the e-invoice settings, and the display
    // last, so the test body starts with everything linked.
    void SetUp() override {
        zeroTaxCart = false;
        SaleCompleteTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // steps below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        einvoices = static_cast<KeptEInvoices*>(Services::put<ZatcaMainService>(new KeptEInvoices));
        prefs().setBool("link_zatca", true);
        // An UPDATE that matches no row is no error in SQL, so the settings are confirmed to exist
        // before they are switched to active.
        ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
        run("UPDATE zatca_settings SET isActive = 1 WHERE id = 1");
        display = WatchedDisplay::start();
        ASSERT_TRUE(display) << "the display did not start";
        // Waiting here keeps the page's first state from landing among the messages of the sale.
        ASSERT_TRUE(waitFor([&] { return display.hasFirstState(); }, 8000)) << "the page got no first state";
    }
    void TearDown() override {
        // The page goes before the base fixture is taken down.
        display.page.reset();
        SaleCompleteTest::TearDown();
    }

    KeptEInvoices* einvoices = nullptr;
    WatchedDisplay display;
};

// One saved sale, one record: the paper, the e-invoice, the cashier's
// dialog and the customer's display all carry the invoice the store wrote
// and the amounts it kept.
TEST_F(SavedSaleRecordTest, TheSavedSalesRecordReachesThePaperTheEInvoiceTheDialogAndTheDisplay) {
    setLanguage("en");
    const qint64 customer = addCustomerWithLimit(0, 0);
    SalesCartController& c = cartOf100();
    // 15 % on the cart of 100 gives a tax of 15 and a final amount of 115, so the 150 received
    // leaves 35 in change.
    c.taxPercentController.setText("15");
    c.selectCustomer(customerModel(customer));
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("150");
    // A mailbox password kept for e-mail must not travel with the sale.
    run("UPDATE company_info SET email_password = 'mailbox-secret'");
    // Read after the cart is built, so the search for the payment message skips whatever the page
    // received before the save.
    const int seen = display.page->count();
    c.saveAndPrintInvoice();

    // MAX over an empty table is NULL and reads as 0, so the next check also catches a sale that
    // was never stored.
    const qint64 id = scalar("SELECT MAX(id) FROM sales_invoices").toLongLong();
    ASSERT_GT(id, 0);
    const double storedFinal = scalar("SELECT final_amount FROM sales_invoices WHERE id = ?", {id}).toDouble();
    const double storedTax = scalar("SELECT tax_amount FROM sales_invoices WHERE id = ?", {id}).toDouble();
    EXPECT_DOUBLE_EQ(storedFinal, 115);
    EXPECT_DOUBLE_EQ(storedTax, 15);

    ASSERT_TRUE(c.lastSavedSale.has_value());
    const SavedSale& kept = *c.lastSavedSale;
    EXPECT_EQ(kept.invoiceId, id);
    EXPECT_DOUBLE_EQ(kept.finalAmount, storedFinal);
    EXPECT_DOUBLE_EQ(kept.taxAmount, storedTax);
    EXPECT_EQ(kept.lines.size(), 2);
    EXPECT_FALSE(kept.createdAt.isEmpty());
    ASSERT_TRUE(kept.company.has_value()) << "the row the sale was admitted with";
    EXPECT_EQ(kept.company->nameEn.value_or(QString()), scalar("SELECT name_en FROM company_info LIMIT 1").toString());
    EXPECT_FALSE(kept.company->emailPassword.has_value()) << "the record never holds the mailbox password";

    // The paper.
    ASSERT_EQ(printer.printed.size(), 1);
    const SavedSale& printed = printer.printed.first();
    EXPECT_EQ(printed.invoiceId, id);
    EXPECT_DOUBLE_EQ(printed.totalAmount, 100);
    EXPECT_DOUBLE_EQ(printed.taxAmount, storedTax);
    EXPECT_DOUBLE_EQ(printed.finalAmount, storedFinal);
    EXPECT_EQ(printed.lines.size(), 2);
    ASSERT_TRUE(printed.customer.has_value());
    EXPECT_EQ(printed.customer->id, QString::number(customer));

    // The e-invoice.
    ASSERT_EQ(einvoices->sent.size(), 1);
    const ZatcaSendInput& sent = einvoices->sent.first();
    EXPECT_EQ(sent.invoiceId, QString::number(id));
    EXPECT_EQ(sent.invoiceType, "standard");
    EXPECT_DOUBLE_EQ(sent.vatAmount, storedTax);
    // The net is the amount without tax: 115 - 15 = 100.
    EXPECT_DOUBLE_EQ(sent.netAmount, storedFinal - storedTax);
    EXPECT_EQ(sent.items.size(), 2);

    // The success dialog.
    const DialogPresenter::Request shown = dialogs->lastRequest();
    EXPECT_EQ(shown.id, "sale_success");
    EXPECT_TRUE(shown.message.contains(txt("210") + QString::number(id))) << shown.message.toStdString();
    EXPECT_TRUE(shown.message.contains(txt("103") + Money::text(storedFinal))) << shown.message.toStdString();
    EXPECT_TRUE(shown.message.contains(txt("187") + txt("292"))) << shown.message.toStdString();

    // The customer display.
    ASSERT_TRUE(waitFor([&] { return display.messageOfType("payment", seen).has_value(); }, 8000));
    const QJsonObject payment = *display.messageOfType("payment", seen);
    EXPECT_DOUBLE_EQ(payment.value("final_amount").toDouble(), storedFinal);
    EXPECT_DOUBLE_EQ(payment.value("received").toDouble(), 150);
    EXPECT_DOUBLE_EQ(payment.value("change").toDouble(), 150 - storedFinal);
}

// The till's credit question is answered from what the admission read: the
// customer's balance is looked up only for a limit above 0.
TEST_F(SavedSaleRecordTest, TheAdmissionReadsACreditCustomersBalanceOnlyForALimit) {
    // The customer's limit is 1000 and 900 is already owed, which leaves exactly 100.
    const qint64 customer = addCustomerWithLimit(1000, 900);
    struct Case {
        const char* name;
        std::optional<SaleCredit> credit;
        bool balanceRead;
        bool over;
    };
    // Reaching the limit is allowed and passing it is not: 900 + 100 = 1000 is within, 900 +
    // 100.01 is over. The limit that counts is the one in the question, so a 0 there means no
    // lookup and no breach even for 5000, although the customer's own row says 1000.
    const QList<Case> cases = {
        {"no credit sale", std::nullopt, false, false},
        {"no limit", SaleCredit{customer, 0, 5000}, false, false},
        {"within the limit", SaleCredit{customer, 1000, 100}, true, false},
        {"past the limit", SaleCredit{customer, 1000, 100.01}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const SaleAdmission a = SaleCompletion::admit(false, QStringLiteral("deferred"), k.credit);
        // Admission succeeds even past the limit; the breach is reported apart, through
        // overCreditLimit().
        ASSERT_TRUE(a.admitted());
        EXPECT_EQ(a.customerBalance.has_value(), k.balanceRead);
        if (k.balanceRead) {
            EXPECT_DOUBLE_EQ(*a.customerBalance, 900);
        }
        EXPECT_EQ(a.overCreditLimit(), k.over);
    }
}

}  // namespace
