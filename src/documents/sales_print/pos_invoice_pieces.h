#pragma once

#include "documents/print/print_blocks.h"
#include "documents/print/print_palette.h"
#include "documents/print/tax_invoice_line.h"
#include "documents/sales_print/pos_sale_print_data.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// What the A4 invoice and the roll receipt of a sale share: palette, the
// summary row, the footer, the cash stamps and the detailed template's lines.
class PosInvoicePieces : public SalePdfPalette {
public:
    // Label at the start, the amount, 3 points and the currency image at the end.
    static Print::BlockPtr _summaryRow(const QString& label, double value, const QImage& currency,
                                       bool emphasised = false);
    static Print::BlockPtr _buildFooter(const PosSalePrintData& sale, bool printReturnPolicy, bool thermal);
    static Print::BlockPtr _buildPaymentCashStamp(const PosSalePrintData& sale);
    static Print::BlockPtr _buildThermalPaymentCashStamp(const PosSalePrintData& sale);
    // The roll's box of the shop's tax number and address, near its foot:
    // the sale's roll and every return roll print it; nullptr when both are
    // empty (a tax number not to be shown is passed empty).
    static Print::BlockPtr _rollCompanyLines(const QString& taxNumber, const QString& address);
    // Prices without tax where they include it; add-on prices too, so an
    // add-on charged 23.00 at 15 % prints 20.00 like its line.
    static QList<TaxInvoiceLine> _detailedTaxLines(const PosSalePrintData& sale, bool useAdditions);

private:
    struct StampSizes {
        double side, radius, border, inset, innerRadius, titleSize, gapAmount, amountSize, image, dateSize;
    };
    static Print::BlockPtr cashStamp(const PosSalePrintData& sale, const StampSizes& s);
};
