#include "core/class/crud.h"
#include "core/functions/console_print.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QFile>

#include <optional>

namespace {

struct MaskCase {
    const char* name;
    QString text;
    QString masked;
};

}  // namespace

TEST(ConsoleMask, SecretValuesGoWhateverTheTextAroundThem) {
    const QList<MaskCase> cases = {
        {"JSON followed by junk", R"({"status":"success","user":{"password":"P1"}} junk)",
         R"({"status":"success","user":{"password":"***"}} junk)"},
        {"form body", "status=ok&password=P1&access_token=T2&api_key=K3&user=ahmed",
         "status=ok&password=***&access_token=***&api_key=***&user=ahmed"},
        {"percent-encoded name", "user%5Bpassword%5D=P1&x=1", "user%5Bpassword%5D=***&x=1"},
        {"PHP dump", "<pre>Array\n(\n    [password] => P1\n    [token] => T2\n    [name] => ahmed\n)\n</pre>",
         "<pre>Array\n(\n    [password] => ***\n    [token] => ***\n    [name] => ahmed\n)\n</pre>"},
        {"PHP array source", "'password' => 'P1', 'user' => 'ahmed'", "'password' => '***', 'user' => 'ahmed'"},
        {"header line", "Authorization: Bearer T2\nAccept: */*", "Authorization: Bearer ***\nAccept: */*"},
        {"plain field line", "Error: bad secret: S9 given", "Error: bad secret: *** given"},
        {"URL query", "https://erp.example.com/a.php?session_token=T2&page=3",
         "https://erp.example.com/a.php?session_token=***&page=3"},
        {"object under a secret name", R"({"api_key": {"id": 3, "value": "K3"}, "name":"a"})",
         R"({"api_key": "***", "name":"a"})"},
        {"JSON inside a JSON string", R"({"data":"{\"token\":\"T2\"}"})", R"({"data":"{\"token\":\"***\"}"})"},
        {"escaped quote in the value", R"({"password":"a\"b,c","n":1})", R"({"password":"***","n":1})"},
        {"a number is masked, a literal is no secret", R"({"secret_pin": 1234, "has_password": true, "token": null})",
         R"({"secret_pin": ***, "has_password": true, "token": null})"},
        {"value cut short", R"({"token":"T2)", R"({"token":"***)"},
        {"nothing secret", QStringLiteral("{\"status\":\"success\",\"name\":\"أحمد\",\"count\":1} key words"),
         QStringLiteral("{\"status\":\"success\",\"name\":\"أحمد\",\"count\":1} key words")},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Console::maskSecrets(c.text), c.masked);
        EXPECT_EQ(Console::maskSecrets(c.masked), c.masked);  // masking twice changes nothing
    }
}

namespace {

class ConsoleSecretsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(server.listen());
    }
    FakeCompanyServer server;
    Crud crud;
};

}  // namespace

// A reply that does not parse is printed as it came, so the console is where
// a server's careless dump would leak: every request and reply line masks.
TEST_F(ConsoleSecretsTest, NoSecretOfARequestOrAnUnparsableReplyReachesTheConsole) {
    const QByteArray body = R"({"status":"success","user":{"password":"pw-5521"}} junk)"
                            "\n<pre>[access_token] => tok-7781\napi_key=key-9931</pre>";
    server.replyRaw(QStringLiteral("/auth/login.php"), body, 200, "text/html; charset=UTF-8");
    server.replyRaw(QStringLiteral("/items/additems.php"), body, 200, "text/html; charset=UTF-8");
    const QString file = tempPath() + QStringLiteral("/a.png");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();

    std::optional<CrudResult> posted;
    std::optional<CrudResult> uploaded;
    QObject receiver;
    testing::internal::CaptureStdout();
    crud.postData(server.baseUrl() + QStringLiteral("/auth/login.php?session_token=tok-1234"),
                  {{QStringLiteral("user_name"), QStringLiteral("ahmed")},
                   {QStringLiteral("password"), QStringLiteral("pw-1111")},
                   {QStringLiteral("note"), QStringLiteral("api_key=key-4455")}},
                  &receiver, [&](const CrudResult& r) { posted = r; });
    crud.addRequestWithImageOne(server.baseUrl() + QStringLiteral("/items/additems.php"), {}, file, &receiver,
                                [&](const CrudResult& r) { uploaded = r; });
    const bool done = waitFor([&] { return posted && uploaded; }, 10000);
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(done);

    EXPECT_NE(console.find("📄 Response Body: "), std::string::npos);
    EXPECT_NE(console.find(R"({"status":"success","user":{"password":"***"}} junk)"), std::string::npos) << console;
    EXPECT_NE(console.find("ahmed"), std::string::npos);
    for (const char* secret : {"pw-5521", "tok-7781", "key-9931", "tok-1234", "pw-1111", "key-4455"}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(console.find(secret), std::string::npos) << console;
    }
    // Masking is for the console only: the server got the real values.
    QString sentNote;
    for (const FakeCompanyServer::Request& req : server.requests())
        if (req.path == QLatin1String("/auth/login.php")) sentNote = req.form.value(QStringLiteral("note"));
    EXPECT_EQ(sentNote, QStringLiteral("api_key=key-4455"));
}
