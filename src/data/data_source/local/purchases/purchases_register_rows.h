#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/model/purchase_invoice_model.h"

#include <QDateTime>

#include <QList>
#include <QString>

#include <optional>

// One invoice of the purchase register's lists: what its results table,
// filters, steps and list printout read (texts empty when the invoice has none).
struct PurchaseRegisterRow {
    qint64 id = 0;
    QString supplierName;
    QString createdAt;
    QString selectedPaymentMethod;
    double finalAmount = 0;

    static PurchaseRegisterRow of(const PurchaseInvoiceModel& invoice);
};

// The purchase register's rows, newest first, as paged queries
// (SqlPagedRows): the filters run in SQL and a row is read straight from its
// statement. An invoice's lines are read one invoice at a time through the store.
namespace PurchasesRegisterRows {

// Every invoice.
SqlRowsQuery all();
// The invoice whose number, written in decimal, is the text exactly; every
// invoice for an empty text.
SqlRowsQuery byNumber(const QString& text);
// The invoices of the supplier (by name) and payment method saved after
// `from` and before the day after `to` (created_at read by savedAtKey).
// Registers the date function on db's connection.
SqlRowsQuery filtered(const QSqlDatabase& db, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to,
                      const std::optional<QString>& supplier, const std::optional<QString>& payment);
// The row at the statement's current position.
PurchaseRegisterRow read(const QSqlQuery& q);

// created_at as a local wall-clock key (microseconds, comparable); none
// when it is empty or unreadable.
std::optional<qint64> savedAtKey(QStringView createdAt);

}  // namespace PurchasesRegisterRows
