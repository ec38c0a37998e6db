#pragma once

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QString>

// The register's output step for its two documents, by "auto_print" and
// "printer_configured": share the PDF, open the print dialog on the paper
// the preferences name (the roll's width for a receipt), or print straight
// to the default printer on the document's own page size. An empty printer
// list is a failure here.
namespace RegisterPrintOutput {

// The receipt's roll, whichever way it goes out (saved, through the print
// dialog, straight to the printer): 72 mm wide for "80mm", 50 mm otherwise.
Print::PageFormat rollFormat();
// The print dialog's paper: A4, or the receipt's roll.
Print::PageFormat dialogFormat(bool thermal);
void deliver(const Print::PrintDocument& document, bool thermal, const QString& fileName, PrintOutput::Done done);

}  // namespace RegisterPrintOutput
