// One click is one sale on the server, and a retry never takes another
// sale's invoice for this one nor posts again because the server's clock
// reads in another zone.
#include "online_pos/online_pos_fixture.h"

#include "controller/online_controller/online_sales_cart_controller/online_sale_guard.h"

#include <QDateTime>

#include <ctime>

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
    OnlineSalesCartController& ringUpTea() {
        OnlineSalesCartController& c = cart ? *cart : makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        return c;
    }
    // The server read the sale, kept it and closed the connection unanswered.
    void saveIntoADroppedConnection(OnlineSalesCartController& c) {
        server->dropAfterReading(kSale);
        const int before = sales();
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return sales() > before; }));
        ASSERT_TRUE(saveEnds());
        // Long enough for any layer's own second send to arrive.
        QTest::qWait(300);
        ASSERT_TRUE(c.guard().pending().has_value());
        ASSERT_EQ(c.cartItems.size(), 1);
    }
};

// The network layer sends a request again when its connection closes before
// any answer; a sale must reach the server once, and the cashier hears that
// no answer came.
TEST_F(NeverTwoNeverNone, ASaleWhoseConnectionDropsAfterTheServerReadItIsSentOnce) {
    OnlineSalesCartController& c = ringUpTea();
    saveIntoADroppedConnection(c);
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, "The server did not answer; the invoice may already be saved");
}

// Sale A was saved as 1001; the identical sale B was lost before the server
// kept it. The retry of B must not take A's invoice for B: it posts B.
TEST_F(NeverTwoNeverNone, ARetryNeverTakesTheInvoiceOfAnEarlierSaleOfThisTill) {
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 1001}});
    OnlineSalesCartController& c = ringUpTea();
    c.saveInvoice();
    ASSERT_TRUE(saveEnds());
    ASSERT_TRUE(c.cartItems.isEmpty());
    ASSERT_EQ(c.lastSavedSale->value("invoice_id").toString(), "1001");

    ringUpTea();
    saveIntoADroppedConnection(c);
    const int posted = sales();
    // The server holds only A.
    const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{listRow("1001", now)}}});
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 1002}});
    dialogs->clear();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return sales() > posted || shownId("sale_retry_match"); }));
    EXPECT_FALSE(shownId("sale_retry_match")) << dialogs->lastRequest().confirmText.toStdString();
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), posted + 1);
    ASSERT_TRUE(c.lastSavedSale.has_value());
    EXPECT_EQ(c.lastSavedSale->value("invoice_id").toString(), "1002");
    EXPECT_TRUE(c.cartItems.isEmpty());
}

// The till keeps Riyadh time; the server writes created_at in UTC with no
// zone, so the sale it kept looks three hours older than the mark. The
// retry asks about it instead of posting the sale a second time.
TEST_F(NeverTwoNeverNone, AServerWritingUtcWithoutAZoneStillGetsTheQuestionNotASecondSale) {
    const ZoneForTest riyadh("Asia/Riyadh");
    ASSERT_EQ(QDateTime::currentDateTime().offsetFromUtc(), 3 * 3600);
    OnlineSalesCartController& c = ringUpTea();
    saveIntoADroppedConnection(c);
    const int posted = sales();
    const QString utc = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss");
    server->replyJson(kInvoices, {{"status", "success"}, {"data", QJsonArray{listRow("77", utc)}}});
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 78}});
    dialogs->clear();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1 || sales() > posted; }));
    EXPECT_EQ(sales(), posted);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, "sale_retry_match");
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 77 is this sale");
    EXPECT_TRUE(dialogs->lastRequest().message.contains("time zone"));
    dialogs->answer(true);
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), posted);
    EXPECT_EQ(c.lastSavedSale->value("invoice_id").toString(), "77");
}
