#include "purchase_order_form/po_form_fixture.h"

#include "app/app_navigator.h"
#include "support/qstring_printer.h"
#include "support/real_screens.h"
#include "support/two_language_window.h"
#include "support/window_input.h"
#include "widget/purchase_orders/purchase_order_form_page.h"
#include "widget/purchase_orders/purchase_order_form_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// The texts a shop meets in its second week, in the program's own window
// and in both interface languages, over the purchase-order database (one
// supplier; rice with its bag and carton units, salt).
class SecondWeek : public TwoLanguageWindowTest<PurchaseOrdersTest>, protected PoFormInput {
protected:
    void SetUp() override {
        TwoLanguageWindowTest<PurchaseOrdersTest>::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString("userType", "admin");
    }

    // The order form of that route in the window, opened over the register
    // as the program opens it.
    PurchaseOrderFormPage* openOrderForm(const QString& lang, const char* route, const QVariant& args = {}) {
        openWindow(lang, QStringLiteral("/local-purchase-orders_view"));
        window->nav()->to(route, args);
        RealScreens::settle();
        auto* p = qobject_cast<PurchaseOrderFormPage*>(window->nav()->currentPage());
        if (p) WindowInput::ready(p);
        return p;
    }
    static QString cell(PurchaseOrderFormPage* p, int row, int column) {
        return p->linesModel()->index(row, column).data().toString();
    }
};

// A whole quantity or percent reads as the shared formatter writes it ("3",
// "15%"), not in a number's program form ("3.0", "15.0%"), on the order's
// header, its lines and its totals, in the add form as typed and in the edit
// form of a stored order.
TEST_F(SecondWeek, PurchaseOrderFormShowsWholeQuantitiesAndRatesWithoutAPoint) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        const bool ar = lang == QLatin1String("ar");
        const QString tax = ar ? QStringLiteral("الضريبة") : QStringLiteral("Tax");
        const QString discount = ar ? QStringLiteral("الخصم") : QStringLiteral("Discount");

        // The add form: 3 bags of rice at 50 typed in the picker; 10 % off.
        PurchaseOrderFormPage* p = openOrderForm(lang, "/local-purchase-orders_add");
        ASSERT_NE(p, nullptr);
        PurchaseOrderHeaderFields* h = p->header();
        EXPECT_EQ(h->taxField()->text(), QStringLiteral("15")) << "the starting tax rate";
        WindowInput::click(p->addItemButton());
        RealScreens::settle();
        ItemPickerDialog* d = p->picker();
        ASSERT_NE(d, nullptr);
        tapRow(d, QStringLiteral("أرز"));
        retype(d->quantityField(), "3");
        retype(d->priceField(), "50");
        WindowInput::click(d->addButton());
        RealScreens::settle();
        ASSERT_TRUE(waitFor([&] { return p->linesModel()->rowCount() == 1; }));
        EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Quantity), QStringLiteral("3"));
        retype(h->discountField(), "10");
        PurchaseOrderTotalsCard* t = p->totals();
        EXPECT_EQ(t->taxLabel()->text(), tax + " (15%):");
        EXPECT_EQ(t->discountLabel()->text(), discount + " (10%):");
        // A rate with a fraction keeps it.
        retype(h->taxField(), "7.5");
        EXPECT_EQ(t->taxLabel()->text(), tax + " (7.5%):");

        // The edit form of a stored order: 50 bags at 2, tax 15, 5 % off.
        const qint64 id = addOrder("draft", {orderLine(rice, "أرز", 50, 2)}, {{"tax_percent", 15}, {"discount_percent", 5}});
        PurchaseOrderModel order;
        for (const PurchaseOrderModel& o : orders.getRecords())
            if (o.id == id) order = o;
        ASSERT_EQ(order.id.value_or(-1), id);
        p = openOrderForm(lang, "/local-purchase-orders_edit", QVariantMap{{"order", QVariant::fromValue(order)}});
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(waitFor([&] { return p->linesModel()->rowCount() == 1; }));
        EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Quantity), QStringLiteral("50"));
        EXPECT_EQ(p->header()->taxField()->text(), QStringLiteral("15"));
        EXPECT_EQ(p->header()->discountField()->text(), QStringLiteral("5"));
        EXPECT_EQ(p->totals()->taxLabel()->text(), tax + " (15%):");
        EXPECT_EQ(p->totals()->discountLabel()->text(), discount + " (5%):");
    }
}
