// The financial reports screen as the shop meets it: its payment-method
// rows, and a report printed from its Print menu right after it opens.
#include "shop_meets_reports_fixture.h"

#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "financial_reports_screen/screen_helpers.h"
#include "support/real_window.h"
#include "widget/financial_reports/financial_reports_page.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

TEST_F(WhatTheShopMeets, TheFinancialReportsNameACardSaleAndPrintAReportWithItsFigures) {
    // A card sale of 115.00 with its 15.00 of VAT and two cash sales.
    sell("cash", "network_payment", "15", "0", std::nullopt, "115");
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    prefs().setString("local_step", "2");

    RealWindow window(QSize(1280, 720));
    setLanguage("en");
    window.open(QStringLiteral("/localFinancialReportsView"));
    auto* controller = Services::find<FinancialReportsController>();
    ASSERT_TRUE(controller);
    auto* page = window.page()->findChild<FinancialReportsPage*>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading() && !controller->profitLossData().isEmpty(); }, 10000));
    RealWindow::settle();
    const QStringList rows = ScreenRead::rowTitles(page->tabBody()->widget());
    EXPECT_TRUE(rows.contains("Network")) << rows.join(" | ").toStdString();
    EXPECT_EQ(rows.count("Cash"), 1) << rows.join(" | ").toStdString();

    // The tax report was not loaded at opening; printed from the menu, it
    // carries the period's tax all the same.
    EXPECT_TRUE(controller->report("tax").isEmpty());
    auto* print = page->topBar()->findChild<QPushButton*>(QStringLiteral("_PrintBtn"));
    ASSERT_TRUE(print);
    ASSERT_TRUE(window.click(print));
    QMenu* menu = page->printMenu();
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 2000));
    QAction* tax = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toString() == "tax") tax = a;
    ASSERT_TRUE(tax);
    const qsizetype before = paper->papers.size();
    QSignalSpy printed(controller, &FinancialReportsController::printFinished);
    ASSERT_TRUE(window.click(menu, menu->actionGeometry(tax).center()));
    ASSERT_TRUE(waitFor([&] { return printed.count() == 1; }, 10000));
    ASSERT_GT(paper->papers.size(), before);
    const QString text = PdfText::text(paper->papers.last());
    EXPECT_TRUE(text.contains("15.00")) << text.toStdString();
}
