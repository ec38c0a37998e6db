// The general ledger's account search and period, through the window.
#include "shop_meets_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "support/real_window.h"
#include "support/window_input.h"
#include "widget/accounts_financial_reports/report_components.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>

TEST_F(WhatTheShopMeets, TheGeneralLedgerFindsAnAccountByItsCodeAndOpensOnThisMonth) {
    sell("deferred", {}, "15", "0", customer);  // posts to the receivables, 1120
    RealWindow window(QSize(1280, 720));
    setLanguage("en");
    window.open(QStringLiteral("/localAccountsStatementView"));
    QWidget* page = window.page();
    ASSERT_TRUE(page);

    // From the first of the month to today.
    const QDate today = AppClock::today();
    QStringList shown;
    for (const ReportDateField* f : page->findChildren<ReportDateField*>()) shown << f->shownText();
    EXPECT_EQ(shown, (QStringList{QDate(today.year(), today.month(), 1).toString("yyyy-MM-dd"), today.toString("yyyy-MM-dd")}));

    auto* search = page->findChild<QLineEdit*>("ledgerAccountSearch");
    ASSERT_TRUE(search);
    ASSERT_TRUE(waitFor([search] { return search->isEnabled(); }, 5000));
    for (const auto& [typed, code] : QList<std::pair<QString, QString>>{{"1120", "1120"}, {"الخزينة", "1111"}}) {
        search->clear();
        ASSERT_TRUE(window.click(search));
        WindowInput::typeInto(search, typed);
        RealWindow::settle();
        auto* list = page->findChild<QListView*>("ledgerAccountList");
        ASSERT_TRUE(list && list->isVisible()) << typed.toStdString();
        QStringList rows;
        for (int r = 0; r < list->model()->rowCount(); ++r) rows << list->model()->index(r, 0).data().toString();
        EXPECT_TRUE(rows.join("|").contains(": " + code)) << typed.toStdString() << " " << rows.join(" | ").toStdString();
    }
}
