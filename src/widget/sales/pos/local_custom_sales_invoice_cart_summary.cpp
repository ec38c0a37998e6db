/*
 * Sets up the shared cart panel for a sale and adds no behaviour of its own. wiringOf hands the
 * panel the cart's text controllers and callbacks, saleLook its texts and icon, and the
 * constructor passes both on to the base class. The callbacks keep the raw cart pointer, so the
 * cart has to live as long as the panel may call them.
 */
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"

#include "controller/sales/sales_cart_base.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

namespace {

CartSummaryPanel::Wiring wiringOf(SalesCartBase* cart) {
    CartSummaryPanel::Wiring w;
    w.customerName = &cart->customerNameController;
    w.deliveryNumber = &cart->deliveryNumberController;
    w.toggleTaxInclusive = [cart] { cart->toggleTaxInclusive(); };
    w.clearCart = [cart] { cart->clearCart(); };
    // Built anew on each call, so the note shows the cart's figures as they stand then. The rate
    // is the controller's text as it is: "15" gives "Prices inclusive of tax 15%".
    w.noteText = [cart] {
        const QString rate = cart->taxPercentController.text();
        const QString total = Money::text(cart->totalAmount());
        const QString tax = Money::text(cart->taxAmount());
        return translateDatabase(QStringLiteral("الأسعار شاملة الضريبة ") + rate + QStringLiteral("% — الإجمالي: ") +
                                     total + QStringLiteral(" | الضريبة: ") + tax,
                                 QStringLiteral("Prices inclusive of tax ") + rate + QStringLiteral("% — Net: ") +
                                     total + QStringLiteral(" | Tax: ") + tax);
    };
    return w;
}

CartSummaryPanel::Look saleLook() {
    CartSummaryPanel::Look look;
    look.objectName = QStringLiteral("cartSummary");
    look.titled = true;
    look.chipAr = QStringLiteral("شامل الضريبة");
    look.chipEn = QStringLiteral("Tax included");
    look.emptyIcon = AppIcon::ShoppingCart;
    look.emptyText = txt("130");
    look.emptyHint = txt("257");
    return look;
}

}  // namespace

LocalCustomSalesInvoiceCartSummary::LocalCustomSalesInvoiceCartSummary(SalesCartBase* cart, Actions actions,
                                                                       QWidget* parent)
    : CartSummaryPanel(cart, wiringOf(cart), saleLook(), std::move(actions), parent) {}
