/*
 * Prints the shown invoice or the working list, each by a local and an online road. Both methods
 * raise a printing flag and emit changed before any work starts, then lower the flag when the
 * print has ended. Local printing builds its paper in the same call, from the company row and the
 * saved data; online printing hands over the rows or the record with the store's company and ends
 * in a callback. Failures of the local list print travel as exceptions to one catch, which reports
 * them through the same finishing step as a delivered paper.
 */
#include "controller/purchases/purchases_invoice_view_controller.h"

#include "controller/invoice_register/invoice_register_actions.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/paper_choice.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/online_purchase_print.h"
#include "documents/purchases_print/purchase_invoice_reprint.h"
#include "documents/purchases_register_print/online_purchases_list_print.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_register_print/register_print_output.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"

#include <QPointer>
#include <QTimer>

#include <exception>

// The papers of the two systems are made by two pieces: the file's read the
// saved invoice and the company row from SQLite; the server's print the
// record shown, headed by the company record the server keeps (its logo
// fetched from the server).

namespace {

// A missing key gives an invalid value, which counts as null, so an absent column and an empty one
// both read as empty text.
QString companyText(const QVariantMap& company, const char* key) {
    const QVariant v = company.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

void PurchasesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    // The local reprint finds the saved invoice by its id and cannot start without one; the online
    // one prints the record it is given. With nothing to print, done still runs, so a caller
    // waiting for it goes on.
    if (!currentInvoice || (!m_store->online() && !currentInvoice->id)) {
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    if (!m_store->online()) {
        // An empty text means the paper was made. The call returns with its result, so the flag
        // can be lowered straight after it without a callback.
        const QString error = reprintPurchaseInvoice(QString::number(*currentInvoice->id));
        if (!error.isEmpty()) CustomDefaultDialogs::error(txt("105"), error);
        isPrinting = false;
        Q_EMIT changed();
        if (done) done();
        return;
    }
    QPointer<PurchasesInvoiceViewControllerImp> self(this);
    // The callback ignores whether the print succeeded: the flag falls either way, as it tells
    // only that a print is under way.
    OnlinePurchasePrint::reprint(*currentInvoice, m_store->company(), this, [self, done](bool) {
        if (!self) return;
        self->isPrinting = false;
        Q_EMIT self->changed();
        if (done) done();
    });
}

void PurchasesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    if (m_store->online()) {
        // The rows are copied when the print is asked for, so a filter changed before the timer
        // fires does not alter them. The dates and the company are read when it fires.
        QPointer<PurchasesInvoiceViewControllerImp> self(this);
        // The overlay is drawn before the long layout starts.
        QTimer::singleShot(0, this, [self, rows = filteredInvoices.all(), done] {
            if (!self) return;
            OnlinePurchasesListPrint::printRows(rows, self->fromDate, self->toDate, self->m_store->company(), self.data(),
                                                [self, done](bool) {
                                                    if (!self) return;
                                                    self->isPrintingList = false;
                                                    Q_EMIT self->changed();
                                                    if (done) done();
                                                });
        });
        return;
    }
    // Made before the try, so that the delivered paper and the catch end through the same step. It
    // takes the flag to lower, the failure's opening words and done; an empty text passed to it
    // means no failure.
    const auto finish = printFinish(&InvoiceRegisterController::isPrintingList, QStringLiteral("خطأ في طباعة التقرير: "),
                                    InvoiceRegisterActions::listPrintFailed, std::move(done));
    try {
        const QVariantMap company = LocalCompanyInfoData::readableCompanyRow();
        // The heading needs the company's names in both languages.
        if (company.isEmpty() || company.value(QStringLiteral("name_ar")).isNull() ||
            company.value(QStringLiteral("name_en")).isNull())
            throw PrintError(QStringLiteral("company_info has no complete row"));
        PurchasesListPrintData d;
        // The working list is printed, not the whole register, so the paper holds the rows that
        // the filters left.
        d.invoices = filteredInvoices;
        d.fromDate = fromDate;
        d.toDate = toDate;
        d.companyName = CompanyInfoModel::paperName(companyText(company, "name_ar"), companyText(company, "name_en"));
        d.address = companyText(company, "address");
        d.phone = companyText(company, "phone");
        const QString logo = companyText(company, "logo");
        if (!logo.isEmpty()) d.logo = QImage(logo);  // unreadable: no logo
        d.currency = QImage::fromData(loadDynamicCurrencyImage());
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        // Read once and used for both the layout and the delivery. Asking twice could send a roll
        // layout down the A4 road if the setting changed in between.
        const bool thermal = Print::thermalChosen();
        const Print::PrintDocument doc = thermal ? PurchasesListPrint::buildRoll(d, font) : PurchasesListPrint::buildA4(d, font);
        RegisterPrintOutput::deliver(doc, thermal, PurchasesListPrint::fileName(), [finish](const PrintOutcome& o) {
            finish(o.ok ? QString() : o.error);
        });
    } catch (const std::exception& e) {
        finish(QString::fromUtf8(e.what()));
    }
}
