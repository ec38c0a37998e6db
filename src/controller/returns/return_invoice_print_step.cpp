/*
 * Loads a saved return by side and number and passes it to the return invoice printout. An error
 * met before printing goes out twice, through done and as the returned text.
 */
#include "controller/returns/return_invoice_print_step.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/returns/local_saved_return.h"
#include "documents/returns_print/returns_print.h"

namespace ReturnInvoicePrintStep {

QString printStored(ReturnSide side, const QString& returnId, PrintOutput::Done done) {
    std::optional<SavedReturn> saved;
    try {
        saved = LocalSavedReturn::load(side, returnId);
    } catch (const SqlRunner::Error& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return e.message();
    }
    // An empty result means no return has this number, which is not a read error, so it gets its
    // own message.
    if (!saved) {
        const QString why =
            translateDatabase(QStringLiteral("المرتجع غير موجود"), QStringLiteral("Return invoice not found"));
        if (done) done(PrintOutcome::failure(why));
        return why;
    }
    // done is given away here; the failure exits above have already returned.
    return ReturnsPrint::printReturnInvoice(*saved, std::move(done));
}

void print(ReturnSide side, const QString& returnId, PrintOutput::Done done) {
    // Every outcome, a document that could not be made included, reaches done.
    printStored(side, returnId, std::move(done));
}

}  // namespace ReturnInvoicePrintStep
