#include "online_pos/online_till_window.h"

#include "core/constant/settings_keys.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
#include "support/timed_keys.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QLabel>
#include <QLineEdit>

// The online till in the program's window at 1366x768, in both languages: a
// quantity above the unit's stock as the server's item rows carry it is
// refused in the add dialog with the save's words, the dialog as typed and
// the cart as it was; taken where negative stock is allowed.
class CashierHandsOnlineStock : public OnlineTillWindowTest {
protected:
    void SetUp() override {
        OnlineTillWindowTest::SetUp();
        server->replyJson("/items/get_units.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                           {"unit_price", "10"}, {"quantity", "5"}}}}});
    }
    OnlineSalesInvoiceAdd* openTill(const QString& lang) {
        prefs().remove(QStringLiteral("sales_cart_items"));
        OnlineSalesInvoiceAdd* till = openTillIn(lang, 2);
        if (!till) return nullptr;
        keys = std::make_unique<TimedKeys>(app->windowHandle());
        return till;
    }
    CartLineDialog* shownLineDialog() const {
        for (CartLineDialog* d : app->findChildren<CartLineDialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    QDialog* messageCard(QString* text = nullptr) const {
        for (QDialog* d : app->findChildren<QDialog*>())
            if (auto* m = d->findChild<QLabel*>("dialogMessage"); m && d->isVisible()) {
                if (text) *text = m->text();
                return d;
            }
        return nullptr;
    }
    // Tea's add dialog through its scanned code, the quantity typed and Enter.
    CartLineDialog* addTea(const QString& quantity) {
        keys->scan("123");
        CartLineDialog* d = nullptr;
        if (!waitFor([&] { return (d = shownLineDialog()) != nullptr; }, 6000)) return nullptr;
        auto* field = d->findChild<QLineEdit*>("cartDialogQuantity");
        if (!waitFor([field] { return field->hasFocus(); })) return nullptr;
        keys->type(quantity);
        keys->enter();
        return d;
    }

    std::unique_ptr<TimedKeys> keys;
};

TEST_F(CashierHandsOnlineStock, AQuantityAboveTheServersStockIsRefusedInTheAddDialog) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        prefs().setBool(SettingsKeys::allowNegativeStock, false);
        OnlineSalesInvoiceAdd* till = openTill(lang);
        ASSERT_NE(till, nullptr);
        till->cart()->cartItems.clear();

        CartLineDialog* d = addTea("7");
        ASSERT_NE(d, nullptr);
        QString text;
        ASSERT_TRUE(waitFor([&] { return messageCard(&text) != nullptr; })) << "nothing said of seven of five";
        EXPECT_EQ(text, translateDatabase("لا يوجد مخزون كافٍ من الصنف: ", "Not enough stock of the item: ") +
                            translateDatabase("Tea ع", "Tea") + "\n" + txt("1380") + ": 5");
        EXPECT_TRUE(till->cart()->cartItems.isEmpty());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->form().quantity, "7");
        messageCard()->reject();
        d->reject();
        ASSERT_TRUE(waitFor([&] { return shownLineDialog() == nullptr && messageCard() == nullptr; }));

        // Five of five goes in.
        ASSERT_NE(addTea("5"), nullptr);
        ASSERT_TRUE(waitFor([&] { return till->cart()->cartItems.size() == 1; }));
        EXPECT_DOUBLE_EQ(till->cart()->cartItems.first().quantity, 5);

        // Where negative stock is allowed, seven more go in.
        prefs().setBool(SettingsKeys::allowNegativeStock, true);
        ASSERT_NE(addTea("7"), nullptr);
        ASSERT_TRUE(waitFor([&] { return till->cart()->cartItems.value(0).quantity == 12; }));
        EXPECT_EQ(messageCard(), nullptr);
    }
    prefs().setBool(SettingsKeys::allowNegativeStock, false);
}
