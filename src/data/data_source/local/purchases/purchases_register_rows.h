#pragma once

#include "data/model/purchase_invoice_model.h"

#include <QList>
#include <QString>

#include <optional>

// One invoice of the purchase register's lists: what its results table,
// filters, steps and list printout read. A shop's whole history stays in
// memory, so a row holds only these (texts empty when the invoice has none).
struct PurchaseRegisterRow {
    qint64 id = 0;
    QString supplierName;
    QString createdAt;
    QString selectedPaymentMethod;
    double finalAmount = 0;

    static PurchaseRegisterRow of(const PurchaseInvoiceModel& invoice);
};

// Every purchase invoice, newest first, read straight into rows: the store's
// column maps cost several times the read itself over years of purchases.
// An invoice's lines are read one invoice at a time through the store.
namespace PurchasesRegisterRows {

// nullopt, with why in error, when the read failed.
std::optional<QList<PurchaseRegisterRow>> readAll(QString* error = nullptr);

}  // namespace PurchasesRegisterRows
