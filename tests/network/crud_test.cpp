#include "core/class/crud.h"
#include "core/class/server_credential.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/client_replies.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <memory>
#include <optional>

namespace {

CrudResult waitFor(std::optional<CrudResult>& out, int ms = 10000) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, ms)) << "no result arrived";
    return out.value_or(CrudResult::fail(StatusRequest::none, QStringLiteral("no result")));
}

CrudResult post(Crud& crud, const QString& url, const QVariantMap& fields = {}) {
    std::optional<CrudResult> out;
    QObject receiver;
    crud.postData(url, fields, &receiver, [&](const CrudResult& r) { out = r; });
    return waitFor(out);
}

CrudResult postInOrder(Crud& crud, const QString& url, const Crud::FormFields& fields) {
    std::optional<CrudResult> out;
    QObject receiver;
    crud.postDataInOrder(url, fields, &receiver, [&](const CrudResult& r) { out = r; });
    return waitFor(out);
}

CrudResult postList(Crud& crud, const QString& url) {
    std::optional<CrudResult> out;
    QObject receiver;
    crud.postListData(url, {}, &receiver, [&](const CrudResult& r) { out = r; });
    return waitFor(out);
}

CrudResult upload(Crud& crud, const QString& url, const QMap<QString, QString>& fields, const QString& file) {
    std::optional<CrudResult> out;
    QObject receiver;
    crud.addRequestWithImageOne(url, fields, file, &receiver, [&](const CrudResult& r) { out = r; });
    return waitFor(out);
}

class CrudTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(server.listen());
    }
    QString url(const QString& path) const { return server.baseUrl() + path; }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = tempPath() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    FakeCompanyServer server;
    Crud crud;
};

// One row per reply the server may give: what _cleanJson makes of its text
// and which result postData ends with.
struct ReplyCase {
    const char* name;
    int status;
    QByteArray body;
    QByteArray contentType;
    QString cleaned;  // _cleanJson of the decoded text
    StatusRequest expected;
    QString expectedName;  // the reply's "name" on success
};

}  // namespace

TEST_F(CrudTest, RepliesDecodeByCleanJsonAndMapToStatusesAsOneTable) {
    const QByteArray arabicUtf8 = QStringLiteral("أحمد").toUtf8();
    const QByteArray phpWarning =
        "<br />\n<b>Warning</b>:  Undefined variable $x in <b>/var/www/items.php</b> on line <b>3</b><br />\n";
    const QList<ReplyCase> cases = {
        {"plain object", 200, R"({"status":"success","name":"a"})", "application/json",
         R"({"status":"success","name":"a"})", StatusRequest::success, "a"},
        {"201 is like 200", 201, R"({"status":"success","name":"b"})", "application/json",
         R"({"status":"success","name":"b"})", StatusRequest::success, "b"},
        {"leading PHP warning is dropped", 200, phpWarning + R"({"status":"success","name":"c"})", "text/html; charset=UTF-8",
         R"({"status":"success","name":"c"})", StatusRequest::success, "c"},
        {"brace inside the leading text cuts there", 200, "Notice: {oops} in line 4\n" R"({"status":"success"})",
         "text/html; charset=UTF-8", "{oops} in line 4\n" R"({"status":"success"})", StatusRequest::serverException, {}},
        {"bracket inside the leading text cuts there", 200, "Deprecated: [x] old call\n" R"({"status":"success"})",
         "text/html; charset=UTF-8", "[x] old call\n" R"({"status":"success"})", StatusRequest::serverException, {}},
        {"array is not an object", 200, R"([{"status":"success"}])", "application/json", R"([{"status":"success"}])",
         StatusRequest::serverException, {}},
        {"number is not an object", 200, "42", "application/json", "42", StatusRequest::serverException, {}},
        {"empty 200", 200, "", "application/json", "", StatusRequest::serverException, {}},
        {"invalid JSON", 200, R"({"status": "success")", "application/json", R"({"status": "success")",
         StatusRequest::serverException, {}},
        {"204 is a failure", 204, "", "application/json", "", StatusRequest::serverFailure, {}},
        {"a redirect is not followed", 302, R"({"status":"success"})", "application/json", R"({"status":"success"})",
         StatusRequest::serverFailure, {}},
        {"404 is never decoded", 404, R"({"status":"success"})", "application/json", R"({"status":"success"})",
         StatusRequest::serverFailure, {}},
        {"500 HTML page", 500, "<html><body>Internal Server Error</body></html>", "text/html; charset=UTF-8",
         "<html><body>Internal Server Error</body></html>", StatusRequest::serverFailure, {}},
        {"json without charset is UTF-8", 200, R"({"name":")" + arabicUtf8 + R"("})", "application/json",
         QStringLiteral("{\"name\":\"أحمد\"}"), StatusRequest::success, QStringLiteral("أحمد")},
        {"other type without charset is ISO-8859-1", 200, R"({"name":")" + arabicUtf8 + R"("})", "text/html",
         QStringLiteral("{\"name\":\"") + QString::fromLatin1(arabicUtf8) + QStringLiteral("\"}"), StatusRequest::success,
         QString::fromLatin1(arabicUtf8)},
        {"named charset wins", 200, R"({"name":")" + arabicUtf8 + R"("})", "text/plain; charset=utf-8",
         QStringLiteral("{\"name\":\"أحمد\"}"), StatusRequest::success, QStringLiteral("أحمد")},
        {"latin-1 charset on json", 200, "{\"name\":\"caf\xE9\"}", "application/json; charset=ISO-8859-1",
         QStringLiteral("{\"name\":\"café\"}"), StatusRequest::success, QStringLiteral("café")},
    };
    int i = 0;
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/case/%1.php").arg(i++);
        server.replyRaw(path, c.body, c.status, c.contentType);
        EXPECT_EQ(Crud::_cleanJson(Crud::decodeReplyText(c.body, c.contentType)), c.cleaned);
        const CrudResult r = post(crud, url(path));
        EXPECT_EQ(statusRequestText(r.status), statusRequestText(c.expected)) << r.error.toStdString();
        if (c.expected == StatusRequest::success) EXPECT_EQ(r.data.value(QStringLiteral("name")).toString(), c.expectedName);
        else EXPECT_TRUE(r.data.isEmpty());

        // A list reply keeps its bytes for the caller's reader: the same
        // transport outcome, and bytes that read as the cleaned text does.
        const CrudResult l = postList(crud, url(path));
        const bool transportOk = c.expected == StatusRequest::success || c.expected == StatusRequest::serverException;
        if (transportOk && c.status != 204) {
            EXPECT_EQ(statusRequestText(l.status), statusRequestText(StatusRequest::success));
            EXPECT_EQ(QString::fromUtf8(l.body), c.cleaned);
            EXPECT_TRUE(l.data.isEmpty());
        } else {
            EXPECT_EQ(statusRequestText(l.status), statusRequestText(c.expected));
            EXPECT_TRUE(l.body.isEmpty());
        }
    }
    EXPECT_EQ(server.requests().size(), 2 * cases.size());
}

TEST_F(CrudTest, CleanJsonKeepsTextWithoutLeadingJunkAndCutsAtTheFirstBracket) {
    EXPECT_EQ(Crud::_cleanJson(QStringLiteral("{\"a\":1}")), QStringLiteral("{\"a\":1}"));
    EXPECT_EQ(Crud::_cleanJson(QStringLiteral("no json at all")), QStringLiteral("no json at all"));
    EXPECT_EQ(Crud::_cleanJson(QStringLiteral("x[1]{}")), QStringLiteral("[1]{}"));
    EXPECT_EQ(Crud::_cleanJson(QStringLiteral("x{\"a\":[1]} trailing")), QStringLiteral("{\"a\":[1]} trailing"));
    EXPECT_EQ(Crud::_cleanJson(QString()), QString());
}

TEST_F(CrudTest, PostSendsTextFormFieldsWithoutAuthorizationAndNeverPrintsSecrets) {
    ServerCredential::setCredential(QStringLiteral("ABCDEFGHIJK:some-key"));
    server.replyJson(QStringLiteral("/auth/login.php"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                 {QStringLiteral("token"), QStringLiteral("reply-token-991")}});
    const QVariantMap fields{
        {QStringLiteral("user_name"), QStringLiteral("ahmed")},
        {QStringLiteral("password"), QStringLiteral("p4ss-w0rd-771")},
        {QStringLiteral("amount"), 12.5},
        {QStringLiteral("count"), 5},
        {QStringLiteral("active"), true},
        {QStringLiteral("note"), QVariant()},
        {QStringLiteral("text"), QStringLiteral("مرحبا & a=b+c %")},
    };
    testing::internal::CaptureStdout();
    const CrudResult r = post(crud, url(QStringLiteral("/auth/login.php")), fields);
    const std::string console = testing::internal::GetCapturedStdout();

    ASSERT_TRUE(r.isSuccess()) << r.error.toStdString();
    const FakeCompanyServer::Request req = server.last();
    EXPECT_EQ(req.method, QStringLiteral("POST"));
    EXPECT_TRUE(req.header(QStringLiteral("content-type")).startsWith(QStringLiteral("application/x-www-form-urlencoded")));
    EXPECT_TRUE(req.header(QStringLiteral("authorization")).isEmpty());
    EXPECT_TRUE(req.header(QStringLiteral("accept")).isEmpty());
    EXPECT_EQ(req.form.value(QStringLiteral("user_name")), QStringLiteral("ahmed"));
    EXPECT_EQ(req.form.value(QStringLiteral("password")), QStringLiteral("p4ss-w0rd-771"));
    EXPECT_EQ(req.form.value(QStringLiteral("amount")), QStringLiteral("12.5"));
    EXPECT_EQ(req.form.value(QStringLiteral("count")), QStringLiteral("5"));
    EXPECT_EQ(req.form.value(QStringLiteral("active")), QStringLiteral("true"));
    EXPECT_TRUE(req.form.contains(QStringLiteral("note")));
    EXPECT_EQ(req.form.value(QStringLiteral("note")), QString());
    EXPECT_EQ(req.form.value(QStringLiteral("text")), QStringLiteral("مرحبا & a=b+c %"));

    EXPECT_NE(console.find("🌐 Sending POST to: "), std::string::npos);
    EXPECT_NE(console.find("ahmed"), std::string::npos);
    EXPECT_NE(console.find("📡 Response Status: 200"), std::string::npos);
    EXPECT_EQ(console.find("p4ss-w0rd-771"), std::string::npos);
    EXPECT_EQ(console.find("reply-token-991"), std::string::npos);
}

TEST_F(CrudTest, OrderedFieldsGoOnTheWireInTheGivenOrderAndAMapInKeyOrder) {
    server.replyJson(QStringLiteral("/x.php"), QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    ASSERT_TRUE(postInOrder(crud, url(QStringLiteral("/x.php")),
                            {{QStringLiteral("name"), QStringLiteral("a b")},
                             {QStringLiteral("id"), 7},
                             {QStringLiteral("branch_id"), QVariant()}})
                    .isSuccess());
    EXPECT_EQ(server.last().body, QByteArray("name=a%20b&id=7&branch_id="));
    ASSERT_TRUE(post(crud, url(QStringLiteral("/x.php")),
                     {{QStringLiteral("name"), QStringLiteral("a")}, {QStringLiteral("id"), 7}})
                    .isSuccess());
    EXPECT_EQ(server.last().body, QByteArray("id=7&name=a"));
}

TEST_F(CrudTest, UploadSendsFilesPartAsOctetStreamWithBasicAuthorization) {
    const QString credential = QStringLiteral("ABCDEFGHIJK:") + QString(140, QLatin1Char('k'));
    ServerCredential::setCredential(credential);
    const QByteArray picture = QByteArrayLiteral("\xFF\xD8\xFF\xE0 not really a jpeg \x00\x01\x02");
    const QString file = writeFile(QStringLiteral("photo.jpg"), picture);
    server.replyJson(QStringLiteral("/items/additems.php"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}}, "Notice: x\n");

    testing::internal::CaptureStdout();
    const CrudResult r = upload(crud, url(QStringLiteral("/items/additems.php")),
                                {{QStringLiteral("name"), QStringLiteral("قلم")}, {QStringLiteral("price"), QStringLiteral("3.5")}},
                                file);
    const std::string console = testing::internal::GetCapturedStdout();

    ASSERT_TRUE(r.isSuccess()) << r.error.toStdString();
    const FakeCompanyServer::Request req = server.last();
    EXPECT_TRUE(req.header(QStringLiteral("content-type")).startsWith(QStringLiteral("multipart/form-data")));
    EXPECT_EQ(req.header(QStringLiteral("authorization")), QStringLiteral("Basic ") + QString::fromLatin1(credential.toUtf8().toBase64()));
    EXPECT_EQ(req.header(QStringLiteral("accept")), QStringLiteral("application/json"));
    ASSERT_EQ(req.parts.size(), 3);
    const FakeCompanyServer::Part& part = req.parts.first();
    EXPECT_EQ(part.name, QStringLiteral("files"));
    EXPECT_EQ(part.fileName, QStringLiteral("photo.jpg"));
    EXPECT_EQ(part.contentType, QStringLiteral("application/octet-stream"));
    EXPECT_EQ(part.data, picture);
    EXPECT_EQ(req.form.value(QStringLiteral("name")), QStringLiteral("قلم"));
    EXPECT_EQ(req.form.value(QStringLiteral("price")), QStringLiteral("3.5"));

    // Neither the console nor the settings file shows the credential.
    EXPECT_EQ(console.find(QString(140, QLatin1Char('k')).toStdString()), std::string::npos);
    QFile ini(prefs().filePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray iniText = ini.readAll();
    EXPECT_FALSE(iniText.contains(QByteArray(140, 'k')));
    EXPECT_FALSE(iniText.contains(credential.toUtf8().toBase64()));
}

TEST_F(CrudTest, UploadFailuresAndTheCredentialRules) {
    const QString file = writeFile(QStringLiteral("a.png"), "png");
    // No credential configured: nothing to send.
    CrudResult r = upload(crud, url(QStringLiteral("/expenses/addexpense.php")), {}, file);
    EXPECT_TRUE(r.isSuccess());
    EXPECT_FALSE(server.last().headers.contains(QStringLiteral("authorization")));

    server.replyStatus(QStringLiteral("/expenses/editexpense.php"), 500);
    r = upload(crud, url(QStringLiteral("/expenses/editexpense.php")), {}, file);
    EXPECT_EQ(r.status, StatusRequest::serverFailure);

    server.replyRaw(QStringLiteral("/expenses/array.php"), "[]", 200, "application/json");
    r = upload(crud, url(QStringLiteral("/expenses/array.php")), {}, file);
    EXPECT_EQ(r.status, StatusRequest::serverException);

    const int before = server.requests().size();
    r = upload(crud, url(QStringLiteral("/expenses/addexpense.php")), {}, tempPath() + QStringLiteral("/missing.png"));
    EXPECT_EQ(r.status, StatusRequest::serverException);
    EXPECT_EQ(server.requests().size(), before);

    // A hand-typed clear value is taken once and sealed in place.
    prefs().setString(QString::fromLatin1(ServerCredential::kPreferenceKey), QStringLiteral("IDENTIFIER1:abc"));
    EXPECT_EQ(ServerCredential::credential(), QStringLiteral("IDENTIFIER1:abc"));
    EXPECT_NE(prefs().getString(QString::fromLatin1(ServerCredential::kPreferenceKey)), QStringLiteral("IDENTIFIER1:abc"));
    EXPECT_EQ(ServerCredential::credential(), QStringLiteral("IDENTIFIER1:abc"));
    // A tampered sealed value opens to nothing rather than to garbage.
    QString sealed = prefs().getString(QString::fromLatin1(ServerCredential::kPreferenceKey));
    sealed[sealed.size() - 3] = sealed[sealed.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    prefs().setString(QString::fromLatin1(ServerCredential::kPreferenceKey), sealed);
    EXPECT_TRUE(ServerCredential::credential().isEmpty());

    ServerCredential::setCredential(QStringLiteral("IDENTIFIER1:abc"));
    const struct {
        const char* url;
        bool carries;
    } rules[] = {
        {"https://erp.example.com/items/additems.php", true},
        {"http://erp.example.com/items/additems.php", false},
        {"http://127.0.0.1:8080/x.php", true},
        {"http://localhost/x.php", true},
        {"http://[::1]:81/x.php", true},
        {"ftp://127.0.0.1/x.php", false},
    };
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.url);
        EXPECT_EQ(!ServerCredential::authorizationFor(QUrl(QString::fromLatin1(rule.url))).isEmpty(), rule.carries);
    }
}

TEST_F(CrudTest, AReplyThatNeverComesEndsAsServerExceptionAfterTheTimeout) {
    crud.setTimeoutMs(300);
    server.replyNever(QStringLiteral("/items/viewitems.php"));
    QElapsedTimer clock;
    clock.start();
    CrudResult r = post(crud, url(QStringLiteral("/items/viewitems.php")));
    EXPECT_EQ(r.status, StatusRequest::serverException);
    EXPECT_GE(clock.elapsed(), 250);
    // Ended by its limit, not by anything else.
    EXPECT_EQ(r.error, QStringLiteral("no progress for 300 ms"));

    r = upload(crud, url(QStringLiteral("/items/viewitems.php")), {}, writeFile(QStringLiteral("b.png"), "png"));
    EXPECT_EQ(r.status, StatusRequest::serverException);
    EXPECT_EQ(r.error, QStringLiteral("no progress for 300 ms"));
    EXPECT_EQ(Crud().timeoutMs(), 30000);
}

TEST_F(CrudTest, UnresolvableServerIsOfflineAndNothingIsSent) {
    crud.setTimeoutMs(3000);
    CrudResult r = post(crud, QStringLiteral("http://navo-no-such-host.invalid/items/viewitems.php"));
    EXPECT_EQ(r.status, StatusRequest::offlineFailure);
    EXPECT_TRUE(server.requests().isEmpty());

    // The check follows the configured server, not some public host.
    const auto check = [](const QString& address) {
        std::optional<bool> out;
        QObject receiver;
        checkInternet(&receiver, [&](bool online) { out = online; }, address, 3000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 5000));
        return out.value_or(false);
    };
    EXPECT_TRUE(check(server.baseUrl()));
    EXPECT_TRUE(check(QStringLiteral("http://localhost:9/x.php")));
    prefs().setString(QStringLiteral("api_url"), QStringLiteral("https://navo-no-such-host.invalid/api"));
    EXPECT_FALSE(check(QString()));
    prefs().setString(QStringLiteral("api_url"), QStringLiteral("http://[::1]:8080"));
    EXPECT_TRUE(check(QString()));

    // No server address at all: not offline; the request itself fails, on a
    // later turn of the event loop like every result.
    prefs().remove(QStringLiteral("api_url"));
    bool called = false;
    crud.postData(QStringLiteral("/items/viewitems.php"), {}, &crud, [&called](const CrudResult&) { called = true; });
    EXPECT_FALSE(called) << "never within the call";
    EXPECT_TRUE(QTest::qWaitFor([&called] { return called; }, 5000));
    r = post(crud, QStringLiteral("/items/viewitems.php"));
    EXPECT_EQ(r.status, StatusRequest::serverException);
}

TEST_F(CrudTest, ConnectionRefusedIsServerExceptionAndAGoneReceiverGetsNothing) {
    auto closed = std::make_unique<FakeCompanyServer>();
    ASSERT_TRUE(closed->listen());
    const QString deadUrl = closed->baseUrl() + QStringLiteral("/x.php");
    closed.reset();  // nobody listens on that port any more
    EXPECT_EQ(post(crud, deadUrl).status, StatusRequest::serverException);

    bool called = false;
    server.replyNever(QStringLiteral("/slow.php"));
    {
        QObject receiver;
        crud.postData(url(QStringLiteral("/slow.php")), {}, &receiver, [&](const CrudResult&) { called = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.count(QStringLiteral("/slow.php")) == 1; }, 5000));
    }
    // The receiver gone, its request ends at once and answers nobody.
    ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_FALSE(called);
}
