/*
 * Drives the add and edit dialogs of a cart line with real mouse and key events, then checks the
 * cart they leave behind. A test opens a dialog through openAdd or openEdit, works its parts by
 * object name, and reads the field texts, the last message request and the cart's lines.
 * Preferences and language are set before the dialog is opened. The two modes differ on purpose in
 * the expectations: a refused add stays open, while an edit with an empty quantity closes
 * unchanged, and the keypad's Save closes an add but leaves an edit open.
 */
#include "cart_dialogs/cart_sale_fixture.h"
#include "support/sales_carts.h"
#include "support/addon_cards.h"
#include "support/route_binding.h"

#include "controller/items/item_add_controller.h"
#include "core/localization/my_translation.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The dialogs opened over a shown window, on the real cart and the real
// file: "Tea" has the units box (10) and carton (100) and the add-on sugar
// (2); "Water" has no unit.
class CartLineDialogTest : public CartSaleTest {
protected:
    void SetUp() override {
        CartSaleTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        run("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price, quantity) VALUES "
            "(?, 'سكر', 'Sugar', 2, 0)",
            {tea});
        water = addItem("ماء", "Water", "333");
        // The height matters to the scrolling test, which measures the panel against 85% of it.
        host.resize(1100, 800);
        host.show();
        makeCart();
        // The dialog reads the units through the till route's item form.
        bindAsRoute(QStringLiteral("/localSalesInvoiceAdd"), {QStringLiteral("ItemAddController")});
    }
    void TearDown() override {
        // The dialog was given a pointer to the cart, so it goes before the base class tears its
        // part down. The QPointer is null if the dialog has already been deleted, which prevents a
        // second delete.
        if (dialog) delete dialog.data();
        host.hide();
        CartSaleTest::TearDown();
    }

    CartLineDialog& openAdd(qint64 item, const QString& ar, const QString& en) {
        dialog = SalesCartDialogs::showAddToCartDialog(&host, itemOf(item, ar, en), cart.get());
        EXPECT_TRUE(dialog);
        return *dialog;
    }
    CartLineDialog& openEdit(int line) {
        dialog = SalesCartDialogs::showEditCartItemDialog(cart.get(), line, &host);
        EXPECT_TRUE(dialog);
        return *dialog;
    }
    // Finds a child of the current dialog by object name. A missing part is recorded as a failure
    // and returned as null, because gtest's fatal assertions cannot be used in a function that
    // returns a value. Tests that expect a part to be absent call findChild directly, since this
    // would count the absence as a failure.
    template <typename T = QPushButton>
    T* part(const QString& name) const {
        T* w = dialog ? dialog->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void tap(const QString& name) {
        QWidget* w = part<QWidget>(name);
        if (!w) return;
        // A check box answers a press on its box or its text only.
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            // The style computes where the indicator sits for this box's current state and size,
            // so the click lands on it in any style. The middle of a wide box could lie beyond its
            // text.
            o.initFrom(box);
            const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box);
            QTest::mouseClick(box, Qt::LeftButton, {}, r.center());
            return;
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Presses one keypad button per character, with '<' standing for backspace. The keys act on
    // the active field, which is the quantity until Next moves on to the price.
    void keys(const QString& sequence) {
        for (const QChar ch : sequence) tap(QStringLiteral("cartDialogKey_") + (ch == u'<' ? QStringLiteral("⌫") : QString(ch)));
    }
    QString quantityText() const { return part<QLineEdit>("cartDialogQuantity")->text(); }
    QString totalText() const { return part<QLabel>("cartDialogTotal")->text(); }
    // False for a dialog that is hidden and for one that is already deleted, so tests need not
    // know which of the two closing does.
    bool open() const { return dialog && dialog->isVisible(); }

    QWidget host;
    QPointer<CartLineDialog> dialog;
    // Id of the item without units, set anew in SetUp.
    qint64 water = 0;
};

// Covers the add dialog's quantity rules. Plus on an empty field gives 1, and minus does not go
// below 1. Whole quantities step without decimals, while 1.5 steps to "2.50" and back to "1.50". A
// second decimal point is ignored, and backspace on an empty field does nothing.
TEST_F(CartLineDialogTest, AddDialogQuantityStepsKeysAndTheEmptySubmit) {
    openAdd(tea, "شاي", "Tea");
    ASSERT_TRUE(open());
    EXPECT_EQ(quantityText(), "");
    tap("cartDialogSubmit");
    EXPECT_TRUE(open()) << "a refused entry keeps the dialog";
    EXPECT_EQ(dialogs->lastRequest().message, txt("225"));
    EXPECT_TRUE(cart->cartItems.isEmpty());

    struct Step {
        QString action;  // "+", "-", or keypad keys ("<" is backspace)
        QString expected;
    };
    const QList<Step> steps{{"<", ""},    {"+", "1"},    {"-", "1"},    {"<", ""},     {"1.5", "1.5"},
                            {"+", "2.50"}, {"-", "1.50"}, {"<<<<", ""}, {"..", "."},   {"<", ""},
                            {"2", "2"},   {"+", "3"},    {"-", "2"}};
    // The steps are one continuous session: each starts from the text the one before it left, so
    // adding or moving a row changes what the later rows must expect.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action.toStdString());
        if (s.action == "+") tap("cartDialogPlus");
        else if (s.action == "-") tap("cartDialogMinus");
        else keys(s.action);
        EXPECT_EQ(quantityText(), s.expected);
    }
    // Fixed prices (the setting unset): a badge, no typed price, no Next/Save.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("cartDialogPrice"), nullptr);
    // The unit's price is stored as "10"; shown, it is an amount with two decimals.
    EXPECT_EQ(part<QLabel>("cartDialogPriceBadge")->text(), "10.00");
    EXPECT_EQ(dialog->findChild<QPushButton*>("cartDialogNextOrSave"), nullptr);
    EXPECT_FALSE(part<QLineEdit>("cartDialogQuantity")->isReadOnly()) << "the keyboard types beside the keypad";
}

TEST_F(CartLineDialogTest, AFractionalQuantityReachesTheCartAsTyped) {
    openAdd(tea, "شاي", "Tea");
    keys("1.5");
    // 1.5 × 10 = 15. No unit was tapped, so the price comes from the box, the first unit, which is
    // preselected.
    EXPECT_TRUE(totalText().endsWith("15.00")) << totalText().toStdString();
    tap("cartDialogSubmit");
    EXPECT_FALSE(open());
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 1.5);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, 10);
    EXPECT_EQ(cart->cartItems.at(0).unit.value_or(""), "علبة");
}

// Add-ons belong to the line, not to each piece. Three sugars at 2 make 6, and two boxes at 10
// make 20, so the line is 26. Multiplying the add-ons by the quantity as well would give 32.
TEST_F(CartLineDialogTest, AnAddOnRaisedToThreeCountsOnceInTheTotal) {
    openAdd(tea, "شاي", "Tea");
    tap("cartDialogAddonsHeader");
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Tick));
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Plus));
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Plus));
    // The tick itself counts as one, and the two presses on plus make three.
    EXPECT_EQ(AddonCards::text(dialog, 0, CartAddonsModel::QuantityRole), "3");
    EXPECT_EQ(part<QLabel>("cartDialogAddonsBadge")->text(), "6.00");
    keys("2");
    EXPECT_TRUE(totalText().endsWith("26.00")) << totalText().toStdString() << ": 2 × 10 + 6, add-ons once";
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Minus));
    EXPECT_EQ(part<QLabel>("cartDialogAddonsBadge")->text(), "4.00");
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Plus));
    tap("cartDialogSubmit");
    ASSERT_EQ(cart->cartItems.size(), 1);
    const CartItemsModel& line = cart->cartItems.at(0);
    EXPECT_DOUBLE_EQ(line.addonsTotal, 6);
    ASSERT_EQ(line.selectedAddons.size(), 1);
    EXPECT_EQ(line.selectedAddons.at(0).addonsName, "سكر");
    EXPECT_DOUBLE_EQ(line.selectedAddons.at(0).addonsQuantity, 3);
    EXPECT_DOUBLE_EQ(line.total(), 26);

    // Unticking gives the whole amount back.
    openAdd(tea, "شاي", "Tea");
    tap("cartDialogAddonsHeader");
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Tick));
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Plus));
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Tick));
    EXPECT_DOUBLE_EQ(dialog->form().addonsTotal(), 0);
}

TEST_F(CartLineDialogTest, ManyAddOnsScrollInsideThePanelAndTheLastOneStillCounts) {
    // Adds 39 extras to the sugar from SetUp, which makes 40 cards with indexes 0 to 39.
    for (int i = 1; i < 40; ++i)
        run("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price, quantity) VALUES "
            "(?, ?, ?, 1, 0)",
            {tea, QStringLiteral("إضافة %1").arg(i), QStringLiteral("Extra %1").arg(i)});
    openAdd(tea, "شاي", "Tea");
    // Taken before the add-ons are opened, as the height that the panel must outgrow.
    const int shut = dialog->panel()->height();
    tap("cartDialogAddonsHeader");
    // Open, the add-ons take the panel to its limit, then the form scrolls.
    EXPECT_TRUE(waitFor([&] { return dialog->panel()->height() > shut; })) << shut;
    EXPECT_LE(dialog->panel()->height(), int(host.height() * 0.85));
    // With a host 800 high the limit is 680, so the panel must end at 679 or 680. One pixel is
    // allowed for rounding.
    EXPECT_GE(dialog->panel()->height(), int(host.height() * 0.85) - 1);
    auto* scroll = part<QScrollArea>("cartDialogFormScroll");
    ASSERT_NE(scroll, nullptr);
    CartAddonsList* list = dialog->addonsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findChildren<QCheckBox*>().size(), 0) << "the cards are painted, not made of widgets";
    EXPECT_TRUE(AddonCards::tap(dialog, 39, AddonCards::Tick));
    // The click scrolled the form to the last card.
    const QPoint lastTick = list->viewport()->mapTo(scroll->viewport(), list->partRect(39, AddonCards::Tick).center());
    EXPECT_TRUE(scroll->viewport()->rect().contains(lastTick)) << lastTick.x() << "," << lastTick.y();
    EXPECT_TRUE(AddonCards::ticked(dialog, 39));
    keys("1");
    QPushButton* submit = part("cartDialogSubmit");
    EXPECT_FALSE(submit->visibleRegion().isEmpty()) << "the footer stays under the scrolling form";
    tap("cartDialogSubmit");
    ASSERT_EQ(cart->cartItems.size(), 1);
    // The extras cost 1 and sugar costs 2, so a total of 1 shows that the tick at the end of the
    // list was counted, and nothing else.
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).addonsTotal, 1);
}

// With typed prices the keypad serves two fields, and one button leads through them: it reads Next
// while the quantity is active and Save once the price is. Choosing another unit overwrites a
// typed price, but a price typed after that is kept.
TEST_F(CartLineDialogTest, TypedPricesTakeNextAndSaveAndAnotherUnitReplacesThePrice) {
    prefs().setBool("use_fixed_price", false);
    openAdd(tea, "شاي", "Tea");
    QPushButton* next = part("cartDialogNextOrSave");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "التالي");
    keys("4");
    EXPECT_EQ(quantityText(), "4") << "keys go to the quantity until the price is made active";
    tap("cartDialogNextOrSave");
    EXPECT_EQ(next->text(), "حفظ");
    // "10.00" has five characters, so six backspaces empty the field with one to spare. The same
    // six are enough for "100.00" below.
    keys("<<<<<<7");
    EXPECT_EQ(part<QLineEdit>("cartDialogPrice")->text(), "7");
    tap("cartDialogUnit_1");
    EXPECT_EQ(CartLineForm::numberOf(part<QLineEdit>("cartDialogPrice")->text()), 100) << "the carton's price";
    keys("<<<<<<8");
    // The button is on Save by now, so this adds the line and closes the dialog.
    tap("cartDialogNextOrSave");
    EXPECT_FALSE(open());
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_EQ(cart->cartItems.at(0).unit.value_or(""), "كرتون");
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, 8);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 4);
}

// The price of a fixed-price line comes from its unit. Water has none and there is no field to
// type one in, so a valid quantity alone is refused with the same message as an empty entry.
TEST_F(CartLineDialogTest, AnItemWithoutUnitsAndAFixedPriceCannotBeAdded) {
    openAdd(water, "ماء", "Water");
    EXPECT_EQ(dialog->findChild<QPushButton*>("cartDialogUnit_0"), nullptr);
    keys("1");
    tap("cartDialogSubmit");
    EXPECT_TRUE(open());
    EXPECT_EQ(dialogs->lastRequest().message, txt("225"));
    EXPECT_TRUE(cart->cartItems.isEmpty());
}

TEST_F(CartLineDialogTest, EditStepsByHalvesAndTheKeypadSaveAppliesInPlaceAndStoresTheCart) {
    prefs().setBool("use_fixed_price", false);
    cart->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 0.5, 10);
    // The second line holds the same item and unit at 12. The edit below brings the first line to
    // 12 as well, and the two must stay separate.
    cart->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 12,
                    QList<InvoiceAddonsModel>{[] {
                        InvoiceAddonsModel a;
                        a.addonsName = "سكر";
                        a.addonsPrice = 2;
                        a.addonsQuantity = 1;
                        return a;
                    }()},
                    2.0);
    ASSERT_EQ(cart->cartItems.size(), 2);
    openEdit(0);
    EXPECT_EQ(quantityText(), "0.5");
    EXPECT_EQ(part<QLineEdit>("cartDialogPrice")->text(), "10.00");
    // Editing steps by 0.5 and stops at 0.5, where adding steps by 1 and stops at 1. The result is
    // shown with one decimal.
    tap("cartDialogMinus");
    EXPECT_EQ(quantityText(), "0.5");
    tap("cartDialogPlus");
    EXPECT_EQ(quantityText(), "1.0");
    tap("cartDialogPlus");
    EXPECT_EQ(quantityText(), "1.5");
    tap("cartDialogNextOrSave");  // Next: the price
    keys("<<<<<12");
    tap("cartDialogNextOrSave");  // Save
    EXPECT_TRUE(open()) << "the keypad's Save keeps the dialog";
    EXPECT_EQ(dialogs->lastRequest().title, txt("113"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("538"));
    ASSERT_EQ(cart->cartItems.size(), 2) << "an edited line is not merged";
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 1.5);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, 12);

    // What a restart restores is the edited line.
    std::unique_ptr<SalesCartController> restartedOwned = SalesCarts::local();
    SalesCartController& restarted = *restartedOwned;
    restarted.onInit();
    ASSERT_EQ(restarted.cartItems.size(), 2);
    EXPECT_DOUBLE_EQ(restarted.cartItems.at(0).quantity, 1.5);
    EXPECT_DOUBLE_EQ(restarted.cartItems.at(0).price, 12);
}

// An empty quantity in an edit is reported with a message of its own and the dialog closes, unlike
// the add dialog, which stays open for another try.
TEST_F(CartLineDialogTest, EditFromTheFooterWithAnEmptyQuantityClosesAndChangesNothing) {
    cart->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("كرتون"), 2, 100);
    // Taken after the line is added and before the dialog opens, so the comparison at the end also
    // catches a save that rewrites the stored cart.
    const QString stored = prefs().getString(SalesCartController::kCartKey);
    openEdit(0);
    EXPECT_EQ(quantityText(), "2.0");
    EXPECT_EQ(dialog->findChild<QPushButton*>("cartDialogUnit_1")->isChecked(), true) << "the line's unit";
    keys("<<<");
    tap("cartDialogSubmit");
    ASSERT_TRUE(waitFor([&] { return !open(); }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("106"));
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 2);
    EXPECT_EQ(prefs().getString(SalesCartController::kCartKey), stored);
}

// Without the keypad, Enter does the work of Next and then of the footer's submit. Enter in the
// price field closes the edit, which the keypad's Save does not.
TEST_F(CartLineDialogTest, WithoutTheKeypadTheFieldsTakeTypingAndEnterMovesThenSubmits) {
    prefs().setBool("use_custom_keyboard", false);
    prefs().setBool("use_fixed_price", false);
    cart->addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 3, 3);
    openEdit(0);
    EXPECT_EQ(dialog->findChild<QPushButton*>("cartDialogKey_1"), nullptr);
    QLineEdit* quantity = part<QLineEdit>("cartDialogQuantity");
    QLineEdit* price = part<QLineEdit>("cartDialogPrice");
    quantity->setFocus();
    // Selecting the old text lets the typed digit replace it; otherwise the 4 would be added to
    // what is already there.
    quantity->selectAll();
    QTest::keyClicks(quantity, "4");
    QTest::keyClick(quantity, Qt::Key_Return);
    EXPECT_EQ(dialog->form().active, CartLineForm::Field::Price);
    price->selectAll();
    QTest::keyClicks(price, "2.5");
    // 4 × 2.5 = 10, taken from both typed fields before anything is submitted.
    EXPECT_TRUE(totalText().endsWith("10.00")) << totalText().toStdString();
    QTest::keyClick(price, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !open(); }));
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 4);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, 2.5);
}

}  // namespace

namespace {

// A picked add-on is matched to its card by name, so after a language change the old pick has no
// ticked card. It must still count in the total and survive the save. A line without a unit takes
// the first unit and its price, in place of the 7 it was stored with.
TEST_F(CartLineDialogTest, AnEditKeepsAddOnsOfTheOtherLanguageAndGivesAUnitlessLineTheFirstUnitsPrice) {
    // Sugar was picked under the Arabic interface; the line has no unit.
    cart->addToCart(itemOf(tea, "شاي", "Tea"), std::nullopt, 2, 7,
                    QList<InvoiceAddonsModel>{[] {
                        InvoiceAddonsModel a;
                        a.addonsName = "سكر";
                        a.addonsPrice = 2;
                        a.addonsQuantity = 2;
                        return a;
                    }()},
                    4.0);
    // The switch has to fall between adding the line and opening the dialog, so that the line
    // holds the Arabic name while the cards carry the English one.
    setLanguage("en");
    openEdit(0);
    tap("cartDialogAddonsHeader");
    EXPECT_FALSE(AddonCards::ticked(dialog, 0)) << "keyed by the Arabic name";
    EXPECT_EQ(CartLineForm::numberOf(part<QLabel>("cartDialogPriceBadge")->text()), 10) << "the first unit's price";
    // 2 × 10 for the boxes plus 2 × 2 for the sugar is 24. With the stored price of 7 it would be
    // 18.
    EXPECT_TRUE(totalText().endsWith("24.00")) << totalText().toStdString();
    tap("cartDialogSubmit");
    ASSERT_TRUE(waitFor([&] { return !open(); }));
    const CartItemsModel& line = cart->cartItems.at(0);
    EXPECT_EQ(line.unit.value_or(""), "box");
    EXPECT_DOUBLE_EQ(line.price, 10);
    EXPECT_DOUBLE_EQ(line.addonsTotal, 4);
    // Exactly one add-on: the save neither drops the Arabic entry nor adds an English one beside
    // it.
    ASSERT_EQ(line.selectedAddons.size(), 1);
    EXPECT_EQ(line.selectedAddons.at(0).addonsName, "سكر");
}

}  // namespace
