#include "advanced_reports_fixture.h"

#include "helper/local_aging_reports_helper/local_aging_reports_helper.h"
#include "helper/print/local_advanced_print_helper.h"
#include "support/pdf_text.h"
#include "widget/general/aging_cost_cash_flow_widgets/aging_chart_widget.h"
#include "widget/general/aging_cost_cash_flow_widgets/report_look.h"
#include "widget/general/statement_widgets/statement_widgets.h"

#include <QLabel>

namespace {

class AfterWeekOne : public AdvancedReportsTest {
protected:
    static QStringList advice(const QVariantMap& aging) {
        return aging.value(QStringLiteral("risk_analysis")).toMap().value(QStringLiteral("recommendations")).toStringList();
    }
    // Words that speak of money owed to the shop.
    static bool speaksOfCollecting(const QString& line) {
        return line.contains(QStringLiteral("التحصيل")) || line.contains(QStringLiteral("العملاء")) ||
               line.contains(QStringLiteral("الديون"));
    }
};

// A supplier's overdue invoice is money the shop owes: its aging advises on
// paying, never on collecting, at every level; the customers' keeps its words.
TEST_F(AfterWeekOne, SuppliersAgingAdvisesOnPayingWhatTheShopOwes) {
    struct Case {
        const char* name;
        double currentAmount, oldAmount;
        QString level;
    };
    const Case cases[] = {
        {"low", 1000, 0, QStringLiteral("low")},
        {"medium", 600, 400, QStringLiteral("medium")},
        {"high and old", 100, 900, QStringLiteral("high")},
    };
    const QString asOf = QStringLiteral("2025-06-30");
    for (const Case& k : cases) {
        run(QStringLiteral("DELETE FROM purchases_invoices"));
        run(QStringLiteral("DELETE FROM sales_invoices"));
        const qint64 s = supplier(QStringLiteral("Nour Trading %1").arg(k.name));
        const qint64 c = customer(QStringLiteral("Salem %1").arg(k.name));
        purchase(s, k.currentAmount, QStringLiteral("2025-06-20"));
        if (k.oldAmount > 0) purchase(s, k.oldAmount, QStringLiteral("2025-01-05"));
        sale(c, k.currentAmount, QStringLiteral("2025-06-20"));
        if (k.oldAmount > 0) sale(c, k.oldAmount, QStringLiteral("2025-01-05"));
        const QVariantMap suppliers =
            read([asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::getSuppliersAging(db, asOf)); }).toMap();
        const QVariantMap customers =
            read([asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::getCustomersAging(db, asOf)); }).toMap();
        EXPECT_EQ(suppliers.value("risk_analysis").toMap().value("risk_level").toString(), k.level) << k.name;
        ASSERT_FALSE(advice(suppliers).isEmpty()) << k.name;
        for (const QString& line : advice(suppliers))
            EXPECT_FALSE(speaksOfCollecting(line)) << k.name << ": " << line.toStdString();
        ASSERT_FALSE(advice(customers).isEmpty()) << k.name;
        EXPECT_TRUE(speaksOfCollecting(advice(customers).first())) << k.name;
    }
}

// The running balance's heading on the statement reads "الرصيد الجاري".
TEST_F(AfterWeekOne, StatementRunningBalanceHeadingIsSpelledRight) {
    EXPECT_EQ(StatementMovementsModel::headers(true).last(), QStringLiteral("الرصيد الجاري"));
    EXPECT_EQ(StatementMovementsModel::headers(false).last(), QStringLiteral("Balance"));
}

}  // namespace

namespace {

// The aging chart gives each band's total in its short form, as the chart
// is read at a glance: "2.5م", "1.0ك", "0".
TEST_F(AfterWeekOne, AgingChartGivesBandTotalsInShortForm) {
    AgingChartWidget chart(QStringLiteral("Customers Aging"),
                           {{QStringLiteral("current"), 2500000}, {QStringLiteral("31_60"), 1000}, {QStringLiteral("61_90"), 0},
                            {QStringLiteral("91_120"), 999.4}, {QStringLiteral("grand_total"), 2501999.4}},
                           ReportLook::navy);
    const auto shown = [&chart](const char* band) {
        auto* l = chart.findChild<QLabel*>(QStringLiteral("agingBandTotal_") + QLatin1String(band));
        return l ? l->text() : QStringLiteral("(none)");
    };
    EXPECT_EQ(shown("current"), QStringLiteral("2.5م"));
    EXPECT_EQ(shown("31_60"), QStringLiteral("1.0ك"));
    EXPECT_EQ(shown("61_90"), QStringLiteral("0"));
    EXPECT_EQ(shown("91_120"), QStringLiteral("999"));
}

}  // namespace

namespace {

// A company with no logo still gets its cash-flow and aging papers, as it
// gets its trial balance: the logo's place is left empty.
TEST_F(AfterWeekOne, ReportPapersPrintWithoutACompanyLogo) {
    run(QStringLiteral("UPDATE company_info SET logo = ''"));
    setLanguage("en");
    const auto cashFlow = printed([](std::function<void()> done) {
        LocalAdvancedPrintHelper::printCashFlow(QVariantMap{}, QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31"),
                                                std::move(done));
    });
    EXPECT_GE(PdfText::pageCount(cashFlow.pdf), 1);
    EXPECT_TRUE(PdfText::text(cashFlow.pdf).contains(QStringLiteral("Noor Co"))) << PdfText::text(cashFlow.pdf).toStdString();
    const auto aging = printed([](std::function<void()> done) {
        LocalAdvancedPrintHelper::printSuppliersAging(QVariantMap{}, QStringLiteral("2025-06-30"), std::move(done));
    });
    EXPECT_GE(PdfText::pageCount(aging.pdf), 1);
}

}  // namespace
