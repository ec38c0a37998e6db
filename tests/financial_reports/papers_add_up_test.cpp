// The local reports' papers read back as their readers read them: what a
// figure is made of stands with it, and one figure prints one way wherever
// it stands.
#include "financial_report_docs/doc_render.h"
#include "financial_reports/financial_reports_fixture.h"

#include "core/functions/money.h"
#include "widget/financial_reports/report_cards.h"

#include <memory>

#include <QRegularExpression>

namespace {

class AfterWeekOne : public FinancialReportsTest {
protected:
    void SetUp() override {
        FinancialReportsTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage(QStringLiteral("en"));
    }
    // The amount a summary row ends with: the English row reads its label, then its amount.
    static std::optional<double> rowAmount(const QString& line) {
        static const QRegularExpression amount(QStringLiteral("\\s(-?\\d+\\.\\d\\d)\\s*$"));
        const QRegularExpressionMatch m = amount.match(line);
        if (!m.hasMatch()) return std::nullopt;
        return m.captured(1).toDouble();
    }
};

// The tax paper's summary lists every figure its net is made of, each with
// the sign it enters with, so that its column adds up to the net; the
// returns' tax stood in a box of its own and the column missed the net by it.
TEST_F(AfterWeekOne, TaxPapersRowsAddUpToItsNet) {
    using L = LedgerLine;
    postEntry(QStringLiteral("2025-02-02"), {L{"1111", 61.10, 0}, L{"2120", 0, 61.10}}, true, QStringLiteral("sales_invoice"));
    postEntry(QStringLiteral("2025-02-03"), {L{"2120", 150.30, 0}, L{"1111", 0, 150.30}}, true, QStringLiteral("purchase_invoice"));
    postEntry(QStringLiteral("2025-02-04"), {L{"2120", 1.51, 0}, L{"1111", 0, 1.51}}, true, QStringLiteral("sales_return"));
    postEntry(QStringLiteral("2025-02-05"), {L{"1111", 0.50, 0}, L{"2120", 0, 0.50}}, true, QStringLiteral("purchase_return"));
    const QVariantMap m = dataOf(reports().getTaxReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
    const QString paper = PdfText::text(DocRender::pdfOf(QStringLiteral("tax"), m));

    // The summary's rows, from its heading to its net.
    const QStringList lines = paper.split(QLatin1Char('\n'));
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (from < 0 && lines.at(i).contains(txt("1257"))) from = i;
        if (from >= 0 && lines.at(i).contains(txt("986"))) {
            to = i;
            break;
        }
    }
    ASSERT_TRUE(from >= 0 && to > from) << paper.toStdString();
    const std::optional<double> net = rowAmount(lines.at(to));
    ASSERT_TRUE(net) << lines.at(to).toStdString();
    EXPECT_EQ(Money::text(*net), QStringLiteral("-90.21"));
    double rows = 0;
    int counted = 0;
    for (qsizetype i = from + 1; i < to; ++i)
        if (const std::optional<double> a = rowAmount(lines.at(i))) {
            rows += *a;
            ++counted;
        }
    EXPECT_EQ(counted, 4) << "output, input and each kind of returns' tax";
    EXPECT_EQ(Money::text(rows), Money::text(*net)) << paper.toStdString();
}

// The average invoice is one figure: the summary, the one customer's row and
// the one day's row of the same invoices print it alike on every page, where
// the summary rounded the binary value down and the rows rounded it up.
TEST_F(AfterWeekOne, SalesPaperPrintsOneAverageOnEveryPage) {
    const qint64 hala = customer(QStringLiteral("Hala"));
    // 100.00 and 134.19: an average of 117.095 to the halala's half.
    sale({QStringLiteral("2025-02-10 10:00:00"), 100.00, 0, hala});
    sale({QStringLiteral("2025-02-10 11:00:00"), 134.19, 0, hala});
    const QVariantMap m = reports().getSalesReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    const QStringList pages = PdfText::pages(DocRender::pdfOf(QStringLiteral("sales"), m));
    ASSERT_FALSE(pages.isEmpty());
    int shown = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        EXPECT_FALSE(pages.at(p).contains(QStringLiteral("117.09"))) << "page " << p + 1 << "\n" << pages.at(p).toStdString();
        shown += int(pages.at(p).count(QStringLiteral("117.10")));
    }
    EXPECT_GE(shown, 3) << "the summary, the customer and the day";
}

// The profit card's returns line is what the returns took off the revenue
// (the net, without the tax), read from the journal as the revenue is: beside a net of 138.00
// that took 10.00 off it reads "Returns: -10.00", never the refund with its
// tax; a return whose entry was reversed took nothing off.
TEST_F(AfterWeekOne, TheProfitCardsReturnsAreWhatTheRevenueTookOff) {
    using L = LedgerLine;
    const qint64 invoice = sale({QStringLiteral("2025-02-03 10:00:00"), 170.20, 22.20});
    postEntry(QStringLiteral("2025-02-03"), {L{"1111", 170.20, 0}, L{"4100", 0, 148.00}, L{"2120", 0, 22.20}}, true,
              QStringLiteral("sales_invoice"));
    salesReturn(QStringLiteral("2025-02-04 10:00:00"), invoice, 11.50);
    postEntry(QStringLiteral("2025-02-04"), {L{"4110", 10.00, 0}, L{"2120", 1.50, 0}, L{"1111", 0, 11.50}}, true,
              QStringLiteral("sales_return"));
    salesReturn(QStringLiteral("2025-02-05 10:00:00"), invoice, 5.75);
    const qint64 undone = postEntry(QStringLiteral("2025-02-05"), {L{"4110", 5.00, 0}, L{"2120", 0.75, 0}, L{"1111", 0, 5.75}},
                                    true, QStringLiteral("sales_return"));
    reverse(undone, QStringLiteral("2025-02-06"));

    const QVariantMap m = reports().getProfitLossReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    EXPECT_EQ(Money::text(num(m, "net_revenue")), QStringLiteral("138.00"));
    const std::unique_ptr<QWidget> card(FinReportCards::profitLoss(m));
    QStringList texts;
    for (QWidget* col : card->findChildren<QWidget*>(QStringLiteral("_PLCol"))) texts << col->property("lines").toStringList();
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("Returns: -10.00"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("-11.50"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Net: 138.00"))) << all.toStdString();
}

}  // namespace
