#pragma once

#include "documents/print/print_document.h"
#include "documents/returns_print/return_print_setup.h"
#include "data/model/returns/saved_return.h"

#include <QString>

using ReturnDetailsData = SavedReturn;

// The details printout of one return, from what the details dialog loaded:
// no party section, the stored lines, the saved figures and the return's
// one QR code.
class ReturnDetailsDocument {
public:
    // "Sales_Return_Invoice57.pdf" / "Purchase_Return_Invoice57.pdf" (in the interface language).
    static QString fileName(const ReturnDetailsData& d);
    static Print::PrintDocument build(const ReturnDetailsData& d, const ReturnPrintSetup& setup);

    // The A4 footer, also the list report's.
    static Print::BlockPtr _buildReportFooter(const QString& phone);
    // The company block and logo row at the top of the A4 details and report.
    static Print::BlockPtr companyRow(const ReturnPrintSetup& setup, bool blankAfterTaxLabel);

private:
    static Print::BlockPtr _buildReturnInvoiceHeader(const ReturnDetailsData& d, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildReturnDetailsSection(const ReturnDetailsData& d);
    static Print::BlockPtr _buildReturnItemsTable(const ReturnDetailsData& d, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildReturnInvoiceSummary(const ReturnDetailsData& d, const ReturnPrintSetup& setup);
    static Print::Blocks _buildThermalReturnInvoice(const ReturnDetailsData& d, const ReturnPrintSetup& setup);
};
