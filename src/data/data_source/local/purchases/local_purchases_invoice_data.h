#pragma once

#include "core/functions/app_clock.h"
#include "data/model/document_amounts.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>

class MyServices;

// What a new purchase invoice is saved with: the cart's amounts as they were
// computed, and its lines (maps with "product_id", "product_name",
// "quantity", "unit_price", "total_price", "unit" — empty for none).
struct PurchaseInvoiceInput : DocumentAmounts {
    QVariant supplierId{};  // text, or null for none
    QString paymentMethod = QStringLiteral("cash");  // "cash" or "deferred"
    bool taxInclusive = false;
    QVariantList lines;
    std::optional<qint64> costCenterId;
    QString notes;                          // stored as given (null: none)
    std::optional<qint64> purchaseOrderId;  // the order the invoice was made from
    QString cartMark;                       // the stored cart's mark, recorded with the invoice
};

// The store's answer to a new purchase invoice: its id, or why nothing was
// written.
struct PurchaseStored {
    qint64 invoiceId = 0;  // 0: nothing was written
    QString message;
    bool boxShort = false;       // the cash box holds less than a cash purchase
    bool journalFailed = false;  // the entry was refused, so the invoice went with it
    bool saved() const { return invoiceId > 0; }
};

// The one place where the local system writes and reads purchase invoices:
// a new invoice with its lines, stock moves, unit quantities, the credit
// supplier's balance, its automatic journal entry and the cash box's move,
// all in one unit of work; the line corrections of a saved invoice during its
// first 24 hours; the void; and the reads of the item grid and the register.
//
// It keeps no state, never shows anything and never throws: every operation
// answers with a reply map ("status" "success" or "error", "message", and the
// data under the keys named below). The writes open a UnitOfWork, so a
// caller holding its own transaction keeps the final word over them.
class LocalPurchasesInvoiceData {
public:
    // services: the preferences ("id", allow_negative_balance); the
    // registered instance when null.
    explicit LocalPurchasesInvoiceData(MyServices* services = nullptr);

    // Saves a new invoice. With postEntry the journal entry (and, for cash,
    // the default cash box's move) is written inside the same unit of work:
    // a refused entry leaves nothing at all, and the reply carries
    // "journal_failed" true. A cash purchase above the default active cash
    // box's balance is refused inside the unit of work (unless negative
    // balances are allowed) with "box_short" true. Success: "invoice_id".
    PurchaseStored savePurchase(const PurchaseInvoiceInput& input, bool postEntry) const;
    // savePurchase as a reply map: "invoice_id", or "box_short" or
    // "journal_failed" true with the refusal.
    QVariantMap createPurchaseInvoice(const PurchaseInvoiceInput& input, bool postEntry) const;
    // What the box a cash purchase is paid from holds (the default active
    // cash box, else the first active one); nullopt without one.
    std::optional<double> payingBoxBalance() const;

    // Deletes the invoice with every effect of its save undone (stock, unit
    // quantities, credit balance). Success also when no invoice has the id.
    QVariantMap voidInvoice(const QString& invoiceId) const;

    // Reads. "data" holds the rows.
    QVariantMap getItemsByCategory(qint64 categoryId) const;
    // Each item also with "units": its rows of items_units.
    QVariantMap getItemsAndUnit() const;
    // Newest first, with "supplier_name" and "supplier_tax_number".
    QVariantMap getAllInvoices() const;
    // "data": the invoice with "details"; a null "data" without such an invoice.
    QVariantMap getInvoiceDetails(qint64 invoiceId) const;

    // True when the invoice is missing, its created_at unreadable, or 1440
    // whole minutes have passed since it.
    bool isInvoiceExpired(qint64 invoiceId, const QDateTime& now = AppClock::now()) const;

    // Line corrections, each refused with key "244" once the edit window is
    // closed. Inside the correction's unit of work, after the amounts are
    // recomputed, the difference entry is posted under a savepoint while the
    // purchases switch is on; a failed entry leaves the correction standing
    // and the reply carries "warning" (also logged).
    // line: "invoice_id", "product_id", "product_name", "quantity",
    // "unit_price", "total_price", "unit". Success: "line_id".
    QVariantMap addInvoiceDetail(const QVariantMap& line) const;
    QVariantMap updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) const;
    QVariantMap deleteInvoiceDetail(qint64 lineId) const;

    bool _isInvoiceExpired(const QSqlDatabase& db, qint64 invoiceId,
                           const QDateTime& now = AppClock::now()) const;
    // Re-sums the stored amounts from the lines; a credit supplier's balance
    // follows the change of the final amount. Throws SqlRunner::Error.
    // pricesIncludeTax: as InvoiceEditRules::keptPricesIncludeTax read it before the change.
    void _updateInvoiceTotals(const QSqlDatabase& txn, qint64 invoiceId, bool pricesIncludeTax) const;
    // Moves every unit row of that name; refuses (key "326") below 0.
    void _updateItemUnitQuantity(const QSqlDatabase& txn, const QString& itemId, const QString& unitName, bool add,
                                 double amount) const;


private:
    // The line that query (one line by its id) reads, and its invoice's id;
    // refused (key "324") when the line is gone, or "244" once its invoice
    // can no longer be corrected.
    std::pair<QVariantMap, qint64> _correctableLine(const QSqlDatabase& db, const QString& query, qint64 lineId) const;

    MyServices* m_services;
};
