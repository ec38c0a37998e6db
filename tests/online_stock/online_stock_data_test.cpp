/*
 * Checks the exact form that each stock request posts, using a real call to the scripted server
 * and reading back what arrived. Each case wraps one call in a function that takes a callback, so
 * reads, the update and the transfer, which goes through the sent-once path, share one loop of
 * send, wait and compare.
 */
#include "online_stock_fixture.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"

#include <functional>

namespace {

class OnlineStockDataTest : public OnlineStockTest {};

TEST_F(OnlineStockDataTest, EachRequestSendsItsActionAndEveryFieldEvenWhenEmpty) {
    // None of the calls below is given a user, so the 42 expected in the two writes has to come
    // from this stored id.
    prefs().setString("id", "42");
    QObject receiver;
    OnlineStockData data(sharedCrudOr(&receiver));
    using Send = std::function<void(Crud::Callback)>;
    struct Case {
        const char* name;
        Send send;
        QString path;
        QMap<QString, QString> form;
    };
    const QList<Case> cases = {
        {"list", [&](Crud::Callback cb) { data.getData(&receiver, cb); }, kView, {{"action", "list"}}},
        {"adjustments", [&](Crud::Callback cb) { data.getAdjustmentsHistory("17", &receiver, cb); }, kView,
         {{"action", "adjustments_history"}, {"stock_id", "17"}}},
        {"transfers", [&](Crud::Callback cb) { data.getTransfersHistory("", &receiver, cb); }, kView,
         {{"action", "transfers_history"}, {"item_id", ""}}},
        {"update", [&](Crud::Callback cb) { data.updateStockQuantity("17", "3.50", "damage", "", &receiver, cb); }, kEdit,
         {{"action", "update"}, {"stock_id", "17"}, {"new_quantity", "3.50"}, {"reason", "damage"}, {"notes", ""}, {"user_id", "42"}}},
        {"transfer",
         [&](Crud::Callback cb) {
             const SentOnceKind& kind = SentOnceKinds::stockTransfer();
             // The inner function keeps its own copy of cb, because the outer one has returned by
             // the time the outcome arrives. asReply turns that outcome into the result type the
             // other cases deliver.
             kind.send(OnlineStockData::transferFields("1", "2", "9", "كرتون", "4", "عاجل"), &receiver,
                       [cb, &kind](const OnlineSaleGuard::Outcome& o) { cb(SentOnceKinds::asReply(kind, o)); });
         },
         kEdit,
         {{"action", "transfer"}, {"from_branch_id", "1"}, {"to_branch_id", "2"}, {"item_id", "9"},
          {"unit_name", "كرتون"}, {"quantity", "4"}, {"notes", "عاجل"}, {"user_id", "42"}}},
    };
    server->replyJson(kView, {{"status", "success"}, {"data", QJsonArray{}}});
    server->replyJson(kEdit, {{"status", "success"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        bool answered = false;
        c.send([&](const CrudResult& r) {
            answered = true;
            EXPECT_TRUE(r.isSuccess());
        });
        ASSERT_TRUE(waitFor([&] { return answered; }));
        // Exactly one request may go out, so a repeat or a side request fails the case.
        ASSERT_EQ(server->requests().size(), 1);
        EXPECT_EQ(server->last().path, c.path);
        EXPECT_EQ(server->last().method, QString("POST"));
        // Maps are compared whole: an empty field left out or an extra one sent both fail. "3.50"
        // must arrive as typed, not as 3.5.
        EXPECT_EQ(server->last().form, c.form);
    }
}

TEST_F(OnlineStockDataTest, WritesWithoutASignedInUserSendAnEmptyUserId) {
    QObject receiver;
    OnlineStockData data(sharedCrudOr(&receiver));
    // A refusal is enough here, since only the sent form matters and the callback runs for it too.
    server->replyJson(kEdit, {{"status", "failure"}});
    bool answered = false;
    data.updateStockQuantity("1", "2", "found", "n", &receiver, [&](const CrudResult&) { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    // value() gives an empty string for a missing key, so without this check a form lacking
    // user_id would pass the next line.
    ASSERT_TRUE(server->last().form.contains("user_id"));
    EXPECT_EQ(server->last().form.value("user_id"), QString(""));
}

}  // namespace
