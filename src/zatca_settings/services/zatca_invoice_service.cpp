#include "zatca_settings/services/zatca_invoice_service.h"

#include "zatca_settings/services/zatca_tlv.h"

QString ZatcaInvoiceService::getQRCode(double vatAmount, double totalWithVat, const QDateTime& invoiceTime) const {
    const std::optional<ZatcaSettings> settings = m_db.getSettings();
    if (!settings) throw Error(QStringLiteral("الإعدادات غير موجودة"));
    return ZatcaTlv::qrText(settings->companyNameAr.value_or(QString()), settings->vatNumber.value_or(QString()), invoiceTime, totalWithVat, vatAmount);
}

QByteArray ZatcaInvoiceService::_getTLVBytes(int tag, const QString& value) { return ZatcaTlv::record(tag, value); }
