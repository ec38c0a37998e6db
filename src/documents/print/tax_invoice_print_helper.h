#pragma once

#include "documents/print/print_blocks.h"
#include "documents/print/print_palette.h"
#include "documents/print/tax_invoice_line.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

struct TaxInvoiceCellOptions {
    bool alignStart = false;  // right-aligned at the cell's right edge; otherwise centred
    bool bold = false;
    bool isHeader = false;    // white text on the navy heading row
};

// The pieces of the Detailed Tax template that every invoice document
// shares (the A4 product table and the thermal item block) and the
// template preview of the printing settings. The rest of an invoice
// (heading, parties, totals, QR code) is its caller's.
//
// Blocks paint in the face of the document they are put in; the font
// arguments are that same face, so a caller passes what it built the
// document with.
class TaxInvoicePrintHelper : public PrintPalette {
public:
    // Columns from the left edge: total incl. tax, tax, price excl. tax,
    // quantity, unit, item, "#"; add-on rows under their line when
    // useAdditions; a last row with the item count.
    static Print::BlockPtr buildDetailedProductTableA4(const QList<TaxInvoiceLine>& lines,
                                                       const Print::PrintFont& font, double taxRatePercent,
                                                       bool useAdditions = true);
    // One block per line for the roll: the name, then "qty × price (unit)",
    // the tax and the total incl. tax; add-on texts when printAddons.
    static Print::BlockPtr buildDetailedThermalItems(const QList<TaxInvoiceLine>& lines,
                                                     const Print::PrintFont& font, bool printAddons,
                                                     double taxRatePercent);

    // A one-line, clipped table cell with a 5 pt inner margin.
    static Print::BlockPtr _cell(const QString& text, const Print::PrintFont& font, double fontSize,
                                 TaxInvoiceCellOptions options = {});
    // "2" for 2.0, otherwise the shortest decimal that reads back the same ("2.5").
    static QString _qty(double quantity);

    // The one-page A4 sample invoice of the template preview, as PDF bytes:
    // the Detailed Tax table when detailed, the Classic one otherwise.
    // Throws PrintError when the document font cannot be read.
    static QByteArray buildSamplePreviewPdf(bool detailed);
    // Label at the start edge, value at the other end.
    static Print::BlockPtr _sampleSummaryRow(const QString& label, const QString& value,
                                             const Print::PrintFont& font, bool bold = false);
    // Columns from the left edge: total, price, quantity, unit, item, "#";
    // no item-count row.
    static Print::BlockPtr _buildSampleClassicTableA4(const QList<TaxInvoiceLine>& lines,
                                                      const Print::PrintFont& font);
    // The three sample lines of the preview.
    static const QList<TaxInvoiceLine>& sampleLines();
};
