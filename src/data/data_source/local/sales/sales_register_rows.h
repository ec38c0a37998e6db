#pragma once

#include "core/shared/invoice_register_rules.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/sales_invoice_model.h"

#include <QList>
#include <QString>

#include <optional>

// One invoice of the register's lists: what its results table, filters,
// steps and list printout read (texts empty when the invoice has none).
struct SalesRegisterRow {
    qint64 id = 0;
    QString customerName{};
    QString deliveryNumber{};
    QString createdAt{};
    QString selectedPaymentMethod{};
    double finalAmount = 0;
    // The server's branch of an online invoice; empty for the local store.
    QString branchId{};

    static SalesRegisterRow of(const SalesInvoiceModel& invoice);
};

// The register's rows, newest first, as paged queries (SqlPagedRows): the
// filters run in SQL and a row is read straight from its statement, so a
// shop's whole history is never held to show a screen of it. An invoice's
// lines and add-ons are read one invoice at a time through the store.
namespace SalesRegisterRows {

// Every invoice.
SqlRowsQuery all();
// The invoice whose number, written in decimal, is the text exactly ("12"
// finds 12, never 112); every invoice for an empty text.
SqlRowsQuery byNumber(const QString& text);
// The invoices that pass the filters (the date bounds as the in-memory rules
// read created_at; the customer's name and the payment method exactly).
// Registers the date function on db's connection.
SqlRowsQuery filtered(const QSqlDatabase& db, const InvoiceRegisterRules::Filters& f);
// The row at the statement's current position.
SalesRegisterRow read(const QSqlQuery& q);

}  // namespace SalesRegisterRows
