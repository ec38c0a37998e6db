#pragma once

#include "data/data_source/local/returns/return_side.h"
#include "documents/print/print_output.h"

#include <QString>

// The print step of a stored return: the return invoice for that number,
// handed to the one output step (share, dialog or the default printer by the
// printing preferences): the A4 or roll return invoice read from what was
// saved. A failure comes back in done, never thrown.
namespace ReturnInvoicePrintStep {

void print(ReturnSide side, const QString& returnId, PrintOutput::Done done);
// The same, answering also the error known by the time it returns (empty
// when none), as the documents' print steps do.
QString printStored(ReturnSide side, const QString& returnId, PrintOutput::Done done = {});

}  // namespace ReturnInvoicePrintStep
