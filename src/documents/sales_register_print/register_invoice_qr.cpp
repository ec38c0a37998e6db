/*
 * Produces the QR text of an invoice, preferring the ZATCA service and falling back to the locally
 * built TLV text when there is no tax number or the service throws.
 */
#include "documents/sales_register_print/register_invoice_qr.h"

#include "zatca_settings/services/zatca_invoice_service.h"
#include "zatca_settings/services/zatca_tlv.h"

#include <QDebug>

#include <exception>

namespace RegisterInvoiceQr {

QString local(const QString& seller, const QString& taxNumber, const QDateTime& createdAt, double finalAmount, double tax) {
    // The time is converted to UTC here, so callers may pass local time.
    return ZatcaTlv::qrText(seller, taxNumber, createdAt.toUTC(), finalAmount, tax);
}

QString make(const QString& seller, const QString& taxNumber, const QDateTime& createdAt, double finalAmount, double tax) {
    if (taxNumber.isEmpty()) {
        qDebug().noquote() << QStringLiteral("⚠️ الرقم الضريبي غير موجود - استخدام التوليد المحلي");
        return local(seller, taxNumber, createdAt, finalAmount, tax);
    }
    try {
        // This call takes the tax before the final amount, the reverse of local; both are doubles,
        // so a swap would compile unnoticed.
        return ZatcaInvoiceService().getQRCode(tax, finalAmount, createdAt);
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("❌ خطأ في ZATCA: ") + QString::fromUtf8(e.what()) +
                                  QStringLiteral(" - استخدام التوليد المحلي");
        return local(seller, taxNumber, createdAt, finalAmount, tax);
    }
}

}  // namespace RegisterInvoiceQr
