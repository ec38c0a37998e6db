/*
 * Prints the papers of returns along one shared path: runReturnPrint loads the print setup, lets a
 * callback build the document and choose its file name, and hands both to the output step. The
 * public functions differ only in that callback. The callbacks hold the caller's arguments by
 * reference, which works because they run before runReturnPrint returns; done is copied into the
 * outcome handler instead, since it may be called later.
 */
#include "documents/returns_print/returns_print.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "data/model/returns/return_choices.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/returns_print/return_print_setup.h"
#include "documents/returns_print/returns_list_document.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDateTime>

#include <exception>
#include <memory>

namespace {

// The report names each stored refund method in the paper's language; a
// missing one keeps the document's own fallback.
QString methodName(bool purchases, const QString& stored) {
    return ReturnChoices::refundMethodName(stored, MyTranslation::currentLanguage() == QLatin1String("ar"), purchases);
}

// Takes the rows by value, so the caller's list keeps its stored method codes. A null method stays
// null.
QList<ReturnRegisterRow> namedMethods(bool purchases, QList<ReturnRegisterRow> rows) {
    for (ReturnRegisterRow& r : rows)
        if (!r.refundMethod.isNull()) r.refundMethod = methodName(purchases, r.refundMethod);
    return rows;
}

// Builds the document, hands it to the output step, and reports the outcome
// both ways: the error known on return, and every outcome to done.
template <typename Build>
QString runReturnPrint(Build build, PrintOutput::Done done) {
    // Both values live on the heap because finish can run after this function has returned, when
    // its locals are gone.
    auto immediate = std::make_shared<QString>();
    auto returned = std::make_shared<bool>(false);
    // Until returned is set, a failure is also kept for the return value; after that it reaches
    // done alone.
    const auto finish = [immediate, returned, done](const PrintOutcome& o) {
        if (!o.ok && !*returned) *immediate = o.error;
        if (done) done(o);
    };
    try {
        const ReturnPrintSetup setup = ReturnPrintSetup::load();
        QString fileName;
        const Print::PrintDocument doc = build(setup, fileName);
        RegisterPrintOutput::deliverOnItsPage(doc, fileName, finish);
    } catch (const std::exception& e) {
        // Loading the setup, building and delivering share this handler, so a standard exception
        // from one of them becomes an ordinary failed outcome.
        finish(PrintOutcome::failure(QString::fromUtf8(e.what())));
    }
    *returned = true;
    return *immediate;
}

}  // namespace

namespace ReturnsPrint {

QString printReturnInvoice(const SavedReturn& saved, PrintOutput::Done done) {
    return runReturnPrint(
        [&saved](const ReturnPrintSetup& setup, QString& fileName) {
            fileName = ReturnInvoiceDocument::fileName(saved);
            return ReturnInvoiceDocument::build(saved, setup);
        },
        std::move(done));
}

QString printReturnDetails(const SavedReturn& saved, PrintOutput::Done done) {
    return runReturnPrint(
        [&saved](const ReturnPrintSetup& setup, QString& fileName) {
            fileName = ReturnDetailsDocument::fileName(saved);
            return ReturnInvoiceDocument::build(saved, setup);
        },
        std::move(done));
}

QString printReturnsList(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters,
                         PrintOutput::Done done) {
    return runReturnPrint(
        [purchases, &rows, &filters](const ReturnPrintSetup& setup, QString& fileName) {
            fileName = ReturnsListDocument::fileName(purchases, AppClock::nowMSecs());
            ReturnsListFilters named = filters;
            // Empty and "all" name no single method, so they pass through unchanged; another value
            // is named just as the rows are.
            if (!named.refundMethod.isEmpty() && named.refundMethod != QLatin1String("all"))
                named.refundMethod = methodName(purchases, named.refundMethod);
            return ReturnsListDocument::build(purchases, namedMethods(purchases, rows), named, setup);
        },
        std::move(done));
}

}  // namespace ReturnsPrint
