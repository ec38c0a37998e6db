// The till's dialogs and bar over the online cart: the add-to-cart dialog
// with units and add-ons handed in from the server, the payment rules and
// the bottom bar's payment method.
#include "online_pos/online_pos_fixture.h"
#include "support/addon_cards.h"

#include "controller/sales/payment_options.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

class OnlinePosDialogsTest : public OnlinePosTest {
protected:
    void SetUp() override {
        OnlinePosTest::SetUp();
        host.resize(1100, 800);
        host.show();
        makeCart();
    }
    void TearDown() override {
        if (dialog) delete dialog.data();
        host.hide();
        OnlinePosTest::TearDown();
    }
    CartLineDialog& openAdd() {
        ItemUnit box;
        box.unitNameAr = QStringLiteral("علبة");
        box.unitNameEn = QStringLiteral("box");
        box.unitPrice = QStringLiteral("10");
        ItemAddons cheese;
        cheese.addonsNameAr = QStringLiteral("جبن");
        cheese.addonsNameEn = QStringLiteral("Cheese");
        cheese.addonsPrice = QStringLiteral("5");
        dialog = SalesCartDialogs::showAddToCartDialog(&host, item("7", "Tea"), cart.get(),
                                                       CartLineChoices{{box}, {cheese}, std::nullopt});
        EXPECT_TRUE(dialog);
        return *dialog;
    }
    template <typename T = QPushButton> T* part(const QString& name) const {
        T* w = dialog ? dialog->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void tap(const QString& name) {
        QWidget* w = part<QWidget>(name);
        if (!w) return;
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(box);
            QTest::mouseClick(box, Qt::LeftButton, {},
                              box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box).center());
            return;
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    QWidget host;
    QPointer<CartLineDialog> dialog;
};

}  // namespace

// "Add" at once refuses with "225"; the quantity steps as at the till; an
// add-on counts once whatever the quantity; the line goes in as typed.
TEST_F(OnlinePosDialogsTest, TheAddToCartDialogOverTheServersUnitsAndAddOns) {
    CartLineDialog& d = openAdd();
    EXPECT_EQ(part<QPushButton>("cartDialogUnit_0")->text(), "box");
    EXPECT_EQ(d.form().price, "10");
    tap("cartDialogSubmit");
    EXPECT_EQ(dialogs->lastRequest().message, txt("225"));
    EXPECT_TRUE(cart->cartItems.isEmpty());

    for (const char* k : {"1", ".", "5"}) tap(QStringLiteral("cartDialogKey_") + k);
    tap("cartDialogMinus");
    EXPECT_EQ(part<QLineEdit>("cartDialogQuantity")->text(), "0.50");

    tap("cartDialogAddonsHeader");
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Tick));
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Plus));
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Plus));
    EXPECT_EQ(AddonCards::text(dialog, 0, CartAddonsModel::AmountRole), "15.00");
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Tick));
    EXPECT_DOUBLE_EQ(d.form().addonsTotal(), 0);
    EXPECT_TRUE(AddonCards::tap(dialog, 0, AddonCards::Tick));
    tap("cartDialogSubmit");
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(cart->cartItems.first().quantity, 0.5);
    EXPECT_DOUBLE_EQ(cart->cartItems.first().addonsTotal, 5);
    EXPECT_EQ(cart->cartItems.first().unit.value_or(""), "box");
    EXPECT_EQ(prefs().getString(SalesCartBase::kCartKey).count("\"items_id\""), 1) << "stored at once";
}

// The payment rules read the online cart: a card sale opens fully covered to
// two decimals, the cash row only for a card part between 0 and the final
// amount; Credit on the bar resets the kind, Cash keeps it.
TEST_F(OnlinePosDialogsTest, PaymentRulesAndTheBarsMethodOverTheOnlineCart) {
    cart->taxPercentController.setText("15");
    cart->addToCart(item("7", "Tea"), std::nullopt, 1, 10.01);
    PaymentOptions options(cart.get(), true);
    options.open();
    EXPECT_EQ(cart->receivedAmountController.text(), "11.51");
    struct Case {
        QString card;
        bool cashRow;
    };
    for (const Case& k : QList<Case>{{"0", false}, {"5", true}, {"11.5115", false}, {"20", false}}) {
        cart->receivedAmountController.setText(k.card);
        EXPECT_EQ(options.showsCashPart(), k.cashRow) << k.card.toStdString();
    }

    SalesBottomBar bar(cart.get(), [](SalesCartBase&) {});
    bar.show();
    cart->paymentKind = "cash_payment";
    QTest::mouseClick(bar.cashButton(), Qt::LeftButton);
    EXPECT_EQ(cart->paymentKind, "cash_payment");
    QTest::mouseClick(bar.creditButton(), Qt::LeftButton);
    EXPECT_EQ(cart->paymentMethod, "deferred");
    EXPECT_EQ(cart->paymentKind, "network_payment");
}
