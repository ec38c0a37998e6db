#pragma once

#include "documents/barcode/barcode_label.h"

#include <QObject>
#include <QPointer>

#include <functional>

class LabelLinePrinter;

// Prints the barcode labels of one item by the printing settings: PDF on a
// 58 mm roll (print dialog with "auto_print", otherwise shared as
// "barcode_<id>.pdf") or text lines on the Bluetooth receipt printer
// ("printer_type" "Bluetooth"). Both item lists print through it.
//
// The copy count is an argument: the preference "number_of_copies" belongs
// to receipts and is never written here, so a receipt printed meanwhile, or
// a crash halfway, never inherits a label count.
class BarcodeLabelPrinter : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    explicit BarcodeLabelPrinter(QObject* parent = nullptr) : QObject(parent) {}

    // Every outcome ends in a dialog; done runs after the printing step.
    void printBarcode(const BarcodeLabel& label, int copies, Done done = {});
    void _printBarcodeThermalPDF(const BarcodeLabel& label, int copies, bool autoPrint, Done done = {});
    void _printBarcodeThermalBluetooth(const BarcodeLabel& label, int copies);

    // Tests print on a recording stand-in; nullptr restores the shared printer.
    void setLinePrinter(LabelLinePrinter* printer) { m_lines = printer; }

    // The Bluetooth name lines: one line when it fits 32 signs, else pieces of 32.
    static QStringList nameLines(const QString& name);
    static constexpr int kLineWidth = 32;

private:
    LabelLinePrinter& lines() const;

    LabelLinePrinter* m_lines = nullptr;
};
