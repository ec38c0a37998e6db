#pragma once

#include "documents/print/print_output.h"
#include "documents/warehouse_vouchers/warehouse_voucher_document.h"

#include <QObject>

// Prints or shares one voucher at a time: while a document is on its way
// printing() is true and the screen keeps every print button busy.
class WarehouseVoucherPrinter : public QObject {
    Q_OBJECT
public:
    explicit WarehouseVoucherPrinter(QObject* parent = nullptr) : QObject(parent) {}

    // With auto_print on the print dialog opens; otherwise the PDF is shared.
    void printTransactionInvoice(const WarehouseTransactionModel& voucher,
                                 const WarehouseVoucherDocument::Options& options);
    bool printing() const { return m_printing; }

Q_SIGNALS:
    void printingChanged(bool printing);

private:
    void finish(const PrintOutcome& outcome);
    void setPrinting(bool on);

    bool m_printing = false;
};
