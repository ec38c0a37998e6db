/*
 * Checks wording and figures that a user reads in the reports: the aging's advice, the statement's
 * headings, the chart's band totals, the printed papers and the VAT cards. The tests range from
 * calling a helper on the test database to opening the real screen in a window and reading its
 * labels. The VAT test goes furthest: it writes documents with their journal entries, compares the
 * cards with each other, then with the printed PDF, and last with figures read from a server
 * reply.
 */
#include "advanced_reports_fixture.h"
#include "data/data_source/remote/advanced_reports/online_advanced_reports_store.h"
#include "core/functions/app_clock.h"

#include "controller/advanced_reports/tax_report_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "core/functions/money.h"
#include "core/services/service_registry.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "support/pdf_text.h"
#include "widget/advanced_reports/aging_chart_widget.h"
#include "widget/general/report_look.h"
#include "widget/statement/statement_widgets.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

class AfterWeekOne : public AdvancedReportsTest {
protected:
    // A missing key at either level gives an empty list, so callers assert that the list has lines
    // before they look into it.
    static QStringList advice(const QVariantMap& aging) {
        return aging.value(QStringLiteral("risk_analysis")).toMap().value(QStringLiteral("recommendations")).toStringList();
    }
    // Words that speak of money owed to the shop.
    static bool speaksOfCollecting(const QString& line) {
        // Looks for the Arabic words for collecting, customers and debts anywhere in the line; one
        // of them is enough.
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
    // The expected level follows from the overdue share of the total: 0 of 1000 is 0%, 400 of 1000
    // is 40%, and 900 of 1000 is 90%. Levels change above 30% and above 50%.
    const Case cases[] = {
        {"low", 1000, 0, QStringLiteral("low")},
        {"medium", 600, 400, QStringLiteral("medium")},
        {"high and old", 100, 900, QStringLiteral("high")},
    };
    const QString asOf = QStringLiteral("2025-06-30");
    for (const Case& k : cases) {
        // The cases share one database, so invoices of the case before must go. Left in place, the
        // first case's 1000 would turn the second's 400 of 1000 into 400 of 2000, 20%, and the
        // level would be low. Parties may stay, since they have no opening balance.
        run(QStringLiteral("DELETE FROM purchases_invoices"));
        run(QStringLiteral("DELETE FROM sales_invoices"));
        const qint64 s = supplier(QStringLiteral("Nour Trading %1").arg(k.name));
        const qint64 c = customer(QStringLiteral("Salem %1").arg(k.name));
        // Ten days before the as-of date, so in the current band; the 5 January invoice below is
        // 176 days old and falls in the band over 120.
        purchase(s, k.currentAmount, QStringLiteral("2025-06-20"));
        if (k.oldAmount > 0) purchase(s, k.oldAmount, QStringLiteral("2025-01-05"));
        // The customer gets the same amounts and dates as the supplier, so any difference in the
        // advice comes from the side of the report and not from its figures.
        sale(c, k.currentAmount, QStringLiteral("2025-06-20"));
        if (k.oldAmount > 0) sale(c, k.oldAmount, QStringLiteral("2025-01-05"));
        const QVariantMap suppliers =
            read([asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::getSuppliersAging(db, asOf)); }).toMap();
        const QVariantMap customers =
            read([asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::getCustomersAging(db, asOf)); }).toMap();
        EXPECT_EQ(suppliers.value("risk_analysis").toMap().value("risk_level").toString(), k.level) << k.name;
        // Without this an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(advice(suppliers).isEmpty()) << k.name;
        for (const QString& line : advice(suppliers))
            EXPECT_FALSE(speaksOfCollecting(line)) << k.name << ": " << line.toStdString();
        ASSERT_FALSE(advice(customers).isEmpty()) << k.name;
        // Only the first line has to speak of collecting; the lines after it may give other
        // advice. The assertion above makes first() valid.
        EXPECT_TRUE(speaksOfCollecting(advice(customers).first())) << k.name;
    }
}

// The running balance's heading on the statement reads "الرصيد الجاري".
TEST_F(AfterWeekOne, StatementRunningBalanceHeadingIsSpelledRight) {
    // The flag picks the language, true for Arabic and false for English, and the running balance
    // is the last column in both.
    EXPECT_EQ(StatementMovementsModel::headers(true).last(), QStringLiteral("الرصيد الجاري"));
    EXPECT_EQ(StatementMovementsModel::headers(false).last(), QStringLiteral("Balance"));
}

}  // namespace

namespace {

// The aging chart gives each band's total as money, two decimals in full.
TEST_F(AfterWeekOne, AgingChartGivesBandTotalsAsMoney) {
    // The widget is built straight from a totals map, with no database behind it. The values are
    // chosen for their formatting: a large whole number, a zero and one with a single decimal.
    AgingChartWidget chart(QStringLiteral("Customers Aging"),
                           {{QStringLiteral("current"), 2500000}, {QStringLiteral("31_60"), 1000}, {QStringLiteral("61_90"), 0},
                            {QStringLiteral("91_120"), 999.4}, {QStringLiteral("grand_total"), 2501999.4}},
                           ReportLook::navy);
    // Each band's label is found by its object name, the prefix followed by the band's key. A
    // label that is absent gives "(none)", so the comparison fails with readable text instead of
    // following a null pointer.
    const auto shown = [&chart](const char* band) {
        auto* l = chart.findChild<QLabel*>(QStringLiteral("agingBandTotal_") + QLatin1String(band));
        return l ? l->text() : QStringLiteral("(none)");
    };
    // Neither shortened nor grouped by thousands: 2500000 must appear digit for digit with its two
    // decimals, and 999.4 below is filled out to 999.40.
    EXPECT_EQ(shown("current"), QStringLiteral("2500000.00"));
    EXPECT_EQ(shown("31_60"), QStringLiteral("1000.00"));
    EXPECT_EQ(shown("61_90"), QStringLiteral("0.00"));
    EXPECT_EQ(shown("91_120"), QStringLiteral("999.40"));
}

}  // namespace

namespace {

// A company with no logo still gets its cash-flow and aging papers, as it
// gets its trial balance: the logo's place is left empty.
TEST_F(AfterWeekOne, ReportPapersPrintWithoutACompanyLogo) {
    // Only the logo is emptied. The company's row stays, so its name can still be looked for on
    // the paper.
    run(QStringLiteral("UPDATE company_info SET logo = ''"));
    setLanguage("en");
    // printed supplies the done callback, and the lambda must hand it on to the print helper,
    // which reports the end of printing through it.
    const auto cashFlow = printed([](std::function<void()> done) {
        // An empty statement is enough, as the test asks whether a paper comes out and not what
        // figures it holds.
        LocalAdvancedPrintHelper::printCashFlow(CashFlowStatement{}, QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31"), std::nullopt,
                                                std::move(done));
    });
    // Checks for a page first; the name below then shows that the heading was drawn even though
    // its logo is missing.
    EXPECT_GE(PdfText::pageCount(cashFlow.pdf), 1);
    EXPECT_TRUE(PdfText::text(cashFlow.pdf).contains(QStringLiteral("Noor Co"))) << PdfText::text(cashFlow.pdf).toStdString();
    const auto aging = printed([](std::function<void()> done) {
        LocalAdvancedPrintHelper::printSuppliersAging(AgingReport{}, QStringLiteral("2025-06-30"), std::nullopt, std::move(done));
    });
    EXPECT_GE(PdfText::pageCount(aging.pdf), 1);
}

// The VAT screen's cards read as its net is made: the output less the sales
// returns' tax, less the input less the purchase returns' tax. One card of
// both returns added up gave no way from the cards to the net.
TEST_F(AfterWeekOne, VatCardsGiveTheirNet) {
    using L = LedgerLine;
    // Set before the window opens, so the screen starts in local mode.
    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    // The test picks no period on the screen, so the documents carry the program's own current
    // date to fall within the one it opens with.
    const QString today = AppClock::today().toString(Qt::ISODate);
    const qint64 c = customer(QStringLiteral("Hala"));
    const qint64 s = supplier(QStringLiteral("Rami"));
    // Each document is written twice, as its row and as a journal entry naming that row. The tax
    // parts all go to account 2120: credits of 20.40 and 1, debits of 66.45 and 2, so 21.40 less
    // 68.45 leaves the net of -47.05.
    const qint64 sold = sale(c, 156.40, today, false, 20.40);
    documentEntry(today, {L{"1111", 156.40, 0}, L{"4100", 0, 136}, L{"2120", 0, 20.40}}, QStringLiteral("sales_invoice"), sold);
    const qint64 bought = purchase(s, 509.45, today, true, 66.45);
    documentEntry(today, {L{"5100", 443, 0}, L{"2120", 66.45, 0}, L{"2110", 0, 509.45}}, QStringLiteral("purchase_invoice"), bought);
    const qint64 back = salesReturn(sold, 15.33, today);
    documentEntry(today, {L{"4110", 13.33, 0}, L{"2120", 2, 0}, L{"1111", 0, 15.33}}, QStringLiteral("sales_return"), back);
    const qint64 sentBack = purchaseReturn(bought, 7.67, today);
    documentEntry(today, {L{"2110", 7.67, 0}, L{"5110", 0, 6.67}, L{"2120", 0, 1}}, QStringLiteral("purchase_return"), sentBack);

    // The window comes after the documents, so the page's first load already finds them.
    AppWindow window;
    setLanguage(QStringLiteral("en"));
    window.open(QStringLiteral("/localTaxReport"));
    auto* ctl = Services::find<TaxReportController>();
    ASSERT_TRUE(ctl);
    // The figures load while events are processed, so the test waits for success before it reads a
    // card.
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    const auto shown = [&window](const char* card) {
        for (QLabel* l : window.page()->findChildren<QLabel*>(QLatin1String(card) + QStringLiteral("Amount")))
            if (l->isVisible()) return l->text().remove(QChar(0x2066)).remove(QChar(0x2069));
        return QStringLiteral("(none)");
    };
    // The cards are drawn once the figures are in.
    ASSERT_TRUE(waitFor([&] { return shown("taxNet") != QLatin1String("(none)"); }));
    // Returns are shown with a minus sign, so each pair of cards can simply be added.
    EXPECT_EQ(shown("taxOutput"), QStringLiteral("20.40"));
    EXPECT_EQ(shown("taxSalesReturns"), QStringLiteral("-2.00"));
    EXPECT_EQ(shown("taxInput"), QStringLiteral("66.45"));
    EXPECT_EQ(shown("taxPurchaseReturns"), QStringLiteral("-1.00"));
    EXPECT_EQ(shown("taxNet"), QStringLiteral("-47.05"));
    // (20.40 - 2.00) - (66.45 - 1.00) is 18.40 - 65.45, or -47.05. It is compared as money text
    // because sums of doubles can be off in their last digits.
    const double fromCards = (shown("taxOutput").toDouble() + shown("taxSalesReturns").toDouble()) -
                             (shown("taxInput").toDouble() + shown("taxPurchaseReturns").toDouble());
    EXPECT_EQ(Money::text(fromCards), shown("taxNet"));
    // The paper's cards are the screen's.
    WindowInput::click(window.page()->findChild<QPushButton*>(QStringLiteral("taxPrint")));
    // Both conditions are needed: the recorder keeps the PDF before it calls done, so a paper can
    // be there while the controller is still printing.
    ASSERT_TRUE(waitFor([&] { return dialogRecorder->dialogPdfs.size() == 1 && !ctl->isPrinting(); }));
    const QString paper = PdfText::text(dialogRecorder->dialogPdfs.first());
    // Filled by inOrder with what it found, for the failure message.
    QString order;
    EXPECT_TRUE(PdfText::inOrder(paper, {QStringLiteral("Output Tax"), QStringLiteral("Sales Returns Tax"),
                                         QStringLiteral("Input Tax"), QStringLiteral("Purchase Returns Tax")},
                                 &order))
        << order.toStdString() << "\n" << paper.toStdString();
    for (const char* figure : {"-47.05", "-1.00", "66.45", "-2.00", "20.40"})
        EXPECT_TRUE(paper.contains(QLatin1String(figure))) << figure << "\n" << paper.toStdString();

    // The server sends both returns as one figure: its net tells them apart.
    TaxReportFigures online;
    QString why;
    // Amounts may arrive as numbers or as text, so the input tax is given here as a string. The
    // two returns add up to 3, and their difference follows from the net: 20.40 - 66.45 + 47.05 is
    // 1.00, which makes the sales returns 2.00 and the purchase returns 1.00.
    ASSERT_TRUE(OnlineAdvancedReportsStore::readFigures(
        QJsonObject{{"output_tax", 20.40}, {"input_tax", "66.45"}, {"returns_tax", 3}, {"net_tax", -47.05}}, online, &why))
        << why.toStdString();
    EXPECT_EQ(Money::text(online.salesReturnsTax), QStringLiteral("2.00"));
    EXPECT_EQ(Money::text(online.purchaseReturnsTax), QStringLiteral("1.00"));
}

}  // namespace
