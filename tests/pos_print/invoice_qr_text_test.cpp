/*
 * Checks the text behind the invoice QR code by decoding its Base64 and splitting the bytes into
 * records of tag, length and value. The plain tests call the encoder and the quantity format
 * directly. Those on the fixture go through the database, where the settings row decides which
 * seller and tax number are written. Times are passed in by the tests, which makes the expected
 * text exact.
 */
#include "pos_print/pos_print_fixture.h"

#include "documents/print/print_format.h"
#include "documents/sales_print/pos_sale_print_data.h"
#include "documents/sales_register_print/register_invoice_qr.h"
#include "zatca_settings/services/zatca_invoice_service.h"
#include "zatca_settings/services/zatca_tlv.h"

namespace {

// Keeps the length as written beside the value, so a test can check the byte count itself.
struct TlvField {
    int tag;
    QByteArray value;
    int lengthByte;
};

// Splits the bytes back into records; empty when they do not parse.
QList<TlvField> readTlv(const QByteArray& bytes) {
    QList<TlvField> out;
    for (qsizetype i = 0; i < bytes.size();) {
        // A record needs its two header bytes before they can be read; a lone trailing byte makes
        // the whole result empty.
        if (i + 2 > bytes.size()) return {};
        // char may be signed, and a length byte of 254 would then read as -2 without the cast.
        const int tag = quint8(bytes.at(i));
        const int length = quint8(bytes.at(i + 1));
        // A value that runs past the end voids everything read so far, so the callers' size checks
        // fail instead of accepting a shortened value.
        if (i + 2 + length > bytes.size()) return {};
        out.append({tag, bytes.mid(i + 2, length), length});
        i += 2 + length;
    }
    return out;
}

QList<TlvField> readQr(const QString& base64) { return readTlv(QByteArray::fromBase64(base64.toLatin1())); }

}  // namespace

TEST(InvoiceQrText, FiveTagsWithUtf8LengthsTwoDecimalsAndUtcTime) {
    // 09:05:07.250 at three hours ahead of UTC is 06:05:07.250 in UTC.
    const QDateTime at(QDate(2026, 3, 4), QTime(9, 5, 7, 250), Qt::OffsetFromUTC, 3 * 3600);
    const QString qr = ZatcaTlv::qrText("abc", "123", at, 115, 15);
    const QByteArray bytes = QByteArray::fromBase64(qr.toLatin1());
    EXPECT_TRUE(
        bytes.startsWith(QByteArray("\x01\x03"
                                    "abc"
                                    "\x02\x03"
                                    "123"
                                    "\x03",
                                    9)));
    // The literals are split because a hex escape takes in every hex digit that follows it: "\x05"
    // joined to "15.00" would be read as one longer escape. The 15 bytes are 2 + 6 for the total
    // and 2 + 5 for the tax.
    EXPECT_TRUE(
        bytes.endsWith(QByteArray("\x04\x06"
                                  "115.00"
                                  "\x05\x05"
                                  "15.00",
                                  15)));
    const QList<TlvField> f = readTlv(bytes);
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(f[2].value, "2026-03-04T06:05:07.250Z") << "the given time, in UTC";
    // Decoding skips characters outside the Base64 alphabet, so encoding the bytes again is what
    // proves that the text has none.
    EXPECT_EQ(qr, QString::fromLatin1(bytes.toBase64())) << "standard Base64 with = padding";
}

// The length is one byte, so a value holds at most 255 bytes, and a cut must not split a letter.
// With two-byte letters 255 is odd, so 127 letters or 254 bytes remain.
TEST(InvoiceQrText, LengthsCountUtf8BytesAndLongValuesAreCutAtALetter) {
    struct Case {
        const char* name;
        QString value;
        int length;
        QString kept;
    };
    const QString tenArabic = QStringLiteral("شركةالنورس");
    const QString longArabic = QString(200, QChar(0x0634));                      // 400 bytes
    const QString mixed = QString(254, QLatin1Char('a')) + QStringLiteral("ش");  // the letter would end at byte 256
    const Case cases[] = {
        {"empty", QString(), 0, QString()},
        {"ten Arabic letters", tenArabic, 20, tenArabic},
        {"exactly 255 bytes", QString(255, QLatin1Char('x')), 255, QString(255, QLatin1Char('x'))},
        {"two-byte letters past 255", longArabic, 254, QString(127, QChar(0x0634))},
        {"a letter straddling the limit", mixed, 254, QString(254, QLatin1Char('a'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TlvField> f = readTlv(ZatcaInvoiceService::_getTLVBytes(7, c.value));
        // A wrong length byte would leave bytes over or run past the end, giving a different
        // number of records.
        ASSERT_EQ(f.size(), 1);
        EXPECT_EQ(f[0].tag, 7);
        EXPECT_EQ(f[0].lengthByte, c.length);
        EXPECT_EQ(QString::fromUtf8(f[0].value), c.kept);
    }
}

// A million must not turn into exponent form, and 0.1 + 0.2 keeps all the digits needed to read
// back the same double.
TEST(InvoiceQrText, QuantitiesInTheirShortestForm) {
    const std::pair<double, const char*> cases[] = {{2, "2"},
                                                    {1.5, "1.5"},
                                                    {0.25, "0.25"},
                                                    {0.5, "0.5"},
                                                    {1000000, "1000000"},
                                                    {-3, "-3"},
                                                    {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(Print::quantity(value), shown) << value;
}

class InvoiceQrServiceTest : public PosPrintTest {};

TEST_F(InvoiceQrServiceTest, TheServiceNamesTheSellerFromTheSettingsRowAndTakesTheCallersTime) {
    const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // A row never filled: the seller is the company as its record names it.
    QList<TlvField> f = readQr(ZatcaInvoiceService().getQRCode(15, 115, at));
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(QString::fromUtf8(f[0].value), "شركة");
    EXPECT_EQ(f[1].value, "300000000000003");

    run("UPDATE zatca_settings SET companyNameAr = 'مؤسسة النور', vatNumber = '399999999900003' WHERE id = 1");
    // A new service object is made for each call, and the code must show the row as just changed.
    const QString first = ZatcaInvoiceService().getQRCode(15, 115, at);
    f = readQr(first);
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(QString::fromUtf8(f[0].value), "مؤسسة النور");
    EXPECT_EQ(f[1].value, "399999999900003");
    EXPECT_EQ(f[2].value, "2026-01-02T03:04:05.000Z");
    EXPECT_EQ(f[3].value, "115.00");
    EXPECT_EQ(f[4].value, "15.00");
    EXPECT_EQ(ZatcaInvoiceService().getQRCode(15, 115, at), first) << "a reprint of the same invoice is the same code";
}

TEST_F(InvoiceQrServiceTest, PrintedCodeFallsBackToTheLocalTextWithoutTaxNumberOrReadableSettings) {
    const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // An UPDATE that matches no row changes nothing and reports no error, so the settings must be
    // readable before the row is altered.
    ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
    run("UPDATE zatca_settings SET companyNameAr = 'بائع', vatNumber = '311' WHERE id = 1");
    struct Case {
        const char* name;
        QString taxNumber;
        bool breakSettings;
        QByteArray seller, vat;
    };
    // The case that renames the table has to come last, because the rename is not undone inside
    // the loop. In the second case the row still holds 311, yet an empty tax number keeps it out
    // of the code.
    const Case cases[] = {
        {"tax number: the e-invoicing seller", "300", false, QString("بائع").toUtf8(), "311"},
        {"no tax number: the company itself", "", false, "Co", ""},
        {"unreadable settings: the company itself", "300", true, "Co", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.breakSettings) run("ALTER TABLE zatca_settings RENAME TO zatca_settings_gone");
        const QList<TlvField> f = readQr(RegisterInvoiceQr::make("Co", c.taxNumber, at, 115, 15));
        // An empty tax number still takes its place as a record of length 0, so there are five in
        // every case.
        ASSERT_EQ(f.size(), 5);
        EXPECT_EQ(f[0].value, c.seller);
        EXPECT_EQ(f[1].value, c.vat);
        EXPECT_EQ(f[2].value, "2026-01-02T03:04:05.000Z");
    }
}
