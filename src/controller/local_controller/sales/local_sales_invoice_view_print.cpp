/*
 * Prints either the open invoice or the filtered invoice list of the register. Both paths raise a
 * busy flag, emit changed(), make a finish callback with printFinish, build a document and hand it
 * to RegisterPrintOutput. The result reaches finish from the delivery callback, or from the catch
 * block when a std::exception stops the work earlier. The single invoice is read again from the
 * store by its id, while the list uses the rows and dates the controller already holds.
 */
#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/paper_choice.h"

#include "controller/invoice_register/invoice_register_actions.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "documents/sales_print/sale_paper.h"
#include "documents/sales_register_print/register_list_print.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

// The first company row; nullopt when there is none or it cannot be read.
std::optional<QVariantMap> registerCompanyRow() {
    const QVariantMap row = LocalCompanyInfoData::readableCompanyRow();
    if (row.isEmpty()) return std::nullopt;
    return row;
}

// A missing or empty path gives a null image without touching the disk.
QImage registerLogo(const QVariantMap& company) {
    const QString path = company.value(QStringLiteral("logo")).toString();
    if (path.isEmpty()) return {};
    return QImage(path);  // unreadable: no logo
}

// A missing key yields an invalid QVariant, which counts as null, so an absent column and a NULL
// one both become an empty text.
QString registerText(const QVariantMap& company, const char* key) {
    const QVariant v = company.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

void LocalSalesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    if (!currentInvoice) {
        // No flag has been raised yet, so done is called directly and there is no state to put
        // back.
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    // done is moved into finish here, so from this point the caller can only be told through
    // finish.
    const auto finish = printFinish(&InvoiceRegisterController::isPrinting, QStringLiteral("خطأ في طباعة الفاتورة: "),
                                    InvoiceRegisterActions::invoicePrintFailed, std::move(done));
    try {
        // The sale as the file holds it, on the till's own paper.
        const std::optional<SavedSale> sale = SalePaperReads::storedSale(currentInvoice->id.value_or(0));
        if (!sale) throw PrintError(txt("323"));
        if (!sale->company) throw PrintError(QStringLiteral("company_info has no row"));
        const PosSalePrintData d = PosSalePrintData::fromSavedSale(*sale);
        const Print::PrintDocument doc =
            SalePaper::reprint(d, PosPrintSettings::read(), PrintHelper::loadArabicFont());
        // finish is captured by value, so the callback stays usable even if it runs after this
        // method has returned.
        RegisterPrintOutput::deliverOnItsPage(doc, SalePaper::fileName(d), [finish](const PrintOutcome& o) {
            // An empty text reports success; the failure text is passed on only when ok is false.
            finish(o.ok ? QString() : o.error);
        });
    } catch (const std::exception& e) {
        finish(QString::fromUtf8(e.what()));
    }
}

void LocalSalesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    // The list has its own flag, isPrintingList, so its busy state is kept apart from that of a
    // single invoice.
    const auto finish = printFinish(&InvoiceRegisterController::isPrintingList, QStringLiteral("❌ "),
                                    InvoiceRegisterActions::listPrintFailed, std::move(done));
    try {
        // A missing company row does not stop the list: the empty map leaves the company fields
        // blank. printInvoice, in contrast, throws when the sale has no company.
        const QVariantMap company = registerCompanyRow().value_or(QVariantMap{});
        RegisterListPrintData d;
        d.invoices = filteredInvoices;
        d.fromDate = fromDate;
        d.toDate = toDate;
        d.companyName = CompanyInfoModel::paperName(registerText(company, "name_ar"), registerText(company, "name_en"));
        d.address = registerText(company, "address");
        d.phone = registerText(company, "phone");
        d.returnDays = registerText(company, "return_date");
        d.logo = registerLogo(company);
        d.currency = QImage::fromData(loadDynamicCurrencyImage());
        d.employee = prefs().getString(QStringLiteral("name"));
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        // Read once and used for both the layout and the delivery, so a roll document cannot be
        // delivered as A4 if the choice changes in between.
        const bool thermal = Print::thermalChosen();
        const Print::PrintDocument doc = thermal ? RegisterListPrint::buildRoll(d, font) : RegisterListPrint::buildA4(d, font);
        RegisterPrintOutput::deliver(doc, thermal, RegisterListPrint::fileName(), [finish](const PrintOutcome& o) {
            finish(o.ok ? QString() : o.error);
        });
    } catch (const std::exception& e) {
        finish(QString::fromUtf8(e.what()));
    }
}
