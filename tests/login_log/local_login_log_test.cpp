/*
 * Runs the login log's controller on its local store and a real table, with the clock fixed at
 * noon on 15 June 2024. Tests fill the table, open a controller and then page, filter or delete,
 * comparing the rows and statistics it holds afterwards. The store receives the clock as a
 * function, so "today" and the deletion cut-off do not depend on when the tests run.
 */
#include "login_log_fixture.h"

#include "controller/login_log/login_log_controller.h"
#include "data/data_source/local/auth_data/local_login_log_store.h"
#include "core/localization/my_translation.h"

namespace {

class LocalLoginLogTest : public LoginLogTest {
protected:
    // The clock function reads the fixture's now through this, so the controller must not outlive
    // the test.
    std::unique_ptr<LoginLogController> open() {
        auto c = std::make_unique<LoginLogController>(std::make_unique<LocalLoginLogStore>([this] { return now; }));
        c->onInit();
        return c;
    }
    QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(12, 0));
};

TEST_F(LocalLoginLogTest, EmptyTableShowsZerosAndOnePage) {
    auto c = open();
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_TRUE(c->logs().isEmpty());
    for (const char* k : {"total_success", "total_failed", "total_locked", "today"}) EXPECT_EQ(c->stat(k), 0);
    // An empty table still counts as one page, not zero.
    EXPECT_EQ(c->totalPages(), 1);
    EXPECT_FALSE(c->canGoNext());
    EXPECT_FALSE(c->canGoPrev());
}

TEST_F(LocalLoginLogTest, PagesHoldThirtyRows) {
    struct Case {
        int rows;
        int pages;
    };
    for (const Case& c : QList<Case>{{30, 1}, {31, 2}}) {
        SCOPED_TRACE(c.rows);
        // Rows of the previous pass would otherwise add to this one's count.
        exec("DELETE FROM login_log");
        addLogs(c.rows, "ali", "success", now.addDays(-1));
        auto log = open();
        EXPECT_EQ(log->totalRecords(), c.rows);
        EXPECT_EQ(log->totalPages(), c.pages);
        EXPECT_EQ(log->logs().size(), 30);
        EXPECT_EQ(log->canGoNext(), c.pages > 1);
        log->nextPage();
        // Pages count from 0. With 31 rows nextPage() reaches page 1 and its single row; with 30
        // rows it stays on page 0 and the 30 rows remain.
        EXPECT_EQ(log->currentPage(), c.pages - 1);
        EXPECT_EQ(log->logs().size(), c.pages > 1 ? 1 : 30);
    }
    // Newest first: the one row of page 2 is the oldest.
    auto log = open();
    // Works on the 31 rows left by the last pass of the loop.
    log->nextPage();
    EXPECT_EQ(log->logs().first().login_date, logTime(now.addDays(-1)));
    // A filter starts again from the first page.
    log->applyStatusFilter("success");
    EXPECT_EQ(log->currentPage(), 0);
}

TEST_F(LocalLoginLogTest, FiltersNarrowTheRowsButNotTheStatistics) {
    addLog("Admin", "success", "2024-06-15T08:00:00.000");
    // This row and the next sit on the last and first millisecond of 14 June, so a day filter that
    // cuts either end short loses one.
    addLog("road", "failed", "2024-06-14T23:59:59.999", {}, "wrong_password");
    addLog("zed", "locked", "2024-06-14T00:00:00.000", {}, "too_many_attempts");
    addLog("zed", "failed", "2024-06-10T10:00:00.000", {}, "user_not_found");
    auto c = open();
    const auto stats = [&] {
        return QList<int>{c->stat("total_success"), c->stat("total_failed"), c->stat("total_locked"), c->stat("today")};
    };
    // One success, two failed, one locked, and one row dated today, Admin's.
    EXPECT_EQ(stats(), (QList<int>{1, 2, 1, 1}));
    struct Case {
        QString search, status, from, to;
        int expected;
    };
    const QList<Case> cases = {
        {"ad", "", "", "", 2},             // Admin and road, whatever the case
        {" ad", "", "", "", 0},            // a blank is part of the search
        {"", "failed", "", "", 2},
        {"", "", "2024-06-14", "2024-06-14", 2},  // the whole "to" day, from its first instant
        {"", "", "", "2024-06-14", 3},
        {"", "", "2024-06-11", "", 3},
        {"zed", "failed", "", "2024-06-14", 1},
        {"", "logout", "", "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE((k.search + "|" + k.status + "|" + k.from + "|" + k.to).toStdString());
        // Filters add up from call to call, so each case starts without any.
        c->clearFilters();
        c->searchController()->setText(k.search);
        c->applySearch(k.search);
        c->applyStatusFilter(k.status);
        c->applyDateRange(k.from, k.to);
        EXPECT_EQ(c->totalRecords(), k.expected);
        EXPECT_EQ(c->logs().size(), k.expected);
        EXPECT_EQ(stats(), (QList<int>{1, 2, 1, 1}));
        EXPECT_EQ(c->hasFilters(), !(k.search + k.status + k.from + k.to).isEmpty());
    }
    c->clearFilters();
    EXPECT_FALSE(c->hasFilters());
    EXPECT_EQ(c->totalRecords(), 4);
}

TEST_F(LocalLoginLogTest, OlderThanThirtyDaysDeletesExactlyBeforeTheCutOff) {
    // The product is 2,592,000,000 ms, more than a 32-bit int can hold, hence the LL.
    const QDateTime cutOff = now.addMSecs(-30LL * 24 * 3600 * 1000);
    // Only rows strictly older than the cut-off go: a and d are deleted, while b, exactly on it,
    // stays along with c.
    addLog("a", "success", logTime(cutOff.addMSecs(-1)));
    addLog("b", "success", logTime(cutOff));
    addLog("c", "success", logTime(cutOff.addMSecs(1)));
    addLog("d", "success", logTime(now.addDays(-400)));
    auto c = open();
    c->applyStatusFilter("success");
    c->nextPage();
    c->requestDeleteOldLogs(30);
    ASSERT_EQ(dialogs->pending(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, LoginLogController::confirmTitle());
    EXPECT_EQ(dialogs->lastRequest().message, "سيتم حذف سجلات أقدم من 30 يوم. هل أنت متأكد؟");
    dialogs->answer(false);
    EXPECT_EQ(rows(), 4);
    c->requestDeleteOldLogs(30);
    dialogs->answer(true);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(rows("username IN ('b', 'c')"), 2);
    EXPECT_EQ(c->statusFilter(), "success");  // filters stay, the page starts over
    EXPECT_EQ(c->currentPage(), 0);
    EXPECT_EQ(c->totalRecords(), 2);
}

TEST_F(LocalLoginLogTest, AFailedLoadKeepsWhatWasShownAndAFailedDeleteSaysSo) {
    addLog("ali", "success", "2024-06-15T08:00:00.000");
    auto c = open();
    ASSERT_EQ(c->totalRecords(), 1);
    // Renaming the table makes each query fail while keeping its rows for the recovery at the end.
    exec("ALTER TABLE login_log RENAME TO login_log_away");
    c->applyStatusFilter("failed");
    EXPECT_EQ(c->statusRequest(), StatusRequest::failure);
    // The row still shown is the earlier success, although the filter now asks for failures.
    EXPECT_EQ(c->logs().size(), 1);
    EXPECT_EQ(c->totalRecords(), 1);
    EXPECT_EQ(c->stat("total_success"), 1);
    // Deletes directly, without the question that requestDeleteOldLogs() asks first.
    c->deleteOldLogs(30);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, LoginLogController::deleteFailedMessage());
    exec("ALTER TABLE login_log_away RENAME TO login_log");
    c->applyStatusFilter("");
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
}

}  // namespace
