// The VAT report's paper read back: the company named in the paper's
// language, a whole rate as "15%"; the aging report's band totals as money
// on its page in the program's window.
#include "report_docs_fixture.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "documents/tax_report_printer/tax_report_printer.h"
#include "support/app_window.h"
#include "support/real_screens.h"

#include <QLabel>

namespace {

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class LastControls : public ReportDocsTest {};

TEST_F(LastControls, TheVatPaperNamesTheCompanyInItsLanguageAndRatesAsWholePercents) {
    struct Case {
        const char* lang;
        const char* name;
        const char* otherName;
    };
    // Both names are filled in, so the language alone decides which one is printed.
    CompanyInfoModel company;
    company.nameAr = QStringLiteral("شركة الواحة");
    company.nameEn = QStringLiteral("Oasis Trading");
    company.taxNumber = QStringLiteral("300000000000003");
    TaxReportPrintData d;
    d.fromDate = QDate(2025, 3, 1);
    d.toDate = QDate(2025, 3, 31);
    // Two sales of 100 to the same party, taxed at 15 and 7.5 percent. Their final amounts, 115.00
    // and 107.50, are what tells the rows apart in the text below, so they have to stay different.
    d.salesRows = {{.number = QStringLiteral("21"), .createdAt = QStringLiteral("2025-03-07T09:05:00"),
                    .partyName = QStringLiteral("Hala"), .totalAmount = 100, .taxPercent = TaxRate::of(15.0),
                    .taxAmount = 15, .finalAmount = 115},
                   {.number = QStringLiteral("22"), .createdAt = QStringLiteral("2025-03-08T09:05:00"),
                    .partyName = QStringLiteral("Hala"), .totalAmount = 100, .taxPercent = TaxRate::of(7.5),
                    .taxAmount = 7.5, .finalAmount = 107.5}};
    // The sum of the two tax amounts, 15 + 7.5; it is handed over ready made.
    d.outputTax = 22.5;
    for (const Case c : {Case{"en", "Oasis Trading", "الواحة"}, Case{"ar", "الواحة", "Oasis"}}) {
        SCOPED_TRACE(c.lang);
        setLanguage(QString::fromLatin1(c.lang));
        const QString t = PdfText::text(TaxReportPrinter::document(d, company).toPdf());
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.name))) << t.toStdString();
        EXPECT_FALSE(t.contains(QString::fromUtf8(c.otherName))) << t.toStdString();
        EXPECT_TRUE(PdfText::lineWith(t, "115.00").contains("15%")) << t.toStdString();
        // A whole rate drops its decimal and 7.5 keeps it, so 15.0 must come out as "15%"
        // everywhere on the paper.
        EXPECT_FALSE(t.contains("15.0%")) << t.toStdString();
        EXPECT_TRUE(PdfText::lineWith(t, "107.50").contains("7.5%")) << t.toStdString();
    }
}

TEST_F(LastControls, TheAgingBandsShowTheirTotalsAsMoney) {
    struct Case {
        const char* band;
        double total;
        const char* shown;
    };
    // The amounts show two decimals and no thousands separator: 681.4 becomes "681.40" and 1500
    // becomes "1500.00".
    const Case cases[] = {{"current", 87, "87.00"}, {"31_60", 681.4, "681.40"}, {"61_90", 1500, "1500.00"}};
    startServer();
    serveAdministrator(*server, {{3, "الرياض", "Riyadh"}});
    QJsonObject totals;
    double sum = 0;
    for (const Case& c : cases) {
        totals.insert(QLatin1String(c.band), c.total);
        sum += c.total;
    }
    totals.insert(QStringLiteral("grand_total"), sum);
    // The reply has to be in place before the window opens the page that asks for it. The invoice
    // list is empty, so the band figures can only come from "totals", whose grand total here is 87
    // + 681.4 + 1500 = 2268.4.
    server->replyJson("/advanced_reports/customers_aging.php",
                      {{"status", "success"}, {"data", QJsonObject{{"totals", totals}, {"aged_invoices", QJsonObject{}}}}});
    // Mode, user and language are stored before the window opens, since the page is built from
    // what is set at that moment.
    prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
    prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    // The interface the user chose, as the program reads it when it starts.
    prefs().setString("lang", "en");
    setLanguage(QStringLiteral("en"));
    AppWindow window;
    window.open(QStringLiteral("/online_customers_aging_view"));
    auto* ctl = Services::find<CustomersAgingController>();
    ASSERT_NE(ctl, nullptr);
    // The labels are worth reading only once the controller reports success; the settling after it
    // lets the page catch up.
    ASSERT_TRUE(waitFor([ctl] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        QLabel* shown = nullptr;
        // More than one label may carry the band's object name. Only a visible one counts, and if
        // several are visible the last one found is used.
        for (QLabel* l : window.page()->findChildren<QLabel*>(QStringLiteral("agingBandTotal_") + QLatin1String(c.band)))
            if (l->isVisible()) shown = l;
        // Stops here when no visible label was found, because the next line reads through the
        // pointer.
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->text().contains(QString::fromLatin1(c.shown))) << shown->text().toStdString();
    }
}

}  // namespace
