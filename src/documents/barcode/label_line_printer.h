#pragma once

#include <QString>

// The receipt printer as the Bluetooth labels use it: the one shared
// connection of the program (BluetoothReceiptPrinter) in the program, a
// recording stand-in in tests. Sizes 0 (smallest) to 3; alignment 0 left,
// 1 centre.
class LabelLinePrinter {
public:
    virtual ~LabelLinePrinter() = default;
    virtual bool isConnected() const = 0;
    virtual bool printNewLine() = 0;
    virtual bool printCustom(const QString& text, int size, int align) = 0;
    virtual bool paperCut() = 0;

    // The program's printer, over BluetoothReceiptPrinter::shared().
    static LabelLinePrinter& shared();
};
