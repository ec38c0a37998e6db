#pragma once

#include "documents/print/print_blocks.h"
#include "documents/print/print_document.h"
#include "documents/sales_print/pos_sale_print_data.h"

// The A4 sales invoice of the point of sale: every copy starts on a new
// page and every page repeats the heading.
class PosA4Invoice {
public:
    static Print::PrintDocument build(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                      const Print::PrintFont& font);

    static Print::BlockPtr _buildInvoiceHeader(const PosSalePrintData& sale, bool withBarcode);
    // Nothing (nullptr) for a walk-in sale.
    static Print::BlockPtr _buildCustomersSection(const PosSalePrintData& sale);
    static Print::BlockPtr _buildProductTable(const PosSalePrintData& sale, bool useAdditions);
    static Print::BlockPtr _buildInvoiceSummary(const PosSalePrintData& sale, bool useStamp);
    static Print::BlockPtr _cell(const QString& text, double size, bool bold = false, bool isHeader = false);
};
