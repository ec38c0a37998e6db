#pragma once

#include "controller/sales/cart_lines.h"
#include "controller/sales/paused_preference.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/document_totals.h"
#include "data/model/customers_model.h"
#include "data/model/document_amounts.h"
#include "data/model/new_quote_line.h"
#include "data/store/quote_cart_store.h"
#include "documents/print/print_output.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The quotation being put together on the quotation cart screen, shared by
// both systems: its lines (copied to the preferences after every addition,
// removal and change of a line, so that a restart restores them), the
// customer, the delivery number, the tax and discount percents as typed and
// whether the prices include tax; the totals, saving (with or without
// printing), the success message and emptying the cart. Its store says
// where the customers come from, where the quotation is stored and what a
// stored quotation prints with.
class QuoteCartController : public CartLines {
    Q_OBJECT
public:
    explicit QuoteCartController(std::unique_ptr<QuoteCartStore> store, QObject* parent = nullptr);
    ~QuoteCartController() override;

    // The company (where the store reads it at the start), the kept lines
    // (a kept cart already saved is not restored, and the user is told
    // which quotation it became), then the customers.
    void onInit() override;
    void loadCompanyInfo();
    void _loadCustomers();
    QuoteCartStore& store() const { return *m_store; }

    std::optional<CompanyInfoModel> companyInfo;
    QList<CustomersModel> customers;
    std::optional<CustomersModel> selectedCustomer;
    TextEditingController customerNameController;
    TextEditingController deliveryNumberController;
    TextEditingController discountController{QStringLiteral("0")};
    TextEditingController taxController{QStringLiteral("15")};
    bool isSaving = false;
    bool isTaxInclusive() const { return taxInclusive; }

    // The preference that holds this cart's lines.
    QString cartKey() const { return m_store->cartKey(); }
    // The terms that change its total (SalesCartJson::Terms), kept with the
    // lines and dropped with them.
    QString termsKey() const { return cartKey() + QStringLiteral("_terms"); }
    // The chosen customer (its record), kept with the lines and dropped with
    // them, as the till and the purchase cart keep their party.
    QString customerKey() const { return cartKey() + QStringLiteral("_customer"); }
    bool isOnline() const { return m_store->online(); }

    // ---- lines ----
    // Merges into the first line of the same item id, the same unit (exact
    // text; none equals none) and add-ons of the same names in the same
    // order: the quantities add up, the price, unit and add-ons become the
    // new ones. Otherwise appends. The add-on total starts at 0. Then the
    // cart is stored and repainted.
    void addToCart(const ItemsModel& item, const QList<InvoiceAddonsModel>& addons, const std::optional<QString>& unit,
                   double quantity, double price);
    static bool _compareAddons(const QList<InvoiceAddonsModel>& existing, const QList<InvoiceAddonsModel>& added);
    void removeFromCart(const QString& itemId) override;
    void addLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                 const QList<InvoiceAddonsModel>& addons, double addonsTotal) override;
    void lineChanged() override;
    // Only line `row` changed (a typed quantity): only its stored text is
    // made again; the whole cart is still written at once.
    void lineChanged(int row);

    // ---- the stored lines ----
    // Appends the stored lines (the local cart) or replaces the lines with
    // them (the online cart), and takes back the kept customer. An unreadable line is skipped locally and ends
    // the reading online; a stored text that is no JSON list loads nothing.
    void _loadCartFromPrefs();
    void _saveCartToPrefs(int changedRow = -1) const;
    // Each line's stored text, in the cart's order, kept from the last write.
    mutable QList<QByteArray> m_storedLines;
    void _clearCartFromPrefs() const;
    // One stored line; throws JsonRead::RecordReadError when it cannot be read.
    static CartItemsModel _cartItemFromJson(const QVariant& element);
    // The stored text of the lines: the till's layout, with the empty text
    // for a missing name, barcode, image, category or unit.
    static QByteArray encodeLines(const QList<CartItemsModel>& lines);

    // ---- amounts ----
    // The tax text as a number; 0 when it is none (or at or below -100,
    // where prices including tax cannot be divided).
    double taxPercent() const;
    // The discount text as a number from 0 to 100; 0 otherwise.
    double discountPercent() const;
    double getEffectiveUnitPrice(const CartItemsModel& line) const override;
    double getEffectiveTotal(const CartItemsModel& line) const override;
    // Each line's total as entered (price x quantity + add-ons, in halalas),
    // in the cart's order.
    QList<double> lineAmounts() const;
    // The quotation's money from lines entered at those amounts: the tax of
    // their sum, as the sale made from it takes it; with prices including the
    // tax the final amount stays the prices' sum.
    DocumentTotals totalsFrom(const QList<double>& lineAmounts) const;
    DocumentTerms terms() const;
    double totalAmount() const;
    double taxAmount() const;
    double discountAmount() const;
    double finalAmount() const;

    // ---- fields ----
    void toggleTaxInclusive();
    void selectCustomers(const std::optional<CustomersModel>& customer);
    // The typed tax or discount changed: the amounts repaint. While its
    // change is told, isPercentEdit() is true: the lines are as they were.
    void percentEdited();
    bool isPercentEdit() const { return m_percentEdit; }
    // Empties the lines, the customer, the name and delivery number, sets the
    // discount to "0" and prices without tax, and removes the stored lines.
    // The tax text stays.
    void clearCart();

    // ---- saving and printing ----
    // The lines as stored: effective prices, the name in the screen's language.
    QList<NewQuoteLine> _buildLinesToStore() const;
    void saveQuote();
    void saveAndPrintQuote();
    // Prints the stored quotation with that number; done (when given) hears
    // how the print ended. Without done a failure is shown ("105").
    void printQuote(const QString& quoteId, std::function<void(const PrintOutcome&)> done = {});

    using QuoteToStore = ::QuoteToStore;
    QuoteToStore quoteToStore() const;

private:
    // "Quote #: #7" locally, "Quote Number: #7" online.
    QString _numberLine(const QString& id) const;
    std::unique_ptr<QuoteCartStore> m_store;

    void _taxTyped();
    void _discountTyped();
    void _linesChanged(int row = -1);

    // The typed percents as numbers, read again only when their text changes.
    double m_taxPercent = 0;
    double m_discountPercent = 0;
    bool m_percentEdit = false;
    // The terms as kept beside the lines.
    QString _termsText() const;
    // A typed percent's terms, kept once typing pauses; a write of the whole
    // cart or its removal drops them.
    mutable PausedPreference m_typedTerms{QStringLiteral("quotation terms not stored")};

    void _save(bool print);
    void _afterStored(const QString& id, bool print, double finalAmount);
    void _showQuoteSuccessDialog(const QString& id, bool printed, double finalAmount);
    void _setSaving(bool on);
};
