// The VAT report, the financial reports' tax report and the cash flow
// statement of a day of real documents, against the figures by hand.
#include "shop_meets_reports_fixture.h"

#include "controller/advanced_reports/cash_flow_controller.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "widget/advanced_reports/cash_flow_cards.h"
#include "support/app_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>

namespace {

QString readBack(const QByteArray& pdf) {
    QString text = PdfText::text(pdf).normalized(QString::NormalizationForm_KC);
    for (const QChar mark : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069), QChar(0x202A), QChar(0x202B),
                             QChar(0x202C), QChar(0x202D), QChar(0x202E), QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

// An amount printed negative, whichever side its minus is drawn on.
bool printsNegative(const QString& text, const char* amount) {
    const QString a = QRegularExpression::escape(QString::fromLatin1(amount));
    return text.contains(QRegularExpression(QStringLiteral("-\\s?%1|%1\\s?-").arg(a)));
}

// The amount a label shows (its digits, point and minus).
double shownAmount(const QLabel* label) {
    if (!label) return std::nan("");
    QString digits;
    for (const QChar c : label->text())
        if (c.isDigit() || c == '.' || c == '-') digits += c;
    return digits.toDouble();
}

}  // namespace

// An expense of 46.00 with 15 % VAT puts 6.90 on 2120: the VAT report lists
// it with the purchases and its net is what 2120 moved.
TEST_F(WhatTheShopMeets, TheVatReportCountsAnExpensesVatAndItsNetIsTheTaxAccountsMovement) {
    sell("deferred", {}, "15", "0", customer);
    spendWithVat("46");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Money::text(stored("2120")), "8.10");

    const TaxReportFigures vat = vatOfToday();
    EXPECT_EQ(Money::text(vat.outputTax), "15.00");
    EXPECT_EQ(Money::text(vat.inputTax), "6.90");
    EXPECT_EQ(Money::text(vat.netTax), Money::text(stored("2120")));
    ASSERT_EQ(vat.purchaseRows.size(), 1);
    const TaxInvoiceRow row = vat.purchaseRows.first();
    EXPECT_EQ(row.documentType, "expense");
    EXPECT_EQ(row.partyName, "Electricity");
    EXPECT_EQ(Money::text(row.totalAmount.value_or(0)), "46.00");
    EXPECT_EQ(Money::text(row.taxAmount.value_or(0)), "6.90");
    EXPECT_EQ(Money::text(row.finalAmount.value_or(0)), "52.90");
}

// The financial reports' tax report tells the VAT report's figures: each
// return's tax as stored (not its final amount times the rate), the
// expense's VAT in the input, and lines that add up to the net.
TEST_F(WhatTheShopMeets, TheFinancialTaxReportUsesEachDocumentsStoredTaxAsTheVatReportDoes) {
    const qint64 sold = sell("cash", "cash_payment", "15", "0", std::nullopt, "115");
    returnOneTea(sold, QStringLiteral("نقدي"));
    spendWithVat("46");
    if (HasFatalFailure()) return;
    const TaxReportFigures vat = vatOfToday();
    EXPECT_EQ(Money::text(vat.salesReturnsTax), "1.50");

    const QVariantMap envelope = LocalFinancialReportsData().getTaxReport(today(), today());
    ASSERT_EQ(envelope.value("status").toString(), "success") << envelope.value("message").toString().toStdString();
    const QVariantMap m = envelope.value("data").toMap();
    const QVariantMap net = m.value("net_tax_calculation").toMap();
    const QVariantMap returns = m.value("returns_tax").toList().value(0).toMap();
    EXPECT_EQ(Money::text(net.value("total_output_tax").toDouble()), Money::text(vat.outputTax));
    EXPECT_EQ(Money::text(net.value("total_input_tax").toDouble()), "6.90");
    EXPECT_EQ(Money::text(returns.value("total_returns_tax").toDouble()), "1.50");
    EXPECT_EQ(Money::text(net.value("net_tax_payable").toDouble()), Money::text(vat.netTax));
    EXPECT_EQ(Money::text(net.value("total_output_tax").toDouble() - net.value("total_input_tax").toDouble() -
                          returns.value("total_returns_tax").toDouble()),
              Money::text(net.value("net_tax_payable").toDouble()));
    EXPECT_EQ(Money::text(net.value("net_tax_payable").toDouble()), Money::text(stored("2120")));
    const QVariantList summary = m.value("tax_summary").toList();
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(Money::text(summary[1].toMap().value("total_tax_amount").toDouble()), "6.90");
}

// The tax report counts every return of the period: a return of an
// untaxed sale puts no line on the VAT account, yet it is a return of the
// period, counted and summed as the returns report counts it.
TEST_F(WhatTheShopMeets, TheTaxReportCountsEveryReturnOfThePeriodTaxedOrNot) {
    const qint64 taxed = sell("cash", "cash_payment", "15", "0", std::nullopt, "115");
    const qint64 untaxed = sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    returnOneTea(taxed, QStringLiteral("نقدي"));
    returnOneTea(untaxed, QStringLiteral("نقدي"));
    if (HasFatalFailure()) return;
    const double returned = scalar("SELECT TOTAL(final_return_amount) FROM returns_sales_invoices").toDouble();
    const QVariantMap envelope = LocalFinancialReportsData().getTaxReport(today(), today());
    ASSERT_EQ(envelope.value("status").toString(), "success") << envelope.value("message").toString().toStdString();
    const QVariantMap returns = envelope.value("data").toMap().value("returns_tax").toList().value(0).toMap();
    EXPECT_EQ(returns.value("return_type").toString(), "sales_return");
    EXPECT_EQ(returns.value("total_returns_count").toLongLong(), 2);
    EXPECT_EQ(Money::text(returns.value("total_returns").toDouble()), Money::text(returned));
    EXPECT_EQ(Money::text(returns.value("total_returns_tax").toDouble()), Money::text(vatOfToday().salesReturnsTax));
    // The returns report tells the same count and total.
    const QVariantMap summary = LocalFinancialReportsData()
                                    .getReturnsReport(today(), today())
                                    .value("data")
                                    .toMap()
                                    .value("returns_summary")
                                    .toList()
                                    .value(0)
                                    .toMap();
    EXPECT_EQ(summary.value("total_returns").toLongLong(), 2);
    EXPECT_EQ(Money::text(summary.value("total_amount").toDouble()), Money::text(returned));
}

// A day with a credit sale, a cash sale, an expense, shelves for cash, a
// van on credit and a salary: the van moves no cash, each line shows the
// sign its total uses, and the sections add up to the change in cash.
TEST_F(WhatTheShopMeets, TheCashFlowStatementAddsUpAndAnAssetOnCreditMovesNoCash) {
    sell("deferred", {}, "15", "0", customer);                          // 115.00 owed, 15.00 VAT
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");         // +100.00
    spendWithVat("46");                                                  // -52.90, 6.90 VAT back
    acquire("FA-1", "Shelves", 360, 5, "1220", "1221", "cash");          // -360.00
    acquire("FA-2", "Van", 1200, 3, "1230", "1231", "credit");           // no cash
    paySalary("E1", 812.34, 3);                                          // -812.34 from the bank
    if (HasFatalFailure()) return;

    const QVariantMap r = cashFlowOfToday();
    const double netIncome = 100 + 100 - 46 - 812.34;
    EXPECT_EQ(Money::text(r.value("net_income").toDouble()), Money::text(netIncome));
    EXPECT_EQ(Money::text(at(r, "operating_activities", "receivables_change")), "-115.00");
    EXPECT_EQ(Money::text(at(r, "operating_activities", "tax_change")), "8.10");
    EXPECT_EQ(Money::text(at(r, "operating_activities", "payables_change")), "0.00") << "the van's payable is no operating cash";
    EXPECT_EQ(Money::text(at(r, "operating_activities", "total")), Money::text(netIncome - 115 + 8.10));
    EXPECT_EQ(Money::text(at(r, "investing_activities", "asset_purchases")), "-360.00") << "the van on credit paid nothing";
    EXPECT_EQ(Money::text(at(r, "investing_activities", "total")), "-360.00");
    EXPECT_EQ(Money::text(at(r, "summary", "net_cash_change")), Money::text(100 - 52.90 - 360 - 812.34));
    EXPECT_EQ(Money::text(at(r, "summary", "reconciliation_difference")), "0.00");
    // The screen shows the receivables' rise as the minus the total takes,
    // and no unexplained difference.
    AppWindow window(QSize(1280, 720));
    setLanguage("en");
    window.open(QStringLiteral("/local_cash_flow_view"));
    auto* c = Services::find<CashFlowController>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([c] { return c->statusRequest() == StatusRequest::success; }, 5000));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    auto* receivables = window.page()->findChild<QLabel*>("cashFlowLine_receivables_change");
    ASSERT_TRUE(receivables);
    EXPECT_TRUE(receivables->text().contains("-115.00")) << receivables->text().toStdString();
    EXPECT_FALSE(window.page()->findChild<QLabel*>("reconciliationLine"));
    // Each section's lines, as shown, add up to the total it shows.
    const QList<CashFlowSectionCard*> sections = window.page()->findChildren<CashFlowSectionCard*>();
    ASSERT_EQ(sections.size(), 3);
    for (CashFlowSectionCard* section : sections) {
        double shown = 0;
        for (QLabel* line : section->findChildren<QLabel*>())
            if (line->objectName().startsWith("cashFlowLine_")) shown += shownAmount(line);
        EXPECT_EQ(Money::text(shown), Money::text(shownAmount(section->findChild<QLabel*>("cashFlowTotal"))))
            << section->findChild<QLabel*>("cashFlowSectionTitle")->text().toStdString();
    }

    // The paper prints the loss and the lines with their signs: black and
    // white ink shows no red.
    const qsizetype before = paper->papers.size();
    LocalAdvancedPrintHelper::printCashFlow(CashFlowStatement::fromJson(c->cashFlowData()), today(), today(), std::nullopt);
    ASSERT_TRUE(waitFor([&] { return paper->papers.size() > before; }, 8000));
    const QString text = readBack(paper->papers.last());
    EXPECT_TRUE(printsNegative(text, "658.34")) << text.toStdString();
    EXPECT_TRUE(printsNegative(text, "115.00")) << text.toStdString();
    EXPECT_TRUE(printsNegative(text, "360.00")) << text.toStdString();
}
