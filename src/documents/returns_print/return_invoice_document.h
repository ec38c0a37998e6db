#pragma once

#include "documents/print/print_document.h"
#include "documents/returns_print/return_print_setup.h"
#include "data/model/returns/saved_return.h"

#include <QString>

// The return invoice of one saved return: A4 with its header on every page,
// or one roll page. Every line of the returned invoice is listed, those not
// returned with 0; the figures are the ones the return was saved with.
class ReturnInvoiceDocument {
public:
    // "Sales Return Invoice57.pdf" / "Purchase Return Invoice57.pdf" (in the interface language).
    static QString fileName(const SavedReturn& r);
    // The QR text: the return's own saved time, final amount and tax.
    static QString qrText(const SavedReturn& r, const ReturnPrintSetup& setup);
    static Print::PrintDocument build(const SavedReturn& r, const ReturnPrintSetup& setup);

private:
    static Print::BlockPtr _buildInvoiceHeader(const SavedReturn& r, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildPartySection(const SavedReturn& r);
    static Print::BlockPtr _buildProductTable(const SavedReturn& r);
    static Print::BlockPtr _buildInvoiceSummary(const SavedReturn& r, const ReturnPrintSetup& setup);
    static Print::BlockPtr _buildFooter(const ReturnPrintSetup& setup);
    static Print::Blocks _buildThermalInvoice(const SavedReturn& r, const ReturnPrintSetup& setup);
};
