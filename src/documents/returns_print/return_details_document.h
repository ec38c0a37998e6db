#pragma once

#include "documents/print/print_document.h"
#include "documents/returns_print/return_print_setup.h"
#include "data/model/returns/saved_return.h"

#include <QString>

// The pieces a return register's papers share: the name a return printed
// from its register goes by (the paper itself is ReturnInvoiceDocument's, on
// every path), and the company row and footer of the returns list report.
class ReturnDetailsDocument {
public:
    // "Sales_Return_Invoice57.pdf" / "Purchase_Return_Invoice57.pdf" (in the interface language).
    static QString fileName(const SavedReturn& d);

    // The A4 footer of the list report.
    static Print::BlockPtr _buildReportFooter(const QString& phone);
    // The company block and logo row at the top of the A4 list report.
    static Print::BlockPtr companyRow(const ReturnPrintSetup& setup, bool blankAfterTaxLabel);
};
