#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/model/document_amounts.h"
#include "data/model/purchase_order_model.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <stdexcept>

class MyServices;

// A purchase-order operation that did not happen: the store's own refusal
// ("أمر الشراء غير موجود", ...) or the database's words.
class PurchaseOrderError : public std::runtime_error {
public:
    explicit PurchaseOrderError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The local system's purchase orders: the register's list with its lines
// and counts, numbering, add and edit (each one transaction), deleting
// drafts, status changes, the reads of one order or one purchase invoice,
// and the conversion of a confirmed order into a purchase invoice.
//
// Every operation is synchronous on the shared handle and throws
// PurchaseOrderError when it does not happen. Column names come from the
// fixed lists of the two tables: a key of a map that is no column of its
// table is not written. Whether an order's prices include tax is kept in the
// added table ext_purchase_order_flags (a row only for a tax-inclusive
// order) and read back as "tax_inclusive".
class LocalPurchaseOrdersData {
public:
    explicit LocalPurchaseOrdersData(MyServices* services = nullptr);

    // Orders (newest created first) with "supplier_name" from the supplier
    // row, "tax_inclusive" and "items" (their line rows by line id). An empty
    // or absent filter is no filter; the dates bound order_date inclusively.
    QList<QVariantMap> getData(const std::optional<QString>& status = {}, const std::optional<QString>& from = {},
                               const std::optional<QString>& to = {}) const;
    // The same orders as records, read straight from the two queries.
    QList<PurchaseOrderModel> getRecords(const std::optional<QString>& status = {},
                                         const std::optional<QString>& from = {},
                                         const std::optional<QString>& to = {}) const;
    // One order as getRecords reads it (its lines too); none when it is gone.
    std::optional<PurchaseOrderModel> getRecord(qint64 id) const;
    // The register's orders for the same filters as a paged query
    // (SqlPagedRows), newest created first, the lines left out: a row is
    // what a card shows.
    static SqlRowsQuery registerQuery(const std::optional<QString>& status = {}, const std::optional<QString>& from = {},
                                      const std::optional<QString>& to = {});
    // The register's row at the statement's current position.
    static PurchaseOrderModel registerRow(const QSqlQuery& q);
    // "total", "draft_count", "sent_count", "confirmed_count",
    // "received_count", "cancelled_count" (null on an empty table) and
    // "total_amount" (sum of final_amount, 0 for none).
    QVariantMap getStats() const;
    // "PO-" and the highest number + 1, at least 6 digits.
    QString generateOrderNumber() const;
    // The order row and its lines in one transaction; the new order id.
    qint64 addData(const QVariantList& lines, const QVariantMap& order) const;
    // Rewrites the order `order["id"]` (an integer) and replaces its lines;
    // keys the map does not carry keep their stored values.
    void editData(const QVariantList& lines, const QVariantMap& order) const;
    // The same with the form's lines as records: every line writes its ten
    // columns (its id too, null for a new line), as their maps would.
    qint64 addFromForm(const QList<PurchaseOrderItemModel>& lines, const QVariantMap& order) const;
    void editFromForm(const QList<PurchaseOrderItemModel>& lines, const QVariantMap& order) const;
    // A new order from the form, numbered inside its own transaction (the
    // next number, as generateOrderNumber gives it); `number` gets it.
    qint64 addNumberedFromForm(const QList<PurchaseOrderItemModel>& lines, QVariantMap order,
                               QString* number) const;
    // Only a draft is deleted (its lines and flags go with it).
    void deleteData(qint64 id) const;
    void updateStatus(qint64 id, const QString& status) const;
    // The order with "supplier_name", "tax_inclusive" and "items" (each line
    // with the item's "item_name_ar" and "item_name_en").
    std::optional<QVariantMap> getById(qint64 id) const;
    // The invoice with "supplier_name" and "items" (each with "name_ar", "name_en").
    std::optional<QVariantMap> getPurchaseInvoiceById(qint64 id) const;

    struct Conversion {
        QString paymentMethod = QStringLiteral("cash");
        double discountPercent = 0;
        double taxPercent = 0;
        bool postEntry = false;  // the automatic purchase entry (and the cash box's move)
        std::optional<qint64> costCenterId;
    };
    // Turns a confirmed (or partial), not yet converted order with lines into
    // a purchase invoice through the purchase store (invoice, lines, stock,
    // unit quantities, a deferred supplier's balance, the entry when asked)
    // and marks the order received with the invoice's id, all in one unit of
    // work. Returns the invoice id.
    qint64 convertToInvoice(qint64 id, const Conversion& how) const;

    // The six amounts an order's invoice is written with: the total is the
    // order's total (or, when 0 or less, the sum of its lines), discount and
    // tax the percentages of that total, final = total - discount + tax.
    // An order whose own figures are given (stored) and whose percentages
    // the conversion keeps is invoiced at exactly those figures. An order
    // whose prices hold the tax (pricesIncludeTax) and whose figures are not
    // kept is worked out from its lines as the order form does.
    static DocumentAmounts amountsOf(double orderTotal, const QList<double>& lineTotals, double discountPercent,
                                     double taxPercent, const std::optional<DocumentAmounts>& stored = std::nullopt,
                                     bool pricesIncludeTax = false);


private:
    using LineWriter = std::function<void(const QSqlDatabase&, qint64)>;
    // With `number`, the order takes the next number inside the write.
    qint64 addOrder(const QVariantMap& order, const LineWriter& writeLines, QString* number = nullptr) const;
    void editOrder(const QVariantMap& order, const LineWriter& writeLines) const;
    qint64 convertInUnit(const QSqlDatabase& db, qint64 id, const Conversion& how) const;

    MyServices* m_services;
};
