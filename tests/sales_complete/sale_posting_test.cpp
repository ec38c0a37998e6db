/*
 * Saves sales through the till's cart controller and checks that invoice, journal entry, cash box
 * and bank agree. Three outcomes are covered: a posted sale, a sale saved with posting off, and a
 * failed entry that takes the sale back with it. The passes of a test share one database, so each
 * reads its balances or snapshots just before the save and compares them afterwards.
 */
#include "sale_complete_fixture.h"

#include <functional>

// The sale and its journal entry are one: the entry lands against the right
// account with the money's movement and the posted mark, or the sale is not
// there at all.
TEST_F(SaleCompleteTest, TheEntryDebitsTheAccountThePaymentCameInto) {
    // The method outranks the kind: the deferred row carries network_payment, yet neither the cash
    // box nor the bank may move.
    struct Case {
        const char* name;
        const char* method;
        const char* kind;
        const char* received;
        const char* exchange;
        const char* debited;  // account code of line 1
        double debit;         // line 1's amount
        double treasuryIn;
        double bankIn;
    };
    // The cart is worth 100. Cash of 120 still debits only 100, because the 20 over is change and
    // never enters the box; an exchange of 30 with 70 debits the cash account for the 70 alone.
    const QList<Case> cases = {
        {"card", "cash", "network_payment", "", "", "1112", 100, 0, 100},
        {"cash", "cash", "cash_payment", "120", "", "1111", 100, 100, 0},
        {"exchange 30 with 70", "cash", "exchange_payment", "70", "30", "1111", 70, 70, 0},
        {"credit", "deferred", "network_payment", "", "", "1120", 100, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Earlier passes have already moved both balances, so only the difference made by this
        // sale is compared.
        const double box = treasuryBalance(treasury);
        const double bankBefore = bankBalance(bank);
        SalesCartController& c = cartOf100();
        c.paymentMethod = k.method;
        c.paymentKind = k.kind;
        // A credit sale is owed by its customer.
        if (QLatin1String(k.method) == QLatin1String("deferred"))
            c.selectCustomer(customerModel(addCustomerWithLimit(0, 0)));
        c.receivedAmountController.setText(k.received);
        c.exchangeAmountController.setText(k.exchange);
        c.saveInvoice();
        const QString id = lastInvoiceId();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 1);
        const qint64 entryId = lastEntryId();
        // Had this sale written no entry, the last one would belong to an earlier pass; the
        // reference to this invoice rules that out.
        EXPECT_EQ(entry(entryId).value("reference_id").toString(), id);
        const QList<PostedLine> lines = linesOf(entryId);
        // Fatal on purpose, since first() below needs a list that is not empty.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first().code, k.debited);
        EXPECT_DOUBLE_EQ(lines.first().debit, k.debit);
        EXPECT_DOUBLE_EQ(treasuryBalance(treasury) - box, k.treasuryIn);
        EXPECT_DOUBLE_EQ(bankBalance(bank) - bankBefore, k.bankIn);
        EXPECT_TRUE(c.cartItems.isEmpty());
    }
}

// Any one of the three switches is enough to stop posting, so each is tried alone with the other
// two on.
TEST_F(SaleCompleteTest, WithPostingSwitchedOffTheSaleIsSavedUnposted) {
    for (const char* key : {"journal_on_invoice", "journal_auto_sales", "journal_auto_enabled"}) {
        SCOPED_TRACE(key);
        prefs().setBool("journal_on_invoice", true);
        prefs().setBool("journal_auto_sales", true);
        prefs().setBool("journal_auto_enabled", true);
        // Must follow the three resets, or the switch turned off in the previous pass would still
        // be off and hide which one acted.
        prefs().setBool(key, false);
        const LedgerSnapshot ledger = snapshot();
        SalesCartController& c = cartOf100();
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText("100");
        c.saveInvoice();
        const QString id = lastInvoiceId();
        EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 0);
        EXPECT_EQ(snapshot(), ledger);
    }
}

TEST_F(SaleCompleteTest, AFailingEntryLeavesNoSaleAndKeepsTheCart) {
    // A card sale with no active bank and no bank account to fall back on:
    // the entry cannot be made.
    run("UPDATE banks SET is_active = 0");
    dropAccount("1112");
    // A return whose credit pays part of a second, exchange sale: its credit
    // must still be free after the rollback.
    const qint64 customer = addCustomer(0);
    // The original sale is one cup at 40 on credit, so the return of 40 below gives the whole of
    // it back.
    const qint64 original = sellOk({line(cup, "كوب", 1, 40, "حبة")}, "deferred", QString::number(customer));
    const qint64 ret = run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                           "tax_return_percent, final_return_amount, is_exchange_processed) VALUES (?, 40, 0, 40, 0)",
                           {original})
                           .lastInsertId()
                           .toLongLong();
    struct Case {
        const char* name;
        std::function<void(SalesCartController&)> prepare;
        // A card sale without a bank is refused before it is tried.
        bool refusedBefore = false;
    };
    const QList<Case> cases = {
        {"card, no bank", [](SalesCartController& c) { c.paymentKind = "network_payment"; }, true},
        {"exchange, no cash box",
         [&](SalesCartController& c) {
             run("UPDATE treasuries SET is_active = 0");
             dropAccount("1111");
             c.selectCustomer(customerModel(customer));
             c.paymentKind = "exchange_payment";
             // The 40 of return credit and the 60 in cash together cover the cart of 100, so the
             // amounts give no reason for a refusal.
             c.exchangeInvoiceNumberController.setText(QString::number(ret));
             c.exchangeAmountController.setText("40");
             c.receivedAmountController.setText("60");
         }},
    };
    // The rollback message below is compared as English text, so the language is set before any
    // save.
    setLanguage("en");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SalesCartController& c = cartOf100();
        k.prepare(c);
        // Taken after prepare, which itself writes to the database by closing the cash boxes; an
        // earlier snapshot would differ for that reason alone.
        const StoreSnapshot store = storeSnapshot();
        const LedgerSnapshot ledger = snapshot();
        dialogs->clear();
        c.saveAndPrintInvoice();
        EXPECT_EQ(storeSnapshot(), store);
        EXPECT_EQ(snapshot(), ledger);
        EXPECT_TRUE(printer.printed.isEmpty());
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().message,
                  k.refusedBefore ? txt("7500").arg(txt("1969") + " › " + txt("1971"))
                                  : "Could not create the accounting entry; the invoice was rolled back. Please try again.");
        // Failure must leave the cashier able to try again: both lines still in the cart, the
        // saving flag released and the cart still kept in the preferences.
        EXPECT_EQ(c.cartItems.size(), 2);
        EXPECT_FALSE(c.isSaving);
        EXPECT_FALSE(prefs().getString(SalesCartController::kCartKey).isEmpty());
    }
    // A 1 here would mean the credit was used up by a sale that does not exist.
    EXPECT_EQ(scalar("SELECT is_exchange_processed FROM returns_sales_invoices WHERE id = ?", {ret}).toInt(), 0);
}
