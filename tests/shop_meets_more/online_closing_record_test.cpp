// Administration > Closing Record on the online system, opened the day
// after shifts were closed: the closures are listed as it opens.
#include "shop_meets_more_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"
#include "core/constant/app_link.h"
#include "screen/online_screen/cashier_closure/online_closures_history_view.h"
#include "support/app_window.h"
#include "support/company_server_session.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

// Runs the whole opening twice, as an administrator and as an ordinary user. Each pass starts its
// own server, sets the preferences and opens a new window, so the single request counted below
// belongs to that pass alone.
TEST_F(WhatTheShopMeets, TheOnlineClosingRecordListsTheClosuresWhenItOpens) {
    const QString history = QStringLiteral("/cashier_closure/get_closures_history.php");
    struct Case {
        const char* userType;
        QString branch;  // the opening request's branch: every one for an administrator, else the user's
    };
    for (const Case& k : {Case{"admin", ""}, Case{"user", "3"}}) {
        SCOPED_TRACE(k.userType);
        std::unique_ptr<FakeCompanyServer> server;
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString("mode", "online");
        prefs().setString("id", "9");
        prefs().setString("userType", k.userType);
        // The manager's id matches the "id" preference set above, and the record carries branch 3,
        // the value the second case expects in its request; the administrator has the same branch
        // yet must send an empty one.
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", k.userType}, {"branch_id", "3"}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}}}}});
        const QString yesterday = AppClock::today().addDays(-1).toString("yyyy-MM-dd");
        // One closure with matching totals: 100 expected, 100 counted, difference 0. The replies
        // have to be in place before the window opens, because opening the page is what sends the
        // request.
        server->replyJson(
            history,
            {{"status", "success"},
             {"data", QJsonArray{QJsonObject{{"id", 12}, {"cashier_name", "Ali"}, {"branch_name_ar", "أ"},
                                             {"branch_name_en", "A"}, {"shift_start_date", yesterday + "T08:00:00.000"},
                                             {"shift_end_date", yesterday + "T21:30:00.000"},
                                             {"total_cash_sales", "100"}, {"cash_difference", 0},
                                             {"actual_cash", 100}, {"total_sales_count", "1"}}}},
             {"totals", QJsonObject{{"total_cash_sales", 100}, {"total_expected_cash", 100},
                                    {"total_actual_cash", 100}, {"total_cash_difference", 0}, {"count", 1}}}});
        {
            // The window lives in an inner block so that it is destroyed before the link settings
            // and the server are torn down.
            AppWindow window(QSize(1280, 720));
            setLanguage("en");
            window.open(QStringLiteral("/onlineClosuresHistoryView"));
            auto* c = Services::find<ClosuresHistoryController>();
            ASSERT_TRUE(c);
            // Both conditions are needed: the request can reach the server before its reply has
            // been handled, and a second request would make the count 2 and let the wait run out.
            ASSERT_TRUE(waitFor([&] { return server->count(history) == 1 && c->status == StatusRequest::success; }, 5000))
                << "no closures were asked for as the page opened";
            QApplication::processEvents();
            // Stays empty if no request matches, so the user_id check below would fail.
            FakeCompanyServer::Request asked;
            for (const auto& r : server->requests())
                if (r.path == history) asked = r;
            EXPECT_EQ(asked.form.value("user_id"), "9");
            EXPECT_EQ(asked.form.value("branch_id"), k.branch);
            // The reply is registered by path alone, so a date range sent by default would not
            // show in the table; it has to be caught here, in the request and in the controller's
            // filter flag.
            EXPECT_EQ(asked.form.value("from_date"), "");
            EXPECT_FALSE(c->filtersApplied);
            auto* page = window.page<OnlineClosuresHistoryView>()->page();
            ASSERT_TRUE(page);
            EXPECT_TRUE(page->findChild<QWidget*>("closuresTableCard")->isVisible());
            ASSERT_EQ(page->table()->rowCount(), 1);
            // The reply names the branch in both languages; with the window in English the cell
            // shows "A", not the Arabic name.
            EXPECT_EQ(page->table()->cellText(0, 1), "A");
            EXPECT_TRUE(page->findChild<QPushButton*>("closuresPrintButton")->isEnabled());
        }
        AppLink::reset();
        server.reset();
    }
}
