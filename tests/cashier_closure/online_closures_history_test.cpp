// The online closures history against a company server on the loopback:
// the request's fields by user and branch, the replies in their forms, the
// newest load alone counting, the details dialog and the printed history.
#include "cashier_closure/closure_fixture.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/cashier_closure/online_closures_history_view.h"
#include "support/app_window.h"
#include "support/company_server_session.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/cashier_closure/closure_details_dialog.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"
#include "support/client_replies.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs the online history page against a fake company server in the same process and checks both
// directions: the form fields sent for a user, branch and filter, and what the page makes of the
// replies. The server answers a path with whatever was last scripted for it, so filters change the
// request but not the rows that come back. Tests open the page, change a filter, wait until the
// status leaves loading, and then read the last history request or the widgets. Prints end in a
// recorder instead of a printer.
const QString kHistory = QStringLiteral("/cashier_closure/get_closures_history.php");

// Mixes numbers and numeric text as values, so the reading of both is tested at once. The totals
// are sent apart from the rows and agree with them: 1234.5 + 10 = 1244.5 in cash, 0 - 5 = -5 in
// difference, and 100 + 0 in actual cash, as "abc" counts nothing.
QJsonObject historyReply() {
    const QJsonArray rows{
        QJsonObject{{"id", 12}, {"cashier_name", "Ali"}, {"branch_name_ar", "أ"}, {"branch_name_en", "A"},
                    {"shift_start_date", "2025-03-05T08:00:00.000"}, {"shift_end_date", "2025-03-05T21:07:33.123"},
                    {"total_cash_sales", "1234.5"}, {"cash_difference", 0}, {"actual_cash", 100},
                    {"total_sales_count", "4"}},
        QJsonObject{{"id", 7}, {"cashier_name", "Sara"}, {"branch_name_ar", "ب"}, {"branch_name_en", "B"},
                    {"shift_start_date", "2025-03-04T08:00:00.000"}, {"shift_end_date", "05/03/2025"},
                    {"total_cash_sales", 10}, {"cash_difference", "-5"}, {"actual_cash", "abc"}},
    };
    const QJsonObject totals{{"total_cash_sales", 1244.5},    {"total_network_sales", 0}, {"total_deferred_sales", 0},
                             {"total_returns", 0},            {"total_expected_cash", 105}, {"total_actual_cash", 100},
                             {"total_cash_difference", -5},   {"count", 2}};
    return {{"status", "success"}, {"data", rows}, {"totals", totals}, {"user_type", "admin"}};
}

// Stands on the general fixture and not on the closure one, because the closures come from the
// server's replies and no local rows are seeded.
class OnlineClosuresHistoryTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // Comes before the replies are scripted, since they are set on the server created here. A
        // failure ends SetUp at once and leaves no null server to be used.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
        // The user 9 set above matches the id in the manager record that signIn() scripts; the two
        // must stay equal for the record to be that of the signed-in user.
        signIn("admin");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "ب"}, {"name_en", "B"}}}}});
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة"}, {"name_en", "Oasis"},
                                                           {"address", "Jeddah"}, {"logo", ""}}}}});
        server->replyJson(kHistory, historyReply());
    }
    void TearDown() override {
        // The window closes first and the server goes last, so the address a page may still be
        // calling exists for as long as the page does.
        window.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Writes the user type in both places, the preferences and the scripted manager record, so
    // that they cannot disagree. The record's branch 3 is the one later expected in the requests
    // of a user who is no administrator.
    void signIn(const char* type) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"},
                                                           {"user_type", type}, {"branch_id", "3"}}}}});
    }
    ClosuresHistoryController* openPage() {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(QStringLiteral("/onlineClosuresHistoryView"));
        auto* c = Services::find<ClosuresHistoryController>();
        // Waits for the branches and the company's details alone. The history's opening load may
        // still be running on return, so tests that depend on it wait for it themselves.
        if (c) waitFor([c] { return c->branches()->isBranchesLoaded() && c->companyInfo.has_value(); }, 5000);
        return c;
    }
    // True as soon as the status is no longer loading, which includes a failed load; tests that
    // need rows check for success as well.
    bool settled(ClosuresHistoryController* c) {
        return waitFor([c] { return c->status != StatusRequest::loading; }, 5000);
    }
    FakeCompanyServer::Request lastHistory() const {
        FakeCompanyServer::Request out;
        // Runs through all requests and keeps the latest match. With no history request yet, it
        // returns an empty one, whose form fields read as empty.
        for (const auto& r : server->requests())
            if (r.path == kHistory) out = r;
        return out;
    }
    static ClosureDetailsDialog* openDialog() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ClosureDetailsDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<AppWindow> window;
    ClosureShareRecorder* recorder = nullptr;
};

TEST_F(OnlineClosuresHistoryTest, RequestFieldsFollowUserBranchAndFilters) {
    auto* c = openPage();
    ASSERT_TRUE(c);
    // The page opens on every closure there is: one load, unfiltered.
    ASSERT_TRUE(waitFor([&] { return server->count(kHistory) == 1 && c->status == StatusRequest::success; }, 5000));
    EXPECT_EQ(lastHistory().form.value("cashier_name"), "");
    EXPECT_FALSE(c->filtersApplied);
    // An administrator's blank cashier filter, as typed, with every branch.
    auto* cashier = window->page()->findChild<QLineEdit*>("closuresCashierSearch");
    ASSERT_TRUE(cashier && cashier->isVisible());
    // The blank must arrive at the server untrimmed and count as a filter; the typing starts the
    // load by itself.
    WindowInput::typeInto(cashier, " ");
    ASSERT_TRUE(settled(c));
    FakeCompanyServer::Request r = lastHistory();
    EXPECT_EQ(r.form.value("cashier_name"), " ");
    EXPECT_EQ(r.form.value("branch_id"), "");
    EXPECT_EQ(r.form.value("user_id"), "9");
    EXPECT_EQ(r.form.value("user_type"), "admin");
    EXPECT_TRUE(c->filtersApplied);
    // A branch alone is a filter.
    c->clearFilters();
    // Unlike the date fields below, which wait for applyFilters(), choosing a branch loads at
    // once.
    c->applyBranchFilter("4");
    ASSERT_TRUE(settled(c));
    EXPECT_TRUE(c->filtersApplied);
    EXPECT_EQ(lastHistory().form.value("branch_id"), "4");
    c->fromDate = QDate(2025, 3, 5);
    c->toDate = QDate(2025, 3, 6);
    c->applyFilters();
    ASSERT_TRUE(settled(c));
    EXPECT_EQ(lastHistory().form.value("from_date"), "2025-03-05");
    EXPECT_EQ(lastHistory().form.value("to_date"), "2025-03-06");
    c->fromDate.reset();
    c->toDate.reset();
    // The choice "all" is sent as an empty branch_id. With the dates unset as well, nothing
    // remains that counts as a filter.
    c->applyBranchFilter("all");
    ASSERT_TRUE(settled(c));
    EXPECT_FALSE(c->filtersApplied);
    EXPECT_EQ(lastHistory().form.value("branch_id"), "");

    // Anybody else always sends their own branch, whatever the filter says.
    window.reset();
    signIn("user");
    c = openPage();
    ASSERT_TRUE(c);
    // The sixth request in all: the first opening, the blank, branch 4, the dates and "all", then
    // this opening. Clearing the filters sent none.
    ASSERT_TRUE(waitFor([&] { return server->count(kHistory) == 6 && c->status == StatusRequest::success; }, 5000));
    EXPECT_EQ(lastHistory().form.value("branch_id"), "3");
    EXPECT_FALSE(window->page()->findChild<QLineEdit*>("closuresCashierSearch")->isVisible());
    // Written straight into the controller, past the page, to show that the request takes the
    // branch from the user and not from this field.
    c->selectedBranchFilter = "4";
    c->fromDate = QDate(2025, 3, 5);
    c->applyFilters();
    ASSERT_TRUE(settled(c));
    EXPECT_EQ(lastHistory().form.value("branch_id"), "3");
    EXPECT_EQ(lastHistory().form.value("user_type"), "user");
}

TEST_F(OnlineClosuresHistoryTest, LoadsInTheirFormsAndTheNewestLoadWins) {
    auto* c = openPage();
    ASSERT_TRUE(c);
    c->fromDate = QDate(2025, 3, 1);
    c->applyFilters();
    ASSERT_TRUE(settled(c));
    ASSERT_EQ(c->status, StatusRequest::success);
    ASSERT_EQ(c->closures.size(), 2);
    auto* page = window->page<OnlineClosuresHistoryView>()->page();
    CustomDataTable* table = page->table();
    ASSERT_EQ(table->rowCount(), 2);
    // Column 1 shows the branch here, in the page's language: the English "A" and not the Arabic
    // name.
    EXPECT_EQ(table->cellText(0, 1), "A");
    EXPECT_EQ(table->cellText(1, 3), "7");  // the closure number as a number
    // Sent as the text "-5" and shown with two decimals like a number.
    EXPECT_EQ(table->cellText(1, 4), "-5.00");
    EXPECT_EQ(window->page()->findChild<QLabel*>("totalCash")->text(), "1244.50");
    EXPECT_EQ(window->page()->findChild<QLabel*>("totalDifference")->text(), "-5.00");

    // Pairs a scripted reply with the message expected from it. A message sent by the server is
    // shown as it is; without one, the general text stands in.
    struct Case {
        const char* name;
        std::function<void()> script;
        QString message;
    };
    const QList<Case> cases = {
        {"empty", [&] { server->replyJson(kHistory, {{"status", "empty"}}); }, "Error loading data"},
        {"refused with message", [&] { server->replyJson(kHistory, {{"status", "error"}, {"message", "no"}}); }, "no"},
        {"HTTP 500", [&] { server->replyStatus(kHistory, 500); }, "Error loading data"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        c->applyFilters();
        ASSERT_TRUE(settled(c));
        // Asks merely that the load did not succeed, since an empty reply, a refusal and an HTTP
        // error need not end in the same status.
        EXPECT_NE(c->status, StatusRequest::success);
        EXPECT_EQ(dialogs->lastRequest().title, "Error");
        EXPECT_EQ(dialogs->lastRequest().message, k.message);
        EXPECT_EQ(c->closures.size(), 2);  // the last good load stays
    }

    // A clear while a load is on its way: its late answer is dropped.
    server->replyJson(kHistory, historyReply());
    // Holding the reply gives the test control over the order: the request has reached the server
    // before the clear, and the answer leaves only after it.
    server->hold(kHistory);
    c->applyFilters();
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kHistory) == 1; }, 5000));
    c->clearFilters();  // the loading layer covers the page meanwhile
    server->release(kHistory);
    // The overtaken answer arrives and is dropped.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(c); }));
    // The held answer carried two rows, so an empty list shows that it was dropped and not just
    // late. Waiting until no request is in flight is what makes this check mean something.
    EXPECT_TRUE(c->closures.isEmpty());
    EXPECT_FALSE(c->filtersApplied);
    EXPECT_FALSE(window->page()->findChild<QWidget*>("closuresTotals")->isVisible());
}

TEST_F(OnlineClosuresHistoryTest, DetailsOfLoadedRowsAndPrintClosesTheDialog) {
    auto* c = openPage();
    ASSERT_TRUE(c);
    ASSERT_TRUE(settled(c));  // the page's opening load
    c->viewClosureDetails(999);  // a closure not loaded: nothing opens
    QApplication::processEvents();
    EXPECT_FALSE(openDialog());
    // An unknown closure is passed over in silence online: neither the details nor a message
    // dialog appears.
    EXPECT_EQ(dialogs->count(), 0);
    c->fromDate = QDate(2025, 3, 1);
    c->applyFilters();
    ASSERT_TRUE(settled(c));
    CustomDataTable* table = window->page<OnlineClosuresHistoryView>()->page()->table();
    WindowInput::scrollTo(table);
    WindowInput::clickAction(table, 0, 5, 0);
    QApplication::processEvents();
    ClosureDetailsDialog* d = openDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titleLabel()->text(), "Closing Details #12");
    // The details come from the loaded row, with the branch name in the page's language.
    EXPECT_EQ(d->findChild<QLabel*>("detailsBranchLine")->text(), "A");
    EXPECT_EQ(d->findChild<QLabel*>("detailsCash")->text(), "1234.50");
    EXPECT_EQ(d->findChild<QLabel*>("detailsDifference")->text(), "0.00");
    EXPECT_EQ(d->findChild<QLabel*>("detailsSalesCount")->text(), "4");
    // The row has no returns count, and the dialog shows the absent value as "0"; the sales count
    // of "4" was sent as text.
    EXPECT_EQ(d->findChild<QLabel*>("detailsReturnsCount")->text(), "0");
    EXPECT_EQ(d->findChild<QLabel*>("detailsEnd")->text(), "2025-03-05 21:07");
    // Printing from the details closes the dialog first, so it is gone after one round of events,
    // while the document may take longer and is waited for.
    WindowInput::click(d->findChild<QPushButton*>("detailsPrint"));
    QApplication::processEvents();
    EXPECT_FALSE(openDialog());
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    EXPECT_TRUE(recorder->shares.last().fileName.endsWith("12.pdf"));
}

TEST_F(OnlineClosuresHistoryTest, PrintedHistoryHasTheBranchColumnAndPlainMoney) {
    auto* c = openPage();
    ASSERT_TRUE(c);
    // A branch filter gives the page a load to wait for. The scripted reply still holds both rows,
    // which the colour checks below need.
    c->applyBranchFilter("3");
    ASSERT_TRUE(settled(c));
    WindowInput::click(window->page()->findChild<QPushButton*>("closuresPrintButton"));
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    const QByteArray pdf = recorder->shares.last().pdf;
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains("1234.50")) << text.toStdString();
    // The online paper leaves thousands ungrouped on A4 too, in the rows as in the totals.
    EXPECT_FALSE(text.contains("1,234.50"));
    EXPECT_TRUE(text.contains("Branch"));
    EXPECT_TRUE(text.contains("1244.50"));  // the server's totals
    EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), 841.89, 0.5);
    EXPECT_LT(PdfText::boxOf(pdf, "#").right(), 56.69 + 40);
    // The differences in their colours: 0 green, -5 red (row and totals).
    const QImage page = PdfText::render(pdf, 0, 2.0);
    // Counts pixels near the colour instead of equal to it, because the edges of drawn letters
    // blend with the background.
    EXPECT_GT(PdfText::pixelsNear(page, QColor(0x4C, 0xAF, 0x50), 40), 20);
    EXPECT_GT(PdfText::pixelsNear(page, QColor(0xF4, 0x43, 0x36), 40), 20);
}

}  // namespace
