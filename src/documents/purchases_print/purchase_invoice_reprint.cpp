/*
 * Prints a locally stored purchase invoice again, looked up by its id as text. The stages run in
 * order (id, stored invoice, print data, completeness, layout, delivery) and the first failure
 * ends the work. Its reason goes to the console and a general message is returned, while an empty
 * return means that no failure is known yet.
 */
#include "documents/purchases_print/purchase_invoice_reprint.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/purchases/purchase_paper_reads.h"
#include "data/model/purchase_invoice_model.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/purchase_invoice_roll.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "documents/purchases_print/purchase_invoice_a4.h"
#include "documents/sales_register_print/register_print_output.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

QString reprintFailureText() {
    return Print::arEn(QStringLiteral("خطأ في طباعة الفاتورة"), QStringLiteral("Invoice print error"));
}

QString reprintFailed(const QString& why) {
    Console::print(QStringLiteral("خطأ في طباعة الفاتورة: ") + why);
    return reprintFailureText();
}

// What the stored invoice lacks for its sheet; empty when nothing.
QString reprintGap(const PurchaseInvoiceModel& inv, const PurchasePrintData& d) {
    // A stored tax of 0 counts as present. On a roll, a tax of 15 without a rate is refused, while
    // 0 without a rate passes; an A4 sheet does not need the rate for this check.
    if (!inv.taxAmount) return QStringLiteral("the stored tax amount is missing");
    if (d.thermal && d.taxAmount > 0 && !inv.taxPercent) return QStringLiteral("the stored tax rate is missing");
    if (d.stamped() && !inv.createdAt) return QStringLiteral("the stamp's date is missing");
    return {};
}

}  // namespace

QString reprintPurchaseInvoice(const QString& invoiceId) {
    // No invoice on show: nothing to print and nothing to say.
    if (invoiceId.trimmed().isEmpty()) return {};
    bool isNumber = false;
    const qint64 id = invoiceId.trimmed().toLongLong(&isNumber);
    // The whole text must be a number: spaces around 12 are accepted, 12a is refused before any
    // lookup.
    if (!isNumber) return reprintFailed(QStringLiteral("no invoice ") + invoiceId);
    const std::optional<PurchaseInvoiceModel> stored = PurchasePaperReads::storedInvoice(id);
    if (!stored) return reprintFailed(QStringLiteral("no invoice ") + invoiceId);
    const PurchaseInvoiceModel& invoice = *stored;

    const std::optional<PurchasePrintData> data =
        PurchasePrintData::fromStored(invoice, LocalCompanyInfoData::readableCompanyRecord());
    if (!data) return reprintFailed(QStringLiteral("no company information"));
    if (const QString missing = reprintGap(invoice, *data); !missing.isEmpty()) return reprintFailed(missing);
    Print::PrintDocument doc;
    try {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        doc = data->thermal ? PurchaseInvoiceRoll::build(*data, font) : PurchaseInvoiceA4::build(*data, font);
    } catch (const std::exception& e) {
        return reprintFailed(QString::fromUtf8(e.what()));
    }

    // An output that answers later (a dialog) shows its own failure.
    struct Answer {
        // False while the function below is still running, which tells the callback that the
        // failure can still be returned to the caller.
        bool returned = false;
        QString failure;
    };
    // Shared with the callback, because a late answer arrives after the local variables are gone.
    auto answer = std::make_shared<Answer>();
    RegisterPrintOutput::deliver(doc, data->thermal, data->fileName(), [answer](const PrintOutcome& o) {
        if (o.ok) return;
        answer->failure = reprintFailed(o.error);
        // A failure is told by one route: an early one through the return value, a late one in a
        // dialog.
        if (answer->returned) CustomDefaultDialogs::error(txt("105"), answer->failure);
    });
    // Must stay after deliver(). Set earlier, a failure answered at once would open the dialog and
    // also be returned.
    answer->returned = true;
    return answer->failure;
}
