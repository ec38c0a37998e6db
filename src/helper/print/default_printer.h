#pragma once

#include "helper/print/print_output.h"

// The printer marked as default, else the first listed; empty when none is.
QString defaultPrinterName(const QList<PrintOutput::Printer>& printers);

// Sends the document straight to the default printer of out (no dialog);
// done gets noPrinter when no printer is listed.
void printOnDefaultPrinter(PrintOutput& out, const Print::PrintDocument& document, const PrintOutcome& noPrinter,
                           PrintOutput::Done done);
