/*
 * Prints either the invoice now shown or the whole working list. Each print raises its own flag
 * and emits changed, so the page can follow the progress, and hands the end of the work to an
 * optional done callback. The single invoice is reprinted from its stored id, while the list is
 * laid out here from the filtered rows, the filter dates and the company row.
 */
#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/paper_choice.h"

#include "controller/invoice_register/invoice_register_actions.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/purchase_invoice_reprint.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

// An empty row becomes no value, so the caller has one test for a missing company.
std::optional<QVariantMap> purchasesListCompany() {
    const QVariantMap row = LocalCompanyInfoData::readableCompanyRow();
    if (row.isEmpty()) return std::nullopt;
    return row;
}

// A missing or null column reads as an empty text, which lets optional fields such as the phone go
// straight into the print data.
QString purchasesListText(const QVariantMap& company, const char* key) {
    const QVariant v = company.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// With no invoice, or one not yet given an id, there is nothing to reprint: done still runs, so a
// waiting caller is released, and the flag is never raised. Otherwise an empty text from the
// reprint means success.
void LocalPurchasesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    if (!currentInvoice || !currentInvoice->id) {
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    const QString error = reprintPurchaseInvoice(QString::number(*currentInvoice->id));
    if (!error.isEmpty()) CustomDefaultDialogs::error(txt("105"), error);
    isPrinting = false;
    Q_EMIT changed();
    if (done) done();
}

void LocalPurchasesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    // One closing step serves both the delivery callback and the catch below. The done callback is
    // moved into it and must not be used directly afterwards.
    const auto finish = printFinish(&InvoiceRegisterController::isPrintingList, QStringLiteral("خطأ في طباعة التقرير: "),
                                    InvoiceRegisterActions::listPrintFailed, std::move(done));
    try {
        const std::optional<QVariantMap> company = purchasesListCompany();
        // The heading needs the company's names in both languages.
        if (!company || company->value(QStringLiteral("name_ar")).isNull() || company->value(QStringLiteral("name_en")).isNull())
            throw PrintError(QStringLiteral("company_info has no complete row"));
        PurchasesListPrintData d;
        // The working list is printed, not every invoice, and the dates beside it are the ones
        // that narrow it.
        d.invoices = filteredInvoices;
        d.fromDate = fromDate;
        d.toDate = toDate;
        d.companyName = CompanyInfoModel::paperName(purchasesListText(*company, "name_ar"), purchasesListText(*company, "name_en"));
        d.address = purchasesListText(*company, "address");
        d.phone = purchasesListText(*company, "phone");
        const QString logo = purchasesListText(*company, "logo");
        if (!logo.isEmpty()) d.logo = QImage(logo);  // unreadable: no logo
        d.currency = QImage::fromData(loadDynamicCurrencyImage());
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        // Read once, so the layout built and the way it is delivered agree on the paper.
        const bool thermal = Print::thermalChosen();
        const Print::PrintDocument doc = thermal ? PurchasesListPrint::buildRoll(d, font) : PurchasesListPrint::buildA4(d, font);
        // The outcome is turned into the form finish takes: an empty text for success, the error
        // text otherwise.
        RegisterPrintOutput::deliver(doc, thermal, PurchasesListPrint::fileName(), [finish](const PrintOutcome& o) {
            finish(o.ok ? QString() : o.error);
        });
    } catch (const std::exception& e) {
        finish(QString::fromUtf8(e.what()));
    }
}
