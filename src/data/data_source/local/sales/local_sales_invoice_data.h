#pragma once

#include "data/model/document_amounts.h"
#include "data/model/saved_sale.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class MyServices;

// A new sales invoice as the store writes it. customerId and deliveryNumber:
// text, or a null QVariant for none.
struct SaleToStore : DocumentAmounts {
    QVariant customerId;
    QVariant deliveryNumber;
    QList<SaleLine> lines;
    QString notes = QStringLiteral("");  // the empty text: a null one would store NULL
    QString paymentKind;        // "network_payment", "cash_payment", "exchange_payment"
    QString paymentMethod;      // "cash" or "deferred"
    QString userId;
    double exchangeAmount = 0;  // the exchange field as typed (0 when no number)
    QString exchangeInvoiceId;  // empty for none
    bool taxInclusive = false;
};

// The store's answer to a new invoice: its id, or why nothing was written.
struct SaleStored {
    qint64 invoiceId = 0;  // 0: nothing was written
    QString message;       // text "700" when saved
    bool companyMissing = false;
    QString createdAt;     // the invoice's stored time, when saved
    bool saved() const { return invoiceId > 0; }
};

// The one place where the local system writes and reads sales invoices: a
// new invoice with its lines, add-ons, stock moves, unit quantities and the
// credit customer's balance in one unit of work; the undo of such an invoice
// when its automatic journal entry failed; the posted mark; the edits of the
// lines of a saved invoice during its first 24 hours; and the reads of the
// register and of the point-of-sale item browser.
//
// It keeps no state, never shows anything and never throws: every operation
// answers with a reply map ("status" "success" or "error", "message", and
// the data under the keys named below). Calls are synchronous on the
// interface thread, on the one shared handle. The writes open a UnitOfWork,
// so a caller holding its own transaction (the sale and its journal entry
// committed at once) keeps the final word over them.
class LocalSalesInvoiceData {
public:
    // services: the preferences (allow_negative_stock, the user id "id");
    // the registered instance when null.
    explicit LocalSalesInvoiceData(MyServices* services = nullptr);

    // Whether the sale's company row was looked at before it came here.
    enum class CompanyRow { Check, CheckedByCaller };
    // Saves a new invoice with its lines, add-ons, stock moves, unit
    // quantities and the credit customer's balance. Refused, with nothing
    // written, when no company row exists (unless the caller read and
    // checked it for this sale), or for any failure of the write.
    SaleStored saveSale(const SaleToStore& sale, CompanyRow company = CompanyRow::Check) const;
    // Deletes the invoice with every effect of its save undone (stock, unit
    // quantities, add-ons, credit balance). Success also when no invoice has
    // the id.
    QVariantMap voidInvoice(const QString& invoiceId) const;

    // Marks the invoice's automatic journal entry as made. "error" with the
    // reason when the mark could not be written or no invoice has the id: the
    // invoice then still counts as unposted.
    QVariantMap markJournalPosted(qint64 invoiceId) const;

    // "data": every invoice with "customer_name" and "customer_tax_number",
    // newest first.
    QVariantMap getAllInvoices() const;
    // "data": the invoice with "details" (its lines in stored order, each with
    // "addons") and kInClosedPeriod (true when its day lies in a closed or
    // locked accounting period); "error" with text "323" when no invoice has the id.
    QVariantMap getInvoiceById(qint64 invoiceId) const;
    static inline const QString kInClosedPeriod = QStringLiteral("in_closed_period");
    // "data": the final_return_amount of the sales return with the id (the
    // credit a sale paid by exchange draws on); "error" with "not_found"
    // true when no return has the id.
    QVariantMap getExchangeReturnAmount(const QString& returnId) const;
    // "data": every item with its category ("items_*", "categories_*").
    QVariantMap getItemsView() const;
    // "categories": every category row (the key is not "data").
    QVariantMap getCategories() const;
    // "data": the items of one category, same keys as getItemsView.
    QVariantMap getItemsByCategory(qint64 categoryId) const;

    // Line edits of a saved invoice; each refused with text "244" once 1440
    // whole minutes have passed since the invoice was created, and a
    // quantity or unit price not above 0 with text "106" before anything is
    // read or written. Inside the edit's unit of work, after the totals are
    // re-summed, a posted invoice gets the difference as a journal entry
    // when the sales switch is on; a failed entry is undone alone, the edit
    // stands, and the reply carries "warning" with its reason (also logged
    // with the invoice id).
    QVariantMap addItemToInvoice(const QVariantList& addons, qint64 invoiceId, const QString& itemId,
                                 const QString& itemName, const QString& unitName, double addonsPrice,
                                 double quantity, double totalPrice, double unitPrice) const;
    QVariantMap updateInvoiceItem(qint64 lineId, double quantity, double unitPrice) const;
    QVariantMap deleteInvoiceItem(qint64 lineId) const;

    // True once the invoice is 1440 whole minutes old or missing; unreadable
    // dates count as open.
    bool _isInvoiceExpired(qint64 invoiceId) const;
    // Re-sums the invoice's stored totals from its lines and moves a credit
    // customer's balance by the change of the final amount. Throws
    // SqlRunner::Error; runs inside the caller's unit of work.
    // pricesIncludeTax: as InvoiceEditRules::keptPricesIncludeTax read it before the change.
    void _updateInvoiceTotals(const QSqlDatabase& txn, qint64 invoiceId, bool pricesIncludeTax) const;
    // Adds or subtracts the rounded quantity on the item unit's whole-number
    // quantity (never below 0). Throws SqlRunner::Error.
    void _updateInventory(const QSqlDatabase& txn, const QString& itemId, const QString& unitName, bool add,
                          double quantity) const;


private:
    MyServices* m_services;
};
