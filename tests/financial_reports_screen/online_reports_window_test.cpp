/*
 * Opens the online reports page in a real window, lets it talk to a fake company server, and
 * checks the figures shown and how many report requests each action sends. SetUp starts the server
 * with one default reply and writes the signed-in user's preferences; walk() then sets the
 * manager's replies, opens the window and clicks through the top bar. The server's request log is
 * the shared measure: it is cleared before each click, so a count covers that click alone. The
 * same walk runs for an administrator and for a branch user, and the branch filter is the one
 * difference expected between them.
 */
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/remote/financial_reports/online_financial_reports_store.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "financial_reports_screen/screen_helpers.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/real_window.h"
#include "widget/financial_reports/financial_reports_page.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

using namespace ScreenRead;

namespace {

class OnlineReportsWindowTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
        // A fatal failure here leaves SetUp at once, and the test body is then not run.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        // Counts as decimals, amounts as text: the cards read both.
        server->setDefaultReply({200, R"({"status":"success","data":{"total_amount":"400.5","invoice_count":3.0,"growth_rate":"-12.46"}})"});
        // The signed-in state has to be written before open() builds the window. The id and
        // userType are added by serveManager, since the type differs between the two walks.
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("userName"), QStringLiteral("sara"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Sara"));
        prefs().setString(QStringLiteral("online_step"), QStringLiteral("2"));
    }
    // The window goes first, so that no page is left on screen while the link and the server it
    // talks to are taken down; the base fixture goes last.
    void TearDown() override {
        window.reset();
        AppLink::reset();
        server.reset();
        NavoTest::TearDown();
    }
    // Call this before open(). The type goes into both the preferences and the server's manager
    // record, so the two agree on who is signed in. Paths not set here get the default reply from
    // SetUp.
    void serveManager(const QString& userType) {
        prefs().setString(QStringLiteral("id"), QStringLiteral("5"));
        prefs().setString(QStringLiteral("userType"), userType);
        server->replyJson(QStringLiteral("/managers/viewmanagers.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "5"}, {"name", "Sara"}, {"user_type", userType}, {"branch_id", "3"},
                                                           {"branch_name_ar", "فرع الشمال"}, {"branch_name_en", "North"}}}}});
        server->replyJson(QStringLiteral("/branches/viewbranches.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "3"}, {"name_ar", "فرع الشمال"}, {"name_en", "North"}},
                                               QJsonObject{{"id", "7"}, {"name_ar", "فرع الجنوب"}, {"name_en", "South"}}}}});
    }
    // Counts since the last clearRequests(). The tax report lives outside /reports/ and is matched
    // by its own path; the manager and branch lookups are left out.
    int reportRequests() const {
        int n = 0;
        for (const auto& r : server->requests())
            if (r.path.startsWith(QLatin1String("/reports/")) || r.path == QLatin1String("/tax/tax_report.php")) ++n;
        return n;
    }
    // The controller is looked up only after the route is opened. The page returned is null if the
    // window holds none, so the caller checks it.
    FinancialReportsPage* open() {
        window = std::make_unique<RealWindow>(QSize(1366, 768));
        window->open(QStringLiteral("/onlineFinancialReportsView"));
        controller = Services::find<FinancialReportsController>();
        return window->page()->findChild<FinancialReportsPage*>();
    }
    void walk(bool admin) {
        serveManager(admin ? QStringLiteral("admin") : QStringLiteral("user"));
        FinancialReportsPage* page = open();
        ASSERT_TRUE(page);
        // Waiting for the end of loading is not enough, as that also holds before a load has
        // begun; the sales figures must have arrived too.
        ASSERT_TRUE(waitFor([&] { return !controller->isLoading() && !controller->salesData().isEmpty(); }, 10000));
        RealWindow::settle();
        EXPECT_EQ(reportRequests(), 5);
        QWidget* body = page->tabBody()->widget();
        // From the default reply: the text "400.5" gains its second decimal, the decimal 3.0 reads
        // as a whole count, and "-12.46" is rounded to one place.
        EXPECT_EQ(kpi(body, QStringLiteral("إجمالي المبيعات")).value, QStringLiteral("400.50"));
        EXPECT_EQ(kpi(body, QStringLiteral("عدد الفواتير")).value, QStringLiteral("3"));
        EXPECT_EQ(kpi(body, QStringLiteral("نمو الفترة")).value, QStringLiteral("-12.5%"));
        EXPECT_EQ(bool(page->topBar()->findChild<QWidget*>(QStringLiteral("reportsBranchFilter"))), admin);

        // Show, then the chip already selected: thirteen requests each.
        server->clearRequests();
        ASSERT_TRUE(window->click(page->topBar()->findChild<QPushButton*>(QStringLiteral("reportsShow"))));
        // The count must be exactly 13 once loading ends: a fourteenth request would make this
        // wait run out and fail.
        ASSERT_TRUE(waitFor([&] { return reportRequests() == 13 && !controller->isLoading(); }, 10000));
        server->clearRequests();
        QPushButton* month = nullptr;
        for (QPushButton* chip : page->topBar()->findChildren<QPushButton*>(QStringLiteral("_Chip")))
            if (chip->property("kind").toString() == QLatin1String("month")) month = chip;
        ASSERT_TRUE(month);
        EXPECT_TRUE(month->property("selected").toBool());
        // Clicking the chip that is already selected must still load everything again.
        ASSERT_TRUE(window->click(month));
        ASSERT_TRUE(waitFor([&] { return reportRequests() == 13 && !controller->isLoading(); }, 10000));
        // Narrow: two rows and no branch filter for anybody.
        window->app()->resize(800, 768);
        // The layout has to react to the new width before its row count is read.
        RealWindow::settle();
        EXPECT_FALSE(page->isOneRow());
        EXPECT_FALSE(page->topBar()->findChild<QWidget*>(QStringLiteral("reportsBranchFilter")));
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<RealWindow> window;
    // Borrowed from Services, not owned; null until open() has run.
    FinancialReportsController* controller = nullptr;
};

TEST_F(OnlineReportsWindowTest, AdministratorWalk) { walk(true); }
TEST_F(OnlineReportsWindowTest, BranchUserWalk) { walk(false); }

}  // namespace
