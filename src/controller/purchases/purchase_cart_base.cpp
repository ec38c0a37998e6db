/*
 * Holds the purchase cart in memory and keeps a stored copy of its lines, supplier and terms in
 * the preferences. A change to a line, the supplier or a tax switch writes the copy at once and
 * then emits changed(), while a typed percent waits in m_typedTerms. _loadCartFromPrefs() brings
 * the stored copy back, and clearCart() drops the lines but keeps the terms. snapshot() copies the
 * cart with its amounts, so it has to be taken before the cart is cleared.
 */
#include "controller/purchases/purchase_cart_base.h"

#include "controller/sales/cart_line_pieces.h"
#include "controller/sales/sales_cart_json.h"
#include "core/class/custom_default_dialogs.h"
#include "core/constant/settings_keys.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/domain/parties/credit_party.h"

#include <cmath>
#include <exception>

PurchaseCartBase::PurchaseCartBase(QObject* parent) : Controller(parent) {
    bool ok = false;
    const qint64 id = prefs().getString(SettingsKeys::defaultPurchasesCostCenter).trimmed().toLongLong(&ok);
    // An empty or non-numeric setting fails the conversion and leaves the default cost center as
    // it was.
    if (ok) defaultCostCenterId = id;
}

PurchaseCartBase::~PurchaseCartBase() = default;

// ---- lines ----

void PurchaseCartBase::addToCart(const ItemsModel& item, const std::optional<QString>& unit, double quantity,
                                 double price) {
    // A line is one item in one unit: the same item in another unit is
    // another price list, so it gets its own line.
    for (CartItemsModel& line : cartItems) {
        // A missing unit and an empty one count as the same unit. Quantities add up but the last
        // price wins for the whole line: 2 at 10 followed by 3 at 12 becomes 5 at 12.
        if (line.items.itemsId == item.itemsId && line.unit.value_or(QString()) == unit.value_or(QString())) {
            line.quantity += quantity;
            line.price = price;
            _saveCartToPrefs();
            Q_EMIT changed();
            return;
        }
    }
    cartItems.append(makeCartLine(item, unit, quantity, price));
    _saveCartToPrefs();
    Q_EMIT changed();
}

void PurchaseCartBase::removeFromCart(const QString& itemId, const std::optional<QString>& unit) {
    for (int i = 0; i < cartItems.size(); ++i) {
        const CartItemsModel& line = cartItems[i];
        if (line.items.itemsId.value_or(QString()) == itemId &&
            line.unit.value_or(QString()) == unit.value_or(QString())) {
            cartItems.removeAt(i);
            // One line at most is removed, and the loop must stop here because the indexes after
            // it have shifted. The save and the signal follow even when no line matched.
            break;
        }
    }
    _saveCartToPrefs();
    Q_EMIT changed();
}

void PurchaseCartBase::removeLineAt(int index) {
    if (index < 0 || index >= cartItems.size()) return;
    // A copy, because removeFromCart() changes the list while it still needs the unit. Removing by
    // item and unit relies on addToCart() keeping one line for each such pair.
    const CartItemsModel line = cartItems.at(index);
    removeFromCart(line.items.itemsId.value_or(QString()), line.unit);
}

// Both values replace the old ones, unlike addToCart(), which adds the quantity. A quantity of 0
// is stored as it is and the line stays.
void PurchaseCartBase::updateLine(int index, double quantity, double price) {
    if (index < 0 || index >= cartItems.size()) return;
    cartItems[index].quantity = quantity;
    cartItems[index].price = price;
    _saveCartToPrefs();
    Q_EMIT changed();
}

void PurchaseCartBase::selectSupplier(const SupplierModel& supplier) {
    selectedSupplier = supplier;
    supplierNameController.setText(supplier.name.value_or(QString()));
    _saveCartToPrefs();
    Q_EMIT changed();
}

void PurchaseCartBase::toggleTaxInclusive() {
    isTaxInclusive = !isTaxInclusive;
    termsChanged();
}

void PurchaseCartBase::setTaxEnabled(bool on) {
    isTaxEnabled = on;
    // The typed percent is overwritten either way: with 5 typed, switching the tax off gives 0 and
    // switching it on again gives 15, not 5.
    taxPercentController.setText(on ? QStringLiteral("15") : QStringLiteral("0"));
    termsChanged();
}

void PurchaseCartBase::termsChanged() {
    _saveCartToPrefs();
    Q_EMIT changed();
}

void PurchaseCartBase::percentEdited() {
    // Typing does not store the whole cart at each edit; only the terms text is handed over, to be
    // written later. clearCart() writes a waiting text at once, and _saveCartToPrefs() discards
    // it.
    m_typedTerms.type(kTermsKey, termsText());
    Q_EMIT changed();
}

void PurchaseCartBase::clearCart() {
    // The percents stay for the next purchase: a typed one still waiting is
    // kept now.
    m_typedTerms.writeNow();
    cartItems.clear();
    supplierNameController.setText(QString());
    // The supplier has its own key, which _clearCartFromPrefs() does not touch, so it must be
    // dropped here too or the next load would select the supplier again.
    if (dropsSupplierOnClear()) {
        selectedSupplier.reset();
        SalesCartJson::dropKeys({kSupplierKey}, QStringLiteral("سلة المشتريات"));
    }
    _clearCartFromPrefs();
    Q_EMIT changed();
}

// There is a hint only for a cash purchase whose paying box has a known balance; that balance is
// set against the final amount.
std::optional<Money::BalanceHint> PurchaseCartBase::cashBalanceHint() const {
    if (selectedPaymentMethod != QLatin1String("cash")) return std::nullopt;
    const std::optional<double> held = payingBoxBalance();
    if (!held) return std::nullopt;
    return Money::balanceHint(Money::Source::CashBox, *held, finalAmount());
}

// True means the purchase was refused and the warning has been shown, so the caller must not go
// on. A selected supplier without an id is passed on as an empty text, and no supplier as an
// invalid value.
bool PurchaseCartBase::warnIfCreditWithoutSupplier() const {
    const QVariant supplier = selectedSupplier ? QVariant(selectedSupplier->id.value_or(QString())) : QVariant();
    if (!CreditParty::missing(selectedPaymentMethod, supplier)) return false;
    CustomDefaultDialogs::warning(txt("483"), CreditParty::refusal(PartyKind::Supplier));
    return true;
}

// ---- amounts ----

DocumentTerms PurchaseCartBase::terms() const {
    return cartTerms(rate(), isTaxInclusive, isTaxEnabled, discountPercent(), isChangeDiscount);
}

// ---- the stored copy ----

QString PurchaseCartBase::termsText() const {
    // The percents are kept as the texts in their fields, not as numbers, so a restored field
    // shows what was typed.
    return SalesCartJson::termsText({.discount = discountController.text(),
                                     .taxPercent = taxPercentController.text(),
                                     .taxInclusive = isTaxInclusive,
                                     .taxEnabled = isTaxEnabled,
                                     .roundDown = isChangeDiscount});
}

void PurchaseCartBase::_saveCartToPrefs() const {
    // The present terms are written below, so a waiting text is out of date; left in place, it
    // could later overwrite them.
    m_typedTerms.drop();
    QList<QPair<QString, QString>> fields = storedAlongside();
    fields.append({kSupplierKey, SalesCartJson::recordText(selectedSupplier ? std::optional<QVariantMap>(selectedSupplier->toJson())
                                                                            : std::nullopt)});
    fields.append({kTermsKey, termsText()});
    SalesCartJson::store(kCartKey, cartItems, QStringLiteral("سلة المشتريات"), fields);
}

void PurchaseCartBase::_clearCartFromPrefs() const { SalesCartJson::drop(kCartKey, QStringLiteral("سلة المشتريات")); }

void PurchaseCartBase::_loadCartFromPrefs() {
    bool restored = SalesCartJson::restore(kCartKey, cartItems, QStringLiteral("سلة المشتريات"));
    // The terms on screen are the base for the comparison: stored terms equal to them do not count
    // as restored. With no lines and no supplier either, the method returns without changed().
    const SalesCartJson::Terms shown{.discount = discountController.text(),
                                     .taxPercent = taxPercentController.text(),
                                     .taxInclusive = isTaxInclusive,
                                     .taxEnabled = isTaxEnabled,
                                     .roundDown = isChangeDiscount};
    SalesCartJson::Terms terms = shown;
    if (SalesCartJson::readTerms(prefs().getString(kTermsKey), terms) && terms != shown) {
        discountController.setText(terms.discount);
        taxPercentController.setText(terms.taxPercent);
        isTaxInclusive = terms.taxInclusive;
        isTaxEnabled = terms.taxEnabled;
        isChangeDiscount = terms.roundDown;
        restored = true;
    }
    if (const std::optional<QVariantMap> supplier = SalesCartJson::recordOf(prefs().getString(kSupplierKey))) {
        selectedSupplier = SupplierModel::fromJson(*supplier);
        supplierNameController.setText(selectedSupplier->name.value_or(QString()));
    } else if (!restored) {
        return;
    }
    Q_EMIT changed();
}

// ---- the saved copy ----

QString PurchaseCartBase::lineName(const CartItemsModel& line) {
    const QString ar = line.items.itemsNameAr.value_or(QString());
    const QString en = line.items.itemsNameEn.value_or(QString());
    const MyServices* services = MyServices::instance();
    // Arabic is also the language when no services exist yet.
    const bool arabic = !services || services->lang == QLatin1String("ar");
    const QString& first = arabic ? ar : en;
    // A blank name falls back to the other language: in Arabic, an item with only an English name
    // shows that one. With both blank the result is blank.
    return first.trimmed().isEmpty() ? (arabic ? en : ar) : first;
}

// Lines and supplier are copied by value, so later changes to the cart do not reach a saved
// invoice's snapshot.
PurchaseInvoiceSnapshot PurchaseCartBase::snapshot(const QString& invoiceNumber) const {
    PurchaseInvoiceSnapshot s;
    s.invoiceNumber = invoiceNumber;
    s.lines = cartItems;
    s.supplier = selectedSupplier;
    s.paymentMethod = selectedPaymentMethod;
    s.takeAmounts(documentAmounts(rate()));
    s.taxPercentText = taxPercentController.text();
    s.taxEnabled = isTaxEnabled;
    s.taxInclusive = isTaxInclusive;
    s.changeDiscount = isChangeDiscount;
    return s;
}

void PurchaseCartBase::setPrinter(Printer printer) {
    // An empty printer must leave m_printer empty; inside the wrapper below it would look like a
    // printer that is set.
    if (!printer) {
        m_printer = {};
        return;
    }
    // A plain printer does not report its end, so `ended` runs as soon as its call returns.
    m_printer = [printer = std::move(printer)](const PurchaseInvoiceSnapshot& saved, std::function<void()> ended) {
        printer(saved);
        if (ended) ended();
    };
}

QString PurchaseCartBase::paymentMethodText(const QString& method) {
    if (method == QLatin1String("deferred")) return txt("143");
    if (method == QLatin1String("cash")) return txt("142");
    // Any other method, such as "bank", is shown as its stored value.
    return method;
}
