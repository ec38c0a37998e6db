// Administration > Closing Record the day after a shift was closed.
#include "shop_meets_reports_fixture.h"

#include "controller/local_controller/cashier_closure/local_closures_history_controller.h"
#include "screen/local_screen/cashier_closure/local_closures_history_view.h"
#include "support/app_window.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QPushButton>

TEST_F(WhatTheShopMeets, TheClosingRecordShowsYesterdaysClosureWhenItOpens) {
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    closeShift("100");
    if (HasFatalFailure()) return;
    // Closed yesterday.
    const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd") + "T21:30:00.000";
    run("UPDATE cashier_closures SET shift_end_date = ?, created_at = ?", {yesterday, yesterday});
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM cashier_closures").toInt(), 1);
    prefs().setString("id", "7");

    AppWindow window(QSize(1280, 720));
    setLanguage("en");
    window.open(QStringLiteral("/localClosuresHistoryView"));
    auto* c = Services::find<LocalClosuresHistoryControllerImp>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([c] { return c->status == StatusRequest::success && !c->isLoadPending(); }, 5000));
    QApplication::processEvents();
    auto* page = window.page<LocalClosuresHistoryView>()->page();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findChild<QWidget*>("closuresTableCard")->isVisible());
    ASSERT_EQ(page->table()->rowCount(), 1);
    EXPECT_EQ(page->table()->cellText(0, 1), "Cashier");
    EXPECT_TRUE(page->findChild<QWidget*>("closuresTotals")->isVisible());
    EXPECT_TRUE(page->findChild<QPushButton*>("closuresPrintButton")->isEnabled());
}
