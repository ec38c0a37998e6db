#include "controller/returns/return_invoice_print_step.h"

#include "documents/returns_print/returns_print.h"

namespace ReturnInvoicePrintStep {

void print(ReturnSide side, const QString& returnId, PrintOutput::Done done) {
    // Every outcome, a document that could not be made included, reaches done.
    ReturnsPrint::printReturnInvoice(side == ReturnSide::Purchases, returnId, std::move(done));
}

}  // namespace ReturnInvoicePrintStep
