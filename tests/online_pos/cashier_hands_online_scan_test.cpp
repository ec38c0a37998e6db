#include "online_pos/online_till_window.h"

#include "support/sales_carts.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
#include "support/timed_keys.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QLabel>

// The online till in the program's window at 1366x768, in both languages: a
// scanner's codes back to back while each item's units are still on their
// way from the server.
class CashierHandsOnlineScan : public OnlineTillWindowTest {
protected:
    void SetUp() override {
        OnlineTillWindowTest::SetUp();
        server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                          {{"status", "success"},
                           {"data", QJsonArray{screenItem(1, "Tea", "123"), screenItem(2, "Cup", "222"),
                                               screenItem(3, "Dates", "62800054321")}}});
    }
    OnlineSalesInvoiceAdd* openTill(const QString& lang) {
        OnlineSalesInvoiceAdd* till = openTillIn(lang, 3);
        if (!till) return nullptr;
        keys = std::make_unique<TimedKeys>(app->windowHandle());
        return till;
    }
    QString shownItemName() const {
        for (CartLineDialog* d : app->findChildren<CartLineDialog*>())
            if (d->isVisible()) return d->findChild<QLabel*>("cartDialogItemName")->text();
        return {};
    }

    std::unique_ptr<TimedKeys> keys;
};

// Three codes while the first item's units are held at the server: each
// waits for the one before, finishes its dialog with one piece, and opens
// its own; the last takes the cashier's "1" and Enter.
TEST_F(CashierHandsOnlineScan, ThreeScansBackToBackWhileTheFirstIsLookedUp) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        prefs().remove(QStringLiteral("sales_cart_items"));
        OnlineSalesInvoiceAdd* till = openTill(lang);
        ASSERT_NE(till, nullptr);
        till->cart()->cartItems.clear();
        server->hold("/items/get_units.php");
        keys->scan("123");
        ASSERT_TRUE(waitFor([this] { return server->heldCount("/items/get_units.php") == 1; }, 3000));
        keys->scan("222");
        keys->scan("62800054321");
        server->release("/items/get_units.php");
        const QString dates = translateDatabase("Dates ع", "Dates");
        ASSERT_TRUE(waitFor([&] { return shownItemName() == dates && !till->isLoadingItem(); }, 8000))
            << shownItemName().toStdString();
        keys->type("1");
        keys->enter();
        ASSERT_TRUE(waitFor([&] { return till->cart()->cartItems.size() == 3; }, 3000));
        QStringList names;
        for (const CartItemsModel& l : till->cart()->cartItems) {
            names.append(l.items.itemsNameEn.value_or(QString()));
            EXPECT_DOUBLE_EQ(l.quantity, 1) << names.last().toStdString();
        }
        names.sort();
        EXPECT_EQ(names, QStringList({"Cup", "Dates", "Tea"}));
    }
}
