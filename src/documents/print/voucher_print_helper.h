#pragma once

// Receipt and payment vouchers: one page on A4, A5 or a 58 mm roll, always
// through the system print dialog, with the amount in Arabic words in the
// Arabic interface.

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"
#include "documents/print/print_palette.h"
#include "documents/print/voucher_print_data.h"

#include <QColor>
#include <QImage>
#include <QString>
#include "core/constant/kit_palette.h"

class VoucherPrintHelper : public PrintPalette {
public:
    static inline const QColor _green = KitPalette::jade;
    static inline const QColor _red = KitPalette::brick;
    // The paper argument that asks for the 58 mm roll.
    static QString thermalPaper() { return QStringLiteral("حراري"); }

    // The chosen currency's Arabic name and minor unit, set by each print.
    static inline QString _currencyName;
    static inline QString _minorUnit;

    // Builds the voucher and opens the print dialog; done once it has closed
    // (or with the failure that kept it from opening).
    static void printVoucher(const VoucherPrintData& data, const QString& paper, PrintOutput::Done done);
    // The voucher document alone (throws PrintError when its font cannot be read).
    static Print::PrintDocument buildVoucherDocument(const VoucherPrintData& data, const QString& paper);
    static Print::PageFormat pageFormatFor(const QString& paper);

    // The amount text in Arabic words with the voucher's currency names.
    static QString amountInWords(const QString& amount);

    static Print::BlockPtr _buildA4(const VoucherPrintData& data, const Print::PrintFont& font,
                                    const QImage& currencyImage, const QImage& logo);
    static Print::BlockPtr _buildThermal(const VoucherPrintData& data, const Print::PrintFont& font,
                                         const QImage& currencyImage, const QImage& logo);
    static Print::TableRow _detailRow(const Print::PrintFont& font, const QString& label, const QString& value);
    static Print::BlockPtr _signature(const Print::PrintFont& font, const QString& label);
    static QString _partyLabel(const VoucherPrintData& data);
    static QString _methodText(const VoucherPrintData& data);
    static QString _invoiceRefText(const VoucherPrintData& data);
    static bool _showRegarding(const VoucherPrintData& data);
};
