/*
 * Checks the amounts a sales cart works out from its lines, its tax and discount fields and its
 * switches, and what remains after payment. A table of cases feeds one parameterised test, which
 * fills a cart, sets the fields, compares the four amounts and then adds up the lines. The other
 * tests cover the starting values, the amounts per line and the kinds of payment. Each test gets a
 * cart from makeCart() in the shared fixture.
 */
#include "sales_cart/sales_cart_fixture.h"

#include <QRegularExpression>
#include <QString>

#include <ostream>
#include <vector>

namespace {

struct TotalsCase {
    const char* name;
    std::vector<std::pair<double, double>> lines;  // price, quantity
    double addonsOnLastLine;
    QString rate;
    QString discount;
    bool taxInclusive;
    bool taxEnabled;
    // Cuts the final amount down to a whole number, 36.22 to 36, while the discount amount stays
    // at 4.03.
    bool changeDiscount;
    double total, tax, discountAmount, finalAmount;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// TotalsCase.
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

// The discount is taken from the sum with tax: 35 + 5.25 = 40.25, a tenth of it rounds to 4.03,
// and 36.22 is left. When the prices hold the tax, it is taken from the 35 paid, so it is 3.5.
const TotalsCase kTotalsCases[] = {
    // Every amount in halalas: a discount of 4.025 is 4.03.
    {"prices without tax", {{11.5, 2}, {10, 1}}, 2, "15", "10", false, true, false, 35, 5.25, 4.03, 36.22},
    {"rounded down to a whole number", {{11.5, 2}, {10, 1}}, 2, "15", "10", false, true, true, 35, 5.25, 4.03, 36},
    // The paid 35 holds 30.43 and the 4.57 of tax above it.
    {"prices with tax", {{11.5, 2}, {10, 1}}, 2, "15", "10", true, true, false, 30.43, 4.57, 3.5, 31.5},
    {"prices with tax, rounded down", {{11.5, 2}, {10, 1}}, 2, "15", "10", true, true, true, 30.43, 4.57, 3.5, 31},
    {"discount above 100 counts as none", {{11.5, 2}, {10, 1}}, 2, "15", "150", false, true, false, 35, 5.25, 0, 40.25},
    {"negative discount counts as none", {{11.5, 2}, {10, 1}}, 2, "15", "-5", false, true, false, 35, 5.25, 0, 40.25},
    {"discount that is no number", {{11.5, 2}, {10, 1}}, 2, "15", "abc", false, true, false, 35, 5.25, 0, 40.25},
    {"empty discount", {{11.5, 2}, {10, 1}}, 2, "15", "", false, true, false, 35, 5.25, 0, 40.25},
    {"discount of exactly 100", {{10, 1}}, 0, "15", "100", false, true, false, 10, 1.5, 11.5, 0},
    {"empty rate with tax on", {{11.5, 2}, {10, 1}}, 2, "", "0", false, true, false, 35, 0, 0, 35},
    {"prices with tax at rate 0 are not divided", {{11.5, 2}, {10, 1}}, 2, "0", "0", true, true, false, 35, 0, 0, 35},
    {"tax off still divides prices with tax", {{11.5, 2}, {10, 1}}, 2, "15", "0", true, false, false, 30.43, 0, 0,
     30.43},
    {"35.99 rounds down to 35", {{35.99, 1}}, 0, "0", "0", false, true, true, 35.99, 0, 0, 35},
    // A line of 35.999 is 36.00 in halalas before it is cut to a whole number.
    {"35.999 is 36.00 then 36", {{35.999, 1}}, 0, "0", "0", false, true, true, 36, 0, 0, 36},
    {"empty cart", {}, 0, "15", "10", false, true, false, 0, 0, 0, 0},
};

class CartTotalsTest : public SalesCartTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(CartTotalsTest, ComputesTheSaleFromItsLinesAndFields) {
    const TotalsCase& c = GetParam();
    SalesCartController& cart = makeCart();
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const bool last = i + 1 == c.lines.size();
        // The pair holds the price first but addToCart takes the quantity first, hence second
        // before first.
        cart.addToCart(item(QString::number(i + 1), QStringLiteral("صنف")), std::nullopt, c.lines[i].second,
                       c.lines[i].first, std::nullopt, last ? std::optional<double>(c.addonsOnLastLine) : std::nullopt);
    }
    cart.taxPercentController.setText(c.rate);
    cart.discountPercentController.setText(c.discount);
    cart.taxInclusive = c.taxInclusive;
    cart.taxEnabled = c.taxEnabled;
    cart.changeDiscount = c.changeDiscount;

    // The tolerance is far below one halala, so an unrounded 4.025 in place of 4.03 fails.
    EXPECT_NEAR(cart.totalAmount(), c.total, 1e-12);
    EXPECT_NEAR(cart.taxAmount(), c.tax, 1e-12);
    EXPECT_NEAR(cart.discountAmount(), c.discountAmount, 1e-12);
    EXPECT_NEAR(cart.finalAmount(), c.finalAmount, 1e-12);
    // What the cart panel and the documents show per line adds up to the total.
    double lineSum = 0;
    // Each line is rounded by itself: with tax in the prices, 23 becomes 20 and 12 becomes 10.43,
    // which add up to 30.43.
    for (const CartItemsModel& line : cart.cartItems) lineSum += cart.getEffectiveTotal(line);
    EXPECT_NEAR(lineSum, c.total, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, CartTotalsTest, ::testing::ValuesIn(kTotalsCases),
                         [](const ::testing::TestParamInfo<TotalsCase>& info) {
                             // Test names must be unique and hold only ASCII letters, digits and
                             // underscores, so two cases that differ just in punctuation would
                             // clash.
                             QString n = QString::fromUtf8(info.param.name);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return n.toStdString();
                         });

TEST_F(SalesCartTest, StartsWithTheRateOn15AndNothingReceived) {
    SalesCartController& cart = makeCart();
    EXPECT_EQ(cart.taxPercentController.text(), QStringLiteral("15"));
    EXPECT_EQ(cart.receivedAmountController.text(), QStringLiteral("0.00"));
    EXPECT_EQ(cart.discountPercentController.text(), QStringLiteral("0"));
    EXPECT_EQ(cart.paymentMethod, QStringLiteral("cash"));
    EXPECT_EQ(cart.paymentKind, QStringLiteral("network_payment"));
    EXPECT_FALSE(cart.costCenterId.has_value());
    // Written before the second cart is made, since the first one started without this preference
    // and has no cost center.
    prefs().setString(QStringLiteral("default_sales_cost_center"), QStringLiteral("12"));
    EXPECT_EQ(SalesCarts::local()->costCenterId, 12);
}

TEST_F(SalesCartTest, LineAmountsWithoutTaxFollowTheRateNotTheTaxSwitch) {
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("شاي")), std::nullopt, 2, 11.5, std::nullopt, 2.0);
    // Both getters combine the line with the cart's switches at the time of the call, so this one
    // copy gives 25 before the switch and 21.74 after it.
    const CartItemsModel line = cart.cartItems.first();
    EXPECT_DOUBLE_EQ(cart.getEffectiveUnitPrice(line), 11.5);
    EXPECT_DOUBLE_EQ(cart.getEffectiveTotal(line), 25);
    cart.taxInclusive = true;
    cart.taxEnabled = false;
    EXPECT_NEAR(cart.getEffectiveUnitPrice(line), 10, 1e-12);
    EXPECT_NEAR(cart.getEffectiveTotal(line), 21.74, 1e-12);  // 25 / 1.15 in halalas
}

struct PaymentCase {
    const char* kind;
    const char* received;
    const char* cash;
    const char* exchange;
    double remaining;
};

TEST_F(SalesCartTest, RemainingAmountCountsTheExchangeOnlyOutsideCardPayments) {
    const PaymentCase cases[] = {
        {"network_payment", "20", "3", "50", 0},  // card 20 + cash 3 against 23; the exchange plays no part
        {"cash_payment", "20", "3", "5", 2},      // received 20 + exchange 5; the cash part plays no part
        {"exchange_payment", "", "", "23", 0},
        {"cash_payment", "abc", "", "", -23},
    };
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("شاي")), std::nullopt, 2, 10);
    // Two at 10 make 20 and the starting rate of 15 adds 3. The expected values below rest on this
    // 23, so the test stops if it differs.
    ASSERT_NEAR(cart.finalAmount(), 23, 1e-12);
    for (const PaymentCase& c : cases) {
        cart.paymentKind = QString::fromUtf8(c.kind);
        // Text that is no number counts as 0, so "abc" with no exchange leaves 0 - 23 = -23.
        cart.receivedAmountController.setText(QString::fromUtf8(c.received));
        cart.cashAmountController.setText(QString::fromUtf8(c.cash));
        cart.exchangeAmountController.setText(QString::fromUtf8(c.exchange));
        EXPECT_NEAR(cart.remainingAmount(), c.remaining, 1e-9) << c.kind << " received " << c.received;
    }
}

}  // namespace
