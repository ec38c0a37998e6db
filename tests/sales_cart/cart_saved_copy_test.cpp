/*
 * Covers the copy of the cart kept in the preferences: how it is written, read back, defaulted,
 * rejected and dropped. Adding and removing save at once, onInit() of a new controller restores,
 * and clearCart() deletes the entry. Restarts are played by creating a second controller on the
 * same preferences, and the file is read through a separate Preferences object to see what really
 * reached the disk. Some tests bypass the saving side and plant JSON text under the cart key, then
 * load it.
 */
#include "sales_cart/sales_cart_fixture.h"
#include "support/sales_carts.h"

#include "core/services/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The order matters as much as the names, because the test compares it with the written text. The
// add-ons come last, so their own keys follow directly after those of their line.
const QStringList kLineKeys{"items_id", "items_name_ar", "items_name_en", "items_barcode", "items_image",
                            "items_categories_id", "quantity", "price", "unit", "addons_total", "addons"};
const QStringList kAddonKeys{"addons_name", "addons_price", "addons_quantity"};

// The object keys of a JSON text in the order they were written.
QStringList writtenKeys(const QString& json) {
    // The raw text is scanned because QJsonObject sorts its keys and would lose the written order.
    // The pattern takes lowercase names in quotes directly followed by a colon, so it relies on
    // there being no space before the colon.
    QStringList keys;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\"([a-z_]+)\":")).globalMatch(json);
    while (it.hasNext()) keys.append(it.next().captured(1));
    return keys;
}

// The preferences as another run of the program would read them.
QString savedOnDisk(const QString& file) { return Preferences(file).getString(SalesCartController::kCartKey); }

// Follows two lines from the cart to the file and back. The burger fills the optional parts and
// has quotes in its name, which must survive escaping; the tea leaves out unit, barcode and
// add-ons.
TEST_F(SalesCartTest, SavesTheLinesOnDiskInTheirKeyOrderAndRestoresThem) {
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("7"), QStringLiteral("برجر \"دبل\""), QStringLiteral("Double burger")),
                   QStringLiteral("حبة"), 2, 11.5,
                   QList<InvoiceAddonsModel>{addon(QStringLiteral("جبن"), 1.25, 2)}, 2.5);
    ItemsModel tea = item(QStringLiteral("9"), QStringLiteral("شاي"));
    tea.itemsBarcode.reset();
    cart.addToCart(tea, std::nullopt, 1, 3);

    const QString text = savedOnDisk(prefs().filePath());
    ASSERT_FALSE(text.isEmpty());
    // Eleven burger keys, three for its one add-on, then eleven for the tea: a line writes its
    // full set of keys even where it has no value.
    EXPECT_EQ(writtenKeys(text), kLineKeys + kAddonKeys + kLineKeys);

    const QJsonArray lines = QJsonDocument::fromJson(text.toUtf8()).array();
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject burger = lines[0].toObject();
    EXPECT_EQ(burger.value("items_id").toString(), QStringLiteral("7"));
    EXPECT_EQ(burger.value("items_name_ar").toString(), QStringLiteral("برجر \"دبل\""));
    EXPECT_EQ(burger.value("items_barcode").toString(), QStringLiteral("628007"));
    EXPECT_EQ(burger.value("unit").toString(), QStringLiteral("حبة"));
    EXPECT_DOUBLE_EQ(burger.value("quantity").toDouble(), 2);
    EXPECT_DOUBLE_EQ(burger.value("price").toDouble(), 11.5);
    EXPECT_DOUBLE_EQ(burger.value("addons_total").toDouble(), 2.5);
    const QJsonObject cheese = burger.value("addons").toArray().first().toObject();
    EXPECT_EQ(cheese.value("addons_name").toString(), QStringLiteral("جبن"));
    EXPECT_DOUBLE_EQ(cheese.value("addons_price").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(cheese.value("addons_quantity").toDouble(), 2);
    // isNull() is false for a missing key, which reads as undefined, so this also proves that the
    // key was written with an explicit null.
    EXPECT_TRUE(lines[1].toObject().value("unit").isNull());
    EXPECT_TRUE(lines[1].toObject().value("items_barcode").isNull());
    EXPECT_TRUE(lines[1].toObject().value("addons").toArray().isEmpty());

    // The next start of the program restores the same lines.
    const double total = cart.totalAmount();
    cart.discountPercentController.setText(QStringLiteral("10"));
    std::unique_ptr<SalesCartController> restoredOwned = SalesCarts::local();
    SalesCartController& restored = *restoredOwned;
    restored.onInit();
    ASSERT_EQ(restored.cartItems.size(), 2);
    // Comparing the text form covers the fields it prints in one step, including the missing ones
    // of the tea.
    EXPECT_EQ(restored.cartItems[0].toString(), cart.cartItems[0].toString());
    EXPECT_EQ(restored.cartItems[1].toString(), cart.cartItems[1].toString());
    // The total was taken before the discount was typed: 2 × 11.5 + 2.5 for the burger plus 3 for
    // the tea, 28.5.
    EXPECT_DOUBLE_EQ(restored.totalAmount(), total);
    // A percent set without telling the cart (no page does so) is not
    // kept: the discount starts again at the one kept with the lines.
    EXPECT_EQ(restored.discountPercentController.text(), QStringLiteral("0"));

    // Removing writes the smaller cart at once.
    cart.removeFromCart(QStringLiteral("7"));
    EXPECT_EQ(QJsonDocument::fromJson(savedOnDisk(prefs().filePath()).toUtf8()).array().size(), 1);
}

// A saved text and the single line it must restore to. The two first-add-on values are compared
// only when the add-on count is above zero; otherwise they are fillers.
struct RestoreCase {
    const char* name;
    const char* json;
    double quantity;
    double price;
    std::optional<QString> unit;
    double addonsTotal;
    int addons;
    double firstAddonPrice;
    double firstAddonQuantity;
};

TEST_F(SalesCartTest, RestoresHandWrittenLinesWithTheirDefaults) {
    // A missing quantity becomes 1 and a missing price 0, for lines and add-ons alike; null counts
    // as missing for the unit and the add-on list. The add-on total is taken as saved and not
    // worked out again: the second case keeps 2 although its add-on costs 0, and the last one gets
    // 0 although its add-on comes to 2 × 3 = 6.
    const RestoreCase cases[] = {
        {"no quantity, no unit, no add-ons",
         R"([{"items_id":"7","items_name_ar":"قهوة","items_name_en":"Coffee","price":4}])", 1, 4, std::nullopt, 0, 0, 0,
         0},
        {"no price; add-on with name only",
         R"([{"items_id":"7","quantity":3,"unit":"كوب","addons":[{"addons_name":"حليب"}],"addons_total":2}])", 3, 0,
         QStringLiteral("كوب"), 2, 1, 0, 1},
        {"reals and nulls",
         R"([{"items_id":null,"items_barcode":null,"quantity":2.5,"price":1.75,"unit":null,"addons":null,)"
         R"("addons_total":0.5}])",
         2.5, 1.75, std::nullopt, 0.5, 0, 0, 0},
        {"integers in add-ons",
         R"([{"items_id":"1","quantity":1,"price":5,"addons":[{"addons_name":"x","addons_price":2,"addons_quantity":3}]}])",
         1, 5, std::nullopt, 0, 1, 2, 3},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Planted before the controller is created, since onInit() is what reads it. Every case
        // overwrites the text of the one before.
        prefs().setString(SalesCartController::kCartKey, QString::fromUtf8(c.json));
        std::unique_ptr<SalesCartController> restoredOwned = SalesCarts::local();
        SalesCartController& restored = *restoredOwned;
        restored.onInit();
        ASSERT_EQ(restored.cartItems.size(), 1);
        const CartItemsModel& line = restored.cartItems.first();
        EXPECT_DOUBLE_EQ(line.quantity, c.quantity);
        EXPECT_DOUBLE_EQ(line.price, c.price);
        EXPECT_EQ(line.unit, c.unit);
        EXPECT_DOUBLE_EQ(line.addonsTotal, c.addonsTotal);
        // Fatal, so that first() below is not called on an empty list.
        ASSERT_EQ(line.selectedAddons.size(), c.addons);
        if (c.addons > 0) {
            EXPECT_DOUBLE_EQ(line.selectedAddons.first().addonsPrice, c.firstAddonPrice);
            EXPECT_DOUBLE_EQ(line.selectedAddons.first().addonsQuantity, c.firstAddonQuantity);
        }
        // The restored item carries only what the line needs, never units.
        EXPECT_FALSE(line.items.units.has_value());
    }
}

// Loads into a cart that already holds a line, so a refused text can be told from one that empties
// the cart. The object in the list carries quantity 5 for the same item; had it been taken as a
// line, the 2 would change.
TEST_F(SalesCartTest, ASavedValueThatIsNoListChangesNothing) {
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("برجر")), std::nullopt, 2, 10);
    // Connected after the add, so the expected zero covers the loads alone.
    int repaints = 0;
    QObject::connect(&cart, &SalesCartController::changed, [&] { ++repaints; });
    const char* values[] = {R"({"items_id":"1","quantity":5})", "42", "not json", R"("text")", "", "[1, 2"};
    for (const char* v : values) {
        prefs().setString(SalesCartController::kCartKey, QString::fromUtf8(v));
        cart._loadCartFromPrefs();
        ASSERT_EQ(cart.cartItems.size(), 1) << v;
        EXPECT_DOUBLE_EQ(cart.cartItems.first().quantity, 2) << v;
    }
    EXPECT_EQ(repaints, 0);
}

// Unlike a text that is no list, a list with a bad entry does replace the cart: the old line with
// id 5 is gone each time. Reading stops at the bad entry, so in the first text the sound line with
// id 3 behind it is not restored either.
TEST_F(SalesCartTest, ABadLineEndsTheRestoreWithTheLinesBeforeIt) {
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("5"), QStringLiteral("قديم")), std::nullopt, 1, 1);
    // The bad entries are, in turn, a number as id, a text as quantity, an entry that is no
    // object, and add-ons given as an object instead of a list.
    const char* values[] = {
        R"([{"items_id":"1"},{"items_id":5},{"items_id":"3"}])",
        R"([{"items_id":"1"},{"items_id":"2","quantity":"2"}])",
        R"([{"items_id":"1"},7])",
        R"([{"items_id":"1"},{"items_id":"2","addons":{"addons_name":"x"}}])",
    };
    for (const char* v : values) {
        prefs().setString(SalesCartController::kCartKey, QString::fromUtf8(v));
        cart._loadCartFromPrefs();
        ASSERT_EQ(cart.cartItems.size(), 1) << v;
        EXPECT_EQ(cart.cartItems.first().items.itemsId, QStringLiteral("1")) << v;
    }
}

// Splits the cart's state in two. Customer, delivery number, discount, exchange, received amount,
// payment kind and the tax-inclusive switch belong to one sale and go back to their start values;
// payment method, tax settings, the discount switch and the cash amount outlive it. A new field
// has to be placed in one of the two groups.
TEST_F(SalesCartTest, ClearingDropsTheSavedLinesAndTheSaleButKeepsTheTillSettings) {
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("برجر")), std::nullopt, 2, 10);
    CustomersModel customer;
    customer.id = QStringLiteral("4");
    customer.name = QStringLiteral("سالم");
    cart.selectCustomer(customer);
    EXPECT_EQ(cart.customerNameController.text(), QStringLiteral("سالم"));
    cart.deliveryNumberController.setText(QStringLiteral("55"));
    cart.discountPercentController.setText(QStringLiteral("10"));
    cart.exchangeAmountController.setText(QStringLiteral("12"));
    cart.exchangeInvoiceNumberController.setText(QStringLiteral("3"));
    cart.receivedAmountController.setText(QStringLiteral("40"));
    cart.paymentKind = QStringLiteral("cash_payment");
    cart.taxInclusive = true;
    cart.paymentMethod = QStringLiteral("deferred");
    cart.taxEnabled = false;
    cart.taxPercentController.setText(QStringLiteral("5"));
    cart.changeDiscount = true;
    cart.cashAmountController.setText(QStringLiteral("7"));
    // Makes sure that there is a saved entry to lose; without it the check after clearing could
    // pass with nothing ever written.
    ASSERT_TRUE(Preferences(prefs().filePath()).contains(SalesCartController::kCartKey));

    cart.clearCart();

    // The key itself is gone, rather than left behind with an empty list.
    EXPECT_FALSE(Preferences(prefs().filePath()).contains(SalesCartController::kCartKey));
    EXPECT_TRUE(cart.cartItems.isEmpty());
    EXPECT_FALSE(cart.selectedCustomer.has_value());
    EXPECT_EQ(cart.customerNameController.text(), QString());
    EXPECT_EQ(cart.deliveryNumberController.text(), QString());
    EXPECT_EQ(cart.discountPercentController.text(), QStringLiteral("0"));
    EXPECT_EQ(cart.exchangeAmountController.text(), QStringLiteral("0"));
    EXPECT_EQ(cart.exchangeInvoiceNumberController.text(), QString());
    EXPECT_EQ(cart.receivedAmountController.text(), QString());
    EXPECT_EQ(cart.paymentKind, QStringLiteral("network_payment"));
    EXPECT_FALSE(cart.taxInclusive);
    // From here on the till settings, which must still show the values set above. The
    // tax-inclusive switch just before was reset, so the tax fields do not all behave alike.
    EXPECT_EQ(cart.paymentMethod, QStringLiteral("deferred"));
    EXPECT_FALSE(cart.taxEnabled);
    EXPECT_EQ(cart.taxPercentController.text(), QStringLiteral("5"));
    EXPECT_TRUE(cart.changeDiscount);
    EXPECT_EQ(cart.cashAmountController.text(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(cart.finalAmount(), 0);

    // A restart after the sale finds no cart to restore.
    std::unique_ptr<SalesCartController> nextOwned = SalesCarts::local();
    SalesCartController& next = *nextOwned;
    next.onInit();
    EXPECT_TRUE(next.cartItems.isEmpty());
}

}  // namespace
