#pragma once

#include "documents/sales_print/sales_invoice_printer.h"

// Prints a sale saved on the company server, its papers gathered from the
// server first. The online point of sale finds the registered printer (or
// the one set on its cart); without one a print reports that no printer is
// available. sale is the cart's lastSavedSale. Registered under its own
// name, apart from the local till's printer.
class OnlineSalesInvoicePrinter : public SalesInvoicePrinter {
    Q_OBJECT
public:
    explicit OnlineSalesInvoicePrinter(QObject* parent = nullptr) : SalesInvoicePrinter(parent) {}
};
