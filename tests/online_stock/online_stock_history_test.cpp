/*
 * Drives the adjustment log and transfer log controllers against a scripted fake company server
 * and checks the request they send, the rows they keep and the statistics they derive. The
 * fixture's builders produce server rows in which numbers arrive partly as JSON numbers and partly
 * as strings. A test first scripts a reply, then lets load() fix the clock and start the
 * controller, then applies filters or further replies. The clock has to be fixed because the
 * today, week and month periods are measured from it, and the expected counts hold for that moment
 * alone.
 */
#include "online_stock_fixture.h"

#include "controller/stock/stock_adjustments_history_controller.h"
#include "controller/stock/stock_transfers_history_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/stock_data/online_stock_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

// 15 June 2025, 12:00 local: the clock the period filters read.
const QDateTime kHistoryNow(QDate(2025, 6, 15), QTime(12, 0));

class OnlineStockHistoryTest : public OnlineStockTest {
protected:
    // The old and new quantities stay at "10" and 12 whatever diff says, so increases and
    // decreases can be told apart by the difference field alone: a row built with "-1.5" still
    // reads 10 to 12, yet the tests expect it among the decreases. The difference is a QJsonValue
    // so that a caller can send it as a number or as a string.
    static QJsonObject adjustment(const QJsonValue& diff, const QString& reason, const QString& createdAt,
                                  const QJsonValue& notes = QJsonValue::Null, const QString& itemEn = "Tea",
                                  const QString& branchAr = "الرئيسي") {
        return {{"old_quantity", "10"}, {"new_quantity", 12}, {"difference", diff}, {"reason", reason},
                {"notes", notes},        {"user_name", "Sara"}, {"created_at", createdAt},
                {"item_name_ar", "شاي"}, {"item_name_en", itemEn}, {"branch_name_ar", branchAr},
                {"branch_name_en", "Main"}};
    }
    // Branch ids and the quantity are QJsonValue for the same reason: 2 and "2" must end up as one
    // branch, and "1.4" must add up like 1.4. The English branch names stay Main and North in each
    // row; callers vary just the Arabic ones, which are the names the search looks at.
    static QJsonObject transfer(const QJsonValue& from, const QJsonValue& to, const QJsonValue& qty, const QString& unit,
                                const QString& createdAt, const QString& fromAr = "الرئيسي",
                                const QString& toAr = "الشمال") {
        return {{"from_branch_id", from},        {"to_branch_id", to},          {"from_branch_name_ar", fromAr},
                {"from_branch_name_en", "Main"}, {"to_branch_name_ar", toAr},   {"to_branch_name_en", "North"},
                {"item_name_ar", "شاي"},         {"item_name_en", "Tea"},       {"unit_name", unit},
                {"quantity", qty},               {"notes", "weekly move"},      {"user_name", "Omar"},
                {"created_at", createdAt}};
    }
    // The clock goes in before onInit() so that whatever the controller computes while starting
    // already sees the fixed time. The assertion needs a void function and, on failure, leaves
    // just this helper; the calling test carries on with its own checks.
    template <typename C>
    void load(C& c) {
        c.setClockForTesting(kHistoryNow);
        c.onInit();
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }));
    }
    // The order is total, increase, decrease, purchase, sale. One array lets a single comparison
    // cover the five numbers and print them together when they differ.
    static std::array<int, 5> counts(const StockAdjustmentsHistoryController& c) {
        return {c.totalCount(), c.increaseCount(), c.decreaseCount(), c.purchaseCount(), c.saleCount()};
    }
};

TEST_F(OnlineStockHistoryTest, AdjustmentLogFiltersSearchesAndCountsTheServersRows) {
    server->replyJsonFor(kView, QStringLiteral("adjustments_history"),
                         {{"status", "success"},
                          {"data", QJsonArray{adjustment(2, "purchase", "2025-06-15 09:00:00", "first delivery"),
                                              adjustment("-1.5", "sale", "2025-06-10T08:00:00"),
                                              adjustment(0, "transfer_in", "2025-05-31 23:00:00", "Box ABC moved"),
                                              adjustment("3", "purchase_edit", "2025-06-08 13:00:00", {}, "Green tea",
                                                         "الشمال")}}});
    // The stock id given here has to come back as the stock_id field of the request, next to the
    // action name and nothing else.
    StockAdjustmentsHistoryController c(std::make_unique<OnlineStockStore>(), QStringLiteral("7"));
    load(c);
    ASSERT_EQ(requestsTo(kView).size(), 1);
    EXPECT_EQ(requestsTo(kView).first().form,
              (QMap<QString, QString>{{"action", "adjustments_history"}, {"stock_id", "7"}}));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(c.displayedAdjustments().size(), 4);
    // Differences 2 and "3" are increases and "-1.5" is the one decrease; the 0 of the transfer_in
    // row counts as neither, so 2 + 1 stays below the total of 4. The purchase count takes in both
    // purchase and purchase_edit.
    EXPECT_EQ(counts(c), (std::array<int, 5>{4, 2, 1, 2, 1}));

    struct Case {
        const char* search;
        int rows;
    };
    // The English item name and the Arabic branch name are searched, the
    // English branch name is not; case is ignored.
    for (const Case& k : {Case{"green", 1}, Case{"الشمال", 1}, Case{"main", 0}, Case{"abc", 1}, Case{"شاي", 4}}) {
        SCOPED_TRACE(k.search);
        // Each search replaces the one before, so no reset is needed between cases. "abc" finds
        // its row through the notes, "Box ABC moved", and the Arabic item name is shared by the
        // four rows.
        c.search(QString::fromUtf8(k.search));
        EXPECT_EQ(c.displayedAdjustments().size(), k.rows);
        EXPECT_EQ(c.totalCount(), k.rows);
    }

    c.search(QStringLiteral("green"));
    c.filterByDate(QStringLiteral("week"));  // drops the search: 15, 10 and 8 June
    // The 8 June row at 13:00 lies six days and 23 hours before the fixed clock and still belongs
    // to the week. Had the search for "green" stayed in force, that row alone would be left.
    EXPECT_EQ(counts(c), (std::array<int, 5>{3, 2, 1, 2, 1}));
    // The type filter works on top of the week: the sale of -1.5 drops out and the differences 2
    // and 3 remain.
    c.filterByType(QStringLiteral("increase"));
    EXPECT_EQ(counts(c), (std::array<int, 5>{2, 2, 0, 2, 0}));
    // The reason filter matches the exact key, unlike the purchase count: purchase_edit is left
    // out here, which takes the total from 2 to 1.
    c.filterByReason(QStringLiteral("purchase"));
    EXPECT_EQ(counts(c), (std::array<int, 5>{1, 1, 0, 1, 0}));
    c.filterByDate(QStringLiteral("today"));
    EXPECT_EQ(c.totalCount(), 1);
    c.resetFilters();
    EXPECT_EQ(counts(c), (std::array<int, 5>{4, 2, 1, 2, 1}));
    // The month is the calendar month. 31 May at 23:00 is about two weeks before the clock, so a
    // period of the last thirty days would have kept it.
    c.filterByDate(QStringLiteral("month"));  // 31 May is out
    EXPECT_EQ(c.totalCount(), 3);
}

TEST_F(OnlineStockHistoryTest, OnlyASuccessfulReplyReplacesTheRowsOfEitherLog) {
    server->replyJsonFor(kView, QStringLiteral("adjustments_history"),
                         {{"status", "success"}, {"data", QJsonArray{adjustment(1, "found", "2025-06-15 09:00:00")}}});
    server->replyJsonFor(kView, QStringLiteral("transfers_history"),
                         {{"status", "success"}, {"data", QJsonArray{transfer(1, 2, 4, "حبة", "2025-06-15 09:00:00")}}});
    StockAdjustmentsHistoryController adjustments(std::make_unique<OnlineStockStore>(), QStringLiteral("3"));
    StockTransfersHistoryController transfers(QStringLiteral("10"));
    load(adjustments);
    load(transfers);
    ASSERT_EQ(adjustments.displayedAdjustments().size(), 1);
    ASSERT_EQ(transfers.displayedTransfers().size(), 1);

    // Builds a reply object by hand because setActionReply() takes a finished reply, while
    // replyJsonFor() takes the JSON itself. Status and content type keep their defaults.
    const auto json = [](const QJsonObject& o) {
        FakeCompanyServer::Reply r;
        r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
        return r;
    };
    FakeCompanyServer::Reply http500;
    http500.status = 500;
    http500.body = "<html><body>Internal Server Error</body></html>";
    FakeCompanyServer::Reply notJson;
    notJson.body = "<html><body>Fatal error</body></html>";
    notJson.contentType = "text/html";
    struct Case {
        const char* name;
        FakeCompanyServer::Reply reply;
        StatusRequest status;
    };
    // A refusal in well-formed JSON ends in the same status as an empty answer. An HTTP error
    // gives serverFailure, and a body that cannot be read as JSON gives serverException.
    const QList<Case> cases = {
        {"empty", json({{"status", "empty"}}), StatusRequest::empty},
        {"refusal", json({{"status", "failure"}, {"message", "no"}}), StatusRequest::empty},
        {"http 500", http500, StatusRequest::serverFailure},
        {"not json", notJson, StatusRequest::serverException},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        server->setActionReply(kView, QStringLiteral("adjustments_history"), k.reply);
        server->setActionReply(kView, QStringLiteral("transfers_history"), k.reply);
        adjustments.refreshData();
        transfers.refreshData();
        // The wait relies on refreshData() setting the status to loading before it returns.
        // Otherwise it could end on the status of the previous case, and for "empty" followed by
        // "refusal" the two are equal.
        ASSERT_TRUE(waitFor([&] {
            return adjustments.statusRequest() != StatusRequest::loading &&
                   transfers.statusRequest() != StatusRequest::loading;
        }));
        EXPECT_EQ(adjustments.statusRequest(), k.status);
        EXPECT_EQ(transfers.statusRequest(), k.status);
        // The last good rows and counts stay under the status.
        EXPECT_EQ(adjustments.displayedAdjustments().size(), 1);
        EXPECT_EQ(adjustments.increaseCount(), 1);
        EXPECT_EQ(transfers.displayedTransfers().size(), 1);
        EXPECT_EQ(transfers.totalQuantity(), 4);
    }

    // A successful reply without rows does replace them.
    server->setActionReply(kView, QStringLiteral("adjustments_history"), json({{"status", "success"}, {"data", QJsonArray{}}}));
    adjustments.refreshData();
    // The last case left the status at serverException, so waiting for success itself shows that
    // the new reply has been handled.
    ASSERT_TRUE(waitFor([&] { return adjustments.statusRequest() == StatusRequest::success; }));
    EXPECT_TRUE(adjustments.displayedAdjustments().isEmpty());
    EXPECT_EQ(adjustments.totalCount(), 0);
}

TEST_F(OnlineStockHistoryTest, TransferLogStatisticsFollowPeriodAndSearch) {
    server->replyJsonFor(kView, QStringLiteral("transfers_history"),
                         {{"status", "success"},
                          {"data", QJsonArray{transfer(1, "2", 5, "حبة", "2025-06-15 08:00:00"),
                                              transfer("2", 3, "1", "كرتون", "2025-06-12 08:00:00", "الشمال", "الجنوب"),
                                              transfer(1, 2, 2.5, "حبة", "2025-05-20 08:00:00"),
                                              transfer(2, 1, "1.4", "حبة", "2025-06-01 08:00:00", "الشمال", "الرئيسي")}}});
    StockTransfersHistoryController c(QStringLiteral("10"));
    load(c);
    ASSERT_EQ(requestsTo(kView).size(), 1);
    EXPECT_EQ(requestsTo(kView).first().form, (QMap<QString, QString>{{"action", "transfers_history"}, {"item_id", "10"}}));

    // With no filter the quantities are 5 + 1 + 2.5 + 1.4 = 9.9 over branches 1, 2 and 3. The week
    // keeps 15 and 12 June, 5 + 1 = 6, and the month adds 1 June for 7.4.
    struct Case {
        const char* period;
        const char* search;
        int count;
        double total;
        int branches;
    };
    // Pieces and boxes add up as plain numbers; 2 and "2" are one branch.
    for (const Case& k : {Case{"all", "", 4, 9.9, 3}, Case{"today", "", 1, 5, 2}, Case{"week", "", 2, 6, 3},
                          Case{"month", "", 3, 7.4, 3}, Case{"all", "الجنوب", 1, 1, 2}, Case{"all", "north", 0, 0, 0},
                          Case{"month", "WEEKLY", 3, 7.4, 3}}) {
        SCOPED_TRACE(std::string(k.period) + " / " + k.search);
        // The period is set before the search so that both are in force when the checks run, even
        // if a change of period clears the search as it does in the adjustment log.
        c.filterByDate(QString::fromLatin1(k.period));
        c.search(QString::fromUtf8(k.search));
        EXPECT_EQ(c.transferCount(), k.count);
        EXPECT_DOUBLE_EQ(c.totalQuantity(), k.total);
        EXPECT_EQ(c.branchCount(), k.branches);
    }
    c.search(QStringLiteral("الجنوب"));
    // The loop ended on the month period, and the search has narrowed that to one row. The reset
    // has to undo both to get back to four.
    c.resetFilters();
    EXPECT_EQ(c.selectedPeriod(), QStringLiteral("all"));
    EXPECT_EQ(c.displayedTransfers().size(), 4) << "a reset shows the whole period again";
}

}  // namespace
