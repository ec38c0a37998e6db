/*
 * Drives settings panel 4 in its local form, which reads one row of the SQLite table
 * zatca_settings, and in its online form, which sends a GET to /zatca/get_settings.php on a fake
 * server. The local tests change the row directly and then reopen the panel, because the screen
 * shows what it read when it was built. The online tests script the raw reply first, then open the
 * panel or call the reader, and wait for the answer to arrive. Two further tests leave the panel
 * closed and check the age text and the local reader alone.
 */
#include "core/functions/app_clock.h"
#include "controller/settings/zatca_panel_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "settings_screen_fixture.h"
#include "support/company_server_session.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonArray>
#include <QLabel>
#include <QSqlQuery>

namespace {

class ZatcaPanelTest : public SettingsScreenFixture {
protected:
    // The server is destroyed last, so it is still there while the link is reset and the base
    // fixture takes its screens down.
    void TearDown() override {
        AppLink::reset();
        SettingsScreenFixture::TearDown();
        server.reset();
    }
    // A missing label gives an empty string, which lets a wait treat "not built yet" and "no text
    // yet" alike.
    QString statusTitle() {
        auto* l = find<QLabel>("zatcaStatusTitle");
        return l ? l->text() : QString();
    }
    // Stays null in the local tests; reset() on an empty unique_ptr does nothing.
    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(ZatcaPanelTest, TheSyncAgeIsCutToWholeUnitsAndAWeekShowsTheDate) {
    const QDateTime now(QDate(2025, 3, 20), QTime(12, 0));
    const QString since = txt("1624") + " ";
    struct Case {
        qint64 secondsAgo;
        QString text;
    };
    // Each age sits at the edge of a unit and is cut, not rounded: 3599 seconds is 59 minutes,
    // 3600 is 1 hour, 23 h 59 min is still 23 hours, and 6 days 23 hours is still 6 days. At
    // exactly 7 days the text becomes the plain date, without the leading words.
    const QList<Case> cases{
        {59 * 60 + 59, since + "59 " + txt("1625")},
        {60 * 60, since + "1 " + txt("1626")},
        {(23 * 60 + 59) * 60, since + "23 " + txt("1626")},
        {(6 * 24 + 23) * 3600, since + "6 " + txt("1028")},
        {7 * 24 * 3600, "2025-03-13"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.secondsAgo);
        EXPECT_EQ(ZatcaPanelController::_formatDate(now.addSecs(-tc.secondsAgo), now), tc.text);
    }
}

TEST_F(ZatcaPanelTest, TheLocalReaderCreatesTheInactiveRowWhenMissing) {
    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec("DELETE FROM zatca_settings"));
    const std::optional<ZatcaSettings> s = ZatcaDatabase().getSettings();
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->id, 1);
    EXPECT_EQ(s->country, "SA");
    EXPECT_FALSE(s->isActive);
    EXPECT_FALSE(s->lastSync.has_value());
    // Counting the rows shows that the read stored the default row, not just returned one from
    // memory, and that it stored it once.
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM zatca_settings") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(ZatcaPanelTest, TheLocalPanelShowsDetailsOnlyWhileLinkedWithTheStoredStatus) {
    SqliteService::db();
    openPanel("/localSettings", 4);
    EXPECT_EQ(find<QWidget>("zatcaStatus"), nullptr);
    EXPECT_EQ(find("zatcaOnboarding"), nullptr);

    click("switch_link_zatca");
    EXPECT_EQ(onDisk("link_zatca").toString(), "true");
    EXPECT_EQ(statusTitle(), txt("1613"));
    ASSERT_NE(find("zatcaOnboarding"), nullptr);

    QSqlQuery q(SqliteService::db());
    // The row changes underneath the open panel, so the test leaves for item 0 and comes back to
    // item 4 to have it read again. Active with a NULL lastSync must give a title but no last-sync
    // label.
    ASSERT_TRUE(q.exec("UPDATE zatca_settings SET isActive = 1, lastSync = NULL WHERE id = 1"));
    click("sidebarItem_0");
    click("sidebarItem_4");
    EXPECT_EQ(statusTitle(), txt("1616") + ": " + txt("1392"));
    EXPECT_EQ(find<QLabel>("zatcaLastSync"), nullptr);

    // 10860 seconds is 3 hours and 1 minute, cut to 3. Time spent by the test only adds to the
    // age, and 59 minutes remain before it would read 4.
    const QString ago = AppClock::now().addSecs(-3 * 3600 - 60).toString(Qt::ISODateWithMs);
    q.prepare("UPDATE zatca_settings SET lastSync = ? WHERE id = 1");
    q.addBindValue(ago);
    ASSERT_TRUE(q.exec());
    click("sidebarItem_0");
    click("sidebarItem_4");
    ASSERT_NE(find<QLabel>("zatcaLastSync"), nullptr);
    EXPECT_EQ(find<QLabel>("zatcaLastSync")->text(), txt("1617") + ": " + txt("1624") + " 3 " + txt("1626"));

    click("switch_link_zatca");
    EXPECT_EQ(find<QWidget>("zatcaStatus"), nullptr);
}

TEST_F(ZatcaPanelTest, OnlineActiveOnlyForTheNumberOne) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    prefs().setBool("link_zatca", true);
    struct Case {
        const char* name;
        QByteArray body;
        QString shown;
    };
    const QString active = QStringLiteral("✔ ") + translateDatabase("مفعّل", "Active");
    const QString inactive = QStringLiteral("⚠ ") + translateDatabase("معطّل", "Inactive");
    // Only the JSON number 1 in a successful object counts as active; the text "1", an error
    // status and an array all show inactive.
    const QList<Case> cases{
        {"number one", R"({"status":"success","data":{"isActive":1}})", active},
        {"text one", R"({"status":"success","data":{"isActive":"1"}})", inactive},
        {"not success", R"({"status":"error","data":{"isActive":1}})", inactive},
        {"not an object", "[1]", inactive},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        server->replyRaw("/zatca/get_settings.php", tc.body, 200, "application/json");
        // The server keeps its requests from earlier cases, so the wait looks for a count above
        // this one rather than above zero.
        const int before = server->count("/zatca/get_settings.php");
        openPanel("/onlineSettings", 4);
        ASSERT_NE(find("zatcaOnboarding"), nullptr);
        ASSERT_TRUE(waitFor([&] { return server->count("/zatca/get_settings.php") > before && !statusTitle().isEmpty(); }));
        EXPECT_EQ(statusTitle(), tc.shown);
        // The frame's own requests (branches) may arrive after it.
        QString method;
        // The loop overwrites method on each match, so it ends with that of the latest settings
        // request.
        for (const auto& r : server->requests())
            if (r.path == QLatin1String("/zatca/get_settings.php")) method = r.method;
        EXPECT_EQ(method, "GET");
        nav->back();
        settle();
    }
}

TEST_F(ZatcaPanelTest, TheOnlineReaderTurnsEveryFailureIntoAnErrorMap) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    // 300 ms lets the request that is never answered give up well inside the 3000 ms allowed for
    // each case.
    ZatcaWebService::setGetSettingsTimeoutMs(300);
    struct Case {
        const char* name;
        std::function<void()> script;
        QString message;
    };
    // "null" parses but is no object, while an empty body and an HTML page do not parse, hence two
    // different messages. An object sent with status 500 keeps its own message, "x".
    const QList<Case> cases{
        {"null", [&] { server->replyRaw("/zatca/get_settings.php", "null", 200, "application/json"); }, "رد غير متوقع"},
        {"empty", [&] { server->replyRaw("/zatca/get_settings.php", "", 500, "text/html"); }, "رد غير صالح"},
        {"html page", [&] { server->replyHtmlError("/zatca/get_settings.php"); }, "رد غير صالح"},
        {"object on 500", [&] { server->replyRaw("/zatca/get_settings.php", R"({"status":"error","message":"x"})", 500, "application/json"); }, "x"},
        {"silent", [&] { server->replyNever("/zatca/get_settings.php"); }, "تعذّر الاتصال"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        tc.script();
        std::optional<QVariantMap> answer;
        QObject receiver;
        ZatcaWebService::getSettings(&receiver, [&](const QVariantMap& a) { answer = a; });
        ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 3000));
        EXPECT_EQ(answer->value("status").toString(), "error");
        EXPECT_EQ(answer->value("message").toString(), tc.message);
    }
    ZatcaWebService::setGetSettingsTimeoutMs(30000);
}

}  // namespace
