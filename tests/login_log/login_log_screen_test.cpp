/*
 * Opens the real login log screens through the application's routes and checks what a user sees
 * after typing and clicking. Database rows or scripted server answers have to be in place first,
 * because opening a screen loads its data. Both screens hand out the same kind of body, and the
 * tests read its filter bar, table, counts, page bar and status layer from there.
 */
#include "login_log_fixture.h"
#include "core/functions/app_clock.h"

#include "app/app_navigator.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "screen/local_screen/local_auth/local_login_log_screen.h"
#include "screen/online_screen/online_auth/online_login_log_screen.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/login_log/login_log_body.h"
#include "widget/login_log/login_log_filter_bar.h"
#include "widget/login_log/login_log_pagination_bar.h"
#include "widget/login_log/login_log_stats_row.h"
#include "widget/login_log/login_log_table.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

class LoginLogScreenTest : public LoginLogTest {
protected:
    void SetUp() override {
        LoginLogTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        nav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        // The screens go first, while the database, the preferences and the server are still
        // there.
        screens.reset();
        LoginLogTest::TearDown();
    }
    static void settle() { RealScreens::settle(); }
    // Null means the route ended on a page other than the two login log screens, so callers check
    // the result before using it.
    LoginLogBody* open(const QString& route) {
        nav->offAllNamed(route);
        settle();
        if (auto* p = qobject_cast<LocalLoginLogScreen*>(nav->currentPage())) return p->body();
        if (auto* p = qobject_cast<OnlineLoginLogScreen*>(nav->currentPage())) return p->body();
        return nullptr;
    }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    // A QPointer turns null by itself when the navigator is deleted.
    QPointer<AppNavigator> nav;
};

TEST_F(LoginLogScreenTest, PagingTheLocalLog) {
    const QDateTime first(AppClock::today().addDays(-2), QTime(9, 0));
    // These 30 rows run from 09:00:00 to 09:00:29 two days ago. With the next one there are 31,
    // one more than a page holds.
    addLogs(30, "ali", "failed", first);
    addLog("sara", "success", logTime(first.addDays(1)), "sess_171", {});  // the newest row
    LoginLogBody* body = open("/local_login_log");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->stats()->shown("total_failed"), "30");
    EXPECT_EQ(body->stats()->shown("total_success"), "1");
    EXPECT_EQ(body->pages()->text(), "صفحة 1 من 2");
    EXPECT_FALSE(body->pages()->previousButton()->isEnabled());
    CustomDataTable* table = body->table()->table();
    ASSERT_EQ(table->rowCount(), 30);
    EXPECT_EQ(table->cellText(0, 0), "1");
    EXPECT_EQ(table->cellText(0, 1), "sara");
    EXPECT_EQ(table->cellText(0, 2), "نجاح");
    EXPECT_EQ(table->cellText(0, 3), "—");
    // Of the session sess_171 only the number is shown.
    EXPECT_EQ(table->cellText(0, 5), "#171");

    QTest::mouseClick(body->pages()->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(body->pages()->text(), "صفحة 2 من 2");
    ASSERT_EQ(table->rowCount(), 1);  // 31 rows: the oldest alone on page 2
    EXPECT_EQ(table->cellText(0, 0), "1");  // numbered on its page
    // The row left over is the one addLogs() wrote with i = 0, so its date is first itself.
    EXPECT_EQ(table->cellText(0, 4), first.toString("yyyy/MM/dd  HH:mm"));
    EXPECT_FALSE(body->pages()->nextButton()->isEnabled());
    EXPECT_TRUE(body->pages()->previousButton()->isEnabled());

    // A search starts over from the first page; the counts stay the whole table's.
    QTest::keyClicks(body->filters()->searchField(), "SAR");
    settle();
    // Capitals and part of a name are enough to find sara, the only match. Staying on page 2 would
    // have shown nothing.
    EXPECT_EQ(body->pages()->text(), "صفحة 1 من 1");
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(body->stats()->shown("total_failed"), "30");
    EXPECT_TRUE(body->filters()->clearButton()->isVisible());
    QTest::mouseClick(body->filters()->clearButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(body->filters()->searchField()->text(), "");
    // The first page of all 31 rows again.
    EXPECT_EQ(table->rowCount(), 30);
    EXPECT_FALSE(body->filters()->clearButton()->isVisible());
}

TEST_F(LoginLogScreenTest, AnEmptyLogSaysSoInEnglish) {
    prefs().setString("lang", "en");
    setLanguage("en");
    LoginLogBody* body = open("/local_login_log");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->table()->showsEmptyState());
    EXPECT_EQ(body->table()->emptyText(), "No records found");
    EXPECT_EQ(body->filters()->countLabel()->text(), "Total: 0 records");
    // No rows still count as one page, so the bar does not read 1 of 0.
    EXPECT_EQ(body->pages()->text(), "Page 1 of 1");
    EXPECT_FALSE(body->pages()->nextButton()->isEnabled());
    // An empty log is a normal result: the table reports it and no layer covers it.
    EXPECT_EQ(body->statusView()->layer(), HandlingDataView::Layer::None);
    for (const char* k : {"total_success", "total_failed", "total_locked", "today"}) EXPECT_EQ(body->stats()->shown(k), "0");
}

TEST_F(LoginLogScreenTest, OnlineFailureShowsTheOverlayNotAnEmptyTable) {
    startServer();
    server->replyJson("/branches/viewbranches.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_en", "North"}}}}});
    server->replyJson("/auth/login_log_stats.php", {{"status", "success"}, {"data", QJsonObject{{"today", "5"}}}});
    server->replyJson("/auth/login_log_get.php", {{"status", "error"}});
    LoginLogBody* body = open("/online_login_log");
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(waitFor([&] { return body->statusView()->layer() != HandlingDataView::Layer::Loading; }));
    // The refused list alone decides the layer. Statistics and branches arrive in separate answers
    // and are shown all the same.
    EXPECT_EQ(body->statusView()->layer(), HandlingDataView::Layer::Failure);
    EXPECT_EQ(body->stats()->shown("today"), "5");
    ASSERT_NE(body->filters()->branchBox(), nullptr);
    // One entry stands ahead of North, the only branch sent, so North has index 1.
    EXPECT_EQ(body->filters()->branchBox()->count(), 2);
    EXPECT_EQ(body->filters()->branchBox()->currentIndex(), -1);
    EXPECT_EQ(body->pages()->text(), "صفحة 1 من 1");

    server->replyJson("/auth/login_log_get.php", {{"status", "empty"}});
    // Emits the signal that a user's choice would emit; setCurrentIndex() does not emit it. The
    // signal itself moves nothing, so the box showing North below is the work of the code that
    // reacts to it.
    body->filters()->branchBox()->activated(1);
    ASSERT_TRUE(waitFor([&] { return body->statusView()->layer() != HandlingDataView::Layer::Loading; }));
    EXPECT_EQ(body->statusView()->layer(), HandlingDataView::Layer::None);
    EXPECT_TRUE(body->table()->showsEmptyState());
    EXPECT_EQ(body->filters()->branchBox()->currentText(), "North");
    // In the local table column 4 is the login date, so a column index cannot be carried over from
    // one screen to the other.
    EXPECT_EQ(body->table()->table()->columns().at(4), "IP");
}

}  // namespace
