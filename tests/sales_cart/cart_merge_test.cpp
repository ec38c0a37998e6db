/*
 * Checks when adding to the cart extends an existing line and when it opens a new one, and that
 * removal works by item and not by line. A table of cases holds the calls to make and the lines to
 * expect; one parameterized test plays each case on a fresh cart and compares line by line, in
 * order. Lines merge when item, unit and add-ons (by name and quantity) agree; prices do not take
 * part in the comparison.
 */
#include "sales_cart/sales_cart_fixture.h"

#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

namespace {

// The arguments of one addToCart call. Unit and add-ons are optional because leaving them out is a
// case of its own: no unit differs from a named unit, while no add-on list equals an empty one.
struct Add {
    const char* itemId;
    std::optional<QString> unit;
    double quantity;
    double price;
    std::optional<QList<InvoiceAddonsModel>> addons;
    std::optional<double> addonsTotal;
};

// One expected cart line. The add-on total is a plain number here, since a call without one must
// end up as 0.
struct Line {
    const char* itemId;
    std::optional<QString> unit;
    double quantity;
    double price;
    QStringList addonNames;  // in stored order
    double addonsTotal;
};

struct MergeCase {
    const char* name;
    std::vector<Add> adds;
    std::vector<Line> lines;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of MergeCase.
// Failures then print the case's sentence instead of the raw bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

InvoiceAddonsModel mergeAddon(const char* name, double price, double quantity) {
    InvoiceAddonsModel a;
    a.addonsName = QString::fromUtf8(name);
    a.addonsPrice = price;
    a.addonsQuantity = quantity;
    return a;
}

const QString kPiece = QStringLiteral("حبة");
const QString kBox = QStringLiteral("كرتون");

std::vector<MergeCase> mergeCases() {
    // The totals passed with these lists are price × quantity summed: 1 × 1 + 2 × 1 = 3 here, 3 +
    // 4 = 7 for the dearer list and 1 × 2 + 2 × 1 = 4 for the double cheese.
    const QList<InvoiceAddonsModel> cheeseEgg{mergeAddon("جبن", 1, 1), mergeAddon("بيض", 2, 1)};
    const QList<InvoiceAddonsModel> eggCheeseDearer{mergeAddon("بيض", 3, 1), mergeAddon("جبن", 4, 1)};
    const QList<InvoiceAddonsModel> cheeseTwice{mergeAddon("جبن", 1, 2), mergeAddon("بيض", 2, 1)};
    const QList<InvoiceAddonsModel> cheeseOnly{mergeAddon("جبن", 1, 1)};
    const QList<InvoiceAddonsModel> olive{mergeAddon("زيتون", 1, 1)};
    // Mind the expected add-on order. Where two lists of equal length meet on the same item and
    // unit, both come out sorted by name, egg before cheese, even if the lines then stay apart. A
    // cheese and egg list that only met shorter lists keeps the order it was given. On a merge the
    // quantities add up while price, add-ons and add-on total come from the later call: 2 at 10
    // and 3 at 12 become 5 at 12, with an add-on total of 3, not 6.
    return {
        {"same item, unit and add-ons: one line at the second price",
         {{"1", kPiece, 2, 10, cheeseEgg, 3}, {"1", kPiece, 3, 12, cheeseEgg, 3}},
         {{"1", kPiece, 5, 12, {"بيض", "جبن"}, 3}}},
        {"add-ons equal by name and quantity, other prices: merged, the new add-ons kept",
         {{"1", kPiece, 1, 10, cheeseEgg, 3}, {"1", kPiece, 1, 10, eggCheeseDearer, 7}},
         {{"1", kPiece, 2, 10, {"بيض", "جبن"}, 7}}},
        {"another unit: a new line",
         {{"1", kPiece, 1, 10, std::nullopt, std::nullopt}, {"1", kBox, 1, 100, std::nullopt, std::nullopt}},
         {{"1", kPiece, 1, 10, {}, 0}, {"1", kBox, 1, 100, {}, 0}}},
        {"no unit and a unit differ, two lines without a unit merge",
         {{"1", std::nullopt, 1, 10, std::nullopt, std::nullopt},
          {"1", kPiece, 1, 10, std::nullopt, std::nullopt},
          {"1", std::nullopt, 2, 9, QList<InvoiceAddonsModel>{}, std::nullopt}},
         {{"1", std::nullopt, 3, 9, {}, 0}, {"1", kPiece, 1, 10, {}, 0}}},
        {"another add-on quantity: a new line",
         {{"1", kPiece, 1, 10, cheeseEgg, 3}, {"1", kPiece, 1, 10, cheeseTwice, 4}},
         {{"1", kPiece, 1, 10, {"بيض", "جبن"}, 3}, {"1", kPiece, 1, 10, {"بيض", "جبن"}, 4}}},
        {"other add-on names or fewer add-ons: new lines",
         {{"1", kPiece, 1, 10, cheeseOnly, 1}, {"1", kPiece, 1, 10, olive, 1}, {"1", kPiece, 1, 10, cheeseEgg, 3}},
         {{"1", kPiece, 1, 10, {"جبن"}, 1}, {"1", kPiece, 1, 10, {"زيتون"}, 1}, {"1", kPiece, 1, 10, {"جبن", "بيض"}, 3}}},
        {"add-on total replaced, not added up",
         {{"1", kPiece, 1, 10, cheeseOnly, 1}, {"1", kPiece, 1, 10, cheeseOnly, 2}},
         {{"1", kPiece, 2, 10, {"جبن"}, 2}}},
        {"merges into the first equal line, the order of first addition stays",
         {{"1", kPiece, 1, 10, std::nullopt, std::nullopt},
          {"2", kPiece, 1, 5, std::nullopt, std::nullopt},
          {"1", kPiece, 1, 11, std::nullopt, std::nullopt}},
         {{"1", kPiece, 2, 11, {}, 0}, {"2", kPiece, 1, 5, {}, 0}}},
    };
}

// Adds no state of its own; it only joins the cart fixture to the case parameter that TEST_P
// needs.
class CartMergeTest : public SalesCartTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CartMergeTest, MergesEqualLinesOnly) {
    const MergeCase& c = GetParam();
    SalesCartController& cart = makeCart();
    for (const Add& a : c.adds)
        cart.addToCart(item(QString::fromUtf8(a.itemId), QStringLiteral("برجر")), a.unit, a.quantity, a.price,
                       a.addons, a.addonsTotal);
    // Fatal, because the loop below indexes the cart by the expected number of lines.
    ASSERT_EQ(cart.cartItems.size(), qsizetype(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const CartItemsModel& got = cart.cartItems[qsizetype(i)];
        const Line& want = c.lines[i];
        SCOPED_TRACE(testing::Message() << "line " << i);
        EXPECT_EQ(got.items.itemsId, QString::fromUtf8(want.itemId));
        EXPECT_EQ(got.unit, want.unit);
        EXPECT_DOUBLE_EQ(got.quantity, want.quantity);
        EXPECT_DOUBLE_EQ(got.price, want.price);
        EXPECT_DOUBLE_EQ(got.addonsTotal, want.addonsTotal);
        QStringList names;
        for (const InvoiceAddonsModel& a : got.selectedAddons) names.append(a.addonsName);
        EXPECT_EQ(names, want.addonNames);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CartMergeTest, ::testing::ValuesIn(mergeCases()),
                         [](const ::testing::TestParamInfo<MergeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // case sentences cannot serve. The index follows the table: a case
                             // inserted in the middle renumbers those after it.
                             return "case_" + std::to_string(info.index);
                         });

TEST_F(SalesCartTest, RemovingAnItemTakesEveryLineOfItAndKeepsTheOthers) {
    SalesCartController& cart = makeCart();
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("برجر")), kPiece, 1, 10);
    cart.addToCart(item(QStringLiteral("2"), QStringLiteral("شاي")), kPiece, 1, 3);
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("برجر")), kBox, 1, 100);
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("برجر")), kPiece, 1, 10,
                   QList<InvoiceAddonsModel>{addon(QStringLiteral("جبن"), 1, 1)}, 1.0);
    ASSERT_EQ(cart.cartItems.size(), 4);
    int repaints = 0;
    QObject::connect(&cart, &SalesCartController::changed, [&] { ++repaints; });
    // The id as a line tile hands it over: the line's own text.
    cart.removeFromCart(*cart.cartItems[0].items.itemsId);
    ASSERT_EQ(cart.cartItems.size(), 1);
    EXPECT_EQ(cart.cartItems.first().items.itemsId, QStringLiteral("2"));
    // Three lines go, but the page is told once, after which only the tea remains: 1 × 3 = 3.
    EXPECT_EQ(repaints, 1);
    EXPECT_DOUBLE_EQ(cart.totalAmount(), 3);
}

}  // namespace
