/*
 * Covers the checks that stand between a filled cart and a written sale. Most tests go through the
 * cart controller and compare the dialogs, the invoice count or snapshots of store and ledger
 * around the save; the last calls SaleCompletion::commit directly and reads the refusal from its
 * result. Several cases share one database within a test, so each loop restores or measures its
 * own starting point.
 */
#include "sale_complete_fixture.h"

#include "data/domain/sales/sale_completion.h"

#include <functional>

// The checks before anything is written: each refusal shows its dialog and
// leaves the file and the cart as they were; the amounts that pass are saved.
TEST_F(SaleCompleteTest, EachRefusedSaleShowsWhyAndWritesNothing) {
    struct Case {
        const char* name;
        // Spoils one thing after the cart is filled. It may touch the cart, the company row or the
        // preferences.
        std::function<void(SalesCartController&)> prepare;
        DialogPresenter::Kind kind;
        QString title;
        QString message;
    };
    const QString companyMessage = QStringLiteral(
        "يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء الفواتير. الرجاء إدخالها من إعدادات معلومات الشركة.");
    const QList<Case> cases = {
        {"empty cart", [](SalesCartController& c) { c.clearCart(); }, DialogPresenter::Kind::Warning, txt("123"),
         txt("176")},
        {"names blank once trimmed",
         [](SalesCartController&) { run("UPDATE company_info SET name_ar = '   ', name_en = ' '"); },
         DialogPresenter::Kind::Error, QStringLiteral("خطأ"), companyMessage},
        {"tax number blank",
         [](SalesCartController&) { run("UPDATE company_info SET tax_number = '  '"); },
         DialogPresenter::Kind::Error, QStringLiteral("خطأ"), companyMessage},
        {"cash short by a cent",
         [](SalesCartController& c) {
             // There is no tolerance for small gaps: 99.99 against 100 is refused.
             c.paymentKind = "cash_payment";
             c.receivedAmountController.setText("99.99");
         },
         DialogPresenter::Kind::Warning, txt("483"), txt("605")},
        {"exchange 30 and 60 received",
         [](SalesCartController& c) {
             // The two amounts are added before the comparison: 30 and 60 make 90, which is 10
             // short.
             c.paymentKind = "exchange_payment";
             c.exchangeAmountController.setText("30");
             c.receivedAmountController.setText("60");
         },
         DialogPresenter::Kind::Warning, txt("483"), txt("605")},
        {"discount field emptied",
         [](SalesCartController& c) { c.discountPercentController.setText(""); },
         DialogPresenter::Kind::Error, txt("105"), txt("632") + QStringLiteral(": \"\"")},
        {"no signed-in user id",
         [this](SalesCartController&) { prefs().remove("id"); },
         DialogPresenter::Kind::Error, txt("105"), txt("695")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Repairs what the case before spoiled, here the company row and below the user id.
        // Otherwise a later case could be refused for an earlier reason.
        run("UPDATE company_info SET name_ar = 'شركة', name_en = 'Co', tax_number = '300000000000003'");
        prefs().setString("id", "7");
        SalesCartController& c = cartOf100();
        k.prepare(c);
        // Taken after prepare, as are the snapshots, because prepare itself changes the cart or
        // the database. The empty cart case thus expects 0 lines, not two.
        const int lines = c.cartItems.size();
        const StoreSnapshot store = storeSnapshot();
        const LedgerSnapshot ledger = snapshot();
        // Cleared last, so that the single dialog counted below comes from the save.
        dialogs->clear();
        c.saveAndPrintInvoice();
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, k.kind);
        EXPECT_EQ(dialogs->lastRequest().title, k.title);
        EXPECT_EQ(dialogs->lastRequest().message, k.message);
        EXPECT_EQ(storeSnapshot(), store);
        EXPECT_EQ(snapshot(), ledger);
        EXPECT_EQ(c.cartItems.size(), lines);
        // A refusal must release the flag, or the next press on save would do nothing.
        EXPECT_FALSE(c.isSaving);
        EXPECT_TRUE(printer.printed.isEmpty());
    }
}

TEST_F(SaleCompleteTest, AmountsThatCoverTheSaleAreSaved) {
    struct Case {
        const char* name;
        const char* kind;
        const char* received;
        const char* exchange;
    };
    // The exchange amount alone may cover the sale, with received left blank. A card sale with a
    // blank amount also passes, whereas cash has to reach the 100.
    const QList<Case> cases = {
        {"cash exactly", "cash_payment", "100", ""},
        {"exchange 30 with 70", "exchange_payment", "70", "30"},
        {"exchange covering all", "exchange_payment", "", "100"},
        {"card with an empty field", "network_payment", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SalesCartController& c = cartOf100();
        c.paymentKind = k.kind;
        c.receivedAmountController.setText(k.received);
        c.exchangeAmountController.setText(k.exchange);
        // Earlier cases leave their invoices behind, so the count is compared with its own start
        // and not with 1.
        const qint64 before = count("sales_invoices");
        dialogs->clear();
        c.saveInvoice();
        EXPECT_EQ(count("sales_invoices"), before + 1);
        EXPECT_TRUE(c.cartItems.isEmpty());
        ASSERT_GE(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().id, "sale_success");
    }
}

TEST_F(SaleCompleteTest, TheDiscountPercentSavedIsTheOneApplied) {
    struct Case {
        const char* typed;
        double savedPercent;
        double savedFinal;
    };
    // A percent out of range is dropped, not cut to the nearest bound: 150 saves 0 percent and a
    // final 100, not a free sale, and -5 adds nothing. With 10 the final is 100 less 10, so 90.
    // Both columns are read, since a saved 150 beside a final 100 would not add up.
    for (const Case& k : QList<Case>{{"10", 10, 90}, {"150", 0, 100}, {"-5", 0, 100}}) {
        SCOPED_TRACE(k.typed);
        SalesCartController& c = cartOf100();
        c.discountPercentController.setText(k.typed);
        c.saveInvoice();
        const QString id = lastInvoiceId();
        EXPECT_DOUBLE_EQ(scalar("SELECT discount_percent FROM sales_invoices WHERE id = ?", {id}).toDouble(),
                         k.savedPercent);
        EXPECT_DOUBLE_EQ(scalar("SELECT final_amount FROM sales_invoices WHERE id = ?", {id}).toDouble(), k.savedFinal);
    }
}

TEST_F(SaleCompleteTest, ASaveAskedForWhileAnotherRunsDoesNothing) {
    // Held at the credit question: a second press must not start a second sale.
    const qint64 customer = addCustomerWithLimit(1000, 950);
    SalesCartController& c = cartOf100();
    c.paymentMethod = "deferred";
    c.selectCustomer(customerModel(customer));
    // A balance of 950 plus this 100 makes 1050, over the limit of 1000, so the call returns with
    // the question open and nothing saved yet.
    c.saveInvoice();
    ASSERT_EQ(dialogs->pending(), 1);
    // Both ways of saving are tried, and neither may raise another dialog.
    c.saveInvoice();
    c.saveAndPrintInvoice();
    EXPECT_EQ(dialogs->count(), 1);
    // The answer resumes the first save, which writes the one invoice.
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(count("sales_invoices"), 1);

    SalesCartController& busy = cartOf100();
    // The flag alone blocks a save, with no question open, and the cart keeps its two lines.
    busy.isSaving = true;
    busy.saveInvoice();
    EXPECT_EQ(count("sales_invoices"), 1);
    EXPECT_EQ(busy.cartItems.size(), 2);
}

// A sale made from another document (a quotation) was not admitted at the
// till: the service still meets the store's company check and a card sale's
// bank, says so once, and leaves nothing behind.
TEST_F(SaleCompleteTest, ASaleFromAnotherDocumentIsStillCheckedBeforeItStays) {
    struct Case {
        const char* name;
        const char* arrange;
        SaleRefusal refusal;
        QString message;
    };
    const QList<Case> cases = {
        {"no company row", "DELETE FROM company_info", SaleRefusal::Store,
         QStringLiteral("يجب إدخال معلومات الشركة قبل إنشاء الفواتير")},
        {"card with no active bank", "UPDATE banks SET is_active = 0", SaleRefusal::EntryFailed,
         QStringLiteral("لا يوجد بنك نشط")},
    };
    // A card sale of 10 that posts to the bank.
    SaleToCommit sale;
    sale.lines = SaleLine::listFromJson({line(tea, "شاي", 1, 10, "علبة")});
    sale.paymentKind = "network_payment";
    sale.paymentMethod = "cash";
    sale.takeAmounts({10, 0, 0, 0, 0, 10});
    sale.userId = "7";
    // Posting to the bank is what brings the second case to look for an active one.
    sale.post = true;
    sale.postingMethod = "bank";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Run before the snapshots, so that the arranged change is not mistaken for something the
        // commit left behind.
        run(k.arrange);
        const StoreSnapshot store = storeSnapshot();
        const LedgerSnapshot ledger = snapshot();
        // No cart or dialog is involved: the reason and the message come back in the result.
        const SaleCommitResult r = SaleCompletion::commit(sale);
        EXPECT_FALSE(r.saved());
        EXPECT_EQ(r.refusal, k.refusal);
        EXPECT_EQ(r.message, k.message);
        EXPECT_EQ(storeSnapshot(), store);
        EXPECT_EQ(snapshot(), ledger);
        // Restores both tables for the next case. Without the company row, the bank case would be
        // refused for the store and never reach its own check.
        run("UPDATE banks SET is_active = 1");
        if (count("company_info") == 0)
            run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                "gmail_email, logo) VALUES ('شركة', 'Co', '', '', '', '300000000000003', '', '', '')");
    }
}
