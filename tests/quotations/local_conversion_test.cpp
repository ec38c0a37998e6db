/*
 * Checks what converting a quotation in the local database writes and what the user is told. The
 * usual path is to save a quotation, run convert, then read the invoice, the entry, the balances
 * and the dialogs. A refusal is proved by a writtenState snapshot that did not change. The
 * e-invoice values are checked apart from that, by calling the controller's static eInvoiceOf on
 * stored quotations. Tests that loop over cases reset what a pass changed, so that one case cannot
 * influence the next.
 */
#include "quotations_fixture.h"

#include "zatca_settings/services/zatca_main_service.h"

namespace {

// Adds one customer to the quotations fixture, needed by the deferred sale and by the standard
// e-invoice.
class LocalConversionTest : public QuotationsTest {
protected:
    void SetUp() override {
        QuotationsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // about here before the database is used.
        if (HasFatalFailure()) return;
        setLanguage("en");
        customer = addCustomerNamed("Sara", 0, 0);
    }
    qint64 customer = 0;
};

TEST_F(LocalConversionTest, TheSaleIsWrittenAsTheTillWouldAndTheQuotationMarkedInOneCommit) {
    struct Case {
        const char* method;
        const char* type;
        bool withCustomer;
        const char* debited;  // the account the entry debits
        double treasury, bank;
    };
    // Every case sells for 100. Network payment takes the bank from 1000 to 1100, cash takes the
    // treasury from 500 to 600. The deferred sale moves neither balance and debits 1120, although
    // its type says cash_payment: the method decides before the type does.
    const QList<Case> cases = {
        {"cash", "network_payment", false, "1112", 500, 1100},
        {"cash", "cash_payment", false, "1111", 600, 1000},
        {"deferred", "cash_payment", true, "1120", 500, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + "/" + c.type);
        // The balances are set in each pass because the sale before may have moved one of them,
        // and the expected figures start from 500 and 1000.
        run("UPDATE treasuries SET current_balance = 500");
        run("UPDATE banks SET current_balance = 1000");
        const qint64 id = quoteOf100(c.withCustomer ? QVariant(QString::number(customer)) : QVariant());
        dialogs->clear();
        EXPECT_TRUE(convert(id, c.type, c.method));
        const QString invoice = lastInvoiceId();
        // In SQL one NULL makes the whole concatenation NULL, so a missing customer is read as '-'
        // to keep the other two values comparable.
        EXPECT_EQ(scalar("SELECT selected_payment_method || '/' || selected_network_or_cash_payment || '/' || "
                         "IFNULL(customer_id, '-') FROM sales_invoices WHERE id = ?", {invoice}).toString(),
                  QString("%1/%2/%3").arg(c.method, c.type, c.withCustomer ? QString::number(customer) : "-"));
        EXPECT_EQ(scalar("SELECT converted_to_invoice || ':' || sales_invoice_id FROM quote_invoices WHERE id = ?", {id})
                      .toString(), "1:" + invoice);
        const QList<PostedLine> lines = linesOf(lastEntryId());
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first().code, c.debited);
        EXPECT_DOUBLE_EQ(lines.first().debit, 100);
        EXPECT_DOUBLE_EQ(scalar("SELECT current_balance FROM treasuries").toDouble(), c.treasury);
        EXPECT_DOUBLE_EQ(scalar("SELECT current_balance FROM banks").toDouble(), c.bank);
        EXPECT_EQ(messages().last(), QString("Converted | Quote #%1 converted to sales invoice #%2 successfully").arg(id).arg(invoice));
        // The register was read again: the converted quotation is no longer open.
        ASSERT_FALSE(controller->allQuotes.isEmpty());
        EXPECT_TRUE(controller->allQuotes.first().converted);
    }
}

TEST_F(LocalConversionTest, LinesKeepTheirAddOnTotalsWithoutAddOnRows) {
    const qint64 id = saveQuote({quoteItem(tea, "شاي", 2, 10, "علبة", {quoteAddon("sugar", 1, 2)}, 2)});
    EXPECT_TRUE(convert(id, "cash_payment", "cash"));
    // 2 x 10 plus the add-on total of 2 gives 22. The add-on total travels on the line itself, so
    // the amount is kept although no add-on row is written.
    EXPECT_EQ(scalar("SELECT quantity || '/' || total_price || '/' || addons_price FROM sales_invoice_details").toString(),
              "2.0/22.0/2.0");
    EXPECT_EQ(count("sales_invoice_addons"), 0);
}

TEST_F(LocalConversionTest, AQuotationIsSoldOnceEvenFromAStaleScreen) {
    const qint64 id = quoteOf100();
    // Read before the conversion, this copy keeps saying that the quotation is open. Passing it in
    // later shows that the refusal rests on the stored record and not on the model handed over.
    const QuoteInvoiceModel stale = stored(id);
    ASSERT_TRUE(convert(id, "cash_payment", "cash"));
    const QString invoice = lastInvoiceId();
    const QString state = writtenState();
    dialogs->clear();
    EXPECT_FALSE(convert(id, "cash_payment", "cash", stale));  // the screen still shows it open
    EXPECT_EQ(messages(), QStringList{"Notice | This quote was already converted to invoice #" + invoice});
    EXPECT_EQ(writtenState(), state);
    dialogs->clear();
    EXPECT_FALSE(convert(id, "cash_payment", "cash"));  // the record says converted
    EXPECT_EQ(messages(), QStringList{"Notice | This quote was already converted to invoice #" + invoice});
}

TEST_F(LocalConversionTest, ARefusedStepLeavesNothingAndTheDialogOpen) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;  // part of the error's text
    };
    // The cases fail at different steps: finding the user id, updating the quotation, inserting
    // the journal entry. RAISE(ABORT) fails the statement with the given text, which has to reach
    // the dialog.
    const QList<Case> cases = {
        {"no user", [this] { prefs().remove("id"); }, "Failed to obtain user ID"},
        {"mark refused",
         [] { run("CREATE TEMP TRIGGER refuse_mark BEFORE UPDATE ON quote_invoices BEGIN SELECT RAISE(ABORT, 'mark refused'); END"); },
         "mark refused"},
        {"entry refused",
         [] { run("CREATE TEMP TRIGGER refuse_entry BEFORE INSERT ON journal_entries BEGIN SELECT RAISE(ABORT, 'entry refused'); END"); },
         "entry refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = quoteOf100();
        c.arrange();
        // Taken after the quotation is saved and the failure arranged, so a difference can come
        // only from convert.
        const QString before = writtenState();
        dialogs->clear();
        EXPECT_FALSE(convert(id, "network_payment", "cash"));
        EXPECT_EQ(writtenState(), before);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_FALSE(dialogs->lastRequest().message.isEmpty());
        EXPECT_TRUE(dialogs->lastRequest().message.contains(c.message)) << dialogs->lastRequest().message.toStdString();
        // Undoes all the arrangements whichever case ran; IF EXISTS covers the passes that created
        // no trigger.
        prefs().setString("id", "7");
        run("DROP TRIGGER IF EXISTS refuse_mark");
        run("DROP TRIGGER IF EXISTS refuse_entry");
        run("DELETE FROM quote_invoices");
    }
}

TEST_F(LocalConversionTest, PostingFollowsTheSwitchesAndPermissionsAreAsked) {
    // With this switch off the sale still succeeds, but the number of journal entries must not
    // move.
    prefs().setBool("journal_on_invoice", false);
    const qint64 id = quoteOf100();
    const qint64 entries = count("journal_entries");
    EXPECT_TRUE(convert(id, "cash_payment", "cash"));
    EXPECT_EQ(count("journal_entries"), entries);

    prefs().setString("userType", "cashier");
    prefs().setBool("can_approve_invoice", false);
    const qint64 other = quoteOf100();
    const QString before = writtenState();
    dialogs->clear();
    EXPECT_FALSE(convert(other, "cash_payment", "cash"));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(writtenState(), before);
}

TEST_F(LocalConversionTest, TheEInvoiceIsSimplifiedWithoutACustomerAndNetOfTheDiscount) {
    const qint64 plain = saveQuote({quoteItem(tea, "شاي", 10, 10, "علبة")}, QVariant(), "x", QVariant(), 15, 10);
    const QuoteInvoiceModel q = stored(plain);
    const ZatcaSendInput in = QuoteRegisterController::eInvoiceOf("12", {}, q);
    EXPECT_EQ(in.invoiceType, "simplified");
    // The discount comes off the amount with tax while the tax stays 15, so the net is the final
    // amount less the tax, not the 100 the lines add up to.
    EXPECT_NEAR(in.netAmount, q.finalAmount - q.taxAmount, 1e-9);
    EXPECT_NEAR(in.netAmount, 88.5, 1e-9);  // 115 less 11.5 discount is 103.5, of which 15 is tax
    EXPECT_NEAR(in.vatAmount, 15, 1e-9);
    // The customer id on the quotation is enough to make it standard; the second argument is empty
    // in both calls.
    const qint64 named = quoteOf100(QString::number(customer));
    EXPECT_EQ(QuoteRegisterController::eInvoiceOf("13", {}, stored(named)).invoiceType, "standard");
}

}  // namespace

// The invoice made from a quotation carries no notes: the empty text, as a
// sale at the till stores it, never NULL.
class BooksAddUp : public LocalConversionTest {};

TEST_F(BooksAddUp, AConvertedQuotationsInvoiceStoresEmptyNotes) {
    const qint64 id = quoteOf100(QVariant());
    ASSERT_TRUE(convert(id, "cash_payment", "cash"));
    const QString invoice = lastInvoiceId();
    // toString gives empty text for NULL too, so this check is the one that tells the two apart.
    EXPECT_EQ(scalar("SELECT notes IS NULL FROM sales_invoices WHERE id = ?", {invoice}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT notes FROM sales_invoices WHERE id = ?", {invoice}).toString(), "");
}
