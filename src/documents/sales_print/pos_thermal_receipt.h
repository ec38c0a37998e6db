#pragma once

#include "documents/print/print_blocks.h"
#include "documents/print/print_document.h"
#include "documents/sales_print/pos_sale_print_data.h"

#include <QList>
#include <QString>

// The roll forms of a sale: the customer's receipt, the cashier's short
// copy and the kitchen copy of one category.
class PosThermalReceipt {
public:
    static Print::PageFormat rollFormat(const PosPrintSettings& settings);

    static Print::BlockPtr _buildThermalInvoice(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                const Print::PrintFont& font);
    static Print::BlockPtr _buildSimplifiedCashierCopy(const PosSalePrintData& sale);
    static Print::BlockPtr _buildDepartmentCopy(const QList<PosPrintLine>& lines, const QString& categoryName,
                                                const PosSalePrintData& sale);

    // One roll page each, job "Document".
    static Print::PrintDocument customerDocument(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                 const Print::PrintFont& font);
    static Print::PrintDocument cashierDocument(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                const Print::PrintFont& font);
    // The customer page, then the cashier page on its own roll page (when that
    // copy is on), for sharing.
    static Print::PrintDocument sharedCopyDocument(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                                   const Print::PrintFont& font);
    static Print::PrintDocument departmentDocument(const QList<PosPrintLine>& lines, const QString& categoryName,
                                                   const QString& jobName, const PosSalePrintData& sale,
                                                   const PosPrintSettings& settings, const Print::PrintFont& font);

    // The texts of a kitchen copy for a 32-column Bluetooth printer, one
    // printText call each (the line feed is the caller's).
    static QStringList departmentBluetoothLines(const QList<PosPrintLine>& lines, const QString& categoryName,
                                                const PosSalePrintData& sale);

private:
    static Print::BlockPtr customerPage(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                        const Print::PrintFont& font);
    static Print::BlockPtr standardLines(const PosSalePrintData& sale, bool useAdditions);
};
