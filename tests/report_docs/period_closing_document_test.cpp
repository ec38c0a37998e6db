/*
 * Prints lists of accounting periods built in memory and checks the title, the status counts, the
 * rows and the status colours of the PDF. Two tests go through the local print helper; the last
 * compares the titles of the local and online forms and prints an empty list through the online
 * helper. Each print runs inside printed(), which waits for the callback and returns the one
 * document shared.
 */
#include "report_docs_fixture.h"

#include "documents/report_docs/period_closing_document.h"

namespace {

class PeriodClosingDocumentTest : public ReportDocsTest {
protected:
    // Status and closing date are set independently, so a test can pair an open period with a
    // date. Start and end dates keep the model's defaults unless the caller fills them.
    static AccountingPeriodModel period(const QString& name, const QString& status,
                                        const std::optional<QString>& closedDate = std::nullopt) {
        AccountingPeriodModel p;
        p.periodName = name;
        p.status = status;
        p.closedDate = closedDate;
        return p;
    }
    static QList<AccountingPeriodModel> twelveOpen() {
        QList<AccountingPeriodModel> l;
        for (int m = 1; m <= 12; ++m) {
            AccountingPeriodModel p = period(QStringLiteral("P%1").arg(m), QStringLiteral("open"));
            // Padding to two digits gives 2025-01 to 2025-12, while the names stay unpadded, P1 to
            // P12. Day 28 exists in every month, so one pattern serves all twelve.
            p.startDate = QStringLiteral("2025-%1-01").arg(m, 2, 10, QLatin1Char('0'));
            p.endDate = QStringLiteral("2025-%1-28").arg(m, 2, 10, QLatin1Char('0'));
            l.append(p);
        }
        return l;
    }
};

TEST_F(PeriodClosingDocumentTest, TwelveOpenPeriodsCountAndShowNoClosingDate) {
    setLanguage(QStringLiteral("en"));
    const auto doc = printed([](ReportPrintDone done) { LocalAdvancedPrintHelper::printPeriodClosing(twelveOpen(), 2025, std::nullopt, done); });
    EXPECT_EQ(doc.fileName, QStringLiteral("periods_2025.pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Accounting Period Closings - Year 2025"))) << text.toStdString();
    // \s+ also matches line breaks, so the labels and counts may be spread over several lines of
    // the extracted text as long as their order holds.
    EXPECT_TRUE(matches(text, "Open\\s+12\\s+Closed\\s+0\\s+Locked\\s+0\\s+Total Periods\\s+12\\b"))
        << text.toStdString();
    // P12 is used because a search for P1 would also find P10 to P12. The dash at the end stands
    // for the absent closing date.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "P12"), "12\\s+P12\\s+2025-12-01\\s+2025-12-28\\s+Open\\s+–"))
        << PdfText::lineWith(text, "P12").toStdString();
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("Open"), QColor(0x4C, 0xAF, 0x50)), 0);
}

TEST_F(PeriodClosingDocumentTest, AnUnexpectedStatusPrintsLockedInRedAndCountsOnlyInTheTotal) {
    setLanguage(QStringLiteral("en"));
    // A1 has a null status. It prints as Locked but is left out of the Locked count, so the three
    // counts add up to 3 while the total says 4.
    const QList<AccountingPeriodModel> periods{
        period(QStringLiteral("A1"), QString()), period(QStringLiteral("A2"), QStringLiteral("closed"), QStringLiteral("2025-02-03")),
        period(QStringLiteral("A3"), QStringLiteral("open"), QStringLiteral("2025-03-09")),
        period(QStringLiteral("A4"), QStringLiteral("locked"))};
    const auto doc = printed([&periods](ReportPrintDone done) { LocalAdvancedPrintHelper::printPeriodClosing(periods, 2025, std::nullopt, done); });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(matches(PdfText::lineWith(text, "A1"), "A1\\s+Locked\\s+–")) << PdfText::lineWith(text, "A1").toStdString();
    EXPECT_TRUE(matches(PdfText::lineWith(text, "A2"), "A2\\s+Closed\\s+2025-02-03"));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "A3"), "A3\\s+Open\\s+2025-03-09")) << "the date does not follow the status";
    EXPECT_TRUE(matches(text, "Open\\s+1\\s+Closed\\s+1\\s+Locked\\s+1\\s+Total Periods\\s+4\\b"))
        << text.toStdString();
    const QColor red(0xF4, 0x43, 0x36);
    // The whole width of the page is scanned at the height of the row, so the coloured status is
    // found from the period's name.
    EXPECT_GT(pixelsInLineOf(doc.pdf, QStringLiteral("A1"), red), 10);
    EXPECT_EQ(pixelsInLineOf(doc.pdf, QStringLiteral("A3"), red), 0) << "open is green";
}

TEST_F(PeriodClosingDocumentTest, TitlesOfBothSystems) {
    // The first two titles are read before the switch to English. With true as the second argument
    // the title stays Arabic after the switch, and a branch name is added at its end.
    EXPECT_EQ(PeriodClosingDocument::title(2025, false), QStringLiteral("الإقفالات المحاسبية - السنة 2025"));
    EXPECT_EQ(PeriodClosingDocument::title(2025, true), QStringLiteral("الإقفالات المحاسبية - 2025"));
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(PeriodClosingDocument::title(2025, false), QStringLiteral("Accounting Period Closings - Year 2025"));
    EXPECT_EQ(PeriodClosingDocument::title(2025, true, QStringLiteral("الشمال")),
              QStringLiteral("الإقفالات المحاسبية - 2025 - فرع الشمال"));

    startServer();
    // An empty list still yields a document, with every count at 0. Its title is Arabic while the
    // summary labels follow the English setting, hence the check that "Year" does not appear.
    const auto doc = printed([](ReportPrintDone done) {
        OnlineAdvancedPrintHelper::printPeriodClosing({}, 2025, std::nullopt, done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("periods_2025.pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("الإقفالات المحاسبية"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Year")));
    EXPECT_TRUE(matches(text, "Open\\s+0\\s+Closed\\s+0\\s+Locked\\s+0\\s+Total Periods\\s+0\\b"))
        << text.toStdString();
}

}  // namespace
