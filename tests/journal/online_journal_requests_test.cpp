/*
 * Checks what the manual-journal requests put on the wire and what comes back from them. Each test
 * gives the fake server a reply, sends a request, waits for its callback and then reads the
 * request the server received last. The order of the fields is checked along with their values,
 * from the raw body. The last test makes the server remember what it posted, to show that
 * repeating a request whose reply was lost does not post the entry again.
 */
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/constant/app_link.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

// The manual-journal requests of the online system against the stand-in
// company server: bodies in the server's order, replies handed back.
class OnlineJournalRequestsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    }
    // The link is reset first and the server goes last, so it is still alive while the base class
    // tears down.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Turns a callback request into a returned value by waiting up to six seconds for it. A
    // timeout records a failure and returns nothing, so callers check for a value before reading
    // it. `EXPECT` is used because an `ASSERT` cannot stand in a function that returns a value.
    std::optional<CrudResult> await(const std::function<void(Crud::Callback)>& send) {
        std::optional<CrudResult> got;
        send([&got](const CrudResult& r) { got = r; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 6000));
        return got;
    }
    // Reads the raw body because the parsed form is a map sorted by key and has lost the order.
    // "entry_id=41&user_id=7" gives entry_id, user_id.
    QStringList sentOrder() const {
        QStringList out;
        for (const QString& pair : QString::fromUtf8(server->last().body).split('&'))
            out.append(QUrl::fromPercentEncoding(pair.section('=', 0, 0).toUtf8()));
        return out;
    }
    std::unique_ptr<FakeCompanyServer> server;
    QObject receiver;
    OnlineAccountsData data;
};

TEST_F(OnlineJournalRequestsTest, AddSendsTheEntryAndItsLinesAsText) {
    server->replyJson(QStringLiteral("/journal_entries/add.php"), {{"status", "success"}});
    OnlineAccountsData::JournalEntryFields e;
    e.branchId = "3";
    e.entryNumber = "JE-000010";
    e.entryDate = "2026-12-17";
    // Arabic letters and quotation marks, to show that the text survives form encoding unchanged.
    e.description = "إيجار \"ديسمبر\"";
    e.totalDebit = 250.5;
    e.totalCredit = 250.5;
    e.createdBy = "7";
    // The second line leaves out the description and the cost center, the two texts a line may
    // lack.
    e.lines = {{"11", 250.5, 0, "line", 1, "4"}, {"12", 0, 250.5, QString(), 2, QString()}};

    std::optional<OnlineSaleGuard::Outcome> sent;
    // Saving goes through the send-once road and reports an `Outcome` instead of a `CrudResult`,
    // so `await` does not fit here.
    SentOnceKinds::manualJournalEntry().send(OnlineAccountsData::journalEntryFields(e), &receiver,
                                             [&sent](const OnlineSaleGuard::Outcome& o) { sent = o; });
    ASSERT_TRUE(waitFor([&] { return sent.has_value(); }, 6000));
    ASSERT_EQ(sent->kind, OnlineSaleGuard::Outcome::Kind::Saved);
    EXPECT_EQ(server->last().path, QStringLiteral("/journal_entries/add.php"));
    // A field appears even when the test gave it no value, as with reference_id.
    EXPECT_EQ(sentOrder(), (QStringList{"branch_id", "entry_number", "entry_date", "description", "reference_type",
                                        "reference_id", "total_debit", "total_credit", "is_posted", "created_by",
                                        "lines"}));
    const auto form = server->last().form;
    EXPECT_EQ(form.value("total_debit"), "250.5");
    // Neither is_posted nor reference_type was set above, so "0" and "manual" are what the request
    // carries by default: a manual draft.
    EXPECT_EQ(form.value("is_posted"), "0");
    EXPECT_EQ(form.value("created_by"), "7");
    EXPECT_EQ(form.value("reference_type"), "manual");
    EXPECT_EQ(form.value("description"), e.description);

    // Six string members per line, in the server's order; amounts keep a
    // decimal point.
    const QString lines = form.value("lines");
    // Compared as raw text because a parsed `QJsonObject` sorts its keys and would hide the order.
    // The credit of 0 has to arrive as "0.0", not "0".
    EXPECT_TRUE(lines.startsWith(QStringLiteral(
        "[{\"account_id\":\"11\",\"debit\":\"250.5\",\"credit\":\"0.0\",\"description\":\"line\",\"line_number\":\"1\","
        "\"cost_center_id\":\"4\"}")))
        << lines.toStdString();
    const QJsonArray parsed = QJsonDocument::fromJson(lines.toUtf8()).array();
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_EQ(parsed[1].toObject().value("cost_center_id").toString(), QString());
    EXPECT_EQ(parsed[1].toObject().value("credit").toString(), QStringLiteral("250.5"));
}

TEST_F(OnlineJournalRequestsTest, PostReverseAndStatementNameTheirFields) {
    server->replyJson(QStringLiteral("/journal_entries/post.php"), {{"status", "fail"}, {"message", "مقفلة"}});
    auto r = await([&](Crud::Callback done) { data.postJournalEntry(41, &receiver, done); });
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(server->last().form.value("entry_id"), "41");
    // A refusal still reaches the caller with the server's own message, so the page can show why.
    EXPECT_EQ(r->data.value("message").toString(), QStringLiteral("مقفلة"));

    server->replyJson(QStringLiteral("/journal_entries/reverse.php"), {{"status", "success"}});
    r = await([&](Crud::Callback done) { data.reverseJournalEntry(41, "7", &receiver, done); });
    ASSERT_TRUE(r && r->isSuccess());
    EXPECT_EQ(sentOrder(), (QStringList{"entry_id", "user_id"}));
    EXPECT_EQ(server->last().form.value("user_id"), "7");

    server->replyJson(QStringLiteral("/reports/account_statement.php"),
                      {{"status", "success"}, {"data", QJsonObject{{"transactions", QJsonArray{}}}}});
    r = await([&](Crud::Callback done) {
        // The empty branch_id is sent too, and the fields go out in the order given here.
        data.getAccountStatement({{"user_type", "admin"}, {"branch_id", ""}, {"start_date", "2026-01-01"},
                                  {"end_date", "2026-12-31"}, {"account_id", "12"}},
                                 &receiver, done);
    });
    ASSERT_TRUE(r && r->isSuccess());
    EXPECT_EQ(sentOrder(), (QStringList{"user_type", "branch_id", "start_date", "end_date", "account_id"}));
    EXPECT_TRUE(r->data.value("data").toObject().contains("transactions"));
}

}  // namespace

namespace {

// Posting a draft entry is not on the send-once road: the server posts an
// entry once and refuses it when it is posted already, so a reply lost after
// the server posted it (and the press that follows) cannot post it twice.
class ProvesOrAsksRefusals : public OnlineJournalRequestsTest {};

TEST_F(ProvesOrAsksRefusals, AnEntryPostedOnceIsRefusedWhenItsLostReplyIsPostedAgain) {
    QSet<QString> posted;
    int postings = 0;
    // Plays a server that keeps its own record of posted ids. The first request for 41 is recorded
    // and counted, then the connection is dropped; the second finds 41 in the record and gets the
    // refusal. Other paths are handed back with `nullopt`.
    server->setResolver([&](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path != QLatin1String("/journal_entries/post.php")) return std::nullopt;
        FakeCompanyServer::Reply reply;
        const QString id = r.form.value("entry_id");
        if (posted.contains(id)) {
            reply.body = QJsonDocument(QJsonObject{{"status", "error"}, {"message", "القيد مرحّل مسبقاً"}}).toJson();
            return reply;
        }
        posted.insert(id);
        ++postings;
        reply.drop = true;  // posted, and the connection closed unanswered
        return reply;
    });
    std::optional<CrudResult> first = await([&](Crud::Callback done) { data.postJournalEntry(41, &receiver, done); });
    // A dropped connection still has to call back; what the result says is left open here.
    ASSERT_TRUE(first.has_value());
    std::optional<CrudResult> again = await([&](Crud::Callback done) { data.postJournalEntry(41, &receiver, done); });
    // `isSuccess` is true although the body says "error": it tells that a reply arrived, and the
    // refusal has to be read from the data.
    ASSERT_TRUE(again.has_value() && again->isSuccess());
    EXPECT_EQ(again->data.value("message").toString(), QStringLiteral("القيد مرحّل مسبقاً"));
    EXPECT_EQ(postings, 1) << "the entry's lines moved the balances twice";
    // The resolver holds references to `posted` and `postings`, so it is taken off before they go
    // out of scope.
    server->setResolver({});
}

}  // namespace
