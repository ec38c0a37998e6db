#pragma once

#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/cart_items_model.h"
#include "data/model/items_model.h"
#include "data/model/supplier_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What a saved purchase was committed with, kept for its printed copies
// after the cart has been emptied.
struct PurchaseInvoiceSnapshot {
    QString invoiceNumber;
    QList<CartItemsModel> lines;
    std::optional<SupplierModel> supplier;
    QString paymentMethod;
    double taxPercent = 0;
    QString taxPercentText;  // the tax field as typed (the roll prints it so)
    double discountPercent = 0;
    bool taxEnabled = true;
    bool taxInclusive = false;
    double totalAmount = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;
};

// The purchase invoice being entered on the local purchase entry page: its
// lines, supplier, payment method and tax and discount settings, the amounts
// computed from them, a copy of the lines in the preferences so that a
// restart restores them, and the save.
//
// The amounts are recomputed from the fields on every read; nothing is
// cached or rounded except where noted.
class LocalPurchasesCartController : public Controller {
    Q_OBJECT
public:
    static inline const QString kCartKey = QStringLiteral("purchases_cart_items");

    // Prints a saved purchase (the printed invoice comes with the screens);
    // its failures are its own to report and never undo the save.
    using Printer = std::function<void(const PurchaseInvoiceSnapshot&)>;
    // The same, calling ended once the print is over: the document went out,
    // or its failure was shown and closed.
    using PrinterThen = std::function<void(const PurchaseInvoiceSnapshot&, std::function<void()> ended)>;

    explicit LocalPurchasesCartController(QObject* parent = nullptr);
    ~LocalPurchasesCartController() override;

    // Sets the tax-percent text ("15" with tax on) and restores the lines.
    void onInit() override;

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
    // A line's quantity or price changed in place by a dialog: stored at once,
    // so that a restart keeps the edit.
    void updateLine(int index, double quantity, double price);
    void selectSupplier(const SupplierModel& supplier);
    void toggleTaxInclusive();
    // Empties the lines, the supplier field's text and the stored copy; the
    // supplier, payment method, switches and percents stay.
    void clearCart();

    double totalAmount() const;
    double taxAmount() const;
    // 0 for any text that is no number from 0 to 100.
    double discountPercent() const;
    double discountAmount() const;
    double finalAmount() const;

    // The save, ending with invoiceSaved; every refusal or failure is shown
    // in a dialog and leaves the cart as it was.
    void saveInvoice();
    // The same, printing what was committed; invoiceSaved follows once the
    // print is over, so a print failure is seen before the success.
    void saveAndPrintInvoice();
    void setPrinter(Printer printer);
    void setPrinter(PrinterThen printer) { m_printer = std::move(printer); }
    // Prints the last saved purchase again (the success dialog's print).
    void printSaved() const {
        if (m_printer && m_lastSaved) m_printer(*m_lastSaved, {});
    }
    // The last purchase saved by this cart (for the success dialog's print).
    const std::optional<PurchaseInvoiceSnapshot>& lastSaved() const { return m_lastSaved; }

    bool _ensureCompanyInfoComplete() const;
    void _loadCartFromPrefs();
    void _saveCartToPrefs() const;
    void _clearCartFromPrefs() const;

    static double numberOf(const QString& text);

Q_SIGNALS:
    // A purchase was committed; the page shows the success dialog.
    void invoiceSaved(const QString& invoiceNumber, const QString& paymentMethod, double finalAmount);

private:
    void save(bool print);
    double rate() const { return numberOf(taxPercentController.text()); }
    PurchaseInvoiceSnapshot snapshot(const QString& invoiceNumber) const;
    QString lineName(const CartItemsModel& line) const;

    void announceSaved(const PurchaseInvoiceSnapshot& saved);

    PrinterThen m_printer;
    std::optional<PurchaseInvoiceSnapshot> m_lastSaved;
};
