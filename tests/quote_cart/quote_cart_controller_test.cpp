// The quotation cart's rules without its screen: amounts, the merge of equal
// lines, the stored lines read back, saving and printing through the real
// store and the recorded print dialog.
#include "quote_cart/quote_cart_fixture.h"

#include "controller/sales/sales_cart_base.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"

#include <cmath>

namespace {

InvoiceAddonsModel namedAddon(const QString& name, double price, double quantity = 1) {
    InvoiceAddonsModel a;
    a.addonsName = name;
    a.addonsPrice = price;
    a.addonsQuantity = quantity;
    return a;
}

using QuoteCartRulesTest = QuoteCartTest;

TEST_F(QuoteCartRulesTest, TotalsFollowTheTypedPercents) {
    struct Case {
        const char* name;
        QList<std::pair<double, double>> lines;  // price, quantity
        double addonsTotal;
        const char* tax;
        const char* discount;
        bool inclusive;
        double total, taxAmount, discount_, final_;
    };
    const QList<Case> cases{
        {"15 %, no discount", {{100, 2}}, 0, "15", "0", false, 200, 30, 0, 230},
        {"prices with tax", {{100, 2}}, 0, "15", "0", true, 173.91, 26.09, 0, 200},
        {"discount on the amount with tax", {{100, 2}}, 0, "15", "10", false, 200, 30, 23, 207},
        {"discount above 100", {{100, 2}}, 0, "15", "150", false, 200, 30, 0, 230},
        {"negative discount", {{100, 2}}, 0, "15", "-5", false, 200, 30, 0, 230},
        {"discount no number", {{100, 2}}, 0, "15", "abc", false, 200, 30, 0, 230},
        {"negative tax applies", {{100, 2}}, 0, "-5", "0", false, 200, -10, 0, 190},
        {"tax no number, inclusive", {{115, 2}}, 0, "abc", "0", true, 230, 0, 0, 230},
        {"tax at -100 counts as 0", {{100, 1}}, 0, "-100", "0", true, 100, 0, 0, 100},
        {"add-ons", {{5, 3}}, 10, "0", "0", false, 25, 0, 0, 25},
        {"subtotal 100 with tax and discount", {{50, 2}}, 0, "15", "10", false, 100, 15, 11.5, 103.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteCartController& cart = makeQuoteCart();
        for (const auto& [price, quantity] : c.lines) cart.addToCart(itemNamed(tea, "شاي", "Tea"), {}, "box", quantity, price);
        cart.cartItems.first().addonsTotal = c.addonsTotal;
        cart.taxController.setText(c.tax);
        cart.discountController.setText(c.discount);
        if (c.inclusive) cart.toggleTaxInclusive();
        EXPECT_NEAR(cart.totalAmount(), c.total, 1e-5);
        EXPECT_NEAR(cart.taxAmount(), c.taxAmount, 1e-5);
        EXPECT_NEAR(cart.discountAmount(), c.discount_, 1e-5);
        EXPECT_NEAR(cart.finalAmount(), c.final_, 1e-5);
        EXPECT_TRUE(std::isfinite(cart.finalAmount()));
    }
}

// The percents are read once per change of their text, the plain forms
// without the full conversion: every form reads as the till reads it.
TEST_F(QuoteCartRulesTest, ATypedPercentReadsAsTheTillReadsIt) {
    QuoteCartController& cart = makeQuoteCart();
    for (const char* typed : {"15", "7.5", "-5", "0.1", "0.3", "99.99", "100", "-100", "-150.5", "015", "00", "0.0",
                              "5.", ".5", "-.5", " 15 ", "1e2", "+5", "abc", "", "-", "--5", "1.2.3", "5%", "٥",
                              "123456789012345", "12345678901234.5", "1234567890123456789", "0.30000000000000004",
                              "-0", "1.7976931348623157e309"}) {
        SCOPED_TRACE(typed);
        const QString text = QString::fromUtf8(typed);
        const double full = SalesCartBase::numberOf(text);
        cart.taxController.setText(text);
        cart.discountController.setText(text);
        EXPECT_EQ(cart.taxPercent(), full <= -100 ? 0.0 : full);
        EXPECT_EQ(cart.discountPercent(), full < 0 || full > 100 ? 0.0 : full);
    }
}

TEST_F(QuoteCartRulesTest, EqualLinesMergeAndARemovalTakesEveryLineOfTheItem) {
    QuoteCartController& cart = makeQuoteCart();
    const ItemsModel teaItem = itemNamed(tea, "شاي", "Tea");
    cart.addToCart(teaItem, {}, "box", 2, 10);
    cart.addToCart(teaItem, {}, "box", 3, 12);
    ASSERT_EQ(cart.cartItems.size(), 1);
    EXPECT_EQ(cart.cartItems.first().quantity, 5);
    EXPECT_EQ(cart.cartItems.first().price, 12);  // the second price, not an average

    // The same unit named in the other language is another line.
    cart.addToCart(teaItem, {}, "علبة", 1, 10);
    EXPECT_EQ(cart.cartItems.size(), 2);
    // A line given add-ons (the edit dialog) never takes a new addition.
    cart.cartItems[0].selectedAddons = {namedAddon("Sugar", 2)};
    cart.cartItems[0].addonsTotal = 2;
    cart.addToCart(teaItem, {}, "box", 1, 10);
    EXPECT_EQ(cart.cartItems.size(), 3);
    // Add-ons compare by name, in order; prices play no part.
    EXPECT_TRUE(QuoteCartController::_compareAddons({namedAddon("A", 1), namedAddon("B", 2)}, {namedAddon("A", 9), namedAddon("B", 0)}));
    EXPECT_FALSE(QuoteCartController::_compareAddons({namedAddon("A", 1), namedAddon("B", 2)}, {namedAddon("B", 2), namedAddon("A", 1)}));
    EXPECT_FALSE(QuoteCartController::_compareAddons({namedAddon("A", 1)}, {}));

    cart.addToCart(itemNamed(cup, "كوب", "Cup"), {}, "piece", 1, 3);
    cart.removeFromCart(QString::number(tea));
    ASSERT_EQ(cart.cartItems.size(), 1);
    EXPECT_EQ(cart.cartItems.first().items.itemsNameEn, "Cup");
    // Reopened: what the removal left.
    QuoteCartController& again = makeQuoteCart(true);
    ASSERT_EQ(again.cartItems.size(), 1);
    EXPECT_EQ(again.cartItems.first().unit, "piece");
}

TEST_F(QuoteCartRulesTest, TheStoredLinesKeepTheirLayoutAndComeBackAsWritten) {
    QuoteCartController& cart = makeQuoteCart();
    ItemsModel bare;
    bare.itemsId = QString::number(water);
    bare.itemsNameEn = "Water";
    cart.addToCart(bare, {}, std::nullopt, 1.5, 2);
    const QString text = stored();
    EXPECT_EQ(text,
              QString("[{\"items_id\":\"%1\",\"items_name_ar\":\"\",\"items_name_en\":\"Water\",\"items_barcode\":\"\","
                      "\"items_image\":\"\",\"items_categories_id\":\"\",\"quantity\":1.5,\"price\":2,\"unit\":\"\","
                      "\"addons_total\":0,\"addons\":[]}]")
                  .arg(water));
    // Back after a restart with the empty unit: a new line without unit no
    // longer merges with it.
    QuoteCartController& again = makeQuoteCart(true);
    ASSERT_EQ(again.cartItems.size(), 1);
    EXPECT_EQ(again.cartItems.first().unit, QString(""));
    again.addToCart(bare, {}, std::nullopt, 1, 2);
    EXPECT_EQ(again.cartItems.size(), 2);
    // The online cart never sees the local lines.
    EXPECT_TRUE(prefs().getString(OnlineQuoteCartStore::kCartKey).isEmpty());
}

TEST_F(QuoteCartRulesTest, AnUnreadableStoredLineIsSkippedLocallyAndEndsTheOnlineReading) {
    const QString line = R"({"items_id":"%1","items_name_ar":"","items_name_en":"L%1","items_barcode":"","items_image":"",)"
                         R"("items_categories_id":"","quantity":%2,"price":1,"unit":"","addons_total":0,"addons":[]})";
    const QString text = "[" + line.arg(1).arg("1") + "," + line.arg(2).arg("\"2\"") + "," + line.arg(3).arg("3") + "]";
    prefs().setString(LocalQuoteCartStore::kCartKey, text);
    prefs().setString(OnlineQuoteCartStore::kCartKey, text);
    QuoteCartController& local = makeQuoteCart(true);
    QStringList ids;
    for (const CartItemsModel& l : local.cartItems) ids.append(*l.items.itemsId);
    EXPECT_EQ(ids, (QStringList{"1", "3"}));

    QuoteCartController onlineCart(std::make_unique<OnlineQuoteCartStore>());
    onlineCart._loadCartFromPrefs();
    ids.clear();
    for (const CartItemsModel& l : onlineCart.cartItems) ids.append(*l.items.itemsId);
    EXPECT_EQ(ids, QStringList{"1"});

    prefs().setString(LocalQuoteCartStore::kCartKey, "{\"not\":\"a list\"}");
    EXPECT_TRUE(makeQuoteCart(true).cartItems.isEmpty());
}

TEST_F(QuoteCartRulesTest, SavingStoresTheQuotationThenEmptiesTheCart) {
    QuoteCartController& cart = makeQuoteCart();
    cart.saveQuote();
    EXPECT_EQ(messages(), QStringList{txt("123") + " | No items in the quotation"});
    EXPECT_FALSE(cart.isSaving);
    EXPECT_EQ(quoteRows(), "0/0");

    dialogs->clear();
    cart.addToCart(itemNamed(tea, "شاي", "Tea"), {}, "box", 2, 100);
    cart.taxController.setText("15");
    cart.discountController.setText("10");
    cart.deliveryNumberController.setText("D-4");
    // A customer without a name: the typed name is saved.
    CustomersModel nameless = customerModel(omar);
    nameless.name.reset();
    cart.selectCustomers(nameless);
    cart.customerNameController.setText("Walk-in Ali");
    cart.saveQuote();
    ASSERT_EQ(dialogs->count(), 1);
    const DialogPresenter::Request shown = dialogs->lastRequest();
    const qint64 id = scalar("SELECT MAX(id) FROM quote_invoices").toLongLong();
    EXPECT_EQ(shown.title, txt("7700"));
    EXPECT_EQ(shown.message, "Quote #: #" + QString::number(id) + "\n" + txt("103") + "207.00");
    EXPECT_EQ(shown.helpText, txt("213"));
    EXPECT_EQ(scalar("SELECT customer_id || '|' || customer_name || '|' || delivery_number || '|' || final_amount "
                     "FROM quote_invoices WHERE id = ?", {id}).toString(),
              QString("%1|Walk-in Ali|D-4|207.0").arg(omar));
    EXPECT_TRUE(cart.cartItems.isEmpty());
    EXPECT_EQ(cart.discountController.text(), "0");
    EXPECT_EQ(cart.taxController.text(), "15");
    EXPECT_FALSE(cart.selectedCustomer.has_value());
    EXPECT_TRUE(cart.customerNameController.text().isEmpty());
    EXPECT_FALSE(prefs().contains(LocalQuoteCartStore::kCartKey));
    EXPECT_FALSE(cart.isSaving);

    // No customer and no typed name: the empty name; prices with tax are
    // stored net.
    cart.addToCart(itemNamed(tea, "شاي", "Tea"), {}, "box", 2, 100);
    cart.toggleTaxInclusive();
    cart.saveQuote();
    const qint64 second = scalar("SELECT MAX(id) FROM quote_invoices").toLongLong();
    EXPECT_EQ(scalar("SELECT customer_name FROM quote_invoices WHERE id = ?", {second}).toString(), "");
    EXPECT_NEAR(scalar("SELECT unit_price FROM quote_invoice_details WHERE quote_id = ?", {second}).toDouble(), 86.9565,
                1e-3);
    EXPECT_NEAR(scalar("SELECT final_amount FROM quote_invoices WHERE id = ?", {second}).toDouble(), 200, 1e-6);
    EXPECT_FALSE(cart.isTaxInclusive());
}

TEST_F(QuoteCartRulesTest, ARefusedSaveKeepsTheCart) {
    QuoteCartController& cart = makeQuoteCart();
    cart.addToCart(itemNamed(tea, "شاي", "Tea"), {}, "box", 1, 10);
    run("CREATE TRIGGER refuse BEFORE INSERT ON quote_invoices BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    cart.saveQuote();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.contains("disk says no")) << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(cart.cartItems.size(), 1);
    EXPECT_FALSE(cart.isSaving);
    EXPECT_TRUE(prefs().contains(LocalQuoteCartStore::kCartKey));
    run("DROP TRIGGER refuse");

    // A refusal of a later row, a line or an add-on, leaves no part of the
    // quotation behind either.
    cart.addToCart(itemNamed(cup, "كوب", "Cup"), {namedAddon("lid", 1)}, "box", 2, 4);
    for (const char* table : {"quote_invoice_details", "quote_invoice_addons"}) {
        SCOPED_TRACE(table);
        dialogs->clear();
        run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN (SELECT COUNT(*) FROM quote_invoice_details) "
                           ">= 1 BEGIN SELECT RAISE(ABORT, 'disk says no'); END")
                .arg(table));
        cart.saveQuote();
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
        EXPECT_EQ(scalar("SELECT (SELECT COUNT(*) FROM quote_invoices) + (SELECT COUNT(*) FROM quote_invoice_details) + "
                         "(SELECT COUNT(*) FROM quote_invoice_addons)")
                      .toInt(),
                  0);
        EXPECT_EQ(cart.cartItems.size(), 2);
        run("DROP TRIGGER refuse");
    }
    dialogs->clear();
    cart.saveQuote();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM quote_invoice_addons").toInt(), 1);
    EXPECT_TRUE(cart.cartItems.isEmpty());
}

TEST_F(QuoteCartRulesTest, SaveAndPrintPrintsTheStoredQuotationAndAFailedPrintStillEmptiesTheCart) {
    QuoteCartController& cart = makeQuoteCart();
    cart.addToCart(itemNamed(tea, "شاي", "Tea"), {}, "box", 2, 100);
    cart.saveAndPrintQuote();
    ASSERT_EQ(printer->dialogPrints.size(), 1);
    const QString text = PdfText::text(printer->dialogPrints.first().pdf);
    for (const char* part : {"Quotation", "200.00", "230.00"}) EXPECT_TRUE(text.contains(part)) << part;
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("7701"));
    EXPECT_EQ(dialogs->lastRequest().helpText, txt("387"));
    EXPECT_TRUE(dialogs->lastRequest().helpDone) << "the print button shows the print done";
    EXPECT_TRUE(cart.cartItems.isEmpty());

    // A print that fails after the quotation was stored: why, then the
    // success with a print to try again, and the cart emptied (a second save
    // would make a second quotation).
    dialogs->clear();
    printer->dialogAnswer = PrintOutcome::failure("printer offline");
    cart.addToCart(itemNamed(cup, "كوب", "Cup"), {}, "piece", 1, 3);
    cart.saveAndPrintQuote();
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->shown().at(0).request.title, txt("105"));
    EXPECT_EQ(dialogs->shown().at(0).request.message, "printer offline");
    const DialogPresenter::Request success = dialogs->shown().at(1).request;
    EXPECT_EQ(success.title, txt("7700"));
    EXPECT_EQ(success.helpText, txt("213"));
    EXPECT_TRUE(cart.cartItems.isEmpty());
    EXPECT_FALSE(cart.isSaving);
    EXPECT_EQ(quoteRows(), "2/2");
    // "Print Invoice" prints the stored quotation again.
    printer->dialogAnswer = PrintOutcome{};
    ASSERT_TRUE(success.onHelp);
    success.onHelp();
    ASSERT_EQ(printer->dialogPrints.size(), 3);
    EXPECT_TRUE(PdfText::text(printer->dialogPrints.last().pdf).contains("3.45"));
    // The message is there again, to print once more.
    EXPECT_EQ(dialogs->lastRequest().id, "quote_success");
    EXPECT_EQ(dialogs->lastRequest().helpText, txt("213"));
}

TEST_F(QuoteCartRulesTest, TheCustomersComeFromTheFileByName) {
    QuoteCartController& cart = makeQuoteCart();
    QStringList names;
    for (const CustomersModel& c : cart.customers) names.append(c.name.value_or(QString()));
    EXPECT_EQ(names, (QStringList{"Omar", "Rice Trading"}));
}

}  // namespace

namespace {
class CashierHandsQuote : public QuoteCartTest {};
}  // namespace

// A percent typed with an Arabic keyboard is the percent it writes; one that
// is no number is refused in the interface's language, the cart kept and
// nothing stored, never saved as 0.
TEST_F(CashierHandsQuote, APercentIsSavedAsTypedInAnyDigitsOrRefusedInTheScreensLanguage) {
    setLanguage("ar");
    QuoteCartController& cart = makeQuoteCart();
    cart.addToCart(itemNamed(tea, "شاي", "Tea"), {}, "box", 2, 100);
    cart.discountController.setText("abc");
    cart.saveQuote();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("632") + ": \"abc\"");
    EXPECT_EQ(quoteRows(), "0/0");
    EXPECT_EQ(cart.cartItems.size(), 1);

    dialogs->clear();
    cart.discountController.setText("١٠");
    cart.taxController.setText("١٥");
    cart.saveQuote();
    EXPECT_EQ(scalar("SELECT discount_percent || '|' || tax_percent || '|' || final_amount FROM quote_invoices").toString(),
              "10.0|15.0|207.0");
}
