#pragma once

#include "documents/sales_print/sales_invoice_printer.h"
#include "data/model/invoice_addons_model.h"

#include <QList>
#include <QVariantMap>

// Prints nothing: records each sale it was given, and fails with the
// scripted reason when one is set.
class RecordingSalePrinter : public SalesInvoicePrinter {
public:
    QString print(const SavedSale& sale) override {
        printed.append(sale);
        return failWith;
    }
    QList<SavedSale> printed;
    QString failWith;
};

// An add-on as the cart keeps it on a line.
inline InvoiceAddonsModel cartAddon(const QString& name, double price, double quantity) {
    InvoiceAddonsModel a;
    a.addonsName = name;
    a.addonsPrice = price;
    a.addonsQuantity = quantity;
    return a;
}
