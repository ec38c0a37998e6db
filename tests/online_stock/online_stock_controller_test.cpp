/*
 * Drives the stock controller against a scripted server and checks what it displays, counts, asks
 * and sends. Most tests script the rows and the signed-in user first, then start a controller,
 * which loads stock, user record and branches independently, and wait for the record before
 * judging what that user may see. Changes go out through the edit endpoint and are judged by the
 * dialog shown, the form received and the reload that follows. Request counts and dialogs build up
 * within a test, so loops clear the counts or note the dialog count before each step.
 */
#include "online_stock_fixture.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "controller/stock/stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/stock_data/online_stock_store.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string>
#include <functional>

namespace {

// An ASSERT inside these void helpers leaves only the helper, so the calling test runs on after a
// failed wait.
class OnlineStockControllerTest : public OnlineStockTest {
protected:
    // Starts the three loads and waits until all of them have answered.
    void start(StockViewController& c) {
        c.onInit();
        // Without a stored id the wait for the user list is left out. The status is checked too,
        // because a request count shows that the server was asked, not that the controller has
        // taken in the rows.
        ASSERT_TRUE(waitFor([&] {
            return server->count(kBranches) > 0 && server->count(kView) > 0 &&
                   (prefs().getString("id").isEmpty() || server->count(kManagers) > 0) &&
                   c.statusRequest() != StatusRequest::loading;
        }));
        // The user list and the branch list answer after the request count rises.
        QCoreApplication::processEvents();
        // The user record is not guaranteed on return, so tests that depend on it wait for
        // currentManager or canViewAllBranches after calling this.
        ASSERT_TRUE(waitFor([&] { return !c.branches().isEmpty(); }));
    }
    static QList<qint64> ids(const QList<StockModel>& rows) {
        QList<qint64> out;
        for (const StockModel& m : rows) out.append(m.id);
        return out;
    }
    // The order is distinct items, rows, low stock, out of stock; the expected arrays in the tests
    // follow it.
    static std::array<int, 4> stats(const StockViewController& c) {
        return {c.totalItems(), c.totalEntries(), c.lowStockCount(), c.outOfStockCount()};
    }
    // Waits until a change's dialog has shown and its reload (if any) has ended.
    void waitForChange(StockViewController& c, int dialogsBefore) {
        // The caller must read dialogsBefore before it starts the change, or a dialog that is
        // already up would be missed and the wait would time out.
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > dialogsBefore; }));
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }));
    }
    // Two branches' rows: 1 and 2 in branch 1, 3 in branch 2, 4 in branch 3.
    void fourRows() {
        // Row 2 carries its ids and quantity as text, so tests using this list also cover mixed
        // value types. Items 10, 11, 10 and 12 make three distinct items in four rows.
        stockList({row(1, 1, 10, 3), row("2", "1", "11", "20.5", "Apple", "الرئيسي"), row(3, 2, 10, 0, "موز", "الشمال"),
                   row(4, 3, 12, -2)});
    }
};

TEST_F(OnlineStockControllerTest, ListLoadsOfEveryShapeEndInTheirState) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        StatusRequest status;
        QList<qint64> shown;
    };
    // Of these five rows two are readable. Row 2 has quantity 0 and is still shown, so an empty
    // stock is not mistaken for an unreadable row.
    const QJsonArray mixed{row(1, 1, 10, "4.5"), row("2", "1", "11", 0),
                           // unreadable: no whole-number id, branch or item
                           row("x", 1, 10, 1), row(5, QJsonValue::Null, 10, 1), row(6, 1, "1.5", 1)};
    const QList<Case> cases = {
        {"numbers and numeric text, bad rows skipped",
         [&](FakeCompanyServer& s) { s.replyJson(kView, {{"status", "success"}, {"data", mixed}}); },
         StatusRequest::success, {1, 2}},
        {"text before the JSON",
         [&](FakeCompanyServer& s) {
             s.replyJson(kView, {{"status", "success"}, {"data", QJsonArray{row(7, 1, 1, 1)}}}, "Warning: x\n");
         },
         StatusRequest::success, {7}},
        {"empty", [&](FakeCompanyServer& s) { s.replyJson(kView, {{"status", "empty"}}); }, StatusRequest::empty, {}},
        {"refusal", [&](FakeCompanyServer& s) { s.replyJson(kView, {{"status", "failure"}, {"message", "no"}}); },
         StatusRequest::failure, {}},
        {"HTTP 500", [&](FakeCompanyServer& s) { s.replyStatus(kView, 500); }, StatusRequest::serverFailure, {}},
        {"no reply", [&](FakeCompanyServer& s) { s.replyNever(kView); }, StatusRequest::serverException, {}},
    };
    // An administrator is used so that branch scope hides nothing and a missing row can only come
    // from reading the reply.
    signIn("5", "admin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(*server);
        StockViewController ctl{std::make_unique<OnlineStockStore>()};
        ctl.onInit();
        // The longer limit is for the server that does not reply: loading ends there only once the
        // client gives up.
        ASSERT_TRUE(waitFor([&] { return server->count(kView) > 0 && ctl.statusRequest() != StatusRequest::loading; }, 6000));
        // Until the user record is in, the rows are scoped to branch 1, so comparing earlier would
        // test an intermediate state.
        ASSERT_TRUE(waitFor([&] { return ctl.canViewAllBranches(); }));
        EXPECT_EQ(ctl.statusRequest(), c.status);
        EXPECT_EQ(ids(ctl.displayedStock()), c.shown);
        if (c.status == StatusRequest::empty) {
            EXPECT_EQ(stats(ctl), (std::array<int, 4>{0, 0, 0, 0}));
        }
        // Counts start again from zero; otherwise the next case's wait would be met by this case's
        // request.
        server->clearRequests();
    }
}

TEST_F(OnlineStockControllerTest, ScopeFollowsTheServersRecordOfTheUser) {
    fourRows();
    struct Case {
        const char* name;
        QString type;
        QJsonValue branch;
        QList<qint64> shown;
    };
    // The branch comes as a number in some cases and as text in others, and both must match the
    // rows' branch ids. For the administrator it is ignored: branch 2 on his record still shows
    // rows of all three branches.
    const QList<Case> cases = {
        {"administrator sees every branch", "admin", 2, {1, 2, 3, 4}},
        {"cashier sees his own branch", "cashier", "2", {3}},
        {"stock user sees his own branch", "stock", 3, {4}},
        {"a record without a branch sees branch 1", "cashier", QJsonValue::Undefined, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signIn("5", c.type, c.branch);
        StockViewController ctl{std::make_unique<OnlineStockStore>()};
        start(ctl);
        ASSERT_TRUE(waitFor([&] { return ctl.currentManager().has_value(); }));
        EXPECT_EQ(ids(ctl.displayedStock()), c.shown);
        server->clearRequests();
    }
}

TEST_F(OnlineStockControllerTest, AdministratorsBranchChoiceNarrowsAndAllBranchesRestores) {
    fourRows();
    signIn("5", "admin");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    c.filterByBranch(QString("1"));
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1, 2}));
    // Branch 1 holds items 10 and 11 in two rows. Quantity 3 counts as low, 20.5 does not, and
    // neither is zero.
    EXPECT_EQ(stats(c), (std::array<int, 4>{2, 2, 1, 0}));
    c.filterByBranch(std::nullopt);
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1, 2, 3, 4}));
    // Empty text must act like no choice at all, not like a branch whose id is empty.
    c.filterByBranch(QString(""));
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1, 2, 3, 4}));
}

TEST_F(OnlineStockControllerTest, UserRecordArrivingAfterTheListScopesTheRowsAgain) {
    fourRows();
    // Only the id is stored here; signIn would also script the user's record, which has to be
    // absent for the first half.
    prefs().setString("id", "5");
    server->replyStatus(kManagers, 500);  // the record is not there yet
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return server->count(kManagers) > 0; }));
    // The count rises when the request arrives, so the events are run to give the 500 answer a
    // chance to be handled before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.canUpdateStock());
    // With no record the controller falls back to branch 1 and allows no updates.
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1, 2}));

    signIn("5", "cashier", 2);
    // Only the user record is asked for again; the rows must be scoped anew from that answer.
    c.loadCurrentManager();
    ASSERT_TRUE(waitFor([&] { return c.currentManager().has_value(); }));
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{3}));
}

TEST_F(OnlineStockControllerTest, StartUpLoadsEndInTheSameStateWhateverOrderTheyAnswerIn) {
    fourRows();
    struct Load {
        const char* name;
        QString path;
    };
    std::array<Load, 3> order = {Load{"branches", kBranches}, Load{"managers", kManagers}, Load{"stock", kView}};
    // next_permutation stops after the last ordering in sort order, so starting sorted is what
    // yields all 3 x 2 x 1 = 6 orders. When it returns false it has put the array back in sorted
    // order, ready for the second user. Both calls must use the same comparison.
    std::sort(order.begin(), order.end(), [](const Load& a, const Load& b) { return a.path < b.path; });
    struct User {
        const char* type;
        int branch;
        QList<qint64> shown;
    };
    for (const User& user : {User{"stock", 2, {3}}, User{"admin", 3, {1, 2, 3, 4}}}) {
        do {
            std::string trace = user.type;
            for (const Load& l : order) trace += std::string(" ") + l.name;
            SCOPED_TRACE(trace);
            signIn("5", QString::fromLatin1(user.type), user.branch);
            for (const Load& l : order) server->hold(l.path);
            StockViewController c{std::make_unique<OnlineStockStore>()};
            c.onInit();
            // All three requests must be waiting at the server before the first release, or the
            // order of answers would not be the test's to decide.
            ASSERT_TRUE(waitFor([&] {
                return server->heldCount(kView) == 1 && server->heldCount(kManagers) == 1 &&
                       server->heldCount(kBranches) == 1;
            }));
            EXPECT_EQ(c.statusRequest(), StatusRequest::loading);
            // Each answer's effect is awaited before the next release, so two answers cannot be
            // handled in the other order.
            for (const Load& l : order) {
                server->release(l.path);
                if (l.path == kView)
                    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
                else if (l.path == kManagers)
                    ASSERT_TRUE(waitFor([&] { return c.currentManager().has_value(); }));
                else
                    ASSERT_TRUE(waitFor([&] { return c.branches().size() == 3; }));
            }
            EXPECT_EQ(ids(c.displayedStock()), user.shown);
            // The statistics must follow the final scope too: one row for the stock user of branch
            // 2, four for the administrator.
            EXPECT_EQ(c.totalEntries(), user.shown.size());
            EXPECT_TRUE(c.canUpdateStock());
            server->clearRequests();
        } while (std::next_permutation(order.begin(), order.end(),
                                       [](const Load& a, const Load& b) { return a.path < b.path; }));
    }
}

TEST_F(OnlineStockControllerTest, LowStockFilterAndStatisticsBands) {
    // The quantities sit on the edges of the bands: 5 is low and 5.5 is not, 0 is out, and -1 is
    // neither low nor out. Rows 3 and 4 share item 3, so six rows make five items.
    stockList({row(1, 1, 1, 5), row(2, 1, 2, 5.5), row(3, 1, 3, 0), row(4, 1, 3, -1), row(5, 1, 5, "20"),
               row(6, 1, 6, "0.25")});
    signIn("5", "admin");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    // Items 1,2,3,5,6; low counts 5 and 0.25; out counts only the exact zero.
    EXPECT_EQ(stats(c), (std::array<int, 4>{5, 6, 2, 1}));
    c.filterByLowStock();
    EXPECT_TRUE(c.showLowStockOnly());
    // The filter is wider than the low count: it also keeps 0 and -1, which gives four rows while
    // the count stays at 2.
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1, 3, 4, 6}));
    EXPECT_EQ(stats(c), (std::array<int, 4>{3, 4, 2, 1}));
    // The same call switches the filter off again.
    c.filterByLowStock();
    EXPECT_EQ(c.displayedStock().size(), 6);
}

TEST_F(OnlineStockControllerTest, SearchMatchesArabicBranchNameNotEnglishAndSurvivesFilterChanges) {
    fourRows();
    signIn("5", "admin");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    // Row 2's item is named "Apple", so the match must ignore case.
    c.search("APPLE");
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{2}));
    c.search("الشمال");
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{3}));
    EXPECT_EQ(stats(c), (std::array<int, 4>{1, 1, 0, 1}));
    c.search("branch");  // only the English branch name holds it
    EXPECT_TRUE(c.displayedStock().isEmpty());
    c.search("صنف");
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1, 4}));
    // The search text stays in force: row 2 is in branch 1 too but is called "Apple", so only row
    // 1 passes both.
    c.filterByBranch(QString("1"));
    EXPECT_EQ(ids(c.displayedStock()), (QList<qint64>{1}));
    EXPECT_EQ(c.searchText(), QString("صنف"));
}

TEST_F(OnlineStockControllerTest, RolesGateTheDialogsAndTheTransferTargets) {
    fourRows();
    {
        // No record at all: both dialogs refuse with their own message.
        StockViewController c{std::make_unique<OnlineStockStore>()};
        // No id is stored, so there is no user to load and the controller stays without a record.
        start(c);
        const StockModel r = c.stockList().first();
        c.showUpdateDialog(r);
        c.showTransferDialog(r);
        // A direct call must be refused as well, so that the check does not depend on the dialog
        // having been opened.
        c.updateStock(r, "1", "found", "");
        ASSERT_EQ(dialogs->count(), 3);
        EXPECT_EQ(dialogs->shown().at(0).request.title, txt("150"));
        EXPECT_EQ(dialogs->shown().at(0).request.message, txt("1374"));
        EXPECT_EQ(dialogs->shown().at(1).request.message, txt("1370"));
        EXPECT_EQ(dialogs->shown().at(2).request.message, txt("1374"));
        EXPECT_FALSE(c.updateDialogRecord() || c.transferDialogRecord());
        EXPECT_EQ(server->count(kEdit), 0);
    }
    // The three refusals are dropped so that the later count of 0 speaks for the second controller
    // alone.
    dialogs->clear();
    server->clearRequests();
    signIn("6", "stock", 1);
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.currentManager().has_value(); }));
    EXPECT_TRUE(c.canUpdateStock());
    EXPECT_FALSE(c.canViewAllBranches());

    const StockModel first = c.displayedStock().first();
    c.showUpdateDialog(first);
    ASSERT_TRUE(c.updateDialogRecord().has_value());
    // The dialog opens with the row's current quantity, 3, written as "3.0".
    EXPECT_EQ(c.quantityController.text(), QString("3.0"));
    EXPECT_EQ(c.selectedReason(), QString("manual_adjustment"));
    // Both dialogs use the same quantityController, so the first is closed before the second
    // opens.
    c.closeUpdateDialog();

    c.showTransferDialog(first);
    QStringList targets;
    for (const BranchesModel& b : c.transferTargets()) targets.append(b.id.value_or(""));
    // The row lies in branch 1, so that branch is no target; the ids are compared as text although
    // the server sent 3 as a number.
    EXPECT_EQ(targets, (QStringList{"2", "3"}));
    // An incomplete form is held back silently: the dialog stays open, no message appears and
    // nothing is sent.
    c.submitTransferDialog();  // neither quantity nor target
    c.quantityController.setText("2");
    c.submitTransferDialog();  // no target
    c.quantityController.clear();
    c.setTargetBranchId(QString("2"));
    c.submitTransferDialog();  // no quantity
    EXPECT_TRUE(c.transferDialogRecord().has_value());
    EXPECT_EQ(dialogs->count(), 0);
    // Gives a request sent by mistake a chance to reach the server before the count is taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(server->count(kEdit), 0);
}

TEST_F(OnlineStockControllerTest, ChangesReportTheirOutcomeAndReloadAfterSuccess) {
    fourRows();
    signIn("5", "admin");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    const StockModel r = c.stockList().first();
    using Kind = DialogPresenter::Kind;
    struct Case {
        const char* name;
        bool transfer;
        std::function<void()> script;
        Kind kind;
        QString message;
        bool reloads;
    };
    // Builds the expected text from the same source as the controller, so the test holds whatever
    // the wording is.
    const auto unreadWith = [](int http) {
        OnlineSaleGuard::Outcome o;
        o.httpStatus = http;
        return SentOnceKinds::stockTransfer().unreadText(o);
    };
    // A message from the server wins over the general refusal text, and a status such as "no" is a
    // refusal just like "failure". Only success brings a reload.
    const QList<Case> cases = {
        {"update done", false, [&] { server->replyJson(kEdit, {{"status", "success"}}); }, Kind::Success, txt("1375"), true},
        {"transfer done", true, [&] { server->replyJson(kEdit, {{"status", "success"}}); }, Kind::Success, txt("1377"), true},
        {"update refused with a message", false,
         [&] { server->replyJson(kEdit, {{"status", "failure"}, {"message", "الكمية غير كافية"}}); }, Kind::Error,
         "الكمية غير كافية", false},
        {"update refused", false, [&] { server->replyJson(kEdit, {{"status", "failure"}}); }, Kind::Error, txt("1376"), false},
        {"transfer refused", true, [&] { server->replyJson(kEdit, {{"status", "no"}}); }, Kind::Error, txt("1378"), false},
        // A page that failed after it may have moved the stock: said so.
        {"no answer", true, [&] { server->replyStatus(kEdit, 500); }, Kind::Error, unreadWith(500), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        // Drops the view request made by the start or by an earlier reload, so that exactly one
        // can be expected below.
        server->clearRequests();
        const int before = dialogs->count();
        if (k.transfer) {
            c.transferStock(r, "2", "1.5", "");
        } else {
            c.updateStock(r, "7", "damage", "");
        }
        waitForChange(c, before);
        // The dialog can be up before the reload has begun, when the status is not loading yet;
        // waiting for the view request closes that gap.
        if (k.reloads) {
            ASSERT_TRUE(waitFor([&] { return server->count(kView) == 1 && c.statusRequest() == StatusRequest::none; }));
        }
        EXPECT_EQ(dialogs->lastRequest().kind, k.kind);
        EXPECT_EQ(dialogs->lastRequest().message, k.message);
        EXPECT_EQ(server->count(kView), k.reloads ? 1 : 0);
        // A change ends in none, even when its reload succeeded, unlike the first load, which ends
        // in success.
        EXPECT_EQ(c.statusRequest(), StatusRequest::none);
        EXPECT_EQ(c.displayedStock().size(), 4);
    }
}

TEST_F(OnlineStockControllerTest, AFailedReloadAfterAChangeKeepsItsState) {
    fourRows();
    signIn("5", "admin");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    server->replyJson(kEdit, {{"status", "success"}});
    // Scripted after the start, so the first load succeeds and only the reload fails.
    server->replyStatus(kView, 500);
    server->clearRequests();
    c.updateStock(c.stockList().first(), "9", "found", "");
    ASSERT_TRUE(waitFor([&] { return server->count(kView) == 1 && c.statusRequest() == StatusRequest::serverFailure; }));
    // Runs what is still queued, so that a late reset to none, the usual end of a change, would be
    // noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(c.statusRequest(), StatusRequest::serverFailure);
}

TEST_F(OnlineStockControllerTest, OnlyUnsignedDecimalQuantitiesReachTheServer) {
    fourRows();
    signIn("5", "admin");
    server->replyJson(kEdit, {{"status", "success"}});
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    const StockModel r = c.stockList().first();
    // Each text is tried in four ways, by both dialogs and both direct calls, so 5 x 4 = 20
    // attempts must send nothing. "1e3", "+2" and " 4" would pass a lenient number parser, which
    // is why they are in the list.
    for (const QString bad : {"-3", "abc", "1e3", "+2", " 4"}) {
        SCOPED_TRACE(bad.toStdString());
        c.showUpdateDialog(r);
        c.quantityController.setText(bad);
        c.submitUpdateDialog();
        EXPECT_TRUE(c.updateDialogRecord().has_value());
        c.closeUpdateDialog();
        c.showTransferDialog(r);
        // With a target chosen, the quantity is the only reason left for a refusal.
        c.setTargetBranchId(QString("2"));
        c.quantityController.setText(bad);
        c.submitTransferDialog();
        EXPECT_TRUE(c.transferDialogRecord().has_value());
        c.closeTransferDialog();
        c.updateStock(r, bad, "found", "");
        c.transferStock(r, "2", bad, "");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(server->count(kEdit), 0);

    // A well-formed transfer from the dialog goes out with the row's own fields.
    c.showTransferDialog(r);
    c.setTargetBranchId(QString("3"));
    c.quantityController.setText("2.5");
    c.notesController.setText("");
    c.submitTransferDialog();
    EXPECT_FALSE(c.transferDialogRecord().has_value());
    ASSERT_TRUE(waitFor([&] { return server->count(kEdit) == 1; }));
    // The whole form is compared, so an extra field fails as well. Branch 1, item 10 and the unit
    // come from the row, 5 from the stored id, and the empty note is still sent.
    EXPECT_EQ(requestsTo(kEdit).first().form,
              (QMap<QString, QString>{{"action", "transfer"}, {"from_branch_id", "1"}, {"to_branch_id", "3"},
                                      {"item_id", "10"}, {"unit_name", "حبة"}, {"quantity", "2.5"}, {"notes", ""},
                                      {"user_id", "5"}}));
}

TEST_F(OnlineStockControllerTest, RowMenuOpensBothLogsWithTheirArguments) {
    fourRows();
    signIn("5", "admin");
    // The item name passed along follows the language, so English has to be set to get "Item".
    setLanguage("en");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    const StockModel r = c.stockList().at(1);
    c.openAdjustmentLog(r);
    c.openTransferLog(r);
    ASSERT_EQ(nav->calls.size(), 2);
    EXPECT_EQ(nav->calls.at(0).route, QString("/online_stock_adjustments_history_view"));
    // Adjustments are looked up by the stock row, id 2, but transfers by the item, 11; mixing them
    // up would open the log of something else.
    EXPECT_EQ(nav->calls.at(0).args.toMap(), (QVariantMap{{"stock_id", "2"}, {"item_name", "Item"}}));
    EXPECT_EQ(nav->calls.at(1).route, QString("/online_stock_transfers_history_view"));
    EXPECT_EQ(nav->calls.at(1).args.toMap(), (QVariantMap{{"item_id", "11"}, {"item_name", "Item"}}));
}


// A transfer whose reply was lost after the server moved the stock: the
// next transfer asks, with no default, before anything is sent, and a
// cancel sends nothing (the server keeps no list the till can read of them).
class SentOnceStock : public OnlineStockControllerTest {};

TEST_F(SentOnceStock, ATransferWhoseReplyWasLostIsAskedAboutBeforeItIsSentAgain) {
    fourRows();
    signIn("5", "admin");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    start(c);
    ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches(); }));
    const StockModel r = c.stockList().first();
    // The server reads the request and then drops the connection, so the transfer counts as
    // received although no answer comes back.
    server->dropAfterReading(kEdit);
    c.transferStock(r, "2", "1.5", "");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }, 8000));
    EXPECT_EQ(dialogs->lastRequest().message, SentOnceKinds::stockTransfer().unreadText(OnlineSaleGuard::Outcome{}));
    dialogs->answer(true);
    // Still one request: the lost reply must not lead to a silent second send.
    ASSERT_EQ(server->count(kEdit), 1);

    // The server would now accept a transfer, so only the question can keep the count at 1.
    server->replyJson(kEdit, {{"status", "success"}});
    c.transferStock(r, "2", "1.5", "");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("sale_retry_unchecked"));
    EXPECT_TRUE(dialogs->lastRequest().noDefault);
    // Answering false is the cancel; the controller must then return to none instead of staying in
    // loading.
    ASSERT_TRUE(dialogs->answer(false));
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::none; }));
    EXPECT_EQ(server->count(kEdit), 1);
}

}  // namespace
