/*
 * Runs the sales and purchase return controllers against the real store, with recorded dialogs
 * standing in for the user. A test writes an invoice through the fixture, searches it by number,
 * picks lines, confirms, and then reads the stored return, its journal lines and the cash box.
 * Confirmation and the print question are separate dialogs, and the form is emptied only after the
 * second is answered or dismissed. The last test skips the controllers and asks the store directly
 * how it names an invoice's items.
 */
#include "returns_fixture.h"

#include "support/return_controllers.h"
#include "core/services/service_registry.h"
#include "no_printer_output.h"

// The entry controllers over the real store: search, picking, amounts, the
// submission with its entry, and what follows it.
class ReturnsEntryTest : public ReturnsTest {
protected:
    // The base SetUp may stop on a failed assertion, which ends only that call; the check keeps
    // the pages from starting on a half-built database.
    void SetUp() override {
        ReturnsTest::SetUp();
        if (HasFatalFailure()) return;
        salesPage.onInit();
        purchasesPage.onInit();
    }
    // Titles and messages of the dialogs shown so far, as "title|message".
    QStringList shownDialogs() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            out.append(s.request.title + "|" + s.request.message);
        return out;
    }
    // Loads the invoice, picks every line at the given quantity and confirms.
    static void pickAll(ReturnEntryController& c, qint64 invoice, double quantity = 1) {
        c.searchInvoiceByBarcode(QString::number(invoice));
        for (const ReturnInvoiceLine& l : c.invoiceItems()) {
            c.addToReturn(l);
            while (c.returnItem(l.id)->quantity < quantity) c.increaseReturnQuantity(l.id);
        }
    }
    // Answers the latest dialog of that id (others may still wait).
    bool answerDialog(const QString& id, bool accepted) {
        // Goes from the newest dialog back, because the same id may have been shown before in the
        // test.
        for (qsizetype i = dialogs->shown().size() - 1; i >= 0; --i)
            if (dialogs->shown()[i].request.id == id) {
                // Copied before the call: answering may show another dialog, which changes the
                // list this entry lives in.
                const DialogPresenter::Answer a = dialogs->shown()[i].answer;
                if (a) a(accepted);
                return true;
            }
        return false;
    }
    // Confirms the return ("14") and answers the print question with No.
    void confirmAndDecline(ReturnEntryController& c) {
        dialogs->clear();
        c.processReturn();
        ASSERT_EQ(dialogs->lastRequest().id, "return_confirm");
        ASSERT_TRUE(dialogs->answer(true));
        answerDialog("return_print_question", false);
    }
    // Reads one column of the newest sales return. The column name is put into the text because
    // SQL can't bind a name as a parameter.
    static QString storedReturn(const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM returns_sales_invoices ORDER BY id DESC LIMIT 1")
                          .arg(QLatin1String(column)))
            .toString();
    }

    // Built together with the fixture object, before SetUp has run, which is why onInit is called
    // there and not here. Every test gets fresh pages.
    ReturnsSalesInvoiceAddControllerImp salesPage{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    ReturnsPurchasesInvoiceAddControllerImp purchasesPage{std::make_unique<LocalReturnsSideStore>(ReturnSide::Purchases)};
};

// A blank entry, a missing sale and a missing purchase have their own messages, and the one for a
// sale ends in the number searched. Only a hit ends scan mode; the misses leave it on so that the
// next scan can follow.
TEST_F(ReturnsEntryTest, SearchTellsBlanksAndMissesAndLoadsAHitWithScanModeOff) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 3, 10, "علبة"}, {cup, "كوب", 1, 3, "حبة"}});
    dialogs->setAutoAnswer(true);
    salesPage.toggleBarcodeListener();
    ASSERT_TRUE(salesPage.isBarcodeListening());
    dialogs->clear();

    salesPage.searchInvoiceByBarcode("   ");
    // The blanks around the number are dropped before the search: the message expected below ends
    // in a bare 999.
    salesPage.searchInvoiceByBarcode(" 999 ");
    purchasesPage.searchInvoiceByBarcode("999");
    EXPECT_EQ(shownDialogs(), (QStringList{txt("105") + "|" + txt("477"), txt("105") + "|" + txt("696") + "999",
                                           txt("105") + "|" + txt("487")}));
    EXPECT_TRUE(salesPage.isBarcodeListening());
    EXPECT_FALSE(salesPage.invoice());

    dialogs->clear();
    salesPage.searchInvoiceByBarcode(" " + QString::number(invoice) + " ");
    EXPECT_EQ(shownDialogs(), QStringList{txt("24") + "|" + txt("478")});
    EXPECT_FALSE(salesPage.isBarcodeListening());
    ASSERT_TRUE(salesPage.invoice());
    EXPECT_EQ(salesPage.invoice()->id, invoice);
    EXPECT_EQ(salesPage.invoiceItems().size(), 2);

    // A miss afterwards keeps what was loaded.
    salesPage.searchInvoiceByBarcode("999");
    EXPECT_EQ(salesPage.invoice()->id, invoice);
}

// What the scan field was given stays out of the error log until it finds
// an invoice: it is then that invoice's number, and an entry written later
// that names the invoice (or holds its digits) keeps it as it stands.
TEST_F(ReturnsEntryTest, TheLogKeepsOutAMissTypedIntoTheScanFieldButNotAFoundInvoicesNumber) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 3, 10, "علبة"}});
    dialogs->setAutoAnswer(true);
    struct Case {
        QString typed;
        bool found;
    };
    // The miss has to come first. A later miss keeps the invoice already loaded, so has_value()
    // would be true for it in the other order.
    for (const Case& c : {Case{"Admin123!", false}, Case{QString::number(invoice), true}}) {
        SCOPED_TRACE(c.typed.toStdString());
        salesPage.searchInvoiceByBarcode(c.typed);
        ASSERT_EQ(salesPage.invoice().has_value(), c.found);
        // Holds the typed text twice, once as a word and once inside a longer number, so a
        // replacement at either place makes the comparison fail.
        const QString later = "invoice " + c.typed + ": no entry; account 11" + c.typed;
        ErrorLogService::logError("Dialog", later);
        // Entry 0 is the one just logged.
        const QString entry = ErrorLogService::getEntries().value(0);
        EXPECT_EQ(entry.contains(later), c.found) << entry.toStdString();
    }
}

TEST_F(ReturnsEntryTest, QuantitiesStepWithinTheInvoicedQuantityFractionsIncluded) {
    // A quantity of 3 takes whole steps to the end, 0.5 is below a single step, and 2.5 ends on a
    // partial one.
    const qint64 invoice = saleInvoice({{tea, "شاي", 3, 10, "علبة"}, {cup, "كوب", 0.5, 8, "حبة"}, {tea, "شاي", 2.5, 4, "كرتون"}});
    dialogs->setAutoAnswer(true);
    salesPage.searchInvoiceByBarcode(QString::number(invoice));
    const QList<ReturnInvoiceLine> lines = salesPage.invoiceItems();
    ASSERT_EQ(lines.size(), 3);
    // Pressing "+" n times from the first pick gives these quantities.
    struct Case {
        int line;
        QList<double> afterPresses;
    };
    // A press adds 1 but is cut at the invoiced quantity: 2.5 goes 1, 2, 2.5 and stays there. A
    // line of 0.5 is picked at 0.5 at once. The repeated last number shows that one more press
    // changes nothing.
    for (const Case& c : {Case{0, {1, 2, 3, 3}}, Case{1, {0.5, 0.5}}, Case{2, {1, 2, 2.5, 2.5}}}) {
        SCOPED_TRACE(c.line);
        const qint64 id = lines[c.line].id;
        salesPage.addToReturn(lines[c.line]);
        for (int i = 0; i < c.afterPresses.size(); ++i) {
            // Checked before the press, so index 0 is the quantity the pick itself gave.
            EXPECT_DOUBLE_EQ(salesPage.returnItem(id)->quantity, c.afterPresses[i]) << "after " << i << " presses";
            salesPage.increaseReturnQuantity(id);
        }
    }
    // The lines now stand at their full quantities: 30 + 4 + 10 = 44.
    EXPECT_DOUBLE_EQ(salesPage.calculateReturnTotal(), 3 * 10 + 0.5 * 8 + 2.5 * 4);
    // "-" walks down to 1, then unpicks.
    const qint64 first = lines[0].id;
    salesPage.decreaseReturnQuantity(first);
    salesPage.decreaseReturnQuantity(first);
    EXPECT_DOUBLE_EQ(salesPage.returnItem(first)->quantity, 1);
    salesPage.decreaseReturnQuantity(first);
    // returnItem gives null for a line that is not picked, so a caller must know the line is
    // picked before reading its quantity.
    EXPECT_EQ(salesPage.returnItem(first), nullptr);
    // At 0.5 there is no whole step left to take, so a single \"-\" unpicks the line and only the
    // third remains.
    salesPage.decreaseReturnQuantity(lines[1].id);
    EXPECT_EQ(salesPage.returnItems().size(), 1);

    // Nothing picked: told, nothing asked.
    salesPage.removeFromReturn(lines[2].id);
    dialogs->clear();
    salesPage.processReturn();
    EXPECT_EQ(shownDialogs(), QStringList{txt("105") + "|" + txt("488")});
}

// The whole invoice of 4 x 25 = 100 is returned under three tax settings. The stored line total
// stays 100 in each; the final amount and the journal lines follow the tax.
TEST_F(ReturnsEntryTest, AmountsFollowTheInvoicesTaxAndTheEntryPostsThem) {
    // The cash refund is credited to the account linked to the box, 1119, which the expected lines
    // name.
    linkedBox(1000);
    struct Case {
        const char* name;
        ReturnsInvoiceOptions options;
        double finalStored;
        QList<PostedLine> lines;
    };
    const QList<Case> cases{
        {"exclusive",
         {.taxPercent = 15, .taxAmount = 15},
         115,
         {{"4110", 100, 0, "مردودات مبيعات", 1, 0}, {"2120", 15, 0, "ضريبة مرتجع مبيعات", 2, 0},
          {"1119", 0, 115, "استرداد مبلغ المرتجع", 3, 0}}},
        {"inclusive",
         {.taxPercent = 15, .taxAmount = 13.04, .inclusive = true},
         100,
         // 100 / 1.15 and the tax above it, in halalas.
         {{"4110", 86.96, 0, "مردودات مبيعات", 1, 0}, {"2120", 13.04, 0, "ضريبة مرتجع مبيعات", 2, 0},
          {"1119", 0, 100, "استرداد مبلغ المرتجع", 3, 0}}},
        {"untaxed",
         {.taxPercent = 15, .taxAmount = 0},
         100,
         {{"4110", 100, 0, "مردودات مبيعات", 1, 0}, {"1119", 0, 100, "استرداد مبلغ المرتجع", 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 invoice = saleInvoice({{tea, "شاي", 4, 25, "علبة"}}, c.options);
        pickAll(salesPage, invoice, 4);
        confirmAndDecline(salesPage);
        EXPECT_DOUBLE_EQ(storedReturn("final_return_amount").toDouble(), c.finalStored);
        // The rate is stored as the invoice has it, even for the untaxed case: there the invoice's
        // tax amount of 0 decides that no tax line is posted.
        EXPECT_DOUBLE_EQ(storedReturn("tax_return_percent").toDouble(), 15);
        EXPECT_DOUBLE_EQ(storedReturn("total_return_amount").toDouble(), 100);
        EXPECT_EQ(storedReturn("refund_method"), "نقدي");
        EXPECT_EQ(storedReturn("user_id"), "7");
        // Reads the newest sales return entry, so each round of the loop sees its own.
        EXPECT_EQ(returnEntryLines("sales_return"), c.lines);
        EXPECT_FALSE(salesPage.invoice()) << "the form is cleared after the print question";
    }
}

// Switching automatic journal entries off must stop the posting but not the return itself, and an
// English interface must not change the values stored: the refund method and the reason keep their
// Arabic form.
TEST_F(ReturnsEntryTest, SwitchesOffOrAnEnglishInterfaceChangeWhatIsPostedAndStored) {
    const qint64 box = linkedBox(500);
    prefs().setBool("journal_auto_returns", false);
    setLanguage("en");
    const qint64 invoice = saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
    pickAll(salesPage, invoice);
    confirmAndDecline(salesPage);
    EXPECT_EQ(count("returns_sales_invoices"), 1);
    EXPECT_EQ(storedReturn("refund_method"), "نقدي");
    EXPECT_EQ(storedReturn("return_reason"), "منتج معيب");
    EXPECT_EQ(count("journal_entries"), 0);
    EXPECT_EQ(count("treasury_transactions"), 0);
    // The missing posting is intended here, so no dialog with the alert title may appear.
    for (const QString& shown : shownDialogs()) EXPECT_FALSE(shown.startsWith(txt("105"))) << shown.toStdString();

    // Purchases in English show "Cash" and store and book the cash refund's value.
    prefs().setBool("journal_auto_returns", true);
    // SetUp ran this under the earlier language; running it again sets the page up with the
    // English one.
    purchasesPage.onInit();
    EXPECT_EQ(purchasesPage.refundMethod, "نقدي");
    EXPECT_EQ(purchasesPage.refundMethodName(purchasesPage.refundMethod), "Cash");
    const qint64 bought = purchaseInvoice({{tea, "شاي", 1, 100, "علبة"}});
    pickAll(purchasesPage, bought);
    confirmAndDecline(purchasesPage);
    EXPECT_EQ(scalar("SELECT refund_method FROM returns_purchases_invoices").toString(), "نقدي");
    // The sales return above moved no cash, so the box still held its 500 and the supplier's
    // refund of 100 makes 600.
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 600);
}

TEST_F(ReturnsEntryTest, AFailedPostingStoresNoReturnAndSaysWhyWithTheFormKept) {
    linkedBox(500);
    // The return's posting fails when it writes its first journal line, after the checks on the
    // form have passed.
    refuseInserts("journal_entry_lines");
    const qint64 invoice = saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
    pickAll(salesPage, invoice);
    confirmAndDecline(salesPage);
    const QList<RecordingDialogs::Shown>& shown = dialogs->shown();
    // The confirmation and the error, with no print question, because nothing was saved to print.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].request.kind, DialogPresenter::Kind::Error);
    EXPECT_TRUE(shown[1].request.message.contains("refused by test")) << shown[1].request.message.toStdString();
    // The return and its entry stand or fall together: a refused journal line leaves no return row
    // either.
    EXPECT_EQ(count("returns_sales_invoices"), 0);
    EXPECT_EQ(salesPage.returnItems().size(), 1) << "the form keeps its lines after a refusal";
}

TEST_F(ReturnsEntryTest, ConfirmingTwiceNeverRefundsTwice) {
    const qint64 invoice = saleInvoice({{tea, "شاي", 2, 10, "علبة"}});
    pickAll(salesPage, invoice, 2);
    dialogs->clear();
    salesPage.processReturn();
    // The second call comes while the first confirmation is still unanswered and must not open
    // another one.
    salesPage.processReturn();
    ASSERT_EQ(dialogs->count(), 1) << "one confirmation while one is open";
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(count("returns_sales_invoices"), 1);
    // The saved return leaves the form: a tap outside the print question
    // leaves nothing to confirm again.
    ASSERT_EQ(dialogs->lastRequest().id, "return_print_question");
    salesPage.answerPrintQuestion(ReturnEntryController::PrintAnswer::Dismissed);
    EXPECT_FALSE(salesPage.invoice());
    EXPECT_TRUE(salesPage.returnItems().isEmpty());
    dialogs->clear();
    salesPage.processReturn();
    EXPECT_EQ(shownDialogs(), QStringList{txt("105") + "|" + txt("488")});
    EXPECT_EQ(count("returns_sales_invoices"), 1);
}

TEST_F(ReturnsEntryTest, YesOnThePrintQuestionReachesThePrintStepAndNoPrinterIsSaidWithThePdfOffered) {
    // The raw pointer is kept to read the counters after the output has been registered as the
    // service.
    auto* output = new NoPrinterOutput;
    Services::put<PrintOutput>(output);
    // With both preferences on, a yes goes to the direct print step, which looks for a printer.
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    const qint64 invoice = saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
    pickAll(salesPage, invoice);
    dialogs->clear();
    salesPage.processReturn();
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(answerDialog("return_print_question", true));
    // No printer at all: said so, with the PDF offered; declined, the print ends.
    QString said;
    // The print step does not finish within the answer, so the dialog is waited for. The text is
    // kept by the predicate itself and checked afterwards.
    ASSERT_TRUE(waitFor([&] {
        for (const RecordingDialogs::Shown& d : dialogs->shown())
            if (d.request.id == QStringLiteral("no_printer")) said = d.request.message;
        return !said.isEmpty();
    }));
    EXPECT_EQ(said, PrintOutput::noPrinterText());
    ASSERT_TRUE(answerDialog("no_printer", false));
    // Printing has to end before the form is checked; declining the PDF is what ends it.
    ASSERT_TRUE(waitFor([&] { return !salesPage.isPrinting(); }));
    EXPECT_EQ(output->printerQueries, 1);
    EXPECT_FALSE(salesPage.invoice());
    EXPECT_EQ(count("returns_sales_invoices"), 1);
}

// The invoice a return is made from names its items in the interface's
// language, whichever language the line was written in; a name the catalogue
// does not hold stands as written. The unit stays as stored.
TEST_F(ReturnsEntryTest, TheInvoiceToReturnNamesItsItemsInTheInterfacesLanguage) {
    // The second name differs from the catalogue's cup, so it has no translation to fall back on.
    const qint64 bought = purchaseInvoice({{tea, "شاي", 2, 5, "علبة"}, {cup, "كوب أزرق", 1, 3, "حبة"}});
    const struct {
        const char* language;
        QStringList names;
    } cases[] = {{"en", {"Tea", "كوب أزرق"}}, {"ar", {"شاي", "كوب أزرق"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        setLanguage(k.language);
        // The same stored invoice is read once per language, so the names are chosen at reading
        // and the stored line is not rewritten.
        const QVariantMap found = LocalReturnsStore(ReturnSide::Purchases).searchInvoice(QString::number(bought));
        QStringList names, units;
        for (const QVariant& line : found.value("items").toList()) {
            names.append(line.toMap().value("product_name").toString());
            units.append(line.toMap().value("unit").toString());
        }
        EXPECT_EQ(names, k.names);
        EXPECT_EQ(units, (QStringList{"علبة", "حبة"}));
    }
}
