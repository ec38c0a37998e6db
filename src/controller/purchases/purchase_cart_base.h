#pragma once

#include "controller/sales/cart_amounts.h"
#include "controller/sales/paused_preference.h"
#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "data/model/cart_items_model.h"
#include "data/model/items_model.h"
#include "data/model/purchase_invoice_snapshot.h"
#include "data/model/supplier_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The purchase being entered, shared by the local and the online entry
// pages: the lines (one per item and unit), the supplier, the payment
// method, the tax and discount settings, the amounts computed from them, and
// the copy of the lines in the preferences ("purchases_cart_items", one
// format for both systems) that a restart restores. Each system adds its
// save; the screen parts of widget/purchases work on this class alone.
// The amounts come from CartAmounts.
class PurchaseCartBase : public Controller, public CartAmounts<PurchaseCartBase> {
    Q_OBJECT
public:
    static inline const QString kCartKey = QStringLiteral("purchases_cart_items");
    // The chosen supplier (JSON, empty for none), kept with the lines so that
    // a restart or a return to the page finds the whole cart.
    static inline const QString kSupplierKey = QStringLiteral("purchases_cart_supplier");
    // The terms that change its total (SalesCartJson::Terms), kept with the
    // lines; like the switches and percents they stay when the cart empties.
    static inline const QString kTermsKey = QStringLiteral("purchases_cart_terms");
    // A stored payment method ("cash", "deferred") in the interface's words.
    static QString paymentMethodText(const QString& method);

    // Prints a saved purchase; its failures are its own to report and never
    // undo the save.
    using Printer = std::function<void(const PurchaseInvoiceSnapshot&)>;
    // The same, calling ended once the print is over: the document went out,
    // or its failure was shown and closed.
    using PrinterThen = std::function<void(const PurchaseInvoiceSnapshot&, std::function<void()> ended)>;

    explicit PurchaseCartBase(QObject* parent = nullptr);
    ~PurchaseCartBase() override;

    QList<CartItemsModel> cartItems;
    std::optional<SupplierModel> selectedSupplier;
    TextEditingController supplierNameController;
    bool isSaving = false;
    QString selectedPaymentMethod = QStringLiteral("cash");  // "cash" or "deferred"
    TextEditingController discountController{QStringLiteral("0")};
    bool isChangeDiscount = false;  // the net amount is floored to a whole number
    bool isTaxEnabled = true;
    TextEditingController taxPercentController;
    bool isTaxInclusive = false;
    std::optional<qint64> defaultCostCenterId;  // "default_purchases_cost_center" at construction

    // Merges into the line of the same item AND unit (quantities summed,
    // the latest price), otherwise appends; then stores and repaints.
    void addToCart(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price);
    // The line of that item and unit only.
    void removeFromCart(const QString& itemId, const std::optional<QString>& unit);
    // The line at that position (the panels' delete buttons).
    void removeLineAt(int index);
    // A line's quantity or price changed in place by a dialog or a key:
    // stored at once, so that a restart keeps the edit.
    void updateLine(int index, double quantity, double price);
    void selectSupplier(const SupplierModel& supplier);
    void toggleTaxInclusive();
    // The tax switch: the percent text becomes "15" (on) or "0" (off).
    void setTaxEnabled(bool on);
    // A term that changes the total (a switch) changed: stored with the
    // cart, then repainted.
    void termsChanged();
    // A key typed in the tax or discount percent: repainted at once, the
    // terms kept once typing pauses (and at the latest when the cart goes).
    void percentEdited();
    // Empties the lines, the supplier field's text and the stored copy; the
    // payment method, switches and percents (kept as typed) stay. Whether the chosen
    // supplier goes too is each system's rule (dropsSupplierOnClear).
    void clearCart();

    virtual void saveInvoice() = 0;
    virtual void saveAndPrintInvoice() = 0;
    // What the box a cash purchase is paid from holds; nullopt when the
    // system cannot tell before the save.
    virtual std::optional<double> payingBoxBalance() const { return std::nullopt; }
    // Reads again what that box holds where the system must ask for it (the
    // online cart asks its server); changed() follows the answer.
    virtual void refreshPayingBox() {}
    // The line under the cash choice for paying the final amount
    // (Money::balanceHint); nullopt unless cash is chosen and the box known.
    std::optional<Money::BalanceHint> cashBalanceHint() const;

    void setPrinter(Printer printer);
    void setPrinter(PrinterThen printer) { m_printer = std::move(printer); }
    bool hasPrinter() const { return bool(m_printer); }
    // Prints the last saved purchase again (the success dialog's print).
    virtual void printSaved() const {
        if (m_printer && m_lastSaved) m_printer(*m_lastSaved, {});
    }
    // The last purchase saved by this cart (for the success dialog's print).
    const std::optional<PurchaseInvoiceSnapshot>& lastSaved() const { return m_lastSaved; }

    void _loadCartFromPrefs();
    // The whole cart, with its terms as they are now: typed terms still
    // waiting are dropped.
    void _saveCartToPrefs() const;
    virtual void _clearCartFromPrefs() const;

Q_SIGNALS:
    // A purchase was stored; the page shows the success dialog.
    void invoiceSaved(const QString& invoiceNumber, const QString& paymentMethod, double finalAmount);

protected:
    virtual bool dropsSupplierOnClear() const { return false; }
    // Warns and answers true when a credit purchase has no supplier it is owed to.
    bool warnIfCreditWithoutSupplier() const;
    // Keys written in the same preferences write as the cart's lines.
    virtual QList<QPair<QString, QString>> storedAlongside() const { return {}; }
    PurchaseInvoiceSnapshot snapshot(const QString& invoiceNumber) const;
    // The item's name in the interface language, the other one when it has
    // none in that language.
    static QString lineName(const CartItemsModel& line);

    PrinterThen m_printer;
    std::optional<PurchaseInvoiceSnapshot> m_lastSaved;

private:
    friend class CartAmounts<PurchaseCartBase>;
    DocumentTerms terms() const;
    QString discountText() const { return discountController.text(); }
    QString termsText() const;
    mutable PausedPreference m_typedTerms{QStringLiteral("سلة المشتريات")};
};
