/*
 * Builds the QR text of an invoice: the seller's name and VAT number come from the settings, the
 * company record fills whichever of them is blank, and ZatcaTlv does the encoding.
 */
#include "zatca_settings/services/zatca_invoice_service.h"

#include "data/data_source/local/company_info/local_company_info_data.h"

#include "zatca_settings/services/zatca_tlv.h"

QString ZatcaInvoiceService::getQRCode(double vatAmount, double totalWithVat, const QDateTime& invoiceTime) const {
    const std::optional<ZatcaSettings> settings = m_db.getSettings();
    if (!settings) throw Error(QStringLiteral("الإعدادات غير موجودة"));
    QString seller = settings->companyNameAr.value_or(QString()).trimmed();
    QString vat = settings->vatNumber.value_or(QString()).trimmed();
    // Until e-invoicing is set up its seller fields are empty: the code then
    // names the company as its record does.
    if (seller.isEmpty() || vat.isEmpty()) {
        if (const std::optional<CompanyInfoModel> company = LocalCompanyInfoData().companyRecord()) {
            if (seller.isEmpty()) seller = company->nameAr.value_or(QString()).trimmed();
            if (vat.isEmpty()) vat = company->taxNumber.value_or(QString()).trimmed();
        }
    }
    // The total goes before the VAT amount here, the reverse of this method's own parameters. Both
    // are doubles, so swapping them would still compile.
    return ZatcaTlv::qrText(seller, vat, invoiceTime, totalWithVat, vatAmount);
}

QByteArray ZatcaInvoiceService::_getTLVBytes(int tag, const QString& value) { return ZatcaTlv::record(tag, value); }
