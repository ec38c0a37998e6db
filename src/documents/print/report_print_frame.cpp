/*
 * Loads the print font, hands the request to PrintHelper and shows any failure in an error dialog.
 * A font that cannot be loaded ends the print before any output is tried; later failures come back
 * through the outcome callback.
 */
#include "documents/print/report_print_request.h"

#include "core/class/custom_default_dialogs.h"
#include "documents/print/print_format.h"

namespace ReportPrintFrame {

void showFailure(const QString& description) {
    CustomDefaultDialogs::error(Print::arEn(QStringLiteral("خطأ"), QStringLiteral("Error")),
                                Print::arEn(QStringLiteral("فشل الطباعة: "), QStringLiteral("Print failed: ")) + description);
}

void printWith(const ReportPrintRequest& request, const QString& companyName, const QImage& logo,
               ReportPrintDone done) {
    Print::PrintFont font;
    try {
        font = PrintHelper::loadArabicFont();
    } catch (const PrintError& e) {
        showFailure(e.message());
        // An empty done is allowed: calling an empty std::function would throw. It runs after the
        // dialog call, on failure as on success.
        if (done) done();
        return;
    }
    PrintHelper::generateAndPrint(request.body, companyName, request.fileName, logo, request.title, font,
                                  [done](const PrintOutcome& outcome) {
                                      if (!outcome.ok) showFailure(outcome.error);
                                      if (done) done();
                                  },
                                  request.extras);
}

}  // namespace ReportPrintFrame
