/*
 * Captures printed purchase invoices in memory so that tests can read back their text, codes and
 * page size. SetUp first brings up the base fixture's server session and then registers the
 * recorder as the print output, so prints from a cart and from a stored invoice both land in the
 * same object. A test sets language and paper preferences, prints, waits for the end, and then
 * passes the newest shared PDF to the reading helpers.
 */
#pragma once

#include "online_purchases/online_purchases_fixture.h"
#include "support/recording_print_output.h"

#include "documents/purchases_print/online_purchase_print.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "documents/purchases_register_print/online_purchases_list_print.h"
#include "support/paper_codes.h"
#include "support/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

// The online purchase cart and the server's invoices printed into a
// recording output, the company record and logo from the loopback server.
class OnlinePurchasePrintTest : public OnlinePurchasesTest {
protected:
    void SetUp() override {
        OnlinePurchasesTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before going on.
        if (HasFatalFailure()) return;
        output = new RecordingPrintOutput;
        Services::put<PrintOutput>(output, true);
    }

    PurchasesCartController& printingCart() {
        // makeCart replaces the fixture's cart, so a reference from an earlier call is dead after
        // this one. The print step has to be set before the test calls saveAndPrintInvoice.
        PurchasesCartController& c = makeCart();
        c.setPrintStep(c.printedCopyStep());
        return c;
    }

    // The company record the register holds.
    static CompanyInfoModel company(const QString& name = QStringLiteral("Oasis"), const QString& taxNumber = {},
                                    const QString& logo = {}) {
        CompanyInfoModel c;
        c.nameAr = name;
        c.nameEn = name;
        c.taxNumber = taxNumber;
        c.logo = logo;
        c.phone = QStringLiteral("0501234567");
        return c;
    }

    // A server invoice of one line, cash, 15 % charged on 100.
    static PurchaseInvoiceModel invoice(qint64 id = 57) {
        // The amounts agree with each other: 2 x 50 gives 100, 15 % of it is 15, and the final
        // amount is 115. Tests that change one of them break that sum on purpose. The default id
        // 57 differs from the server's 51 for a saved cart, so a file name tells which path
        // printed.
        QVariantMap m{{"id", id},
                      {"supplier_name", "ABC Trading"},
                      {"supplier_tax_number", "300000000000003"},
                      {"created_at", "2024-05-01T07:00:00Z"},
                      {"selected_payment_method", "cash"},
                      {"total_amount", 100},
                      {"tax_percent", 15},
                      {"tax_amount", 15},
                      {"discount_amount", 0},
                      {"final_amount", 115},
                      {"details", QVariantList{QVariantMap{{"product_name", "Tea"},
                                                           {"quantity", 2},
                                                           {"unit_price", 50},
                                                           {"total_price", 100},
                                                           {"unit", "Box"}}}}};
        return PurchaseInvoiceModel::fromJson(m);
    }

    // Reprints and waits for its end; whether it printed.
    bool reprint(const PurchaseInvoiceModel& inv, const std::optional<CompanyInfoModel>& c = company()) {
        // The callback writes into these locals, so the method has to wait for it before
        // returning. A failed print also calls back, which is why the end and the result are
        // separate flags; a timeout is recorded as a test failure and returns false.
        bool over = false, printed = false;
        QObject receiver;
        OnlinePurchasePrint::reprint(inv, c, &receiver, [&](bool ok) {
            over = true;
            printed = ok;
        });
        EXPECT_TRUE(waitFor([&] { return over; }));
        return printed;
    }

    // Covers shared PDFs only and is empty before the first one. Prints sent to the dialog or
    // straight to a printer are kept in lists of their own.
    QByteArray lastPdf() const {
        if (!output->shares.isEmpty()) return output->shares.last().pdf;
        return {};
    }
    static QString textOf(const QByteArray& pdf) { return PdfText::text(pdf); }
    static bool hasNumber(const QString& text, const QString& expected) {
        // Escaping turns "115.00" into "115\.00", and the escaped point then also accepts a blank,
        // which text extraction may put in its place. The non-digit borders keep "15.00" from
        // being found inside "115.00".
        QString pattern = QRegularExpression::escape(expected);
        pattern.replace(QStringLiteral("\\."), QStringLiteral("[. ]"));
        return text.contains(QRegularExpression(QStringLiteral("(^|[^0-9])") + pattern + QStringLiteral("($|[^0-9])")));
    }

    // The codes a scanner reads off the first page.
    QStringList scan(const QByteArray& pdf, const QString& symbology = QStringLiteral("qrcode")) const {
        return PaperCodes::scan(pdf, tempPath(), symbology);
    }
    using Tlv = PaperCodes::Tlv;
    static QList<Tlv> readTlv(const QString& base64) { return PaperCodes::readTlv(base64); }
    void setRoll(const QString& size = "80mm") {
        // Both preferences are needed, one to choose the roll and one for its width. They stay in
        // force for later prints of the same test until paper_size is changed.
        prefs().setString("paper_size", QStringLiteral("حراري"));
        prefs().setString("thermal_paper_size", size);
    }

    RecordingPrintOutput* output = nullptr;
};
