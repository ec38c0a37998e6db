#pragma once

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QString>

// The register's output step for its documents, by "auto_print" and
// "printer_configured": share the PDF, open the print dialog, or print
// straight to the default printer on the document's own page size. An empty
// printer list is a failure here.
namespace RegisterPrintOutput {

// The print dialog's paper for a document whose own page does not follow the
// roll setting: A4, or a roll 72 mm wide for "80mm" and 50 mm otherwise.
Print::PageFormat dialogFormat(bool thermal);
// The dialog is offered dialogFormat(thermal).
void deliver(const Print::PrintDocument& document, bool thermal, const QString& fileName, PrintOutput::Done done);
// A paper laid out on the paper the settings name (A4 or Print::chosenRoll):
// a roll is offered to the dialog on its own page, so it is one width on
// every path; A4 as deliver offers it.
void deliverOnItsPage(const Print::PrintDocument& document, const QString& fileName, PrintOutput::Done done);

}  // namespace RegisterPrintOutput
