// The financial reports' figures read as what they are: a transfer between
// the shop's own boxes and banks is no cash flow and a net outflow carries
// its minus; the profit card's revenue lines add up; the tax's two kinds of
// returns stand apart on the card and the paper.
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "core/functions/money.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "documents/print/print_output.h"
#include "financial_report_docs/doc_render.h"
#include "financial_reports_screen/reports_window_fixture.h"
#include "financial_reports_screen/screen_helpers.h"
#include "support/real_window.h"
#include "support/test_clock.h"
#include "widget/financial_reports/financial_reports_page.h"
#include "widget/financial_reports/report_blocks.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <memory>

using namespace ScreenRead;

// The reports' window of a shop on 14 February 2025, in Arabic.
class MoneyReadsAsItIs : public ReportsWindowFixture {
protected:
    // The page once its first figures are in.
    FinancialReportsPage* open() {
        FinancialReportsPage* page = openReports();
        if (!page || !waitFor([&] { return !controller->isLoading() && !controller->profitLossData().isEmpty(); }, 10000))
            return nullptr;
        RealWindow::settle();
        return page;
    }
    // Picks the tab from its drop-down with the keys and presses Show.
    bool show(FinancialReportsPage* p, int tab) {
        if (!chooseTab(p, tab)) return false;
        auto* button = p->topBar()->findChild<QPushButton*>(QStringLiteral("reportsShow"));
        if (!button) return false;
        QSignalSpy finished(controller, &FinancialReportsController::sequenceFinished);
        if (!window->click(button)) return false;
        if (!waitFor([&] { return finished.count() == 1 && !controller->isLoading(); }, 15000)) return false;
        RealWindow::settle();
        return true;
    }
    static qint64 purchaseReturn(const QString& at, qint64 invoiceId, double amount) {
        run(QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, total_return_amount, "
                           "tax_return_percent, final_return_amount, return_reason, refund_method, created_at) "
                           "VALUES (?, ?, 15, ?, '', 'نقدي', ?)"),
            {invoiceId, amount, amount, at});
        return lastId();
    }
    static void referTo(qint64 entry, qint64 document) {
        run(QStringLiteral("UPDATE journal_entries SET reference_id = ? WHERE id = ?"), {document, entry});
    }

    TestClock::At clock{fixedNow()};
};

// Cash carried from the till to the bank comes in to one as it leaves the
// other: it is in neither list, and the net outflow shows with its minus.
TEST_F(MoneyReadsAsItIs, ATransferBetweenTheShopsOwnBoxesIsNoCashFlowAndTheNetKeepsItsSign) {
    using L = LedgerLine;
    postEntry(QStringLiteral("2025-02-03"), {L{"1111", 100, 0}, L{"4100", 0, 100}}, true, QStringLiteral("sales_invoice"));
    postEntry(QStringLiteral("2025-02-04"), {L{"1112", 150, 0}, L{"1111", 0, 150}}, true, QStringLiteral("transfer"));
    postEntry(QStringLiteral("2025-02-05"), {L{"5200", 170.70, 0}, L{"1111", 0, 170.70}}, true, QStringLiteral("expense"));
    FinancialReportsPage* page = open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(show(page, 1));
    window->shot(QStringLiteral("money_reads_cash_flow"));
    const Figure net = kpi(body(page), QStringLiteral("صافي التدفق النقدي"));
    EXPECT_EQ(net.value, QStringLiteral("-70.70"));
    EXPECT_EQ(net.color, FinReport::red.name());
    EXPECT_EQ(kpi(body(page), QStringLiteral("إجمالي الداخل")).value, QStringLiteral("100.00"));
    EXPECT_EQ(kpi(body(page), QStringLiteral("إجمالي الخارج")).value, QStringLiteral("170.70"));
    EXPECT_FALSE(rowTitles(body(page)).contains(QStringLiteral("تحويل"))) << rowTitles(body(page)).join(" | ").toStdString();
    // The paper prints the same signed net.
    const QString paper = PdfText::text(DocRender::pdfOf(QStringLiteral("cash_flow"), controller->cashFlowData()));
    EXPECT_TRUE(paper.contains(QStringLiteral("-70.70"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("150.00"))) << paper.toStdString();
}

// The revenue column shows the revenue before the returns took their part
// off, so that its lines read as a sum: revenue - returns = net.
TEST_F(MoneyReadsAsItIs, TheProfitCardsRevenueLessItsReturnsIsItsNet) {
    using L = LedgerLine;
    const qint64 invoice = sale({QStringLiteral("2025-02-03 10:00:00"), 107.64, 14.04});
    postEntry(QStringLiteral("2025-02-03"), {L{"1111", 107.64, 0}, L{"4100", 0, 93.60}, L{"2120", 0, 14.04}}, true,
              QStringLiteral("sales_invoice"));
    salesReturn(QStringLiteral("2025-02-04 10:00:00"), invoice, 11.50);
    postEntry(QStringLiteral("2025-02-04"), {L{"4110", 10.00, 0}, L{"2120", 1.50, 0}, L{"1111", 0, 11.50}}, true,
              QStringLiteral("sales_return"));
    FinancialReportsPage* page = open();
    ASSERT_TRUE(page);
    window->shot(QStringLiteral("money_reads_profit"));
    const QList<QWidget*> cols = blocks(body(page), "_PLCol");
    ASSERT_EQ(cols.size(), 3);
    EXPECT_EQ(cols[0]->property("label").toString(), QStringLiteral("الإيرادات"));
    EXPECT_EQ(cols[0]->property("valueText").toString(), QStringLiteral("93.60"));
    EXPECT_EQ(cols[0]->property("lines").toStringList(),
              (QStringList{QStringLiteral("مرتجعات: -10.00"), QStringLiteral("صافي: 83.60")}));
    // The net result is still the net revenue less the costs.
    EXPECT_EQ(cols[2]->property("valueText").toString(), QStringLiteral("83.60"));
}

// The sales returns' tax (given back, off the tax due) and the purchase
// returns' (taken back, onto it) are two figures, never one netted row.
TEST_F(MoneyReadsAsItIs, TheTaxReportTellsItsTwoKindsOfReturnsApart) {
    using L = LedgerLine;
    const qint64 invoice = sale({QStringLiteral("2025-02-03 10:00:00"), 170.02, 22.18});
    postEntry(QStringLiteral("2025-02-03"), {L{"1111", 170.02, 0}, L{"4100", 0, 147.84}, L{"2120", 0, 22.18}}, true,
              QStringLiteral("sales_invoice"));
    referTo(postEntry(QStringLiteral("2025-02-04"), {L{"4110", 147.84, 0}, L{"2120", 22.18, 0}, L{"1111", 0, 170.02}}, true,
                      QStringLiteral("sales_return")),
            salesReturn(QStringLiteral("2025-02-04 10:00:00"), invoice, 170.02));
    const qint64 bought = purchase(QStringLiteral("2025-02-05 10:00:00"), 11.50);
    postEntry(QStringLiteral("2025-02-05"), {L{"5100", 10.00, 0}, L{"2120", 1.50, 0}, L{"1111", 0, 11.50}}, true,
              QStringLiteral("purchase_invoice"));
    referTo(postEntry(QStringLiteral("2025-02-06"), {L{"1111", 11.50, 0}, L{"5110", 0, 10.00}, L{"2120", 0, 1.50}}, true,
                      QStringLiteral("purchase_return")),
            purchaseReturn(QStringLiteral("2025-02-06 10:00:00"), bought, 11.50));
    FinancialReportsPage* page = open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(show(page, 3));
    window->shot(QStringLiteral("money_reads_tax"));
    const QStringList titles = rowTitles(body(page));
    const qsizetype sales = titles.indexOf(QStringLiteral("ضريبة مرتجعات المبيعات"));
    const qsizetype purchases = titles.indexOf(QStringLiteral("ضريبة مرتجعات المشتريات"));
    ASSERT_GE(sales, 0) << titles.join(" | ").toStdString();
    ASSERT_GE(purchases, 0) << titles.join(" | ").toStdString();
    const QList<QWidget*> rows = blocks(body(page), "_Row");
    const auto amountOf = [](QWidget* row) { return row->property("amountText").toString(); };
    EXPECT_EQ(amountOf(rows.at(sales)), QStringLiteral("22.18"));
    EXPECT_EQ(amountOf(rows.at(purchases)), QStringLiteral("1.50"));

    // The paper: each kind with its own tax, total and count, and the
    // summary column taking the sales returns' off and the purchase
    // returns' back on.
    setLanguage(QStringLiteral("en"));
    const QString paper = PdfText::text(DocRender::pdfOf(QStringLiteral("tax"), controller->report(QStringLiteral("tax"))));
    const QStringList lines = paper.split(QLatin1Char('\n'));
    const auto lineWith = [&](const QString& words, const QString& amount) {
        for (const QString& l : lines)
            if (l.contains(words) && l.contains(amount)) return true;
        return false;
    };
    EXPECT_TRUE(lineWith(QStringLiteral("Sales Returns Tax"), QStringLiteral("-22.18"))) << paper.toStdString();
    EXPECT_TRUE(lineWith(QStringLiteral("Purchase Returns Tax"), QStringLiteral("1.50"))) << paper.toStdString();
    EXPECT_TRUE(lineWith(QStringLiteral("Sales Returns Tax"), QStringLiteral("170.02"))) << paper.toStdString();
    EXPECT_TRUE(lineWith(QStringLiteral("Purchase Returns Tax"), QStringLiteral("11.50"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("20.68"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("158.52"))) << paper.toStdString();
}
