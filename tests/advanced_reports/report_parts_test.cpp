/*
 * Builds report widgets and the VAT paper directly from literal maps and figures, with no
 * controller, route or window in between. The tests pass in keys such as "current" or "total",
 * then find child widgets by object name and compare their text, colours or presence. Left-out
 * keys and empty values are part of the input, since the parts must render those too. The widgets
 * live on the stack of their test, while the fixture supplies the English wording that the
 * expected strings rely on.
 */
#include "advanced_reports_fixture.h"

#include "documents/tax_report_printer/tax_report_printer.h"
#include "widget/advanced_reports/aging_chart_widget.h"
#include "widget/advanced_reports/aging_details_widget.h"
#include "widget/advanced_reports/aging_summary_table_widget.h"
#include "widget/advanced_reports/cash_flow_cards.h"
#include "widget/advanced_reports/risk_badge_widget.h"
#include "widget/general/report_look.h"

#include <QHeaderView>
#include <QLabel>
#include "widget/general/custom_data_table.h"

#include <QTableWidget>

namespace {

// The stateless display parts built from the maps they are handed, and the
// VAT document drawn from given figures.
class ReportPartsTest : public AdvancedReportsTest {
protected:
    void SetUp() override {
        AdvancedReportsTest::SetUp();
        setLanguage(QStringLiteral("en"));
    }
    static QString textOf(QWidget* w, const QString& name) {
        auto* l = w->findChild<QLabel*>(name);
        return l ? withoutIsolates(l->text()) : QStringLiteral("<none>");
    }
    // QColor::name() yields "#rrggbb", so the match ignores alpha and accepts the colour anywhere
    // in the style sheet, background included. A missing label counts as not styled.
    static bool styledIn(QWidget* w, const QString& name, const QColor& c) {
        auto* l = w->findChild<QLabel*>(name);
        return l && l->styleSheet().contains(c.name());
    }
};

TEST_F(ReportPartsTest, ChartMoneySharesAndExtraRows) {
    AgingChartWidget chart(QStringLiteral("Customers Aging"),
                           {{QStringLiteral("current"), 1500}, {QStringLiteral("31_60"), 500}, {QStringLiteral("under_account"), 250},
                            {QStringLiteral("grand_total"), 1750}},
                           ReportLook::navy);
    EXPECT_EQ(textOf(&chart, QStringLiteral("agingBandTotal_current")), QStringLiteral("1500.00"));  // money, in full
    // The share is taken over the bands alone: 1500 / (1500 + 500) = 75%. Dividing by the grand
    // total of 1750, which already has the 250 under account taken off, would give about 86%.
    EXPECT_EQ(textOf(&chart, QStringLiteral("agingBandShare_current")), QStringLiteral("75%"));
    EXPECT_EQ(textOf(&chart, QStringLiteral("agingBandShare_over_120")), QStringLiteral("0%"));
    EXPECT_EQ(textOf(&chart, QStringLiteral("agingUnderAccountAmount")), QStringLiteral("- 250.00"));
    EXPECT_FALSE(chart.findChild<QWidget*>(QStringLiteral("agingPreviousBalance"))) << "a previous balance of 0 is hidden";
    EXPECT_EQ(textOf(&chart, QStringLiteral("agingGrandTotal")), QStringLiteral("1750.00"));
    AgingChartWidget empty(QStringLiteral("x"), {{QStringLiteral("previous_balance"), -40}}, ReportLook::gold);
    // With no band amounts the divisor is zero, and the share must still read 0%. The grand total
    // is taken as handed in: its key is absent here, so it shows 0.00 even though the previous
    // balance is -40.
    EXPECT_EQ(textOf(&empty, QStringLiteral("agingBandShare_current")), QStringLiteral("0%"));
    EXPECT_EQ(textOf(&empty, QStringLiteral("agingPreviousBalanceAmount")), QStringLiteral("-40.00"));
    EXPECT_EQ(textOf(&empty, QStringLiteral("agingGrandTotal")), QStringLiteral("0.00"));
}

TEST_F(ReportPartsTest, SummaryRowTintsAndAverageColour) {
    struct Case {
        int maxDays;
        QVariant avg;
        QColor back;
        QColor avgColour;
        const char* shown;
    };
    const QColor white(Qt::white);
    const QColor navyText(0x1A, 0x2A, 0x4A);
    // Two separate rules meet in these rows. The longest wait picks the background: 121 days is
    // red, 61 is gold, 60 stays white. The average picks its own text colour: 60 is navy and
    // anything above it red, so a row can have a white background and a red average, as the last
    // one does.
    const QList<Case> cases = {{121, 60, ReportLook::tint(ReportLook::red, 5), navyText, "60"},
                               {61, 60.4, ReportLook::tint(ReportLook::gold, 5), ReportLook::red, "60"},
                               {60, QStringLiteral("61"), white, ReportLook::red, "61"}};
    QVariantList rows;
    for (const Case& k : cases)
        rows.append(QVariantMap{{QStringLiteral("customer_name"), QStringLiteral("C")},
                                {QStringLiteral("invoice_count"), 2},
                                {QStringLiteral("balance"), QStringLiteral("10.5")},
                                {QStringLiteral("avg_days_outstanding"), k.avg},
                                {QStringLiteral("max_days_outstanding"), k.maxDays}});
    // The table gets a row count and a callback that returns the map for an index. The callback
    // holds its own copy of the list, so it doesn't depend on the local variable.
    AgingSummaryTableWidget table(rows.size(), [rows](qsizetype r) { return rows.value(r).toMap(); });
    ASSERT_TRUE(table.table());
    for (int r = 0; r < cases.size(); ++r) {
        EXPECT_EQ(table.table()->rowAt(r)->background, cases[r].back) << "row " << r;
        // Customer, invoices, invoiced, previous, paid, returns, balance, days.
        EXPECT_EQ(table.table()->cellText(r, 7), QLatin1String(cases[r].shown)) << "row " << r;
        // The colour follows the unrounded average: 60.4 is shown as "60" but is already past 60,
        // hence red, while an exact 60 stays navy. The text "61" must compare as a number as well.
        EXPECT_EQ(table.table()->rowAt(r)->cells.at(7).foreground, cases[r].avgColour) << "row " << r;
        EXPECT_EQ(table.table()->cellText(r, 6), QStringLiteral("10.50"));
    }
    // With zero rows no table is created, so table() is null and the empty callback has nothing to
    // serve. The zero maximum size keeps the widget from taking up room in a layout.
    AgingSummaryTableWidget none(0, {});
    EXPECT_FALSE(none.table());
    EXPECT_EQ(none.maximumSize(), QSize(0, 0));
}

TEST_F(ReportPartsTest, RiskLevelsAndDetailsBands) {
    struct Case {
        const char* level;
        const char* text;
        QColor colour;
    };
    // A level that is neither high nor medium falls back to the low wording and green, which the
    // made-up "unknown" exercises. The percentage over 120 days is left out of the map and must
    // read 0%.
    for (const Case& k : QList<Case>{{"high", "High Risk", ReportLook::red},
                                     {"medium", "Medium Risk", ReportLook::gold},
                                     {"unknown", "Low Risk", ReportLook::green}}) {
        RiskBadgeWidget badge({{QStringLiteral("risk_level"), QLatin1String(k.level)},
                               {QStringLiteral("overdue_percentage"), QStringLiteral("37.50")},
                               {QStringLiteral("recommendations"), QStringList{QStringLiteral("a"), QStringLiteral("b")}}});
        EXPECT_EQ(textOf(&badge, QStringLiteral("riskLevelPill")), QLatin1String(k.text));
        EXPECT_TRUE(badge.findChild<QLabel*>(QStringLiteral("riskLevelPill"))->styleSheet().contains(k.colour.name())) << k.level;
        EXPECT_EQ(textOf(&badge, QStringLiteral("riskOverdueValue")), QStringLiteral("37.50%"));
        EXPECT_EQ(textOf(&badge, QStringLiteral("riskOver120Value")), QStringLiteral("0%"));
        EXPECT_TRUE(badge.findChild<QLabel*>(QStringLiteral("riskAdvice1")));
    }
    AgingInvoice pi4;
    pi4.invoiceNumber = QStringLiteral("PI-4");
    pi4.partyName = QStringLiteral("S");
    pi4.balance = 80;
    pi4.daysOutstanding = 70;
    // Each band carries its key, invoice count, sum and a loader by index. The loader can ignore
    // the index because the count is 1, and the band with a count of 0 needs none. The closing
    // false selects the supplier side, checked below by the heading of column 1.
    AgingDetailsWidget details({{QStringLiteral("61_90"), 1, 80, [pi4](qsizetype) { return pi4; }},
                                {QStringLiteral("current"), 0, 0, {}}},
                               false);
    const auto groups = details.findChildren<AgingBandGroup*>();
    ASSERT_EQ(groups.size(), 1) << "bands without invoices are absent";
    EXPECT_EQ(textOf(groups[0], QStringLiteral("agingBandCount")), QStringLiteral("1 invoice(s)  •  "));
    EXPECT_EQ(textOf(groups[0], QStringLiteral("agingBandSum")), QStringLiteral("80.00"));
    EXPECT_EQ(groups[0]->table()->columns().value(1), QStringLiteral("Supplier"));
}

TEST_F(ReportPartsTest, CashFlowCardsSignsLabelsAndReconciliation) {
    // Zero counts as rising, so the falling mark is for amounts below zero. The period needs both
    // ends: an end date without a start shows nothing.
    NetIncomeCard zero(0, {{QStringLiteral("start"), QString()}, {QStringLiteral("end"), QStringLiteral("2025-03-31")}});
    EXPECT_TRUE(zero.findChild<QLabel*>(QStringLiteral("netIncomeRising")));
    EXPECT_EQ(textOf(&zero, QStringLiteral("netIncomeAmount")), QStringLiteral("0.00"));
    EXPECT_FALSE(zero.findChild<QLabel*>(QStringLiteral("netIncomePeriod"))) << "an empty start shows no period";
    NetIncomeCard loss(QStringLiteral("-125.5"), {});
    EXPECT_TRUE(loss.findChild<QLabel*>(QStringLiteral("netIncomeFalling")));
    EXPECT_EQ(textOf(&loss, QStringLiteral("netIncomeAmount")), QStringLiteral("-125.50"));
    EXPECT_TRUE(styledIn(&loss, QStringLiteral("netIncomeAmount"), ReportLook::red));

    CashFlowSectionCard section(QStringLiteral("Financing Activities"), AppIcon::Bank, ReportLook::gold,
                                {{QStringLiteral("loan_proceeds"), 10}, {QStringLiteral("other_flows"), -3}, {QStringLiteral("total"), 7},
                                 {QStringLiteral("capital_increase"), 0}});
    EXPECT_EQ(textOf(&section, QStringLiteral("cashFlowLabel_loan_proceeds")), QStringLiteral("New Loans"));
    // A key without a wording of its own appears as the raw key rather than being dropped. "total"
    // is treated apart: it fills the total line (10 - 3 = 7) and never becomes a labelled row.
    EXPECT_EQ(textOf(&section, QStringLiteral("cashFlowLabel_other_flows")), QStringLiteral("other_flows"));
    EXPECT_TRUE(styledIn(&section, QStringLiteral("cashFlowLine_other_flows"), ReportLook::red));
    EXPECT_FALSE(section.findChild<QLabel*>(QStringLiteral("cashFlowLabel_total")));
    EXPECT_EQ(textOf(&section, QStringLiteral("cashFlowTotal")), QStringLiteral("7.00"));
    CashFlowSectionCard onlyTotal(QStringLiteral("x"), AppIcon::Bank, ReportLook::navy, {{QStringLiteral("total"), -2}});
    EXPECT_EQ(onlyTotal.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^cashFlowLabel_"))).size(), 0);
    EXPECT_TRUE(styledIn(&onlyTotal, QStringLiteral("cashFlowTotal"), ReportLook::red));

    // The difference is judged by its size, whatever its sign, and a gap of exactly 0.01 is still
    // tolerated: 0.01 and -0.01 stay hidden, while 0.02 and -0.5 bring up the line.
    for (const auto& [gap, shown] : QList<std::pair<double, bool>>{{0.01, false}, {-0.01, false}, {0.02, true}, {-0.5, true}}) {
        CashFlowSummaryCard card({{QStringLiteral("net_cash_change"), -1}, {QStringLiteral("reconciliation_difference"), gap}});
        EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("reconciliationLine")) != nullptr, shown) << gap;
        EXPECT_TRUE(card.findChild<QLabel*>(QStringLiteral("cashDown")));
    }
}

TEST_F(ReportPartsTest, VatPaperWithoutRowsHasHeaderCardsAndFooter) {
    TaxReportPrintData data;
    data.fromDate = QDate(2025, 3, 5);
    data.toDate = QDate(2025, 3, 31);
    data.outputTax = 7.5;
    data.inputTax = 20;
    // The net is handed in along with its parts and agrees with them: 7.5 - 20 = -12.5.
    data.netTax = -12.5;
    CompanyInfoModel company;
    company.nameAr = QString();
    company.nameEn = QStringLiteral("Oasis");
    company.taxNumber = QString();
    const QByteArray pdf = TaxReportPrinter::document(data, company).toPdf();
    const QString text = PdfText::text(pdf);
    QString why;
    // The order of the list matters, as the words must follow one another down the page. Dates are
    // expected without leading zeros, so 5 March is 5/3/2025.
    EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("VAT Report"), QStringLiteral("5/3/2025"), QStringLiteral("31/3/2025"),
                                        QStringLiteral("Output Tax"), QStringLiteral("7.50"), QStringLiteral("-12.50"),
                                        QStringLiteral("Generated by NAVO")},
                                &why))
        << why.toStdString() << "\n"
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Oasis"))) << "the English paper's name is the English one";
    // An empty tax number leaves out its caption too, and lists without rows leave out their
    // Details headings.
    EXPECT_FALSE(text.contains(QStringLiteral("VAT No")));
    EXPECT_FALSE(text.contains(QStringLiteral("Details")));
    EXPECT_GT(pixelsOfWord(pdf, QStringLiteral("-12.50"), ReportLook::navy), 10) << "the net stays navy when negative";
}

}  // namespace
