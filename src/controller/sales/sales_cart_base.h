#pragma once

#include "controller/sales/cart_amounts.h"
#include "controller/sales/cart_lines.h"
#include "controller/sales/paused_preference.h"
#include "core/class/text_editing_controller.h"
#include "data/model/cart_items_model.h"
#include "data/model/customers_model.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"
#include "data/model/saved_sale.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class CustomerDisplayService;

// What every sales cart holds, local or online: the lines being rung up,
// every field of the sale (customer, payment, discount, tax, exchange), the
// totals, a copy of the lines in the preferences so that a restart restores
// them, and the customer display that mirrors the cart. A derived cart adds
// where the sale goes (the local store or the company server), where the
// credit of a sales return is found and where the company's name comes from.
// The totals come from CartAmounts.
class SalesCartBase : public CartLines, public CartAmounts<SalesCartBase> {
    Q_OBJECT
public:
    static inline const QString kCartKey = QStringLiteral("sales_cart_items");
    // Kept with the lines, so that a restart or a return to the till finds
    // the whole cart: its customer (JSON, empty for none), and how it is paid
    // ("cash" or "deferred"), which stays from one sale to the next.
    static inline const QString kCustomerKey = QStringLiteral("sales_cart_customer");
    static inline const QString kPaymentMethodKey = QStringLiteral("sales_cart_payment_method");
    // The terms that change its total (SalesCartJson::Terms), kept with the
    // lines and dropped with the customer.
    static inline const QString kTermsKey = QStringLiteral("sales_cart_terms");

    explicit SalesCartBase(QObject* parent = nullptr);
    ~SalesCartBase() override;

    // Sets the rate text ("15" with tax on) and the received amount, then
    // restores the saved lines.
    void onInit() override;

    // cartItems (CartLines): pages may change a line's quantity or price in
    // place (the edit dialog, the barcode keys) and then call lineChanged.
    std::optional<CustomersModel> selectedCustomer;
    TextEditingController customerNameController;
    TextEditingController deliveryNumberController;
    bool isSaving = false;
    QString paymentMethod = QStringLiteral("cash");            // "cash" or "deferred"
    QString paymentKind = QStringLiteral("network_payment");   // "cash_payment", "network_payment", "exchange_payment"
    TextEditingController discountPercentController{QStringLiteral("0")};
    bool changeDiscount = false;  // the final amount is rounded down to a whole number
    bool taxEnabled = true;
    TextEditingController taxPercentController;
    TextEditingController exchangeAmountController;
    TextEditingController receivedAmountController;
    TextEditingController exchangeInvoiceNumberController;
    TextEditingController cashAmountController;
    std::optional<qint64> costCenterId;  // "default_sales_cost_center" at construction

    // Merges into the first equal line (same item id, unit, add-on names and
    // quantities): quantities add up, price, unit and add-ons become the new
    // ones. Otherwise appends. Then saves, repaints and updates the display.
    void addToCart(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                   const std::optional<QList<InvoiceAddonsModel>>& selectedAddons = std::nullopt,
                   std::optional<double> addonsTotal = std::nullopt);
    // Every line of the item, whatever its unit or add-ons.
    void removeFromCart(const QString& itemId) override;
    void addLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                 const QList<InvoiceAddonsModel>& addons, double addonsTotal) override;
    // Stores the cart, repaints and updates the display.
    void lineChanged() override;
    void toggleTaxInclusive();
    // A term that changes the total (the tax or rounding switch) changed:
    // stored with the cart, then repainted.
    void termsChanged();
    // A key typed in the tax or discount percent: repainted at once, the
    // terms kept once typing pauses (and at the latest when the cart goes).
    void percentEdited();
    void selectCustomer(const std::optional<CustomersModel>& customer);
    // "cash" or "deferred" (Credit); kept with the cart.
    void setPaymentMethod(const QString& method);
    // Empties the cart and the fields of one sale. The payment method, the
    // tax switch and rate, the rounding switch and the cash part stay for the
    // next sale.
    void clearCart(bool notifyDisplay = true);
    void clearReceivedAmount();
    void clearExchange();

    // Puts the credit of the sales return with that number into the exchange
    // amount, or shows why it cannot. Whether the credit is still free and
    // whose it is are checked when the sale is saved.
    void searchExchangeInvoice(const QString& returnNumber);
    virtual void fetchExchangeInvoiceAmount(const QString& returnNumber) = 0;

    double receivedAmount() const;
    double remainingAmount() const;
    double cashAmount() const;
    double networkAmount() const;
    double exchangeAmount() const;

    // A line's unit price and total without tax (prices with tax and a rate
    // other than 0), otherwise as entered; the tax switch plays no part.
    double getEffectiveUnitPrice(const CartItemsModel& line) const override;
    double getEffectiveTotal(const CartItemsModel& line) const override;

    // The lines as they are sold, in cart order; withCategory adds each
    // line's category (for department copies).
    QList<SaleLine> _saleLines(bool withCategory = false) const;
    // Asks an administrator or a user allowed to override whether a credit
    // sale may pass its customer's limit; refuses anyone else.
    void _confirmOrBlockCreditLimit(double balance, double limit, std::function<void(bool)> decided);

    // Saves the sale; a refusal or failure leaves the cart as it was, and a
    // save asked for while one runs is ignored.
    virtual void saveAndPrintInvoice() = 0;
    virtual void saveInvoice() = 0;
    // Whether a save has ended when saveInvoice returns (the local store);
    // a cart that posts to a server ends later.
    virtual bool savesAtOnce() const { return true; }
    // How many sales this cart has saved; a save that went through counts
    // before saveInvoice returns on a cart that saves at once.
    int salesSaved() const { return m_salesSaved; }
    // Tells the cashier the sale is saved: the company, the invoice number,
    // the amount and how it was paid. "Home" goes to the system's start
    // screen; "New Invoice" and a dismissal leave the emptied cart. The print
    // button prints the saved sale (print: empty when printed, else why not)
    // unless it was printed with the save.
    using PrintSaved = std::function<QString()>;
    void _showSuccessDialog(const SavedSale& sale, bool printed, PrintSaved print);

    // The saved copy of the lines. Loading replaces the cart only when the
    // saved text is a JSON list; a bad line stops the restore there.
    void _loadCartFromPrefs();
    // The whole cart written (_storeCart), or its copy removed
    // (_dropStoredCart); typed terms still waiting are dropped either way.
    void _saveCartToPrefs() const;
    void _clearCartFromPrefs() const;
    // The cart's fields written with every copy of its lines.
    QList<QPair<QString, QString>> _storedFields() const;
    static bool _compareAddons(QList<InvoiceAddonsModel>& a, QList<InvoiceAddonsModel>& b);
    void _notifyDisplay();
    void _notifyDisplayPayment(double finalAmount, double received, double change);
    void _notifyDisplayPayment(const SavedSale& sale);
    // The company as the display shows it: "name_ar", "name_en" and "logo"
    // (the logo's address; empty when unknown).
    virtual QVariantMap _companyInfo() = 0;
    CustomerDisplayService* _display() const;

protected:
    // Warns and answers true when a sale paid in cash (or cash with an
    // exchange) has received less than its final amount.
    bool _warnIfCashShort() const;
    // Warns and answers true when a credit sale has no customer to owe it.
    bool _warnIfCreditWithoutCustomer() const;
    // Ends a save, done or not, and repaints.
    void _endSaving();
    void _countSavedSale() { ++m_salesSaved; }
    // The start screen "Home" leads to.
    virtual QString _homeRoute() const = 0;
    // A credit sale past its customer's limit is waiting for its answer:
    // another save is ignored meanwhile.
    bool m_awaitingLimit = false;
    int m_salesSaved = 0;

    virtual void _storeCart() const;
    virtual void _dropStoredCart() const;

    DocumentTerms terms() const;
    bool dividesTax() const { return taxInclusive && rate() != 0.0; }
    void afterLinesChanged();

private:
    friend class CartAmounts<SalesCartBase>;
    QString discountText() const { return discountPercentController.text(); }
    QString _termsText() const;
    mutable PausedPreference m_typedTerms{QStringLiteral("السلة")};
};
