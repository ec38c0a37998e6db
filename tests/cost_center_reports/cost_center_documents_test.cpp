/*
 * Prints the cost center papers through the local and online helpers and checks the resulting PDF
 * by its text, the order of its rows, its pixels and its file name. Most tests hand a print call
 * to printed(), which passes in the done callback and gives back the document; the test without a
 * logo waits on its own callback and looks at the recorder instead. Rows are built by hand as
 * maps, so that numbers, texts and nulls can be mixed as amounts.
 */
#include "cost_center_reports_fixture.h"
#include "documents/cost_and_budget_print/local_cost_and_budget_print_helper.h"
#include "documents/cost_and_budget_print/online_cost_and_budget_print_helper.h"

namespace {

class CostCenterDocumentsTest : public CostCenterReportsTest {
protected:
    // A line that holds only this text: a section heading.
    static bool hasLine(const QString& text, const QString& line) {
        // The whole line must match. A plain contains() would find "Revenue" inside "Total
        // Revenue" and report a section that was not printed.
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (l.trimmed() == line) return true;
        return false;
    }
    // Amounts are variants so that a row can carry a number, a text such as "-150" or a null. The
    // code goes through Latin-1, so it must not hold Arabic letters.
    static QVariantMap perfRow(const char* code, const QString& name, QVariant revenue, QVariant expenses, QVariant net) {
        return {{QStringLiteral("code"), QString::fromLatin1(code)}, {QStringLiteral("name_ar"), name},
                {QStringLiteral("total_revenue"), revenue}, {QStringLiteral("total_expenses"), expenses},
                {QStringLiteral("net_income"), net}};
    }
};

TEST_F(CostCenterDocumentsTest, PerformanceNetBoxCarriesTheSignInItsLabelAndColour) {
    struct Case {
        double net;
        QString label;
        QString amount;
        QColor colour;
    };
    const Case cases[] = {{-150, QStringLiteral("Net Loss"), QStringLiteral("150.00"), QColor(0xF4, 0x43, 0x36)},
                          {0, QStringLiteral("Net Profit"), QStringLiteral("0.00"), QColor(0x4C, 0xAF, 0x50)}};
    setLanguage(QStringLiteral("en"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.net);
        // The second row has an unreadable revenue and null amounts, and must still be printed.
        const QList<QVariantMap> rows{perfRow("C-1", QStringLiteral("الإدارة"), 50, 200, k.net == 0 ? QVariant(0) : QVariant(QStringLiteral("-150"))),
                                      perfRow("C-2", QStringLiteral("المبيعات"), QStringLiteral("x"), QVariant(), QVariant())};
        const auto doc = printed([&](ReportPrintDone done) {
            // The totals are handed in, not summed from the rows. In the zero case 50 - 200 would
            // give a loss, so the expected "Net Profit" shows that the box follows the given net.
            LocalCostAndBudgetPrintHelper::printCostCentersPerformance({CostCenterRows::performanceRows(rows), 50, 200, k.net},
                                                                       QStringLiteral("2025-01-01"),
                                                                       QStringLiteral("2025-01-31"), done);
        });
        EXPECT_EQ(doc.fileName, QStringLiteral("cost_centers_") + today() + QStringLiteral(".pdf"));
        const QString text = PdfText::text(doc.pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Cost Centers Performance")));
        EXPECT_TRUE(text.contains(QStringLiteral("From: 2025-01-01")));
        // Only white space may stand between label and amount, so "Net Loss" followed by -150.00
        // would not match.
        EXPECT_TRUE(matches(text, k.label + QStringLiteral("\\s+") + k.amount)) << text.toStdString();
        // A minimum number of pixels is asked for, not an exact one, since the edges of drawn
        // letters blend with the paper.
        EXPECT_GT(pixelsOfWord(doc.pdf, k.label == QStringLiteral("Net Loss") ? QStringLiteral("150.00") : QStringLiteral("0.00"), k.colour), 20);
        // The table keeps the sign; names are the Arabic ones; unreadable amounts print 0.00.
        EXPECT_EQ(text.contains(QStringLiteral("-150.00")), k.net < 0);
        EXPECT_TRUE(text.contains(QStringLiteral("الإدارة")));
        QString why;
        EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("C-1"), QStringLiteral("C-2")}, &why)) << why.toStdString();
    }
}

TEST_F(CostCenterDocumentsTest, ReportPrintsOnlyTheSectionsWithRowsAndTheEntryDescriptions) {
    // Total, debit and credit all differ (320 - 20 = 300), so finding 320.00 later proves that the
    // credit sum itself is printed and not just the balance.
    const QList<QVariantMap> revenues{{{QStringLiteral("code"), QStringLiteral("4100")}, {QStringLiteral("name_ar"), QStringLiteral("مبيعات")},
                                       {QStringLiteral("total"), 300}, {QStringLiteral("total_debit"), 20}, {QStringLiteral("total_credit"), 320}}};
    // The line has a description of its own besides the entry's. The paper must show the entry's
    // and leave out the line's.
    const QList<QVariantMap> journal{{{QStringLiteral("entry_date"), QStringLiteral("2025-02-03")}, {QStringLiteral("description"), QStringLiteral("قيد المبيعات")},
                                      {QStringLiteral("line_description"), QStringLiteral("سطر خاص")}, {QStringLiteral("debit"), QStringLiteral("12.5")},
                                      {QStringLiteral("credit"), QVariant()}}};
    const auto doc = printed([&](ReportPrintDone done) {
        // The second list, the expenses, is empty while revenues and journal have rows, so exactly
        // that one section has to be missing.
        LocalCostAndBudgetPrintHelper::printCostCenterReport(QStringLiteral("الفرع الرئيسي"), QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"),
                                                             {CostCenterRows::accountLines(revenues), {},
                                                              CostCenterRows::journalLines(journal), 300, 0, 300},
                                                             done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("cost_center_") + today() + QStringLiteral(".pdf"));
    // The name builder takes the date as an argument and gives no extension; the document handed
    // out above carries ".pdf".
    EXPECT_EQ(CostCenterDocuments::reportFileName(QDate(2025, 3, 7)), QStringLiteral("cost_center_2025-03-07"));
    // With the variable set, the PDF is also written out for viewing. QFile does not create the
    // folder, and if the file cannot be opened the copy is skipped without failing the test.
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QFile out(QStringLiteral("/tmp/kit_shots/cost_center_report.pdf"));
        if (out.open(QIODevice::WriteOnly)) out.write(doc.pdf);
    }
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("تقرير المركز: الفرع الرئيسي"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("320.00")));  // the account's credit sum
    // Checked as a whole line, because the word may still occur within a longer one, such as the
    // label of a total.
    EXPECT_FALSE(hasLine(text, QStringLiteral("المصروفات")));
    EXPECT_TRUE(text.contains(QStringLiteral("القيود المحاسبية")));
    EXPECT_TRUE(text.contains(QStringLiteral("قيد المبيعات")));
    EXPECT_FALSE(text.contains(QStringLiteral("سطر خاص")));
    EXPECT_TRUE(text.contains(QStringLiteral("12.50")));

    // Nothing to list: the totals and a zero profit only.
    setLanguage(QStringLiteral("en"));
    // An empty name and a default report: no list has rows and each total is zero. The language
    // was switched just before, so this paper is matched against English texts.
    const auto empty = printed([&](ReportPrintDone done) {
        LocalCostAndBudgetPrintHelper::printCostCenterReport(QString(), QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"), {}, done);
    });
    const QString none = PdfText::text(empty.pdf);
    EXPECT_TRUE(none.contains(QStringLiteral("Cost Center Report:"))) << none.toStdString();
    EXPECT_TRUE(matches(none, QStringLiteral("Net Profit\\s+0\\.00"))) << none.toStdString();
    // Both totals must be printed at zero, one after the other, though the sections they sum up
    // are left out.
    EXPECT_TRUE(matches(none, QStringLiteral("Total Revenue\\s+0\\.00\\s+Total Expenses\\s+0\\.00")));
    for (const QString& section : {QStringLiteral("Revenue"), QStringLiteral("Expenses"), QStringLiteral("Journal Entries")})
        EXPECT_FALSE(hasLine(none, section)) << section.toStdString();
    // This looks at the first, Arabic paper again: there the revenue heading does stand on a line
    // of its own, so hasLine can find a heading when one is printed.
    EXPECT_TRUE(hasLine(text, QStringLiteral("الإيرادات")));
}

// Without a logo the paper is printed all the same, its place left empty.
TEST_F(CostCenterDocumentsTest, WithoutALogoThePaperPrintsAllTheSame) {
    run(QStringLiteral("UPDATE company_info SET logo = ''"));
    bool done = false;
    // The callback only sets a flag, since this test needs to know that printing ended and not
    // what the paper says. The report has no rows either, and that does not stop the print.
    LocalCostAndBudgetPrintHelper::printCostCentersPerformance({}, QStringLiteral("2025-01-01"), QStringLiteral("2025-01-31"), [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(recorder->shares.size(), 1);
    // Printing without a logo must not bring up a dialog.
    EXPECT_EQ(dialogs->count(), 0);
}

TEST_F(CostCenterDocumentsTest, OnlineTitlesAreArabicWithTheBranch) {
    startServer();
    // English is set on purpose: the online title has to come out in Arabic whatever the language
    // of the app.
    setLanguage(QStringLiteral("en"));
    const auto doc = printed([&](ReportPrintDone done) {
        OnlineCostAndBudgetPrintHelper::printCostCentersPerformance(QStringLiteral("Riyadh"), {}, QStringLiteral("2025-01-01"),
                                                                    QStringLiteral("2025-01-31"), done);
    });
    // The first argument asks for the Arabic title. A given branch is appended after a dash; with
    // no branch the dash is left out too, as the next check shows.
    EXPECT_EQ(CostCenterDocuments::performanceTitle(true, QStringLiteral("الرياض")), QStringLiteral("أداء المراكز التكاليفية - فرع الرياض"));
    EXPECT_EQ(CostCenterDocuments::performanceTitle(true, std::nullopt), QStringLiteral("أداء المراكز التكاليفية"));
    EXPECT_EQ(CostCenterDocuments::reportTitle(QStringLiteral("م"), true, std::nullopt), QStringLiteral("تقرير المركز: م"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Oasis")));
    EXPECT_TRUE(text.contains(QStringLiteral("Riyadh")));
    EXPECT_TRUE(text.contains(QStringLiteral("أداء المراكز التكاليفية")));
}

}  // namespace
