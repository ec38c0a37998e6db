// One click is one sale on the server, and a retry never takes another
// sale's invoice for this one nor posts again because the server's clock
// reads in another zone.
#include "online_pos/online_pos_fixture.h"
#include "support/sales_carts.h"
#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "core/class/crud.h"
#include "data/data_source/remote/expenses_data/online_expenses_data.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "support/quiet_wait.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <ctime>
#include <string_view>

namespace {

QJsonObject listRow(const QString& id, const QString& createdAt) {
    // The amounts of one tea at 100 with 15 % tax, paid in cash by nobody named.
    return {{"id", id},           {"customer_name", ""}, {"selected_payment_method", "cash"},
            {"total_amount", 100}, {"tax_amount", 15},   {"final_amount", 115},
            {"created_at", createdAt}};
}

// The process's zone for the life of one test.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneForTest() {
        if (m_had) qputenv("TZ", m_old);
        else qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

}  // namespace

class NeverTwoNeverNone : public OnlinePosTest {
protected:
    SalesCartController& ringUpTea() {
        SalesCartController& c = cart ? *cart : makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        return c;
    }
    // The server read the sale, kept it and closed the connection unanswered.
    void saveIntoADroppedConnection(SalesCartController& c) {
        server->dropAfterReading(kSale);
        const int before = sales();
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return sales() > before; }));
        ASSERT_TRUE(saveEnds());
        // Long enough for any layer's own second send to arrive.
        waitForNothing(300);
        ASSERT_TRUE(SalesCarts::guard(c).pending().has_value());
        ASSERT_EQ(c.cartItems.size(), 1);
    }
};

// The network layer sends a request again when its connection closes before
// any answer; a sale must reach the server once, and the cashier hears that
// no answer came.
TEST_F(NeverTwoNeverNone, ASaleWhoseConnectionDropsAfterTheServerReadItIsSentOnce) {
    SalesCartController& c = ringUpTea();
    saveIntoADroppedConnection(c);
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, "The server did not answer; the invoice may already be saved");
}

// Sale A was saved as 1001; the identical sale B was lost before the server
// kept it. The list holds only 1001, A's number, with A's amounts: the
// server's numbering holds (its newest number is the till's newest), so
// 1001 was made before B was sent and B is not on the server: B is posted
// again with no question, whatever 1001's time says.
TEST_F(NeverTwoNeverNone, ARepeatSaleLostBeforeTheServerKeptItIsPostedAgainWithNoQuestion) {
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 1001}});
    SalesCartController& c = ringUpTea();
    c.saveInvoice();
    ASSERT_TRUE(saveEnds());
    ASSERT_TRUE(c.cartItems.isEmpty());
    ASSERT_EQ(c.lastSavedSale->invoiceId, 1001);

    ringUpTea();
    saveIntoADroppedConnection(c);
    const int posted = sales();
    // The server holds only A, its time written as if after B's attempt.
    const QString later = AppClock::now().addSecs(120).toString("yyyy-MM-dd HH:mm:ss");
    server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{listRow("1001", later)}}});
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 1002}});
    dialogs->clear();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return sales() > posted || shownId("sale_retry_match"); }));
    EXPECT_FALSE(shownId("sale_retry_match")) << dialogs->lastRequest().message.toStdString();
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), posted + 1);
    ASSERT_TRUE(c.lastSavedSale.has_value());
    EXPECT_EQ(c.lastSavedSale->invoiceId, 1002);
    EXPECT_TRUE(c.cartItems.isEmpty());
}

// The till keeps Riyadh time; the server writes created_at in UTC with no
// zone, so the sale it kept looks three hours older than the mark. Its time
// decides nothing: the till holds no number yet, so the row may be this
// sale, and the retry asks about it instead of posting the sale a second
// time, showing the row's time as the server wrote it.
TEST_F(NeverTwoNeverNone, AServerWritingUtcWithoutAZoneStillGetsTheQuestionNotASecondSale) {
    const ZoneForTest riyadh("Asia/Riyadh");
    ASSERT_EQ(AppClock::now().offsetFromUtc(), 3 * 3600);
    SalesCartController& c = ringUpTea();
    saveIntoADroppedConnection(c);
    const int posted = sales();
    const QString utc = AppClock::nowUtc().toString("yyyy-MM-dd HH:mm:ss");
    server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{listRow("77", utc)}}});
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 78}});
    dialogs->clear();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1 || sales() > posted; }));
    EXPECT_EQ(sales(), posted);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, "sale_retry_match");
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 77 is this sale\nNothing more is saved");
    EXPECT_TRUE(dialogs->lastRequest().message.contains(utc)) << dialogs->lastRequest().message.toStdString();
    EXPECT_TRUE(dialogs->lastRequest().noDefault);
    dialogs->answer(true);
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), posted);
    EXPECT_EQ(c.lastSavedSale->invoiceId, 77);
}

// Every request that creates a record, not only a sale, reaches the server
// once when the server reads it, keeps it and closes the connection
// unanswered; the caller learns that no answer came.
TEST_F(NeverTwoNeverNone, ARecordWhoseConnectionDropsAfterTheServerReadItIsSentOnce) {
    const QString picture = tempPath() + QStringLiteral("/receipt.jpg");
    const QByteArray receipt("\xff\xd8 a small receipt \xff\xd9");
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(receipt);
    }
    Crud* crud = Crud::get();
    ASSERT_NE(crud, nullptr);
    using Send = std::function<void(Crud::Callback)>;
    struct Case {
        const char* name;
        QString address;
        Send send;
        QString field;  // a field the server must have read whole
        QString value;
    };
    QObject receiver;
    const QList<Case> cases{
        {"a customer", AppLink::customersAdd(),
         [&](Crud::Callback done) {
             OnlineCustomersData(crud).addData({{"name", "Salem"}, {"phone", "0500000000"}}, &receiver, done);
         },
         "name", "Salem"},
        {"an expense", AppLink::expensesAdd(),
         [&](Crud::Callback done) {
             OnlineExpensesData(crud).addData({{"amount", "25.00"}, {"description", "Ink"}}, std::nullopt, &receiver, done);
         },
         "description", "Ink"},
        {"an expense with its picture", AppLink::expensesAdd(),
         [&](Crud::Callback done) {
             OnlineExpensesData(crud).addData({{"amount", "30.00"}, {"description", "Paper"}}, picture, &receiver, done);
         },
         "description", "Paper"},
        {"a warehouse transaction", AppLink::warehouseAddTransaction(),
         [&](Crud::Callback done) {
             const SentOnceKind& kind = SentOnceKinds::warehouseTransaction();
             kind.send({{"item_id", "7"}, {"quantity", "5"}}, &receiver,
                       [done, &kind](const OnlineSaleGuard::Outcome& o) { done(SentOnceKinds::asReply(kind, o)); });
         },
         "quantity", "5"},
        {"a stock transfer", AppLink::stockEdit(),
         [&](Crud::Callback done) {
             const SentOnceKind& kind = SentOnceKinds::stockTransfer();
             kind.send(OnlineStockData::transferFields("3", "4", "7", "box", "2", ""), &receiver,
                       [done, &kind](const OnlineSaleGuard::Outcome& o) { done(SentOnceKinds::asReply(kind, o)); });
         },
         "to_branch_id", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QUrl(c.address).path();
        // The screen's list was read first, over a connection kept open.
        std::optional<CrudResult> listed;
        crud->postData(AppLink::customersView(), {}, &receiver, [&](const CrudResult& r) { listed = r; });
        ASSERT_TRUE(waitFor([&] { return listed.has_value(); }));
        server->clearRequests();
        server->dropAfterReading(path);
        std::optional<CrudResult> result;
        c.send([&](const CrudResult& r) { result = r; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 6000));
        // Long enough for any layer's own second send to arrive.
        waitForNothing(300);
        EXPECT_EQ(server->count(path), 1);
        EXPECT_EQ(result->status, StatusRequest::serverException);
        ASSERT_FALSE(server->requests().isEmpty());
        EXPECT_EQ(server->last().form.value(c.field), c.value);
        const QList<FakeCompanyServer::Part> parts = server->last().parts;
        const bool pictureWhole = std::any_of(parts.cbegin(), parts.cend(), [&](const FakeCompanyServer::Part& p) {
            return p.name == QLatin1String("files") && p.fileName == QLatin1String("receipt.jpg") && p.data == receipt;
        });
        EXPECT_EQ(pictureWhole, c.name == std::string_view("an expense with its picture"));
    }
}
