#include "sales_cart/sales_cart_fixture.h"

#include "support/purchase_carts.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "core/functions/money.h"
#include "core/services/my_services.h"

#include <functional>

namespace {

// Every kept cart (the sale's, the purchase's, the quotation's) comes back
// whole in a new controller over the same preferences, as after a restart or
// when its page is made again: the lines, the discount and tax percents, the
// tax-inclusive switch, and so the total.
class KeptCartWhole : public SalesCartTest {
protected:
    // One kept cart as a test drives it: made (restoring what is kept), three
    // lines added (150.00), a term set as its page sets it, all it charges by.
    struct Kept {
        const char* name;
        QStringList keys;
        std::function<void()> make;
        std::function<void(int, double, double)> add;
        std::function<void()> discountTen;
        std::function<void()> inclusive;
        std::function<QString()> whole;
        // A key typed in the discount field: "12" as the page hands it over.
        std::function<void()> typeTwelve;
        std::function<void()> clear;
    };

    template <class C>
    static QString wholeOf(const C& c, const QList<CartItemsModel>& lines, const QString& discount, const QString& tax,
                           bool inclusive) {
        QStringList out;
        for (const CartItemsModel& l : lines) out << l.toString();
        return QStringLiteral("%1 | discount %2 | tax %3 | inclusive %4 | %5 + %6 - %7 = %8")
            .arg(out.join(QLatin1Char(';')), discount, tax, QLatin1String(inclusive ? "on" : "off"),
                 Money::text(c.totalAmount()), Money::text(c.taxAmount()), Money::text(c.discountAmount()),
                 Money::text(c.finalAmount()));
    }

    // Each cart is made after the one before it went, as a program's is
    // when it starts again.
    QList<Kept> carts() {
        return {
            {"the sale's cart",
             {SalesCartController::kCartKey, SalesCartController::kTermsKey, SalesCartController::kCartMarkKey},
             [this] {
                 cart.reset();
                 makeCart();
             },
             [this](int n, double q, double p) { cart->addToCart(item(QString::number(n), QStringLiteral("صنف")), QStringLiteral("حبة"), q, p); },
             [this] {
                 cart->discountPercentController.setText(QStringLiteral("10"));
                 cart->termsChanged();
             },
             [this] { cart->toggleTaxInclusive(); },
             [this] {
                 return wholeOf(*cart, cart->cartItems, cart->discountPercentController.text(),
                                cart->taxPercentController.text(), cart->taxInclusive);
             },
             [this] {
                 cart->discountPercentController.setText(QStringLiteral("12"));
                 cart->percentEdited();
             },
             [this] { cart->clearCart(); }},
            {"the purchase cart",
             {PurchasesCartController::kCartKey, PurchasesCartController::kTermsKey,
              PurchasesCartController::kCartMarkKey},
             [this] {
                 purchase.reset();
                 purchase = PurchaseCarts::local();
                 purchase->onInit();
             },
             [this](int n, double q, double p) { purchase->addToCart(item(QString::number(n), QStringLiteral("صنف")), QStringLiteral("حبة"), q, p); },
             [this] {
                 purchase->discountController.setText(QStringLiteral("10"));
                 purchase->termsChanged();
             },
             [this] { purchase->toggleTaxInclusive(); },
             [this] {
                 return wholeOf(*purchase, purchase->cartItems, purchase->discountController.text(),
                                purchase->taxPercentController.text(), purchase->isTaxInclusive);
             },
             [this] {
                 purchase->discountController.setText(QStringLiteral("12"));
                 purchase->percentEdited();
             },
             [this] { purchase->clearCart(); }},
            {"the quotation cart",
             {LocalQuoteCartStore::kCartKey, LocalQuoteCartStore::kCartKey + QStringLiteral("_terms"),
              LocalQuoteCartStore::kCartMarkKey},
             [this] {
                 quote.reset();
                 quote = std::make_unique<QuoteCartController>(std::make_unique<LocalQuoteCartStore>());
                 quote->onInit();
             },
             [this](int n, double q, double p) { quote->addToCart(item(QString::number(n), QStringLiteral("صنف")), {}, QStringLiteral("حبة"), q, p); },
             [this] {
                 quote->discountController.setText(QStringLiteral("10"));
                 quote->percentEdited();
             },
             [this] { quote->toggleTaxInclusive(); },
             [this] {
                 return wholeOf(*quote, quote->cartItems, quote->discountController.text(), quote->taxController.text(),
                                quote->isTaxInclusive());
             },
             [this] {
                 quote->discountController.setText(QStringLiteral("12"));
                 quote->percentEdited();
             },
             [this] { quote->clearCart(); }},
        };
    }
    void TearDown() override {
        purchase.reset();
        quote.reset();
        SalesCartTest::TearDown();
    }

    std::unique_ptr<PurchasesCartController> purchase;
    std::unique_ptr<QuoteCartController> quote;
};

TEST_F(KeptCartWhole, EveryKeptCartComesBackWithItsTermsAndTotal) {
    for (const Kept& k : carts())
        for (const char* term : {"a 10 % discount", "prices with the tax"}) {
            SCOPED_TRACE(std::string(k.name) + " with " + term);
            prefs().removeAll(k.keys);
            k.make();
            k.add(1, 1, 50);
            k.add(2, 2, 25);
            k.add(3, 1, 50);
            const QString plain = k.whole();
            if (QLatin1String(term) == QLatin1String("a 10 % discount"))
                k.discountTen();
            else
                k.inclusive();
            const QString before = k.whole();
            ASSERT_NE(before, plain);
            k.make();
            EXPECT_EQ(k.whole(), before);
        }
}

// A cart kept by an older version holds its lines only: they come back, the
// terms as a cart starts (no discount, prices without the tax).
TEST_F(KeptCartWhole, ACartKeptWithoutItsTermsComesBackWithTheStartingOnes) {
    for (const Kept& k : carts()) {
        SCOPED_TRACE(k.name);
        prefs().removeAll(k.keys);
        k.make();
        k.add(1, 1, 50);
        const QString plain = k.whole();
        k.discountTen();
        k.inclusive();
        prefs().remove(k.keys.at(1));
        k.make();
        EXPECT_EQ(k.whole(), plain);
    }
}

// A typed percent waits for typing to pause; a write of the whole cart or its
// emptying right after it holds the terms from then on: the percent that
// waited never lands over them, not even when the cart goes.
TEST_F(KeptCartWhole, ATypedPercentNeverLandsOverTheCartWrittenOrEmptiedAfterIt) {
    for (const Kept& k : carts())
        for (const char* after : {"prices with the tax", "the cart emptied"}) {
            SCOPED_TRACE(std::string(k.name) + ", a percent typed, then " + after);
            prefs().removeAll(k.keys);
            k.make();
            k.add(1, 1, 50);
            k.add(2, 2, 25);
            k.typeTwelve();
            if (QLatin1String(after) == QLatin1String("prices with the tax"))
                k.inclusive();
            else
                k.clear();
            const QString before = k.whole();
            k.make();
            EXPECT_EQ(k.whole(), before);
        }
}

}  // namespace
