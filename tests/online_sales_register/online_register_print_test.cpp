/*
 * Prints single invoices and filtered lists through the register's controller and reads the
 * resulting PDFs back as text, page size and QR content. Detail records are scripted before the
 * register is opened, the wanted invoice is awaited, and each print is followed until its callback
 * fires. The recorded print output is the shared evidence: PDFs collect in its shares, and jobs
 * sent through the print dialog collect in its dialogs. Preferences are set before the print they
 * should affect.
 */
#include "online_sales_register/online_register_fixture.h"

#include "core/shared/invoice_register_rules.h"
#include "data/model/saved_sale.h"

#include <QMap>
#include <QRegularExpression>

namespace {

// Reads base64 bytes as a run of tag, length, value. The bytes 4, 6, "115.00" become entry 4, and
// the index moves on by 2 + 6 = 8. The loop stops when no full two-byte header is left, and a
// repeated tag keeps its last value.
QMap<int, QByteArray> onlineTlvOf(const QString& base64) {
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QMap<int, QByteArray> out;
    for (int i = 0; i + 1 < bytes.size();) {
        // The unsigned cast matters for lengths above 127, which would turn negative where char is
        // signed and send the index backwards.
        const int len = quint8(bytes.at(i + 1));
        out.insert(quint8(bytes.at(i)), bytes.mid(i + 2, len));
        i += 2 + len;
    }
    return out;
}

class OnlineRegisterPrintTest : public OnlineRegisterTest {
protected:
    // Invoice `id`: one line of 2.5 × 8 with an add-on of 1.5 × 2.
    void invoice(qint64 id, double tax, double final, const QString& method = "cash") {
        // The line total is 2.5 × 8 + 1.5 × 2 = 23 whatever amounts are passed in. Only the
        // invoice's own totals follow tax and final, for example 115 - 15 = 100.
        QJsonObject d = row(id, createdAt, final, method, "Ali");
        d["tax_amount"] = tax;
        d["tax_percent"] = tax > 0 ? 15 : 0;
        d["total_amount"] = final - tax;
        d["selected_network_or_cash_payment"] = "cash_payment";
        d["details"] = QJsonArray{line(id * 10, "Tea", 2.5, 8,
                                       QJsonArray{QJsonObject{{"addons_name", "Milk"}, {"addons_price", 1.5},
                                                              {"addons_quantity", 2}}})};
        d["payments"] = QJsonArray{};
        details[id] = d;
    }
    // Empties the recorded shares first, so exactly one PDF must come from this call. It suits
    // prints that are shared; one sent to the print dialog would leave shares empty and fail the
    // count.
    QByteArray reprint() {
        printer->shares.clear();
        bool done = false;
        c->printInvoice([&done] { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }, 8000));
        EXPECT_EQ(printer->shares.size(), 1) << dialogTexts().join("\n").toStdString();
        return printer->shares.isEmpty() ? QByteArray() : printer->shares.first().pdf;
    }
    QString createdAt = QStringLiteral("2026-05-04T13:14:15");
};

TEST_F(OnlineRegisterPrintTest, ReprintKeepsFractionsTitleByTaxAndOneQrForEveryPrint) {
    // Invoice 57 has no tax and 58 has 15, which decides the title, the tax row and the QR code
    // checked below.
    invoice(57, 0, 23);
    invoice(58, 15, 115);
    serveList({row(57, createdAt, 23), row(58, createdAt, 115)});
    open();
    ASSERT_TRUE(shows(57));
    QByteArray pdf = reprint();
    EXPECT_EQ(printer->shares.value(0).name, "Sales_Invoice57.pdf");
    QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(txt("409"))) << text.toStdString();
    EXPECT_FALSE(text.contains(txt("410")));
    EXPECT_FALSE(text.contains(txt("205").trimmed())) << "no tax row";
    // The line's amount with its add-ons, as the till prints it.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, "2.5"), {"2.5", "8.00", "23.00"})) << text.toStdString();
    EXPECT_TRUE(qrOf(pdf).isEmpty());

    c->filterByInvoiceNumber("58");
    ASSERT_TRUE(shows(58));
    pdf = reprint();
    text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(txt("410"))) << text.toStdString();
    EXPECT_TRUE(text.contains(txt("205").trimmed())) << text.toStdString();
    const QString first = qrOf(pdf);
    // An hour passes between the two prints. The codes can match only because the time inside is
    // the invoice's creation time, not the time of printing.
    clock = clock.addSecs(3600);
    const QString second = qrOf(reprint());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    const QMap<int, QByteArray> tlv = onlineTlvOf(first);
    // The seller as every code of the shop names it (its Arabic name), not the English paper's.
    EXPECT_EQ(QString::fromUtf8(tlv.value(1)), QStringLiteral("شركة الواحة"));
    EXPECT_EQ(tlv.value(2), "300000000000003");
    EXPECT_EQ(tlv.value(3), InvoiceRegisterRules::readCreatedAt(createdAt).toUTC().toString(Qt::ISODateWithMs).toUtf8());
    EXPECT_EQ(tlv.value(4), "115.00");
    EXPECT_EQ(tlv.value(5), "15.00");
}

TEST_F(OnlineRegisterPrintTest, DetailedTemplateNetsTaxOnlyFromTaxInclusiveLines) {
    QJsonObject d = row(40, createdAt, 115, "deferred");
    d["total_amount"] = 100;
    d["tax_percent"] = 15;
    d["tax_amount"] = 15;
    // The lines add up to 4 × 23 + 23 = 115, which is the final amount and not the subtotal of
    // 100, so their prices already include the tax. Cup is then printed net: 23 / 1.15 = 20.00.
    d["details"] = QJsonArray{line(1, "Tea", 4, 23), line(2, "Cup", 1, 23)};
    details[40] = d;
    serveList({row(40, createdAt, 115, "deferred")});
    prefs().setString("invoice_template_type", "detailed");
    open();
    ASSERT_TRUE(shows(40));
    const QString text = PdfText::text(reprint());
    EXPECT_TRUE(PdfText::lineWith(text, "Cup").contains("20.00")) << text.toStdString();
    // Lines of 107 on the same subtotal are taken as they are.
    SalesInvoiceModel m = *c->currentInvoice;
    EXPECT_TRUE(SavedSale::fromStoredInvoice(m.toJson()).taxInclusive);
    // 84 + 23 = 107 matches neither 100 nor 115, so the lines no longer count as tax inclusive.
    // The change is made on a copy and leaves the shown invoice alone.
    m.details.first().totalPrice = 84;
    EXPECT_FALSE(SavedSale::fromStoredInvoice(m.toJson()).taxInclusive);
}

TEST_F(OnlineRegisterPrintTest, TheRollIsTheSettingsWidthSavedAndInTheDialog) {
    invoice(13, 15, 115);
    serveList({row(13, createdAt, 115)});
    prefs().setString("paper_size", "حراري");
    prefs().setString("thermal_paper_size", "80mm");
    open();
    const QByteArray roll = reprint();
    // An 80mm roll gives a page 72 mm wide. At 72 points to the inch that is 72 × 72 / 25.4, about
    // 204.1 points.
    EXPECT_NEAR(PdfText::pageSizePoints(roll).width(), 72 * 72 / 25.4, 0.5);
    EXPECT_TRUE(PdfText::text(roll).contains("2.5")) << PdfText::text(roll).toStdString();
    EXPECT_FALSE(qrOf(roll).isEmpty());
    prefs().setBool("auto_print", true);
    bool done = false;
    // Called directly because auto_print sends the job to the dialog, where reprint() would find
    // no share.
    c->printInvoice([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }, 8000));
    ASSERT_EQ(printer->dialogs.size(), 1);
    EXPECT_NEAR(printer->dialogs.first().pagePoints.width(), 72 * 72 / 25.4, 0.05);
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
}

TEST_F(OnlineRegisterPrintTest, ListPrintsStoredWordsAndTwoDecimalAmountsAndTotals) {
    QJsonObject a = row(1, "2024-05-01T10:00:00", 115, "deferred", "Ali");
    QJsonObject b = row(2, "2024-05-01 11:00:00", 0.25, "deferred", "Ali");
    serveList({a, b, row(3, "2024-05-01T12:00:00", 10, "cash")});
    open();
    // The filter fields are set by hand and take effect with filterNow(). Invoices 1 and 2 remain,
    // and their total is 115 + 0.25 = 115.25.
    c->paymentFilter = QString("deferred");
    c->fromDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    filterNow();
    bool done = false;
    c->printFilteredInvoices([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }, 8000));
    ASSERT_EQ(printer->shares.size(), 1);
    QString text = PdfText::text(printer->shares.first().pdf);
    EXPECT_TRUE(text.contains("deferred")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("(^|\\s)115\\.00(\\s|$)"))) << text.toStdString();
    EXPECT_TRUE(text.contains("115.25")) << text.toStdString();
    EXPECT_TRUE(text.contains("2024-05-01 11:00:00")) << text.toStdString();  // a blank keeps the whole text
    EXPECT_FALSE(text.contains(txt("271"))) << "one date alone prints no period";

    // An empty result totals 0.00.
    c->paymentFilter = QString("none");
    filterNow();
    printer->shares.clear();
    // The flag is still true from the print before; without the reset the wait would end at once
    // and check an old result.
    done = false;
    c->printFilteredInvoices([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }, 8000));
    ASSERT_EQ(printer->shares.size(), 1);
    EXPECT_TRUE(PdfText::text(printer->shares.first().pdf).contains("0.00"));

    // Without the company record: the list's error, the flag cleared.
    store->forgetCompanyForTesting();
    dialogs->clear();
    done = false;
    c->printFilteredInvoices([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("1012")}));
    EXPECT_FALSE(c->isPrintingList);
    c->filterByInvoiceNumber("1");
    ASSERT_TRUE(shows(1));
    dialogs->clear();
    done = false;
    c->printInvoice([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // A single invoice reports the absent company record under the same title as the list but with
    // its own message, and it too must clear its busy flag.
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | Invoice print error"}));
    EXPECT_FALSE(c->isPrinting);
}

}  // namespace
