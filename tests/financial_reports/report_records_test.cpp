// A financial report reaches its paper as one record, read once from the
// report the data source answers: the figures the record holds are the ones
// the paper prints, and a report that cannot be read says why.
#include "financial_report_docs/doc_render.h"
#include "financial_reports/financial_reports_fixture.h"

#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "data/model/financial_reports/financial_report.h"
#include "documents/print/print_format.h"

namespace {

class FinancialReportRecordTest : public FinancialReportsTest {
protected:
    void SetUp() override {
        FinancialReportsTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage(QStringLiteral("en"));
    }
    // The paper of a record, laid out as the print run lays it out, read back.
    static QString paperOf(const QString& kind, const FinancialReport& report) {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        FinancialReportPrint::Header header;
        header.companyName = QStringLiteral("Noor");
        header.title = FinancialReportPrint::reportTitle(kind);
        header.printDate = QStringLiteral("5-3-2025 9:7");
        const Print::Blocks body = FinancialReportBuilders::buildReportContent(report, font, DocRender::currencyImage());
        return DocRender::fold(PdfText::text(FinancialReportPrint::buildDocument(header, font, body).toPdf()));
    }
};

// The local sales report, with the newest invoices the print adds to it, is
// read into the record with its figures and rows, and the paper of that
// record prints each of them.
TEST_F(FinancialReportRecordTest, TheLocalSalesReportReachesThePaperWithItsFigures) {
    const qint64 hala = customer(QStringLiteral("Hala"));
    const qint64 first = sale({QStringLiteral("2025-02-10 10:00:00"), 115.00, 15.00, hala});
    const qint64 second = sale({QStringLiteral("2025-02-11 11:00:00"), 46.00, 6.00, {}, QStringLiteral("cash"),
                                QStringLiteral("network_payment")});
    QVariantMap m = reports().getSalesReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    m.insert(QStringLiteral("invoices"),
             reports().newestInvoices(false, QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));

    const FinancialReport read = FinancialReports::fromJson(QStringLiteral("sales"), m);
    ASSERT_TRUE(std::holds_alternative<SalesReport>(read));
    const SalesReport& r = std::get<SalesReport>(read);
    EXPECT_EQ(Money::text(r.amounts.totalAmount), QStringLiteral("161.00"));
    EXPECT_EQ(Money::text(r.amounts.totalTax), QStringLiteral("21.00"));
    EXPECT_EQ(r.invoiceCount, QStringLiteral("2"));
    EXPECT_EQ(r.period.fromDate, QStringLiteral("2025-02-01"));
    ASSERT_EQ(r.invoices.size(), 2);
    QStringList ids;
    for (const ReportInvoiceRow& i : r.invoices) ids << i.id;
    EXPECT_TRUE(ids.contains(QString::number(first)) && ids.contains(QString::number(second))) << ids.join(',').toStdString();
    ASSERT_FALSE(r.topCustomers.isEmpty());
    EXPECT_EQ(r.topCustomers.first().name, QStringLiteral("Hala"));
    EXPECT_EQ(Money::text(r.topCustomers.first().totalSpent), QStringLiteral("115.00"));

    const QString paper = paperOf(QStringLiteral("sales"), read);
    for (const QString& figure : {Money::text(r.amounts.totalAmount), Money::text(r.amounts.totalTax),
                                  Money::text(r.averageInvoiceValue), QStringLiteral("Hala")})
        EXPECT_TRUE(paper.contains(figure)) << figure.toStdString() << "\n" << paper.toStdString();
    // Each invoice's line: its amount and the way it was paid.
    const QString networkLine = PdfText::lineWith(paper, QStringLiteral("46.00 "));
    EXPECT_TRUE(networkLine.contains(txt("442"))) << networkLine.toStdString();
    // The paper of the record is the paper of the map it was read from.
    EXPECT_EQ(paper, DocRender::fold(PdfText::text(DocRender::pdfOf(QStringLiteral("sales"), m))));
}

// A report the paper cannot be made of fails as a whole, with the reason
// the print's error line shows; the record's reader and the paper's say it
// alike.
TEST_F(FinancialReportRecordTest, AReportThatCannotBeReadSaysWhy) {
    const struct {
        const char* kind;
        const char* report;
        const char* why;
    } cases[] = {
        {"sales", R"({"growth_rate": "abc"})", "growth_rate is no number: abc"},
        {"purchases", R"({"total_tax": "x"})", "total_tax is no number: x"},
        {"profit_loss", R"({"tax_collected": "n/a"})", "tax_collected is no number: n/a"},
        {"sales", R"({"invoices": [1]})", "a row of invoices is no map"},
        {"sales", R"({"daily_sales": [{"day_name": 5}]})", "day_name is no text"},
        {"returns", R"({"period": [1]})", "period is no map"},
        {"expenses", R"({"categories": {"a": 1}})", "categories is no list"},
        {"employee_performance", R"({"employee_statistics": []})", "employee_statistics is no map"},
    };
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.report);
        const QVariantMap m = DocRender::json(c.report);
        try {
            FinancialReports::fromJson(QString::fromLatin1(c.kind), m);
            ADD_FAILURE() << "read";
        } catch (const JsonRead::RecordReadError& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.why));
        }
        // The print reads the record before it lays anything out, and its
        // error line shows what the reading threw.
        try {
            FinancialReportBuilders::buildReportContent(FinancialReports::fromJson(QString::fromLatin1(c.kind), m), font, QImage());
            ADD_FAILURE() << "printed";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromLatin1(c.why));
        }
    }
    // A kind no paper prints reads as no record and prints the one line.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(FinancialReports::fromJson(QStringLiteral("other"), {})));
}

}  // namespace
