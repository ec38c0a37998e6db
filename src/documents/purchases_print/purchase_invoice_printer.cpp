/*
 * Prints the purchase just saved on this device and tells the user how it went. print() runs in
 * stages (print data, font, layout, choice of output, delivery), and a failure in any of them
 * shows a dialog, emits finished and returns the message. The output may answer before or after
 * print() returns, so the callback shares its result through a pointer and guards the printer
 * object. The caller's ended runs after a success, or once the failure dialog is closed.
 */
#include "documents/purchases_print/purchase_invoice_printer.h"

#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/dialog_request.h"
#include "core/functions/console_print.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/purchases/purchase_paper_reads.h"
#include "documents/print/print_route.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/purchase_invoice_a4.h"
#include "documents/purchases_print/purchase_invoice_roll.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QPointer>

#include <exception>
#include <memory>

namespace {

using Print::arEn;

// The way the document is expected to leave. It selects the wording of messages and whether a
// printer has to be found first.
enum class PurchaseOutputBranch { Share, Dialog, Direct };

QString purchaseErrorTitle() { return arEn(QStringLiteral("خطأ"), QStringLiteral("Error")); }

// The failure dialog (logged as every error dialog is); ended runs once the
// user has closed it, so what follows is not shown over it.
void showPurchasePrintFailure(const QString& message, const std::function<void()>& ended) {
    // Logging comes before the presenter is looked up, so the failure is recorded even when no
    // dialog can be shown.
    ErrorLogService::logError(QStringLiteral("Dialog"), purchaseErrorTitle() + QStringLiteral(" \u2014 ") + message);
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) {
        // With no presenter there is no closing to wait for, so ended runs at once and the caller
        // is not left waiting.
        if (ended) ended();
        return;
    }
    const DialogPresenter::Request r =
        dialogRequest(DialogPresenter::Kind::Error, purchaseErrorTitle(), message,
                      arEn(QStringLiteral("حسناً"), QStringLiteral("OK")), {}, QStringLiteral("purchase_print_failed"));
    presenter->show(r, [ended](bool) {
        if (ended) ended();
    });
}

QString outputFailurePrefix(PurchaseOutputBranch branch) {
    switch (branch) {
    case PurchaseOutputBranch::Share:
        return arEn(QStringLiteral("فشلت مشاركة PDF: "), QStringLiteral("Failed to share PDF: "));
    case PurchaseOutputBranch::Dialog:
        return arEn(QStringLiteral("فشل إعداد الطابعة: "), QStringLiteral("Failed to configure printer: "));
    case PurchaseOutputBranch::Direct:
        // Direct leaves the switch for the general printing message below, which also gives the
        // function a return value on every path.
        break;
    }
    return arEn(QStringLiteral("فشلت الطباعة: "), QStringLiteral("Printing failed: "));
}

}  // namespace

PurchaseInvoicePrinter::Then PurchaseInvoicePrinter::registered() {
    // The returned step holds a guarded pointer and not the printer itself. If the printer is
    // destroyed before the step is used, nothing is printed but ended still runs, so the caller
    // can go on.
    QPointer<PurchaseInvoicePrinter> printer = Services::find<PurchaseInvoicePrinter>();
    if (!printer) return {};
    return [printer](const PurchaseInvoiceSnapshot& saved, std::function<void()> ended) {
        if (printer)
            printer->print(saved, std::move(ended));
        else if (ended)
            ended();
    };
}

QString PurchaseInvoicePrinter::print(const PurchaseInvoiceSnapshot& saved, std::function<void()> ended) {
    // Used as "return fail(...)" by the stages before delivery. ended is handed to the dialog and
    // must not be run here too; finished is emitted without being tied to the dialog's closing.
    const auto fail = [this, ended](const QString& message) {
        showPurchasePrintFailure(message, ended);
        Q_EMIT finished(message);
        return message;
    };
    const std::optional<PurchasePrintData> data = PurchasePrintData::fromSnapshot(
        saved, LocalCompanyInfoData::readableCompanyRecord(), PurchasePaperReads::createdAt(saved.invoiceNumber));
    if (!data)
        return fail(arEn(QStringLiteral("لم يتم العثور على معلومات الشركة. يرجى إضافة معلومات الشركة أولاً"),
                         QStringLiteral("Company information not found. Please add company information first")));
    Print::PrintFont font;
    // Font loading has its own try block, apart from the layout below, so that the user is told
    // which of the two failed.
    try {
        font = PrintHelper::loadArabicFont();
    } catch (const PrintError& e) {
        return fail(arEn(QStringLiteral("فشل تحميل الخط العربي: "), QStringLiteral("Failed to load Arabic font: ")) +
                    e.message());
    }
    Print::PrintDocument doc;
    try {
        doc = data->thermal ? PurchaseInvoiceRoll::build(*data, font) : PurchaseInvoiceA4::build(*data, font);
    } catch (const std::exception& e) {
        return fail(arEn(QStringLiteral("فشل في بناء PDF: "), QStringLiteral("Failed to build PDF: ")) +
                    QString::fromUtf8(e.what()));
    }

    PrintOutput* out = PrintOutput::get();
    if (!out) return fail(outputFailurePrefix(PurchaseOutputBranch::Share) + QStringLiteral("no print output"));
    const bool autoPrint = prefs().getBool(SettingsKeys::autoPrint, false);
    const bool configured = prefs().getBool(SettingsKeys::printerConfigured, false);
    // With auto-print off the branch is Share, even if a printer was configured earlier. With it
    // on, the configured flag decides between Direct and Dialog.
    const PurchaseOutputBranch branch = !autoPrint ? PurchaseOutputBranch::Share
                                        : configured ? PurchaseOutputBranch::Direct
                                                     : PurchaseOutputBranch::Dialog;
    // Answered at once by most outputs; a dialog may answer later.
    auto result = std::make_shared<std::optional<QString>>();
    // An answer may come after this object is destroyed. The messages and ended still run then;
    // only the signal is skipped.
    QPointer<PurchaseInvoicePrinter> self(this);
    // Builds the callback for one delivery. The branch is a parameter that hides the outer one, so
    // the PDF offered in place of a print can answer as Share although Direct or Dialog was
    // chosen.
    const auto answered = [self, result, ended](PurchaseOutputBranch branch, const QString& printerName) {
        return [self, result, branch, printerName, ended](const PrintOutcome& o) {
            QString failure;
            if (!o.ok) {
                failure = outputFailurePrefix(branch) + o.error;
                // The dialog takes over ended here, and the call further down is limited to o.ok.
                // Together they keep ended from running twice.
                showPurchasePrintFailure(failure, ended);
            } else if (branch == PurchaseOutputBranch::Dialog) {
                CustomDefaultDialogs::success(arEn(QStringLiteral("نجاح"), QStringLiteral("Success")),
                                              arEn(QStringLiteral("تم إعداد الطابعة بنجاح"),
                                                   QStringLiteral("Printer configured successfully")));
            } else if (branch == PurchaseOutputBranch::Direct && !o.cancelled) {
                CustomDefaultDialogs::success(arEn(QStringLiteral("نجاح"), QStringLiteral("Success")),
                                              arEn(QStringLiteral("تمت طباعة الفاتورة بنجاح على "),
                                                   QStringLiteral("Invoice printed successfully on ")) +
                                                  printerName);
            }
            if (o.ok && ended) ended();
            *result = failure;
            if (self) Q_EMIT self->finished(failure);
        };
    };
    // Without any printer the print dialog could only save a PDF: both
    // printing branches say so and offer the PDF, as every print on paper
    // does; what follows is the PDF's share.
    QString printerName;
    if (branch != PurchaseOutputBranch::Share) {
        printerName = defaultPrinterName(out->printers());
        if (printerName.isEmpty()) {
            out->offerPdfInstead(doc, answered(PurchaseOutputBranch::Share, {}));
            // An answer that has already come is returned; one still to come leaves the result
            // unset, which reads as an empty string, the same as success.
            return result->value_or(QString());
        }
    }
    Console::print(QStringLiteral("purchase invoice ") + saved.invoiceNumber + QStringLiteral(" to the output"));
    // The branch is not passed on, so the messages match only while deliver() makes the same
    // choice from the preferences.
    RegisterPrintOutput::deliver(doc, data->thermal, data->fileName(), answered(branch, printerName));
    return result->value_or(QString());
}
