// A retry never records a sale twice: the mark kept beside the cart while
// an answer is missing, and the look-up in the server's invoice list that
// comes before the next post.
#include "online_pos/online_pos_fixture.h"
#include "support/sales_carts.h"
#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "support/client_replies.h"

#include <QFile>
#include <QFileInfo>

namespace {

QJsonObject invoiceRow(const QString& id, double total, double tax, double final, const QString& method,
                       const QString& customer, const QDateTime& at) {
    return {{"id", id},           {"customer_name", customer}, {"selected_payment_method", method},
            {"total_amount", total}, {"tax_amount", QString::number(tax)}, {"final_amount", final},
            {"created_at", at.toString("yyyy-MM-dd HH:mm:ss")}};
}

}  // namespace

// The rows whose face is the marked sale's: its amounts, method and
// customer; the row's time is no part of it (a server's clock may be off by
// any amount).
TEST_F(OnlinePosTest, AnInvoiceHasTheMarksFaceOnlyWithItsAmountsMethodAndCustomer) {
    const QDateTime at = AppClock::now();
    const OnlineSaleGuard::Mark mark{at, "3", 100, 15, 115, "cash", "Ali"};
    struct Case {
        const char* name;
        OnlineInvoiceRow row;
        bool match;
    };
    const auto row = [&](double final, const QString& method, const QString& who, const QDateTime& when) {
        return OnlineInvoiceRow{"41", who, method, when, 100, 15, final};
    };
    const QList<Case> cases = {
        {"same", row(115, "cash", "Ali", at.addSecs(2)), true},
        {"server clock 4 minutes behind", row(115, "cash", "Ali", at.addSecs(-240)), true},
        {"stored time before the mark", row(115, "cash", "Ali", at.addSecs(-400)), true},
        {"no time", row(115, "cash", "Ali", QDateTime()), true},
        {"other amount", row(115.01, "cash", "Ali", at), false},
        {"other method", row(115, "deferred", "Ali", at), false},
        {"other customer", row(115, "cash", "Omar", at), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(OnlineSaleGuard::sameFace(mark, k.row), k.match);
    }
}

// The server holds its answer past the client's limit: the cart and the mark
// stay. The next save finds the invoice in the list; taking it runs the
// after-save steps with its number and posts nothing.
TEST_F(OnlinePosTest, ARetryAfterASilentServerTakesTheInvoiceItFinds) {
    server->replyNever(kSale);
    SalesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("200");
    c.selectCustomer(customer("5", "Ali"));
    c.saveInvoice();
    ASSERT_TRUE(waitFor([this] { return sales() == 1; }));
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(dialogs->lastRequest().message, "The server did not answer; the invoice may already be saved");
    EXPECT_EQ(c.cartItems.size(), 1);
    ASSERT_TRUE(SalesCarts::guard(c).pending().has_value());
    EXPECT_DOUBLE_EQ(SalesCarts::guard(c).pending()->finalAmount, 115);
    EXPECT_EQ(SalesCarts::guard(c).pending()->customerName, "Ali");

    // The server did record it as 52.
    server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 99}});
    server->replyJson(kInvoices,
                      {{"status", "success"},
                       {"data", QJsonArray{invoiceRow("50", 100, 15, 115, "cash", "Ali", AppClock::now().addDays(-1)),
                                           invoiceRow("52", 100, 15, 115, "cash", "Ali", AppClock::now())}}});
    dialogs->clear();
    c.saveInvoice();
    ASSERT_TRUE(waitFor([this] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().id, "sale_retry_match");
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 52 is this sale\nNothing more is saved");
    EXPECT_EQ(dialogs->lastRequest().cancelText, "Save as a new sale\nA second invoice is saved");
    EXPECT_TRUE(dialogs->lastRequest().answerRequired);
    const FakeCompanyServer::Request list = requestsTo(kInvoices).first();
    EXPECT_EQ(list.form.value("branch_id"), "3");
    dialogs->answer(true);
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), 1);
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_FALSE(SalesCarts::guard(c).pending().has_value());
    EXPECT_EQ(c.lastSavedSale->invoiceId, 52);
    ASSERT_TRUE(waitFor([this] { return server->count(kJournal) == 1; }));
    EXPECT_EQ(requestsTo(kJournal).first().form.value("reference_id"), "52");
}

// No match posts at once; a list that cannot be read asks first; "Save as
// a new sale" posts.
TEST_F(OnlinePosTest, ARetryWithoutAMatchPostsAndAnUnreadableListAsks) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> list;
        QString question;  // empty: no question, posted at once
        bool answer;
        int sales;
    };
    const QList<Case> cases = {
        {"nothing matches",
         [](FakeCompanyServer& s) {
             s.replyJson(kInvoices, {{"status", "success"},
                                     {"data", QJsonArray{invoiceRow("50", 100, 15, 200, "cash", "", AppClock::now())}}});
         },
         {}, false, 1},
        {"list fails, cashier cancels", [](FakeCompanyServer& s) { s.replyStatus(kInvoices, 500); },
         "sale_retry_unchecked", false, 0},
        {"list fails, cashier posts", [](FakeCompanyServer& s) { s.replyStatus(kInvoices, 500); },
         "sale_retry_unchecked", true, 1},
        {"a match refused", [](FakeCompanyServer& s) {
             s.replyJson(kInvoices, {{"status", "success"},
                                     {"data", QJsonArray{invoiceRow("52", 100, 15, 115, "cash", "", AppClock::now())}}});
         },
         "sale_retry_match", false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        server->clearRequests();
        dialogs->clear();
        prefs().remove(SalesCartBase::kCartKey);
        k.list(*server);
        SalesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        SalesCarts::guard(c).setPending(SalesCarts::saleInput(c));
        c.saveInvoice();
        if (!k.question.isEmpty()) {
            ASSERT_TRUE(waitFor([this] { return dialogs->count() == 1; }));
            EXPECT_EQ(dialogs->lastRequest().id, k.question);
            dialogs->answer(k.answer);
        }
        ASSERT_TRUE(saveEnds());
        // A sale sent twice would be in flight still.
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
        EXPECT_EQ(sales(), k.sales);
        EXPECT_EQ(c.cartItems.isEmpty(), k.sales == 1);
        EXPECT_EQ(SalesCarts::guard(c).pending().has_value(), k.sales == 0);
    }
}

// The mark is a file of its own beside the preferences, owner-only, and the
// preferences file is not rewritten for it; a mark an earlier version left
// among the preferences is still found, and clearing removes both.
TEST_F(OnlinePosTest, TheMarkIsAFileOfItsOwnAndAnEarlierPreferenceMarkStillCounts) {
    SalesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    const OnlineSaleGuard& guard = SalesCarts::guard(c);
    const QString prefsFile = prefs().filePath();
    const QDateTime prefsWritten = QFileInfo(prefsFile).lastModified();
    const QByteArray prefsBefore = [&] {
        QFile f(prefsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    guard.setPending(SalesCarts::saleInput(c));
    ASSERT_TRUE(QFileInfo::exists(guard.markPath()));
    EXPECT_EQ(QFileInfo(guard.markPath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_FALSE(prefs().contains(OnlineSalesCartStore::kPendingKey));
    QFile after(prefsFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), prefsBefore);
    EXPECT_EQ(QFileInfo(prefsFile).lastModified(), prefsWritten);
    ASSERT_TRUE(guard.pending().has_value());
    EXPECT_DOUBLE_EQ(guard.pending()->finalAmount, 115);
    guard.clearPending();
    EXPECT_FALSE(QFileInfo::exists(guard.markPath()));
    EXPECT_FALSE(guard.pending().has_value());

    prefs().setString(OnlineSalesCartStore::kPendingKey,
                      R"({"at":"2026-01-05T10:00:00.000","branch_id":"3","final_amount":80,"payment_method":"cash"})");
    ASSERT_TRUE(guard.pending().has_value());
    EXPECT_DOUBLE_EQ(guard.pending()->finalAmount, 80);
    guard.clearPending();
    EXPECT_FALSE(prefs().contains(OnlineSalesCartStore::kPendingKey));
    EXPECT_FALSE(guard.pending().has_value());
}

// How the look-up reads a row that has the marked sale's amounts, method
// and customer beside the till's numbers 1001 and 1005 (1005 the newest
// held before the attempt): by its number and the maker the list names,
// whatever its time says.
TEST_F(OnlinePosTest, TheLookUpReadsAnEqualInvoiceByItsNumberAndItsMaker) {
    const QDateTime at = AppClock::now();
    OnlineSaleGuard::Mark mark{at, "3", 100, 15, 115, "cash", "Ali"};
    mark.deviceId = QStringLiteral("till-one");
    const QList<OnlineSaleGuard::Owned> owned{{"1001", at.addSecs(-600), true, 100, 15, 115, "cash", "Ali"},
                                              {"1005", at.addSecs(-60), true, 100, 15, 115, "cash", "Ali"}};
    using F = OnlineSaleGuard::Finding::Kind;
    struct Case {
        const char* name;
        QString id;
        QDateTime createdAt;
        QString device;
        F kind;
    };
    const QList<Case> cases = {
        {"above the till's newest number, nobody named", "1006", at.addSecs(2), {}, F::Ask},
        {"above it, written three hours off", "1006", at.addSecs(-3 * 3600), {}, F::Ask},
        {"above it, a day off", "1006", at.addSecs(-24 * 3600), {}, F::Ask},
        {"above it, no time", "1006", QDateTime(), {}, F::Ask},
        {"above it, this device named", "1006", at.addSecs(-3600), "till-one", F::Stored},
        {"above it, another device named", "1006", at.addSecs(2), "till-two", F::NotStored},
        {"below it, made 'after' the attempt by its time", "1003", at.addSecs(30), {}, F::NotStored},
        {"the till's own earlier sale", "1005", at.addSecs(5), {}, F::NotStored},
    };
    // The till's own sales stay on the list as they were: the numbering holds.
    const QList<OnlineInvoiceRow> kept{{"1001", "Ali", "cash", at.addSecs(-600), 100, 15, 115},
                                       {"1005", "Ali", "cash", at.addSecs(-60), 100, 15, 115}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OnlineInvoiceRow row{k.id, "Ali", "cash", k.createdAt, 100, 15, 115};
        row.deviceId = k.device;
        EXPECT_EQ(OnlineSaleGuard::find(mark, kept + QList<OnlineInvoiceRow>{row}, owned).kind, k.kind);
    }
    // A till that holds no number cannot tell the row from an earlier sale
    // of its own, even where the list names this device: it asks.
    OnlineInvoiceRow named{"1006", "Ali", "cash", at, 100, 15, 115};
    named.deviceId = QStringLiteral("till-one");
    EXPECT_EQ(OnlineSaleGuard::find(mark, {named}, {}).kind, F::Ask);
    // Another customer's invoice is none of the sale's.
    const OnlineInvoiceRow other{"1006", "Omar", "cash", at, 100, 15, 115};
    EXPECT_EQ(OnlineSaleGuard::find(mark, kept + QList<OnlineInvoiceRow>{other}, owned).kind, F::NotStored);
}
