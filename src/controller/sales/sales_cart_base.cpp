/*
 * Holds one sale while it is rung up. Changes to lines, customer, payment method and tax are
 * applied to the fields, then stored in the preferences, then announced by changed(); those that
 * alter lines or totals also reach the customer display. Typed percents differ: their storing
 * waits for a pause, and a whole save or a clear in between discards the waiting text. onInit
 * fills in defaults before the stored cart overrides them. Code that edits cartItems or the public
 * switches directly must call lineChanged or termsChanged afterwards, or the stored copy, the
 * screen and the display fall behind.
 */
#include "controller/sales/sales_cart_base.h"

#include "controller/sales/cart_line_pieces.h"
#include "controller/sales/sales_cart_json.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"
#include "core/services/permission_service.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/customer_display_line.h"
#include "core/services/customer_display_service.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

SalesCartBase::SalesCartBase(QObject* parent) : CartLines(parent) {

    const QString center = prefs().getString(QStringLiteral("default_sales_cost_center"));
    bool ok = false;
    // Empty or non-numeric text fails the conversion and leaves costCenterId unset, which is not
    // the same as an id of 0.
    const qint64 id = center.trimmed().toLongLong(&ok);
    if (ok) costCenterId = id;
}

SalesCartBase::~SalesCartBase() = default;

void SalesCartBase::onInit() {
    taxPercentController.setText(taxEnabled ? QStringLiteral("15") : QStringLiteral("0"));
    receivedAmountController.setText(paymentKind == QLatin1String("network_payment")
                                         ? Money::text(finalAmount())
                                         : QString());
    // Runs after the default rate is set, because the restore compares the stored terms with the
    // fields and would otherwise have its rate overwritten by the default.
    _loadCartFromPrefs();
}


namespace {

bool cartInArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
QString cartByLanguage(const char* ar, const char* en) {
    return cartInArabic() ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

}  // namespace

// ---- lines ----

bool SalesCartBase::_compareAddons(QList<InvoiceAddonsModel>& a, QList<InvoiceAddonsModel>& b) {
    if (a.isEmpty() && b.isEmpty()) return true;
    if (a.size() != b.size()) return false;
    // Sorting by name makes the order of picking irrelevant: cheese x1, sauce x2 equals sauce x2,
    // cheese x1. The sort works on the caller's own lists, so both may come back reordered. Prices
    // are not compared, so a changed add-on price alone does not keep two lines apart.
    const auto byName = [](const InvoiceAddonsModel& x, const InvoiceAddonsModel& y) {
        return x.addonsName < y.addonsName;
    };
    std::stable_sort(a.begin(), a.end(), byName);
    std::stable_sort(b.begin(), b.end(), byName);
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].addonsName != b[i].addonsName || a[i].addonsQuantity != b[i].addonsQuantity) return false;
    }
    return true;
}

void SalesCartBase::addToCart(const ItemsModel& item, const std::optional<QString>& unit, double quantity,
                                         double price,
                                         const std::optional<QList<InvoiceAddonsModel>>& selectedAddons,
                                         std::optional<double> addonsTotal) {
    // Absent add-ons become an empty list, and so match a line that has none.
    mergeCartLine(cartItems, item, unit, quantity, price, selectedAddons.value_or(QList<InvoiceAddonsModel>{}),
                  addonsTotal.value_or(0.0), &SalesCartBase::_compareAddons);
    afterLinesChanged();
}

void SalesCartBase::removeFromCart(const QString& itemId) {
    // A copy: the line tiles pass the id of a line that this removes.
    const QString id = itemId;
    cartItems.removeIf([&id](const CartItemsModel& line) { return line.items.itemsId == id; });
    afterLinesChanged();
}

void SalesCartBase::addLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                            const QList<InvoiceAddonsModel>& addons, double addonsTotal) {
    addToCart(item, unit, quantity, price, addons, addonsTotal);
}

void SalesCartBase::lineChanged() { afterLinesChanged(); }

void SalesCartBase::afterLinesChanged() {
    // Stored before the signal, so that a listener reading the preferences finds the new lines.
    _saveCartToPrefs();
    Q_EMIT changed();
    _notifyDisplay();
}

void SalesCartBase::toggleTaxInclusive() {
    taxInclusive = !taxInclusive;
    termsChanged();
}

void SalesCartBase::termsChanged() {
    _saveCartToPrefs();
    Q_EMIT changed();
    _notifyDisplay();
}

void SalesCartBase::percentEdited() {
    // Only the terms text is queued here; the lines are not written again for each key. The totals
    // read the fields directly, so the screen and the display already show the new percent while
    // the write waits.
    m_typedTerms.type(kTermsKey, _termsText());
    Q_EMIT changed();
    _notifyDisplay();
}

void SalesCartBase::selectCustomer(const std::optional<CustomersModel>& customer) {
    // An empty customer also clears the name field. The display is not told, as nothing it is sent
    // depends on the customer.
    selectedCustomer = customer;
    customerNameController.setText(customer ? customer->name.value_or(QString()) : QString());
    _saveCartToPrefs();
    Q_EMIT changed();
}

void SalesCartBase::setPaymentMethod(const QString& method) {
    // Any text other than "deferred" counts as cash, so paymentMethod holds one of two values.
    paymentMethod = method == QLatin1String("deferred") ? method : QStringLiteral("cash");
    // A credit sale resets the kind of payment too, so a kind chosen earlier, such as an exchange,
    // does not stay on it. Going back to cash leaves the kind at network_payment.
    if (paymentMethod == QLatin1String("deferred")) paymentKind = QStringLiteral("network_payment");
    _saveCartToPrefs();
    Q_EMIT changed();
}

void SalesCartBase::clearCart(bool notifyDisplay) {
    cartItems.clear();
    exchangeAmountController.setText(QStringLiteral("0"));
    receivedAmountController.clear();
    exchangeInvoiceNumberController.clear();
    customerNameController.clear();
    deliveryNumberController.clear();
    selectedCustomer.reset();
    discountPercentController.setText(QStringLiteral("0"));
    paymentKind = QStringLiteral("network_payment");
    taxInclusive = false;
    // Removes the stored copy rather than saving an empty cart. The tax and rounding switches that
    // stay for the next sale are then held only in the fields, until the next save writes them
    // again.
    _clearCartFromPrefs();
    Q_EMIT changed();
    // The lines are gone by now, so this puts the display on its idle screen. A caller that wants
    // the display to keep what it shows, such as a payment, passes false.
    if (notifyDisplay) _notifyDisplay();
}

void SalesCartBase::clearReceivedAmount() {
    receivedAmountController.clear();
    Q_EMIT changed();
}

void SalesCartBase::clearExchange() {
    exchangeAmountController.setText(QString());
    receivedAmountController.clear();
    exchangeInvoiceNumberController.clear();
    Q_EMIT changed();
}

// ---- totals ----

DocumentTerms SalesCartBase::terms() const {
    // Built afresh from the fields on each call, so an edited percent or switch counts in the next
    // total without any refresh.
    return cartTerms(rate(), taxInclusive, taxEnabled, discountPercent(), changeDiscount);
}


// The received field holds the network part when the payment is split with cash, so
// networkAmount() and receivedAmount() both read it.
double SalesCartBase::networkAmount() const { return numberOf(receivedAmountController.text()); }
double SalesCartBase::cashAmount() const { return numberOf(cashAmountController.text()); }
double SalesCartBase::exchangeAmount() const { return numberOf(exchangeAmountController.text()); }

double SalesCartBase::receivedAmount() const {
    return numberOf(receivedAmountController.text()) + numberOf(exchangeAmountController.text());
}

double SalesCartBase::remainingAmount() const {
    // Positive is change to give back, negative is still owed. For a final amount of 100, network
    // 60 and cash 50 leave 10, and the exchange amount is not counted. With the other kinds, 30
    // received and an exchange of 60 leave -10, and the cash part is not counted.
    if (paymentKind == QLatin1String("network_payment")) return networkAmount() + cashAmount() - finalAmount();
    return receivedAmount() - finalAmount();
}

double SalesCartBase::getEffectiveUnitPrice(const CartItemsModel& line) const {
    // A price of 115 that includes 15% tax gives 115 / 1.15 = 100. A price entered without tax, or
    // a rate of 0, is returned unchanged.
    return dividesTax() ? line.price / (1.0 + rate() / 100.0) : line.price;
}

double SalesCartBase::getEffectiveTotal(const CartItemsModel& line) const {
    return cartLineNet(cartItems, line, terms());
}

// ---- the saved copy ----

QList<QPair<QString, QString>> SalesCartBase::_storedFields() const {
    // The customer is written even when there is none, so that deselecting one replaces the
    // earlier record and a restart does not bring it back.
    return {{kCustomerKey, SalesCartJson::recordText(selectedCustomer ? std::optional<QVariantMap>(selectedCustomer->toJson())
                                                                      : std::nullopt)},
            {kPaymentMethodKey, paymentMethod},
            {kTermsKey, _termsText()}};
}

QString SalesCartBase::_termsText() const {
    return SalesCartJson::termsText({.discount = discountPercentController.text(),
                                     .taxPercent = taxPercentController.text(),
                                     .taxInclusive = taxInclusive,
                                     .taxEnabled = taxEnabled,
                                     .roundDown = changeDiscount});
}

void SalesCartBase::_saveCartToPrefs() const {
    // The whole write holds the terms as they are now.
    m_typedTerms.drop();
    _storeCart();
}

void SalesCartBase::_clearCartFromPrefs() const {
    // Dropped before the removal: a terms write still waiting would otherwise put kTermsKey back
    // after the cart is gone.
    m_typedTerms.drop();
    _dropStoredCart();
}

void SalesCartBase::_storeCart() const {
    // Lines and fields go into the same store call, so a change to either writes the whole cart.
    SalesCartJson::store(kCartKey, cartItems, QStringLiteral("السلة"), _storedFields());
}

void SalesCartBase::_dropStoredCart() const {
    SalesCartJson::drop(kCartKey, QStringLiteral("السلة"));
    // The payment method stays for the next sale; the customer was this one's.
    SalesCartJson::dropKeys({kCustomerKey, kTermsKey}, QStringLiteral("السلة"));
}

void SalesCartBase::_loadCartFromPrefs() {
    // How the last cart was paid, kept also after its sale.
    const QString method = prefs().getString(kPaymentMethodKey);
    bool anyChange = false;
    // Only the two known methods are accepted; missing or unknown text leaves the current one. An
    // equal value is not a change, which spares a needless repaint below.
    if ((method == QLatin1String("deferred") || method == QLatin1String("cash")) && method != paymentMethod) {
        paymentMethod = method;
        anyChange = true;
    }
    const bool restored = SalesCartJson::restore(kCartKey, cartItems, QStringLiteral("السلة"));
    if (const std::optional<QVariantMap> customer = SalesCartJson::recordOf(prefs().getString(kCustomerKey))) {
        selectedCustomer = CustomersModel::fromJson(*customer);
        customerNameController.setText(selectedCustomer->name.value_or(QString()));
        anyChange = true;
    }
    // The terms as the fields have them now. Stored terms that equal them touch no field and do
    // not count as a change.
    const SalesCartJson::Terms shown{.discount = discountPercentController.text(),
                                     .taxPercent = taxPercentController.text(),
                                     .taxInclusive = taxInclusive,
                                     .taxEnabled = taxEnabled,
                                     .roundDown = changeDiscount};
    SalesCartJson::Terms terms = shown;
    if (SalesCartJson::readTerms(prefs().getString(kTermsKey), terms) && terms != shown) {
        discountPercentController.setText(terms.discount);
        taxPercentController.setText(terms.taxPercent);
        taxInclusive = terms.taxInclusive;
        taxEnabled = terms.taxEnabled;
        changeDiscount = terms.roundDown;
        anyChange = true;
    }
    // A credit sale is owed by its customer: a kept "deferred" whose customer
    // did not come back (a cart saved already takes its customer with it)
    // would sell on credit to nobody.
    if (paymentMethod == QLatin1String("deferred") && !selectedCustomer) {
        // Set in the field only: the stored method is replaced by the next save of the cart, not
        // here.
        paymentMethod = QStringLiteral("cash");
        anyChange = true;
    }
    // With nothing restored and nothing altered, no signal is sent. The display is updated only
    // when lines came back; a customer, method or terms alone just repaint the screen.
    if (!restored && !anyChange) return;
    Q_EMIT changed();
    if (restored) _notifyDisplay();
}

// ---- the customer display ----

CustomerDisplayService* SalesCartBase::_display() const { return Services::find<CustomerDisplayService>(); }

void SalesCartBase::_notifyDisplay() {
    CustomerDisplayService* display = _display();
    // Without a registered display service there is nothing to update, and the cart works the
    // same.
    if (!display) return;
    const QVariantMap company = _companyInfo();
    const QString nameAr = company.value(QStringLiteral("name_ar")).toString();
    const QString nameEn = company.value(QStringLiteral("name_en")).toString();
    const QString logo = company.value(QStringLiteral("logo")).toString();
    const QString name = translateDatabase(nameAr, nameEn);
    // An empty cart shows the company's idle screen rather than a list with zero totals.
    if (cartItems.isEmpty()) {
        display->showIdle(name, nameEn, logo);
        return;
    }
    QList<CustomerDisplayLine> lines;
    lines.reserve(cartItems.size());
    for (const CartItemsModel& line : cartItems) lines.append(line.displayLine());
    display->updateCart(name, lines, logo, totalAmount(), taxAmount(), discountAmount(), finalAmount());
}

void SalesCartBase::_notifyDisplayPayment(const SavedSale& sale) {
    _notifyDisplayPayment(sale.finalAmount, sale.receivedAmount, sale.changeAmount);
}

void SalesCartBase::_notifyDisplayPayment(double finalAmount, double received, double change) {
    CustomerDisplayService* display = _display();
    if (!display) return;
    display->showPayment(finalAmount, received, change);
    // Tied to the display, not to the cart: the thank-you screen follows
    // even when the cashier has left the sales screen meanwhile.
    QTimer::singleShot(3000, display, [] {
        // The timer is dropped if the display object is destroyed within the three seconds. The
        // service is looked up again because it may have been unregistered or replaced by then.
        if (CustomerDisplayService* later = Services::find<CustomerDisplayService>()) later->showThankYou();
    });
}

// ---- exchange ----

void SalesCartBase::searchExchangeInvoice(const QString& returnNumber) {
    // An empty number is ignored without a repaint. The signal below covers what the fetch changed
    // before it returned; a derived cart whose answer arrives later has to send its own.
    if (returnNumber.isEmpty()) return;
    fetchExchangeInvoiceAmount(returnNumber);
    Q_EMIT changed();
}

// ---- what both saves share ----

QList<SaleLine> SalesCartBase::_saleLines(bool withCategory) const {
    QList<SaleLine> out;
    out.reserve(cartItems.size());
    for (const CartItemsModel& line : cartItems) {
        SaleLine l;
        // Missing ids, units and names become empty text, so an incomplete line is still sold and
        // keeps its place in the list.
        l.productId = line.items.itemsId.value_or(QString());
        l.productName = translateDatabase(line.items.itemsNameAr.value_or(QString()),
                                          line.items.itemsNameEn.value_or(QString()));
        l.quantity = line.quantity;
        // The price goes out as it was entered, with tax still inside when prices include it;
        // getEffectiveUnitPrice is not applied here.
        l.unitPrice = line.price;
        l.totalPrice = DocumentTotals::lineAmount(line.total());
        l.unit = line.unit.value_or(QString());
        l.addonsPrice = line.addonsTotal;
        for (const InvoiceAddonsModel& a : line.selectedAddons)
            l.addons.append({a.addonsName, a.addonsPrice, a.addonsQuantity});
        // The item's own category id comes first, then the one under categoriesId, then empty
        // text.
        if (withCategory)
            l.categoryId = line.items.itemsCategoriesId.value_or(line.items.categoriesId.value_or(QString()));
        out.append(l);
    }
    return out;
}

void SalesCartBase::_confirmOrBlockCreditLimit(double balance, double limit,
                                                          std::function<void(bool)> decided) {
    const QString title = cartByLanguage("تجاوز حدّ الائتمان", "Credit Limit Exceeded");
    // The limit itself is not compared here, so the caller must already have found it exceeded. An
    // administrator passes without the permission being looked up.
    if (PermissionService::userType() != QLatin1String("admin") &&
        !PermissionService::can(QStringLiteral("can_override_credit_limit"))) {
        CustomDefaultDialogs::error(title, cartByLanguage("العميل تجاوز حدّ الائتمان ولا تملك صلاحية التجاوز.",
                                                      "Customer exceeded credit limit and you lack override permission."));
        // On a refusal the answer comes before this method returns; otherwise it comes from the
        // dialog's callback. The caller has to cope with both.
        decided(false);
        return;
    }
    // The dialog shows the sum that passes the limit: a balance of 900 and an invoice of 250 give
    // 1150 against a limit of 1000.
    const double invoice = finalAmount();
    const QString text =
        cartInArabic()
            ? QStringLiteral("العميل يتجاوز حدّ الائتمان:\nالرصيد الحالي %1 + الفاتورة %2 = %3 يتجاوز الحدّ %4.\nهل تتابع؟")
                  .arg(Money::text(balance), Money::text(invoice), Money::text(invoice + balance), Money::text(limit))
            : QStringLiteral("Customer exceeds credit limit:\nCurrent balance %1 + invoice %2 = %3 exceeds limit %4.\n"
                             "Continue?")
                  .arg(Money::text(balance), Money::text(invoice), Money::text(invoice + balance), Money::text(limit));
    // Continuing stores a credit sale over its limit: Enter and Escape answer nothing.
    DialogPresenter::confirmMoney(title, text, cartByLanguage("متابعة", "Continue"), cartByLanguage("إلغاء", "Cancel"),
                                  [decided](bool accepted) { decided(accepted); }, QStringLiteral("credit_limit"));
}

