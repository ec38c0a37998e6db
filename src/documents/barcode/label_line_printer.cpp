/*
 * Adapts the program's shared Bluetooth receipt printer to the small interface that label printing
 * uses.
 */
#include "documents/barcode/label_line_printer.h"

#include "core/services/bluetooth/bluetooth_receipt_printer.h"

namespace {

// Keeps no state: each call asks for the shared printer again.
class SharedReceiptLabelPrinter : public LabelLinePrinter {
public:
    bool isConnected() const override { return BluetoothReceiptPrinter::shared().isConnected(); }
    bool printNewLine() override { return BluetoothReceiptPrinter::shared().printNewLine(); }
    bool printCustom(const QString& text, int size, int align) override {
        return BluetoothReceiptPrinter::shared().printCustom(text, size, align);
    }
    bool paperCut() override { return BluetoothReceiptPrinter::shared().paperCut(); }
};

}  // namespace

// The static object is built at the first call and lives until the program ends, so callers may
// keep the reference.
LabelLinePrinter& LabelLinePrinter::shared() {
    static SharedReceiptLabelPrinter printer;
    return printer;
}
