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
#include "documents/sales_register_print/register_invoice_print.h"
#include "documents/sales_register_print/register_invoice_qr.h"
#include "zatca_settings/services/zatca_tlv.h"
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

QImage registerLogo(const QVariantMap& company) {
    const QString path = company.value(QStringLiteral("logo")).toString();
    if (path.isEmpty()) return {};
    return QImage(path);  // unreadable: no logo
}

QString registerText(const QVariantMap& company, const char* key) {
    const QVariant v = company.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

void LocalSalesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    if (!currentInvoice) {
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    const auto finish = printFinish(&InvoiceRegisterController::isPrinting, QStringLiteral("خطأ في طباعة الفاتورة: "),
                                    InvoiceRegisterActions::invoicePrintFailed, std::move(done));
    try {
        const std::optional<QVariantMap> company = registerCompanyRow();
        if (!company) throw PrintError(QStringLiteral("company_info has no row"));
        RegisterInvoicePrintData d;
        d.invoice = *currentInvoice;
        d.companyName = CompanyInfoModel::paperName(registerText(*company, "name_ar"), registerText(*company, "name_en"));
        d.address = registerText(*company, "address");
        d.phone = registerText(*company, "phone");
        d.taxNumber = registerText(*company, "tax_number");
        d.returnDays = registerText(*company, "return_date");
        d.logo = registerLogo(*company);
        d.readSettings();
        QDateTime created = readCreatedAt(d.invoice.createdAt.value_or(QString()));
        if (!created.isValid()) created = now();
        d.qrText = RegisterInvoiceQr::make(ZatcaTlv::sellerName(registerText(*company, "name_ar"), registerText(*company, "name_en")),
                                           d.taxNumber, created, d.invoice.finalAmount.value_or(0),
                                           d.invoice.taxAmount.value_or(0));
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        const bool thermal = Print::thermalChosen();
        const Print::PrintDocument doc = thermal ? RegisterInvoicePrint::buildRoll(d, font) : RegisterInvoicePrint::buildA4(d, font);
        RegisterPrintOutput::deliver(doc, thermal, RegisterInvoicePrint::fileName(d.invoice), [finish](const PrintOutcome& o) {
            finish(o.ok ? QString() : o.error);
        });
    } catch (const std::exception& e) {
        finish(QString::fromUtf8(e.what()));
    }
}

void LocalSalesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    const auto finish = printFinish(&InvoiceRegisterController::isPrintingList, QStringLiteral("❌ "),
                                    InvoiceRegisterActions::listPrintFailed, std::move(done));
    try {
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
        const bool thermal = Print::thermalChosen();
        const Print::PrintDocument doc = thermal ? RegisterListPrint::buildRoll(d, font) : RegisterListPrint::buildA4(d, font);
        RegisterPrintOutput::deliver(doc, thermal, RegisterListPrint::fileName(), [finish](const PrintOutcome& o) {
            finish(o.ok ? QString() : o.error);
        });
    } catch (const std::exception& e) {
        finish(QString::fromUtf8(e.what()));
    }
}
