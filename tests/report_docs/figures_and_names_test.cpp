// The VAT report's paper read back: the company named in the paper's
// language, a whole rate as "15%"; the aging report's band totals on the
// screen as money.
#include "report_docs_fixture.h"

#include "documents/tax_report_printer/tax_report_printer.h"
#include "widget/advanced_reports/aging_chart_widget.h"
#include "widget/general/report_look.h"

#include <QLabel>

namespace {

class LastControls : public ReportDocsTest {};

TEST_F(LastControls, TheVatPaperNamesTheCompanyInItsLanguageAndRatesAsWholePercents) {
    struct Case {
        const char* lang;
        const char* name;
        const char* otherName;
    };
    CompanyInfoModel company;
    company.nameAr = QStringLiteral("شركة الواحة");
    company.nameEn = QStringLiteral("Oasis Trading");
    company.taxNumber = QStringLiteral("300000000000003");
    TaxReportPrintData d;
    d.fromDate = QDate(2025, 3, 1);
    d.toDate = QDate(2025, 3, 31);
    d.salesRows = {{.number = QStringLiteral("21"), .createdAt = QStringLiteral("2025-03-07T09:05:00"),
                    .partyName = QStringLiteral("Hala"), .totalAmount = 100, .taxPercent = TaxRate::of(15.0),
                    .taxAmount = 15, .finalAmount = 115},
                   {.number = QStringLiteral("22"), .createdAt = QStringLiteral("2025-03-08T09:05:00"),
                    .partyName = QStringLiteral("Hala"), .totalAmount = 100, .taxPercent = TaxRate::of(7.5),
                    .taxAmount = 7.5, .finalAmount = 107.5}};
    d.outputTax = 22.5;
    for (const Case c : {Case{"en", "Oasis Trading", "الواحة"}, Case{"ar", "الواحة", "Oasis"}}) {
        SCOPED_TRACE(c.lang);
        setLanguage(QString::fromLatin1(c.lang));
        const QString t = PdfText::text(TaxReportPrinter::document(d, company).toPdf());
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.name))) << t.toStdString();
        EXPECT_FALSE(t.contains(QString::fromUtf8(c.otherName))) << t.toStdString();
        EXPECT_TRUE(PdfText::lineWith(t, "115.00").contains("15%")) << t.toStdString();
        EXPECT_FALSE(t.contains("15.0%")) << t.toStdString();
        EXPECT_TRUE(PdfText::lineWith(t, "107.50").contains("7.5%")) << t.toStdString();
    }
}

TEST_F(LastControls, TheAgingBandsShowTheirTotalsAsMoney) {
    struct Case {
        double total;
        const char* shown;
    };
    for (const Case c : {Case{87, "87.00"}, Case{681.4, "681.40"}, Case{1500, "1500.00"}}) {
        SCOPED_TRACE(c.shown);
        AgingChartWidget chart(QStringLiteral("Customers Aging"), {{QStringLiteral("current"), c.total}}, ReportLook::navy);
        auto* label = chart.findChild<QLabel*>(QStringLiteral("agingBandTotal_current"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().contains(QString::fromLatin1(c.shown))) << label->text().toStdString();
    }
}

}  // namespace
