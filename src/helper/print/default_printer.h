#pragma once

#include "helper/print/print_output.h"

#include <QString>

// The printer a direct print goes to: the one the system marks as default,
// else the first listed; empty when none is listed.
QString defaultPrinterName(PrintOutput& out);

// Prints document straight on defaultPrinterName(out), keeping its own page
// size; with no printer listed finish gets noPrinter instead.
void printOnDefaultPrinter(PrintOutput& out, const Print::PrintDocument& document, const PrintOutput::Done& finish,
                           const PrintOutcome& noPrinter);
