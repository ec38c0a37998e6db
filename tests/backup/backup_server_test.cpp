#include "backup_fixture.h"

#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "support/fake_company_server.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class BackupServerTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        ASSERT_TRUE(server.listen());
        prefs().setString("mode", "online");
        prefs().setString("api_url", server.baseUrl());
        prefs().setString("user_token", "tok-123");
        prefs().setInt("user_id", 7);
        server.setResolver([this](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
            const QString action = r.query.queryItemValue("action");
            if (replies.contains(action)) return replies.value(action);
            return std::nullopt;
        });
    }
    static FakeCompanyServer::Reply json(const QJsonObject& o, int status = 200) {
        return {status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json", false};
    }
    FakeCompanyServer server;
    QMap<QString, FakeCompanyServer::Reply> replies;
};

}  // namespace

TEST_F(BackupServerTest, ExportWritesTheServersDataWithTheSessionsHeaders) {
    replies["export"] = json({{"status", "success"}, {"data", QJsonObject{{"items", QJsonArray{1, 2, 3}}}}});
    const BackupResult r = createBackup();
    ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    EXPECT_TRUE(r.data.toString().contains("/backup_mysql_"));
    ASSERT_EQ(server.requests().size(), 1);
    const FakeCompanyServer::Request q = server.requests().first();
    EXPECT_EQ(q.path, "/backup.php");
    EXPECT_EQ(q.header("Authorization"), "Bearer tok-123");
    EXPECT_EQ(q.header("X-User-ID"), "7");
    EXPECT_EQ(q.header("Content-Type"), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(q.body).object().value("user_id").toInt(), 7);
    QFile f(r.data.toString());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(f.readAll()).object().value("items").toArray().size(), 3);
}

TEST_F(BackupServerTest, ExportFailuresSayWhy) {
    manager().setServerTimeLimitsForTesting(testTimeLimit(300), testTimeLimit(300));
    struct Case {
        const char* name;
        FakeCompanyServer::Reply reply;
        QString expected;
    };
    const Case cases[] = {
        {"401", json({}, 401), "انتهت صلاحية الجلسة. يرجى تسجيل الدخول مرة أخرى"},
        {"403", json({}, 403), "لا تملك صلاحية للقيام بالنسخ الاحتياطي"},
        {"500 with message", json({{"message", "disk full"}}, 500), "فشل النسخ الاحتياطي عبر API:\ndisk full"},
        {"500 html", {500, "<html>oops</html>", "text/html", false},
         "فشل النسخ الاحتياطي عبر API:\nفشل الاتصال بـ API: 500\nتفاصيل: <html>oops</html>"},
        {"refused", json({{"status", "error"}, {"message", "no"}}), "فشل النسخ الاحتياطي عبر API:\nno"},
        {"held", {200, {}, "application/json", true},
         "فشل النسخ الاحتياطي عبر API:\nانتهت مهلة الاتصال بـ API (60 ثانية)"},
    };
    for (const Case& c : cases) {
        replies["export"] = c.reply;
        const BackupResult r = createBackup();
        EXPECT_FALSE(r.isSuccess) << c.name;
        EXPECT_EQ(r.errorMessage, c.expected) << c.name;
    }
    EXPECT_TRUE(manager().getBackupsList().isEmpty());
}

TEST_F(BackupServerTest, TokenGoesOnlyOverHttpsOrToThisMachine) {
    prefs().setString("api_url", "http://example.com");
    EXPECT_FALSE(createBackup().isSuccess);
    prefs().setString("api_url", server.baseUrl());
    prefs().remove("user_token");
    EXPECT_EQ(createBackup().errorMessage, "يجب تسجيل الدخول أولاً للقيام بالنسخ الاحتياطي");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(BackupServerTest, ImportSendsTheFileWithItsChecksum) {
    replies["export"] = json({{"status", "success"}, {"data", QJsonObject{{"items", QJsonArray{}}}}});
    replies["import"] = json({{"status", "success"}, {"imported_tables", 1}, {"imported_rows", 2}});
    const QString path = folder() + "/backup_mysql_1.json";
    const QByteArray text = R"({"items":[{"a":1},{"a":2}],"backup_info":{"date":"2026-01-01"}})";
    BackupSecurityService::writePrivateFile(path, text);
    const BackupResult r = restoreWithRollback(path);
    ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    FakeCompanyServer::Request sent;
    for (const auto& q : server.requests())
        if (q.query.queryItemValue("action") == "import") sent = q;
    EXPECT_EQ(sent.body, text);
    EXPECT_EQ(sent.header("X-Data-Checksum"), QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(sent.header("Authorization"), "Bearer tok-123");
    // The rollback export made on the way is gone again.
    EXPECT_EQ(manager().getBackupsList().size(), 1);

    replies["import"] = json({}, 403);
    fakeNow += 20000;
    EXPECT_EQ(restoreWithRollback(path).errorMessage, "لا تملك صلاحية للقيام بالاستعادة");
}
