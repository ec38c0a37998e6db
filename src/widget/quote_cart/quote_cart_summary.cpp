/*
 * Fits the shared cart summary panel to quotations by handing it texts, callbacks and per-line
 * formatters instead of overriding its drawing. quoteLook() gathers the fixed wording and picks
 * the line formatter for the local or online system, and noteOf() writes the tax note from the
 * cart's current figures. The panel calls back into these whenever it needs a text, so nothing
 * here caches an amount.
 */
#include "widget/quote_cart/quote_cart_summary.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

namespace {

// Read by the panel while it is built: it takes the cart, not the panel.
QString noteOf(const QuoteCartController& cart, bool online) {
    // The rate is rounded to a whole number for display only: 14.6 reads as 15.
    const QString rate = QString::number(cart.taxPercent(), 'f', 0);
    if (!online)
        return translateDatabase(QStringLiteral("الأسعار شاملة الضريبة ") + rate +
                                     QStringLiteral("% - سيتم استخراج الضريبة من الإجمالي"),
                                 QStringLiteral("Prices include ") + rate + QStringLiteral("% tax - tax extracted from total"));
    // The online note carries amounts as well as the rate, so it changes with the lines and not
    // just with the percent.
    const QString net = Money::text(cart.totalAmount());
    const QString tax = Money::text(cart.taxAmount());
    return translateDatabase(QStringLiteral("الأسعار شاملة الضريبة ") + rate + QStringLiteral("% — الصافي: ") + net +
                                 QStringLiteral(" | الضريبة: ") + tax,
                             QStringLiteral("Prices include ") + rate + QStringLiteral("% tax — Net: ") + net +
                                 QStringLiteral(" | Tax: ") + tax);
}

CartSummaryPanel::Look quoteLook(bool online) {
    CartSummaryPanel::Look look;
    look.objectName = QStringLiteral("quoteCartSummary");
    look.chipAr = QStringLiteral("شامل الضريبة");
    look.chipEn = QStringLiteral("Tax Inclusive");
    if (!online) look.deliveryPlaceholder = txt("444");
    look.emptyIcon = AppIcon::Quote;
    look.emptyText = translateDatabase("السلة فارغة", "Cart is Empty");
    look.emptyHint = translateDatabase("أضف أصنافاً لإنشاء عرض السعر", "Add items to create a quote");
    look.uniformLines = !online;
    if (online)
        look.textsOf = [](const CartLines&, const CartItemsModel& line, int index) {
            return QuoteCartSummary::onlineTexts(line, index);
        };
    else
        look.textsOf = [](const CartLines& cart, const CartItemsModel& line, int index) {
            // The cast holds because the constructor gives the panel a QuoteCartController as its
            // cart; a panel with this look over another kind of cart would break it.
            return QuoteCartSummary::localTexts(static_cast<const QuoteCartController&>(cart), line, index);
        };
    return look;
}

}  // namespace

// The base panel is built before m_quote and m_online are set, so the callbacks capture the
// constructor's arguments and not this. They and the text addresses point into the cart, which
// must outlive the panel.
QuoteCartSummary::QuoteCartSummary(QuoteCartController* cart, bool online, Actions actions, QWidget* parent)
    : CartSummaryPanel(cart,
                       {&cart->customerNameController, &cart->deliveryNumberController,
                        [cart] { cart->toggleTaxInclusive(); }, [cart] { cart->clearCart(); },
                        [cart, online] { return noteOf(*cart, online); }},
                       quoteLook(online), std::move(actions), parent),
      m_quote(cart),
      m_online(online) {}

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives 0.3. A whole number gets a
// decimal: 3 becomes 3.0, while 2.5 stays, and an exponent form such as 1e+20 is left without a
// suffix.
QString QuoteCartSummary::quantityText(double quantity) {
    QString t = QString::number(quantity, 'g', 15);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

LocalCustomSalesCartItemsTile::Texts QuoteCartSummary::localTexts(const QuoteCartController& cart,
                                                                  const CartItemsModel& line, int index) {
    LocalCustomSalesCartItemsTile::Texts t;
    t.number = QString::number(index + 1);
    const QString ar = line.items.itemsNameAr.value_or(QString());
    // The Arabic name comes first whatever the language; the English one stands in when it is
    // missing or empty, and with neither the title starts empty.
    t.title = !ar.isEmpty() ? ar : line.items.itemsNameEn.value_or(QString());
    // A unit made only of spaces counts as no unit.
    if (line.unit && !line.unit->trimmed().isEmpty()) t.title += QStringLiteral(" | ") + txt("158") + QLatin1Char(' ') + *line.unit;
    // The unit price and the line total both come from the cart's effective figures, so the two
    // follow the same tax setting.
    QString price = Money::text(cart.getEffectiveUnitPrice(line));
    if (cart.isTaxInclusive()) price += translateDatabase(" (شامل)", " (incl.)");
    t.details = txt("131") + QLatin1Char(' ') + quantityText(line.quantity) + QStringLiteral(" | ") + txt("132") +
                QLatin1Char(' ') + price;
    t.total = Money::text(cart.getEffectiveTotal(line));
    t.totalToolTip = txt("191") + t.total;
    return t;
}

LocalCustomSalesCartItemsTile::Texts QuoteCartSummary::onlineTexts(const CartItemsModel& line, int index) {
    // The line's own amounts: no tax is taken out here.
    return LocalCustomSalesCartItemsTile::textsOf(line, index, false, line.price, line.total());
}

// Worked out anew on each call by the same function as the panel's note, so the two agree for the
// same cart state.
QString QuoteCartSummary::noteText() const { return noteOf(*m_quote, m_online); }
