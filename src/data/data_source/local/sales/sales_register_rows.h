#pragma once

#include "data/model/sales_invoice_model.h"

#include <QList>
#include <QString>

#include <optional>

// One invoice of the register's lists: what its results table, filters,
// steps and list printout read. A shop's whole history stays in memory, so
// a row holds only these (texts empty when the invoice has none).
struct SalesRegisterRow {
    qint64 id = 0;
    QString customerName;
    QString deliveryNumber;
    QString createdAt;
    QString selectedPaymentMethod;
    double finalAmount = 0;
    // The server's branch of an online invoice; empty for the local store.
    QString branchId;

    static SalesRegisterRow of(const SalesInvoiceModel& invoice);
};

// The register's list of every sales invoice, newest first, read straight
// into rows: over a shop's whole history the store's column maps and full
// records cost several times the read itself. An invoice's lines and
// add-ons are read one invoice at a time through the store.
namespace SalesRegisterRows {

// nullopt, with why in error, when the read failed.
std::optional<QList<SalesRegisterRow>> readAll(QString* error = nullptr);

}  // namespace SalesRegisterRows
