#pragma once

#include "documents/print/print_output.h"

#include <optional>

// Where a printed document goes by the printing preferences: the registered
// output, "auto_print" and "printer_configured" read once, and finish, the
// caller's done that may be empty.
struct PrintRoute {
    PrintOutput* out = nullptr;
    bool autoPrint = false;
    bool configured = false;
    PrintOutput::Done finish;

    // Nothing when no output is registered, after done got that failure.
    static std::optional<PrintRoute> start(PrintOutput::Done done);
};

// The printer marked as default, else the first listed; empty when none is.
QString defaultPrinterName(const QList<PrintOutput::Printer>& printers);

// Sends the document straight to the default printer of out (no dialog);
// with no printer listed at all, out offers the PDF instead
// (PrintOutput::offerPdfInstead).
void printOnDefaultPrinter(PrintOutput& out, const Print::PrintDocument& document, const PrintOutcome& noPrinter,
                           PrintOutput::Done done);
