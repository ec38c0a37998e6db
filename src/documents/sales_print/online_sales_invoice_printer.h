#pragma once

#include "documents/sales_print/sales_invoice_printer.h"

// Prints a sale saved on the company server. The online point of sale finds
// the registered printer (or the one set on its cart); without one a print
// reports that no printer is available. sale is the cart's lastSavedSale.
// Registered under its own name, apart from the till's printer.
class OnlineSalesInvoicePrinter : public SalesInvoicePrinter {
    Q_OBJECT
public:
    using SalesInvoicePrinter::SalesInvoicePrinter;
};
