/*
 * Tests the sending of mail through the company server, played here by a local fake one. A test
 * sets the reply for the send path and calls the fixture's send(), which waits for the callback;
 * it then checks the answer, the dialogs and the recorded form fields. The conversion from HTML to
 * plain text is tested directly, without the server.
 */
#include "support/company_server_session.h"
#include "support/navo_test.h"

#include "core/services/email/online_email_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace {

class OnlineEmailTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 5000));
        prefs().setString(QStringLiteral("id"), QStringLiteral("12"));
        // The service is a shared instance, and the case of the silent server below leaves it at
        // 800 ms, so each test starts by restoring the default.
        OnlineEmailService::instance()->setTimeoutForTesting(OnlineEmailService::kDefaultTimeoutMs);
    }
    void TearDown() override {
        AppLink::reset();
        server.reset();
        NavoTest::TearDown();
    }

    std::optional<bool> send(const QString& html, const QList<EmailAttachment>& attachments = {}) {
        std::optional<bool> result;
        QObject receiver;
        OnlineEmailService::instance()->sendEmail(QStringLiteral("client@example.com"), QStringLiteral("عرض سعر"), html,
                                                  attachments, &receiver, [&](bool ok) { result = ok; });
        // A missing answer becomes nullopt, which equals neither true nor false in the comparisons
        // below.
        if (!waitFor([&] { return result.has_value(); }, 8000)) return std::nullopt;
        return result;
    }

    // The decoded form is looked up by name and says nothing about order, so this reads the names
    // from the raw body. It splits at & before any decoding, and an & inside a value is sent as
    // %26, so values do not break the split.
    static QStringList fieldOrder(const QByteArray& body) {
        QStringList names;
        for (const QByteArray& pair : body.split('&')) names.append(QString::fromUtf8(pair.left(pair.indexOf('='))));
        return names;
    }

    std::unique_ptr<FakeCompanyServer> server;
    const QString path = QStringLiteral("/notifications/send_email.php");
};

TEST_F(OnlineEmailTest, PostsTheFieldsInOrderWithAPlainTextBody) {
    server->replyJson(path, QJsonObject{{"status", "success"}});
    ASSERT_EQ(send(QStringLiteral("<p style=\"x\">a<br>b</p>"),
                   {EmailAttachment{QStringLiteral("quote.pdf"), QByteArray("%PDF\x00\x01", 6), QStringLiteral("application/pdf")}}),
              std::optional<bool>(true));
    EXPECT_EQ(dialogs->count(), 0);
    ASSERT_EQ(server->count(path), 1);
    const FakeCompanyServer::Request r = server->last();
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_EQ(fieldOrder(r.body), (QStringList{"to", "title", "body", "user_id", "attachments"}));
    EXPECT_EQ(r.form.value("to"), QStringLiteral("client@example.com"));
    EXPECT_EQ(r.form.value("title"), QStringLiteral("عرض سعر"));
    // The paragraph tags vanish with their attributes and <br> turns into a newline.
    EXPECT_EQ(r.form.value("body"), QStringLiteral("a\nb"));
    EXPECT_EQ(r.form.value("user_id"), QStringLiteral("12"));
    const QJsonArray files = QJsonDocument::fromJson(r.form.value("attachments").toUtf8()).array();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.at(0).toObject().value("name").toString(), QStringLiteral("quote.pdf"));
    // The length 6 is needed: the fifth byte is zero and would end the literal early if it were
    // read as a C string.
    EXPECT_EQ(QByteArray::fromBase64(files.at(0).toObject().value("data").toString().toLatin1()), QByteArray("%PDF\x00\x01", 6));

    prefs().remove(QStringLiteral("id"));
    ASSERT_EQ(send(QStringLiteral("x")), std::optional<bool>(true));
    EXPECT_EQ(server->last().form.value("user_id"), QString());
    // With no files the field is still sent, as an empty JSON array.
    EXPECT_EQ(server->last().form.value("attachments"), QStringLiteral("[]"));
}

// The order of the steps shows in the results: tags are removed before entities are decoded, or
// the escaped script tags would disappear. Entities are decoded once only, so &amp;lt; gives &lt;
// and not <.
TEST(OnlineEmailBody, TagsGoLineBreaksStayAndEscapesReadBack) {
    struct Case {
        QString html;
        QString plain;
    };
    const Case cases[] = {
        {"<p style=\"x\">a<br>b</p>", "a\nb"},
        {"<p dir=\"rtl\">a &lt; b &amp;&amp; c &gt; d</p>", "a < b && c > d"},
        {"&quot;quoted&quot; &#39;single&#39;", "\"quoted\" 'single'"},
        // A typed "&lt;" was escaped once more by the sender: it stays as typed.
        {"&amp;lt;b&amp;gt;", "&lt;b&gt;"},
        // What a user typed as a tag arrives escaped, so it is text, not a tag.
        {"&lt;script&gt;x&lt;/script&gt;", "<script>x</script>"},
        {"line1<br>line2<br><br>", "line1\nline2\n\n"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OnlineEmailService::plainTextBody(c.html), c.plain) << c.html.toStdString();
}

TEST_F(OnlineEmailTest, EveryRefusalShowsItsDialogAndAnswersFalse) {
    setLanguage(QStringLiteral("en"));
    struct Case {
        const char* name;
        std::function<void()> script;
        QString title;
        QString message;  // empty: any non-empty text
    };
    // A JSON refusal is titled Send Error and shows the server's message, or a fixed sentence if
    // there is none; this holds even with HTTP status 500. A reply that is not JSON, or none at
    // all, is titled Error, and its text only has to be non-empty.
    const std::vector<Case> cases = {
        {"fail without message", [&] { server->replyJson(path, QJsonObject{{"status", "fail"}}); }, "Send Error", "Failed to send email"},
        {"fail with message", [&] { server->replyJson(path, QJsonObject{{"status", "fail"}, {"message", "quota"}}); }, "Send Error", "quota"},
        {"JSON status with a 500", [&] { server->setReply(path, {500, R"({"status":"fail","message":"down"})", "application/json"}); },
         "Send Error", "down"},
        {"plain-text reply", [&] { server->replyRaw(path, "Warning: mail() failed", 200, "text/plain"); }, "Error", ""},
        {"server never answers", [&] {
             server->replyNever(path);
             // 800 ms lies well under the 8 seconds send() waits, so the service's own timeout
             // gives the answer.
             OnlineEmailService::instance()->setTimeoutForTesting(800);
         }, "Error", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        c.script();
        ASSERT_EQ(send(QStringLiteral("<p>x</p>")), std::optional<bool>(false));
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, c.title);
        if (c.message.isEmpty()) EXPECT_FALSE(dialogs->lastRequest().message.isEmpty());
        else EXPECT_EQ(dialogs->lastRequest().message, c.message);
    }

    // A file over the limit stops the send before any request.
    server->replyJson(path, QJsonObject{{"status", "success"}});
    const int before = server->count(path);
    dialogs->clear();
    // 10485761 bytes is one more than 10 * 1024 * 1024. The acceptable first file does not help:
    // the whole send stops, and the request count below stays the same.
    ASSERT_EQ(send(QStringLiteral("x"), {EmailAttachment{"ok.txt", QByteArray(5, 'a'), {}},
                                         EmailAttachment{"huge.zip", QByteArray(10485761, 'a'), {}}}),
              std::optional<bool>(false));
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("File Too Large"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("File \"huge.zip\" is 10.0 MB\nMaximum allowed is 10 MB"));
    EXPECT_EQ(server->count(path), before);
}

}  // namespace
