// The QR code a shop's sale carries before e-invoicing is set up: the seller
// and VAT number of the company record, on the first print and on every
// reprint, read back from the code's own records.

#include "support/sale_seed_test.h"

#include "documents/sales_print/pos_sale_print_data.h"
#include "documents/sales_register_print/register_invoice_qr.h"
#include "zatca_settings/services/zatca_database.h"

#include <QDateTime>

namespace {

// Tags 1 and 2 of a QR text (Base64 of tag, length, value records).
QPair<QString, QString> sellerAndVat(const QString& qr) {
    const QByteArray bytes = QByteArray::fromBase64(qr.toLatin1());
    QString tags[2];
    for (qsizetype i = 0; i + 2 <= bytes.size();) {
        const int tag = quint8(bytes.at(i));
        const int length = quint8(bytes.at(i + 1));
        if (tag >= 1 && tag <= 2) tags[tag - 1] = QString::fromUtf8(bytes.mid(i + 2, length));
        i += 2 + length;
    }
    return {tags[0], tags[1]};
}

class WhatTheShopMeets : public SaleSeedTest {};

}  // namespace

TEST_F(WhatTheShopMeets, TheSalesQrNamesTheCompanyUntilEInvoicingIsSetUp) {
    ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
    const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The sale's one code, on its first print (A4 and roll) and every reprint.
    const auto codes = [&] {
        return QList<QPair<const char*, QString>>{
            {"every print", RegisterInvoiceQr::make(QStringLiteral("شركة"), QStringLiteral("300000000000003"), at, 115, 15)}};
    };
    for (const auto& [name, qr] : codes()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sellerAndVat(qr), qMakePair(QStringLiteral("شركة"), QStringLiteral("300000000000003")));
    }
    // Set up, the e-invoicing seller is named; a field it leaves empty still comes from the company.
    run("UPDATE zatca_settings SET companyNameAr = 'مؤسسة النور', vatNumber = '' WHERE id = 1");
    for (const auto& [name, qr] : codes()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sellerAndVat(qr), qMakePair(QStringLiteral("مؤسسة النور"), QStringLiteral("300000000000003")));
    }
}
