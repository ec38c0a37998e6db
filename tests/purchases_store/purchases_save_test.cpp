/*
 * Runs saveInvoice() and saveAndPrintInvoice() on a cart, then reads the database, the stored cart
 * and the recorded dialogs to see what the save left behind. A successful save empties the cart
 * and its stored copy; a refused or failed one shows one dialog, keeps the cart's lines and leaves
 * the purchase snapshot as it was before. The cases of a loop share one database, so a pass first
 * resets, or afterwards restores, the box, switches, triggers or company row it depends on.
 */
#include "purchases_store_fixture.h"

#include "core/services/my_services.h"

#include <QSignalSpy>

namespace {

// Tells which language the expected entry message is in; without a MyServices instance the Arabic
// text is expected.
bool purchaseTestsInArabic() {
    const MyServices* s = MyServices::instance();
    return !s || s->lang == QLatin1String("ar");
}

}  // namespace

class PurchasesSaveTest : public PurchasesStoreTest {
protected:
    // Two bags of rice at 100, tax 15, discount 10: net 207.
    std::unique_ptr<PurchasesCartController> cashCart() {
        // Stored lines are restored first, so after a failed save in the same test the bags merge
        // to 2 + 2 = 4. From an empty store the sums are 200 goods, 30 tax, 230 gross, 23 discount
        // and 207 to pay.
        auto cart = newCart();
        cart->addToCart(riceItem(), QString("كيس"), 2, 100);
        cart->discountController.setText("10");
        return cart;
    }
    static void setBox(qint64 id, double balance) {
        run("UPDATE treasuries SET current_balance = ? WHERE id = ?", {balance, id});
    }
};

TEST_F(PurchasesSaveTest, ACashPurchaseWritesInvoiceStockEntryAndBoxMoveTogether) {
    auto cart = cashCart();
    // The spy records signals from its creation on, so it must exist before saveInvoice().
    // Argument 0 is the invoice id as text, argument 2 the final amount.
    QSignalSpy saved(cart.get(), &PurchasesCartController::invoiceSaved);
    cart->saveInvoice();
    ASSERT_EQ(saved.count(), 1) << dialogs->lastRequest().message.toStdString();
    const qint64 id = saved.first().at(0).toString().toLongLong();
    EXPECT_DOUBLE_EQ(saved.first().at(2).toDouble(), 207);

    EXPECT_EQ(scalar("SELECT final_amount FROM purchases_invoices WHERE id = ?", {id}).toDouble(), 207);
    EXPECT_EQ(scalar("SELECT journal_posted FROM purchases_invoices WHERE id = ?", {id}).toInt(), 0);
    const qint64 entryId = lastEntryId();
    ASSERT_GT(entryId, 0);
    const QList<PostedLine> lines = linesOf(entryId);
    // Keyed by account code, so a second line on the same code would overwrite the first. The
    // entry balances at 230: 200 goods and 30 tax in debit, 207 from the box and 23 discount in
    // credit.
    QMap<QString, std::pair<double, double>> byCode;
    for (const PostedLine& l : lines) byCode[l.code] = {l.debit, l.credit};
    EXPECT_EQ(byCode.value("5100"), std::make_pair(200.0, 0.0));
    EXPECT_EQ(byCode.value("2120"), std::make_pair(30.0, 0.0));
    EXPECT_EQ(byCode.value("1111"), std::make_pair(0.0, 207.0));
    EXPECT_EQ(byCode.value("4160"), std::make_pair(0.0, 23.0));
    // 1000 - 207 = 793, matched by one outgoing movement whose reference id is the invoice.
    EXPECT_NEAR(treasuryBalance(box), 793, 1e-9);
    const QList<PostedMovement> moves = movements("treasury_transactions");
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].direction, "out");
    EXPECT_DOUBLE_EQ(moves[0].amount, 207);
    EXPECT_EQ(moves[0].referenceId, id);
    // The fixture's 2 bags plus 2 bought; the unit row and the stock row must rise together.
    EXPECT_DOUBLE_EQ(unitQuantity(rice, "كيس"), 4);
    EXPECT_DOUBLE_EQ(stockOf(rice, "كيس"), 4);

    EXPECT_TRUE(cart->cartItems.isEmpty());
    EXPECT_TRUE(prefs().getString(PurchasesCartController::kCartKey).isEmpty());
    EXPECT_FALSE(cart->isSaving);
}

TEST_F(PurchasesSaveTest, FractionsRaiseUnitRowsAndALineWithoutUnitBooksDefault) {
    auto cart = newCart();
    cart->taxPercentController.setText("0");
    // The English unit name must find the row that is read below by its Arabic name: 2 + 1.5 =
    // 3.5.
    cart->addToCart(riceItem(), QString("bag"), 1.5, 4);
    cart->addToCart(saltItem(), std::nullopt, 3, 2);
    cart->saveInvoice();
    EXPECT_DOUBLE_EQ(unitQuantity(rice, "كيس"), 3.5);
    // Salt has no unit rows, so its stock is booked under the name default, while the invoice line
    // keeps an empty unit text.
    EXPECT_DOUBLE_EQ(stockOf(salt, "default"), 3);
    EXPECT_EQ(scalar("SELECT unit FROM purchases_invoice_details WHERE product_id = ?", {QString::number(salt)}),
              QString(""));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM stock_adjustments").toInt(), 2);
}

TEST_F(PurchasesSaveTest, ACashPurchaseMustFitTheBox) {
    struct Case {
        const char* name;
        double price;
        bool allowNegative;
        bool saved;
    };
    // Tax is set to 0, so the price is the amount compared with the box. Spending exactly the
    // balance is accepted; 100.01 against 100 needs the setting that allows negative balances.
    const QList<Case> cases = {
        {"exactly the balance", 100.00, false, true},
        {"one cent more", 100.01, false, false},
        {"one cent more, negative balances allowed", 100.01, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case spends the box down to 0, so the balance is set again on each pass.
        setBox(box, 100);
        prefs().setBool("allow_negative_balance", c.allowNegative);
        dialogs->clear();
        auto cart = newCart();
        // The refused case leaves its line in the stored cart, and the next newCart() brings it
        // back.
        cart->clearCart();
        cart->taxPercentController.setText("0");
        cart->addToCart(saltItem(), std::nullopt, 1, c.price);
        const PurchaseSnapshot before = purchaseSnapshot();
        cart->saveInvoice();
        if (c.saved) {
            EXPECT_TRUE(cart->cartItems.isEmpty());
            EXPECT_EQ(purchaseSnapshot().invoices, before.invoices + 1);
        } else {
            EXPECT_EQ(purchaseSnapshot(), before);
            EXPECT_EQ(cart->cartItems.size(), 1);
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
            EXPECT_EQ(dialogs->lastRequest().message, QString("رصيد الخزينة غير كافٍ، المتوفر: 100.00"));
        }
    }
}

TEST_F(PurchasesSaveTest, ACreditPurchaseOwesTheSupplierAndMovesNoBox) {
    auto cart = cashCart();
    cart->selectSupplier(theSupplier());
    cart->selectedPaymentMethod = "deferred";
    setBox(box, 0);  // never compared on credit
    cart->saveInvoice();
    ASSERT_TRUE(cart->cartItems.isEmpty()) << dialogs->lastRequest().message.toStdString();
    EXPECT_NEAR(supplierBalance(supplier), 207, 1e-9);
    // Stays false when no line carries code 2110, so a missing credit fails the test just as a
    // wrong amount does.
    bool creditedSuppliers = false;
    for (const PostedLine& l : linesOf(lastEntryId()))
        if (l.code == "2110") creditedSuppliers = qAbs(l.credit - 207) < 1e-9;
    EXPECT_TRUE(creditedSuppliers);
    EXPECT_TRUE(movements("treasury_transactions").isEmpty());
    // The save empties the name text but leaves the chosen supplier on the cart.
    EXPECT_EQ(cart->supplierNameController.text(), "");
    EXPECT_TRUE(cart->selectedSupplier.has_value());
}

TEST_F(PurchasesSaveTest, AFailureAnywhereInTheSaveLeavesNothingAndKeepsTheCart) {
    struct Case {
        const char* name;
        const char* sabotage;
        bool entryText;
    };
    // The cases break the save at different steps. A trigger makes one insert fail in the middle
    // of the save, and the equal snapshots then show that rows written earlier in it are gone too.
    // When the box movement or the entry cannot be written, the entry message is expected; for the
    // stock log the title alone is checked.
    const QList<Case> cases = {
        {"box movement refused",
         "CREATE TRIGGER refuse_box BEFORE INSERT ON treasury_transactions BEGIN SELECT RAISE(ABORT, 'no'); END",
         true},
        {"stock log refused",
         "CREATE TRIGGER refuse_stock BEFORE INSERT ON stock_adjustments BEGIN SELECT RAISE(ABORT, 'no'); END",
         false},
        // Last: the chart stays without it.
        {"goods account missing", "DELETE FROM accounts WHERE code = '5100'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's trigger so that one failure is tested at a time.
        run("DROP TRIGGER IF EXISTS refuse_box");
        run("DROP TRIGGER IF EXISTS refuse_stock");
        run(c.sabotage);
        dialogs->clear();
        auto cart = cashCart();
        // cashCart() has merged its bags with those kept by the previous failure; clearing and
        // adding again gives one line of 2 bags in each case.
        cart->clearCart();
        cart->addToCart(riceItem(), QString("كيس"), 2, 100);
        cart->selectSupplier(theSupplier());
        const PurchaseSnapshot before = purchaseSnapshot();
        cart->saveInvoice();
        EXPECT_EQ(purchaseSnapshot(), before);
        EXPECT_EQ(cart->cartItems.size(), 1);
        EXPECT_FALSE(prefs().getString(PurchasesCartController::kCartKey).isEmpty());
        EXPECT_FALSE(cart->isSaving);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        if (c.entryText) {
            EXPECT_EQ(dialogs->lastRequest().message,
                      purchaseTestsInArabic()
                          ? QString("تعذّر إنشاء القيد المحاسبي وتمّ التراجع عن الفاتورة. الرجاء المحاولة مجدداً.")
                          : QString("Could not create the accounting entry; the invoice was rolled back. Please "
                                    "try again."));
        }
    }
}

TEST_F(PurchasesSaveTest, WithThePurchasesSwitchOffTheInvoiceStandsWithoutEntryOrBoxMove) {
    for (const char* key : {"journal_auto_purchases", "journal_auto_enabled"}) {
        SCOPED_TRACE(key);
        // Both switches are turned on before one is turned off, so each is shown to stop the entry
        // by itself. The purchase is paid in cash, yet the box keeps its balance too.
        prefs().setBool("journal_auto_purchases", true);
        prefs().setBool("journal_auto_enabled", true);
        prefs().setBool(key, false);
        const PurchaseSnapshot before = purchaseSnapshot();
        auto cart = cashCart();
        cart->saveInvoice();
        const PurchaseSnapshot after = purchaseSnapshot();
        EXPECT_EQ(after.invoices, before.invoices + 1);
        EXPECT_EQ(after.entries, before.entries);
        EXPECT_EQ(after.boxMoves, before.boxMoves);
        EXPECT_NEAR(after.boxBalances, before.boxBalances, 1e-9);
    }
}

TEST_F(PurchasesSaveTest, RefusedBeforeAnyWrite) {
    struct Case {
        const char* name;
        bool emptyCart;
        const char* companyChange;
        DialogPresenter::Kind kind;
    };
    // Blank text counts as missing: a tax number of two spaces is refused, and so is a company
    // whose two names are empty or blank. An empty companyChange leaves the row alone.
    const QList<Case> cases = {
        {"empty cart", true, "", DialogPresenter::Kind::Warning},
        {"no company", false, "DELETE FROM company_info", DialogPresenter::Kind::Error},
        {"company without tax number", false, "UPDATE company_info SET tax_number = '  '", DialogPresenter::Kind::Error},
        {"company without names", false, "UPDATE company_info SET name_ar = '', name_en = ' '",
         DialogPresenter::Kind::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.companyChange) run(c.companyChange);
        dialogs->clear();
        auto cart = cashCart();
        if (c.emptyCart) cart->clearCart();
        const PurchaseSnapshot before = purchaseSnapshot();
        cart->saveInvoice();
        EXPECT_EQ(purchaseSnapshot(), before);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, c.kind);
        if (c.emptyCart) {
            EXPECT_EQ(dialogs->lastRequest().message, txt("176"));
        }
        // Puts the complete company row back for the next case; deleting first keeps it from being
        // there twice.
        run("DELETE FROM company_info");
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, "
            "logo) VALUES ('شركة', 'Co', 'Riyadh', '0555', '', '300000000000003', '', '', '')");
    }
}

TEST_F(PurchasesSaveTest, PrintingDrawsWhatWasCommitted) {
    auto cart = cashCart();
    cart->addToCart(saltItem(), std::nullopt, 1, 5);
    std::optional<PurchaseInvoiceSnapshot> printed;
    // -1 tells a printer that was never called from the expected count of 0.
    int cartLinesWhilePrinting = -1;
    cart->setPrinter([&](const PurchaseInvoiceSnapshot& s) {
        printed = s;
        cartLinesWhilePrinting = int(cart->cartItems.size());
    });
    cart->saveAndPrintInvoice();
    ASSERT_TRUE(printed.has_value()) << dialogs->lastRequest().message.toStdString();
    const qint64 id = scalar("SELECT MAX(id) FROM purchases_invoices").toLongLong();
    EXPECT_EQ(printed->invoiceNumber, QString::number(id));
    EXPECT_EQ(printed->lines.size(), 2);
    EXPECT_NEAR(printed->finalAmount, scalar("SELECT final_amount FROM purchases_invoices WHERE id = ?", {id}).toDouble(),
                1e-9);
    // The cart is already empty when the printer runs, so what is drawn has to come from the
    // snapshot it is handed, not from the cart.
    EXPECT_EQ(cartLinesWhilePrinting, 0);
    ASSERT_TRUE(cart->lastSaved().has_value());
    EXPECT_EQ(cart->lastSaved()->lines.size(), 2);
}
