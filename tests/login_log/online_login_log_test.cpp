/*
 * Runs the controller with its online store against a scripted server and checks both what is sent
 * and what is kept from the answers. The set-up scripts good answers; a test then replaces the
 * answer for a path, makes the controller load, waits until it settles and looks at the last
 * request to that path. An answer has to be replaced before the call that triggers its request.
 * The waits rely on the status already being loading when that call returns.
 */
#include "login_log_fixture.h"

#include "controller/login_log/login_log_controller.h"
#include "data/data_source/remote/auth_data/online_login_log_store.h"
#include "core/localization/my_translation.h"
#include "support/client_replies.h"

#include <QTest>

namespace {

const QString kGet = QStringLiteral("/auth/login_log_get.php");
const QString kStats = QStringLiteral("/auth/login_log_stats.php");
const QString kDelete = QStringLiteral("/auth/login_log_delete_old.php");
const QString kBranches = QStringLiteral("/branches/viewbranches.php");

class OnlineLoginLogTest : public LoginLogTest {
protected:
    void SetUp() override {
        LoginLogTest::SetUp();
        startServer();
        // Three branches, one for each source of a label: the Arabic name, the English name when
        // that is missing, and the bare number when both are. The second number comes as text.
        server->replyJson(kBranches, {{"status", "success"},
                                      {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "الشمال"}, {"name_en", "North"}},
                                                          QJsonObject{{"id", "5"}, {"name_en", "South"}},
                                                          QJsonObject{{"id", 6}}}}});
        logsReply(QJsonArray{row(1)}, 1);
        // A number, a number as text and a text that is no number, with today left out. They read
        // as 3, 4, 0 and 0.
        statsReply({{"total_success", 3}, {"total_failed", "4"}, {"total_locked", "x"}});
    }
    static QJsonObject row(int id) {
        return {{"id", id}, {"user_id", 1}, {"username", "ali"}, {"login_status", "success"},
                {"ip_address", "10.0.0.1"}, {"login_date", "2024-06-15 08:00:00"}};
    }
    void logsReply(const QJsonArray& rows, const QJsonValue& total) {
        server->replyJson(kGet, {{"status", "success"}, {"data", rows}, {"total_count", total}});
    }
    void statsReply(const QJsonObject& data) { server->replyJson(kStats, {{"status", "success"}, {"data", data}}); }

    // Returns after the first list answer, so a test goes on with a settled controller.
    std::unique_ptr<LoginLogController> open() {
        auto c = std::make_unique<LoginLogController>(std::make_unique<OnlineLoginLogStore>());
        c->onInit();
        EXPECT_TRUE(settled(*c));
        return c;
    }
    // The request count matters for the first load: branches are asked for before the list, and
    // the status alone could end the wait too early. Once a list request has been counted, only
    // the status holds the wait.
    bool settled(LoginLogController& c) {
        return waitFor([&] { return server->count(kGet) > 0 && c.statusRequest() != StatusRequest::loading; });
    }
    // The last match wins. With no match a default Request comes back, whose form fields read as
    // empty text.
    FakeCompanyServer::Request lastTo(const QString& path) const {
        FakeCompanyServer::Request out;
        for (const auto& r : server->requests())
            if (r.path == path) out = r;
        return out;
    }
};

TEST_F(OnlineLoginLogTest, BranchesComeFirstThenTheLoadWithItsFields) {
    auto c = open();
    ASSERT_GE(server->requests().size(), 3);
    EXPECT_EQ(server->requests().first().path, kBranches);
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    ASSERT_EQ(c->branches().size(), 3);
    EXPECT_EQ(LoginLogController::branchLabel(c->branches().at(0)), "الشمال");
    EXPECT_EQ(LoginLogController::branchLabel(c->branches().at(1)), "South");
    EXPECT_EQ(LoginLogController::branchLabel(c->branches().at(2)), "6");
    const auto sent = lastTo(kGet);
    EXPECT_EQ(sent.form.value("limit"), "30");
    EXPECT_EQ(sent.form.value("offset"), "0");
    for (const char* k : {"username_filter", "status_filter", "date_from", "date_to", "branch_id"})
        EXPECT_EQ(sent.form.value(k), "") << k;
    EXPECT_EQ(c->stat("total_success"), 3);
    EXPECT_EQ(c->stat("total_failed"), 4);
    EXPECT_EQ(c->stat("total_locked"), 0);
    EXPECT_EQ(c->stat("today"), 0);
    EXPECT_EQ(c->logs().first().formattedDate(), "2024/06/15  08:00");
}

TEST_F(OnlineLoginLogTest, TotalCountAsNumberOrTextGivesTheSamePages) {
    struct Case {
        QJsonValue total;
        int count;
    };
    for (const Case& k : QList<Case>{{42, 42}, {"42", 42}, {QJsonValue(), 0}, {"many", 0}}) {
        logsReply(QJsonArray{row(1)}, k.total);
        auto c = open();
        EXPECT_EQ(c->totalRecords(), k.count);
        // With 30 rows to a page, 42 need two pages, and a total of 0 still counts as one.
        EXPECT_EQ(c->totalPages(), k.count == 42 ? 2 : 1);
    }
    auto c = open();
    // The loop left an unreadable total scripted, which gives a single page. A total of 42 has to
    // be loaded before nextPage() has somewhere to go.
    logsReply(QJsonArray{row(2)}, 42);
    c->loadData();
    ASSERT_TRUE(settled(*c));
    c->nextPage();
    ASSERT_TRUE(settled(*c));
    // Pages count from 0, so the second is 1 and its offset is 1 times 30.
    EXPECT_EQ(c->currentPage(), 1);
    EXPECT_EQ(lastTo(kGet).form.value("offset"), "30");
}

TEST_F(OnlineLoginLogTest, SearchGoesTrimmedAndStatisticsFollowTheBranchOnly) {
    auto c = open();
    c->applySearch("  ali ");
    ASSERT_TRUE(settled(*c));
    EXPECT_EQ(lastTo(kGet).form.value("username_filter"), "ali");
    // One at a time: requests of overlapping loads may reach the server in any order.
    c->applyStatusFilter("failed");
    ASSERT_TRUE(settled(*c));
    c->applyDateRange("2024-06-01", "2024-06-15");
    ASSERT_TRUE(settled(*c));
    c->applyBranchFilter("5");
    ASSERT_TRUE(settled(*c));
    const auto list = lastTo(kGet);
    EXPECT_EQ(list.form.value("status_filter"), "failed");
    EXPECT_EQ(list.form.value("date_from"), "2024-06-01");
    EXPECT_EQ(list.form.value("date_to"), "2024-06-15");
    EXPECT_EQ(list.form.value("branch_id"), "5");
    const auto stats = lastTo(kStats);
    EXPECT_EQ(stats.form.value("branch_id"), "5");
    // Looks at all statistics requests so far, not just the last: name, status and date filters
    // must not appear in them, not even as empty fields.
    for (const auto& r : server->requests()) {
        if (r.path == kStats) {
            EXPECT_EQ(r.form.keys(), QStringList{"branch_id"});
        }
    }
    EXPECT_TRUE(c->hasFilters());

    c->clearFilters();
    ASSERT_TRUE(settled(*c));
    EXPECT_EQ(c->branchFilter(), "");
    EXPECT_EQ(lastTo(kGet).form.value("branch_id"), "");
    EXPECT_EQ(lastTo(kGet).form.value("username_filter"), "");
    EXPECT_FALSE(c->hasFilters());
}

TEST_F(OnlineLoginLogTest, AFailedOrRefusedListShowsTheFailureLayer) {
    struct Case {
        const char* what;
        std::function<void()> script;
        StatusRequest expected;
    };
    // The scripts run only after a good first load, so these cases cover a failure on top of rows
    // already shown.
    const QList<Case> cases = {
        {"refused", [&] { server->replyJson(kGet, {{"status", "error"}}); }, StatusRequest::failure},
        {"server error", [&] { server->replyStatus(kGet, 500); }, StatusRequest::serverFailure},
        {"no answer", [&] { server->replyNever(kGet); }, StatusRequest::serverException},
        {"data not a list", [&] { server->replyJson(kGet, {{"status", "success"}, {"data", 3}}); }, StatusRequest::failure},
        {"a row with a text id", [&] { logsReply(QJsonArray{QJsonObject{{"id", "1"}}}, 1); }, StatusRequest::failure},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The previous case left its bad answer in place, and open() needs a good one.
        logsReply(QJsonArray{row(1), row(2)}, 2);
        auto c = open();
        ASSERT_EQ(c->logs().size(), 2);
        k.script();
        // 9 differs from the 3 loaded at first, so seeing it shows that the statistics were taken
        // over although the list failed.
        statsReply({{"total_success", 9}});
        c->applyStatusFilter("failed");
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading; }, 3000));
        EXPECT_EQ(c->statusRequest(), k.expected);
        EXPECT_EQ(c->logs().size(), 2);  // under the layer, what was shown stays
        EXPECT_EQ(c->stat("total_success"), 9);
        statsReply({{"total_success", 3}});
    }
    // Nothing to show is no failure: the table says so itself.
    for (const QJsonObject& reply : {QJsonObject{{"status", "empty"}}, QJsonObject{{"status", "success"}, {"data", QJsonValue::Null}}}) {
        server->replyJson(kGet, reply);
        auto c = open();
        EXPECT_EQ(c->statusRequest(), StatusRequest::success);
        EXPECT_TRUE(c->logs().isEmpty());
        EXPECT_EQ(c->totalRecords(), 0);
    }
}

TEST_F(OnlineLoginLogTest, OnlyTheNewestOfOverlappingLoadsShows) {
    auto c = open();
    server->replyNever(kGet);
    c->applySearch("first");
    // The first request must have reached the server before the answer is changed. Otherwise it
    // could get the three rows too, and no old load would be left hanging.
    ASSERT_TRUE(waitFor([&] { return lastTo(kGet).form.value("username_filter") == "first"; }));
    logsReply(QJsonArray{row(7), row(8), row(9)}, 3);
    c->applySearch("second");
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(c->logs().size(), 3);
    // The first list request, never answered, times out meanwhile.
    ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }, 8000));
    // The late time-out belongs to a load that has been replaced, so it must change neither the
    // status nor the rows.
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_EQ(c->logs().size(), 3);
}

TEST_F(OnlineLoginLogTest, DeletingSendsTheDaysAndAFailureSaysSo) {
    auto c = open();
    c->applyStatusFilter("locked");
    ASSERT_TRUE(settled(*c));
    server->replyJson(kDelete, {{"status", "success"}});
    // Taken before the deletion, so the wait below can tell that exactly one reload followed it.
    const int loads = server->count(kGet);
    c->requestDeleteOldLogs(90);
    EXPECT_EQ(dialogs->lastRequest().message, "سيتم حذف سجلات أقدم من 90 يوم. هل أنت متأكد؟");
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return server->count(kGet) == loads + 1; }));
    // The whole form is compared: the status filter in force is not sent along, so the request
    // names an age and nothing else.
    EXPECT_EQ(lastTo(kDelete).form, (QMap<QString, QString>{{"older_than_days", "90"}}));
    EXPECT_EQ(lastTo(kGet).form.value("status_filter"), "locked");
    EXPECT_EQ(dialogs->count(), 1);

    server->replyStatus(kDelete, 500);
    // Goes straight to the deletion without asking, so the second dialog is the failure message.
    c->deleteOldLogs(30);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, LoginLogController::deleteFailedMessage());
}

TEST_F(OnlineLoginLogTest, StatusLabelsFollowTheLanguage) {
    EXPECT_EQ(LoginLogController::statusOptions(true).at(1).label, "نجاح");
    setLanguage("en");
    QStringList labels;
    // The labels are made at the call, so they follow the language set just before.
    for (const auto& o : LoginLogController::statusOptions(true)) labels << o.label;
    EXPECT_EQ(labels, (QStringList{"All", "Success", "Failed", "Locked", "Logout"}));
}

}  // namespace
