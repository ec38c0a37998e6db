// A retry never records a sale twice: the mark kept beside the cart while
// an answer is missing, and the look-up in the server's invoice list that
// comes before the next post.
#include "online_pos/online_pos_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/online_controller/online_sales_cart_controller/online_sale_guard.h"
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

// The rows the guard accepts as the marked sale.
TEST_F(OnlinePosTest, AnInvoiceMatchesTheMarkOnlyWithItsAmountsMethodAndCustomer) {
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
        {"before the mark", row(115, "cash", "Ali", at.addSecs(-400)), false},
        {"other amount", row(115.01, "cash", "Ali", at), false},
        {"other method", row(115, "deferred", "Ali", at), false},
        {"other customer", row(115, "cash", "Omar", at), false},
        {"no time", row(115, "cash", "Ali", QDateTime()), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(OnlineSaleGuard::matches(mark, k.row), k.match);
    }
}

// The server holds its answer past the client's limit: the cart and the mark
// stay. The next save finds the invoice in the list; taking it runs the
// after-save steps with its number and posts nothing.
TEST_F(OnlinePosTest, ARetryAfterASilentServerTakesTheInvoiceItFinds) {
    server->replyNever(kSale);
    OnlineSalesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("200");
    c.selectCustomer(customer("5", "Ali"));
    c.saveInvoice();
    ASSERT_TRUE(waitFor([this] { return sales() == 1; }));
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(dialogs->lastRequest().message, "The server did not answer; the invoice may already be saved");
    EXPECT_EQ(c.cartItems.size(), 1);
    ASSERT_TRUE(c.guard().pending().has_value());
    EXPECT_DOUBLE_EQ(c.guard().pending()->finalAmount, 115);
    EXPECT_EQ(c.guard().pending()->customerName, "Ali");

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
    EXPECT_FALSE(c.guard().pending().has_value());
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
        OnlineSalesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        c.guard().setPending(c.saleInput());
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
        EXPECT_EQ(c.guard().pending().has_value(), k.sales == 0);
    }
}

// The mark is a file of its own beside the preferences, owner-only, and the
// preferences file is not rewritten for it; a mark an earlier version left
// among the preferences is still found, and clearing removes both.
TEST_F(OnlinePosTest, TheMarkIsAFileOfItsOwnAndAnEarlierPreferenceMarkStillCounts) {
    OnlineSalesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    const OnlineSaleGuard& guard = c.guard();
    const QString prefsFile = prefs().filePath();
    const QDateTime prefsWritten = QFileInfo(prefsFile).lastModified();
    const QByteArray prefsBefore = [&] {
        QFile f(prefsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    guard.setPending(c.saleInput());
    ASSERT_TRUE(QFileInfo::exists(guard.markPath()));
    EXPECT_EQ(QFileInfo(guard.markPath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_FALSE(prefs().contains(OnlineSalesCartController::kPendingKey));
    QFile after(prefsFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), prefsBefore);
    EXPECT_EQ(QFileInfo(prefsFile).lastModified(), prefsWritten);
    ASSERT_TRUE(guard.pending().has_value());
    EXPECT_DOUBLE_EQ(guard.pending()->finalAmount, 115);
    guard.clearPending();
    EXPECT_FALSE(QFileInfo::exists(guard.markPath()));
    EXPECT_FALSE(guard.pending().has_value());

    prefs().setString(OnlineSalesCartController::kPendingKey,
                      R"({"at":"2026-01-05T10:00:00.000","branch_id":"3","final_amount":80,"payment_method":"cash"})");
    ASSERT_TRUE(guard.pending().has_value());
    EXPECT_DOUBLE_EQ(guard.pending()->finalAmount, 80);
    guard.clearPending();
    EXPECT_FALSE(prefs().contains(OnlineSalesCartController::kPendingKey));
    EXPECT_FALSE(guard.pending().has_value());
}

// How the look-up judges a row that has the marked sale's amounts, method
// and customer: by whose invoice it is, whether the server made it before an
// earlier sale of this till, and its time, exact only when the time carries
// its zone.
TEST_F(OnlinePosTest, TheLookUpJudgesAnEqualInvoiceByItsOwnerItsMakingAndItsZone) {
    const QDateTime at = AppClock::now();
    const OnlineSaleGuard::Mark mark{at, "3", 100, 15, 115, "cash", "Ali"};
    const QList<OnlineSaleGuard::Owned> owned{{"1001", at.addSecs(-60)}, {"1005", at}};
    using V = OnlineSaleGuard::Verdict;
    struct Case {
        const char* name;
        QString id;
        QDateTime createdAt;
        QString createdAtText;
        V verdict;
    };
    const QString utcNow = AppClock::nowUtc().toString(Qt::ISODate);
    const QList<Case> cases = {
        {"made since the mark", "1002", at.addSecs(2), {}, V::Same},
        {"this mark's own invoice", "1005", at.addSecs(2), {}, V::Same},
        // Held by an earlier sale's number, and made late enough to be this one.
        {"an earlier sale's invoice", "1001", at.addSecs(2), {}, V::Unsure},
        {"no time", "1003", QDateTime(), {}, V::Unsure},
        {"three hours off, no zone written", "1003", at.addSecs(-3 * 3600), "2026-01-01 09:00:00", V::Unsure},
        {"a day off, no zone written", "1003", at.addSecs(-24 * 3600), "2026-01-01 09:00:00", V::Different},
        {"an hour before, zone written", "1003", at.addSecs(-3600), utcNow, V::Different},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OnlineInvoiceRow row{k.id, "Ali", "cash", k.createdAt, 100, 15, 115};
        row.createdAtText = k.createdAtText;
        EXPECT_EQ(OnlineSaleGuard::verdict(mark, row, owned), k.verdict);
    }
    OnlineInvoiceRow other{"1003", "Omar", "cash", at, 100, 15, 115};
    EXPECT_EQ(OnlineSaleGuard::verdict(mark, other, owned), V::Different);
    // Made by the server before the earlier sale 1001, whatever its number.
    const OnlineInvoiceRow madeBefore{"1999", "Ali", "cash", at.addSecs(2), 100, 15, 115};
    EXPECT_EQ(OnlineSaleGuard::verdict(mark, madeBefore, owned, std::nullopt, at.addSecs(3)), V::Different);
    EXPECT_EQ(OnlineSaleGuard::verdict(mark, madeBefore, owned, std::nullopt, at.addSecs(2)), V::Same);

    // The list holds an earlier sale of this till written three hours behind
    // its mark (a server writing UTC, a till at UTC+3): the shift is learnt,
    // and a time without its zone is then judged exactly.
    OnlineInvoiceRow earlier{"1001", "Ali", "cash", at.addSecs(-60 - 3 * 3600 + 4), 100, 15, 115};
    earlier.createdAtText = "2026-01-01 09:00:00";
    const std::optional<qint64> shift = OnlineSaleGuard::zoneShift({earlier}, owned);
    ASSERT_TRUE(shift.has_value());
    EXPECT_EQ(*shift, -3 * 3600);
    const struct {
        const char* name;
        qint64 offMark;
        V verdict;
    } shifted[] = {{"just after the mark", -3 * 3600 + 3, V::Same}, {"an hour before it", -4 * 3600, V::Different}};
    for (const auto& k : shifted) {
        SCOPED_TRACE(k.name);
        OnlineInvoiceRow row{"1003", "Ali", "cash", at.addSecs(k.offMark), 100, 15, 115};
        row.createdAtText = "2026-01-01 09:00:00";
        EXPECT_EQ(OnlineSaleGuard::verdict(mark, row, owned, shift), k.verdict);
    }
    EXPECT_FALSE(OnlineSaleGuard::zoneShift({other}, owned).has_value());
}
