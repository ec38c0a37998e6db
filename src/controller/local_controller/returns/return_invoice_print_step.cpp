/*
 * Builds a short A4 document for one return and hands it to the print helper, which takes over the
 * done callback.
 */
#include "controller/local_controller/returns/return_invoice_print_step.h"

#include "core/localization/my_translation.h"
#include "helper/print/print_blocks.h"
#include "helper/print/print_document.h"
#include "helper/print/print_helper.h"

#include <exception>

namespace ReturnInvoicePrintStep {

// A font that fails to load ends the job before any output, and done receives the failure if one
// was given. For sales return 42 in English the title is "Sales return 42", the body line "Sales
// return #42" and the output name "return_42".
void print(ReturnSide side, const QString& returnId, PrintOutput::Done done) {
    Print::PrintDocument document;
    try {
        document.font = PrintHelper::loadArabicFont();
    } catch (const std::exception& e) {
        if (done) done(PrintOutcome::failure(QString::fromUtf8(e.what())));
        return;
    }
    document.format = Print::PageFormat::a4(15);
    const QString heading =
        side == ReturnSide::Sales ? translateDatabase(QStringLiteral("مرتجع مبيعات"), QStringLiteral("Sales return"))
                                  : translateDatabase(QStringLiteral("مرتجع مشتريات"), QStringLiteral("Purchase return"));
    document.title = heading + QStringLiteral(" ") + returnId;
    document.body = {Print::text(txt("495"), {.size = 14, .bold = true}),
                     Print::text(heading + QStringLiteral(" #") + returnId, {.size = 11})};
    PrintHelper::output(document, QStringLiteral("return_") + returnId, std::move(done));
}

}  // namespace ReturnInvoicePrintStep
