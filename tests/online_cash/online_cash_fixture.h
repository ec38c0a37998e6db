/*
 * Starts a loopback company server, points the preferences at an online session for user 9 and
 * answers the branch and manager requests. Tests built on it script further replies, drive
 * controllers or screens, then read back the recorded requests and dialogs. The server and the
 * preferences are shared by all of these helpers, so a derived SetUp has to call this one before
 * it scripts anything.
 */
#pragma once

#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"

#include <QLineEdit>
#include <QTest>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

// The online cash boxes and banks against a loopback company server: two
// branches, a signed-in user of the given type.
class OnlineCashTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        // Signing in scripts a reply, so it has to come after the server has started.
        signIn("admin");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "الفرع"}, {"name_en", "Second"}}}}});
    }
    void TearDown() override {
        // The link is reset before the server is released, so no later test inherits this server's
        // address.
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Writes the type to both the preferences and the manager record, so the two sources agree.
    // The record's id 9 matches the stored user id. A test may call it again, before opening a
    // screen, to replace the administrator set up by default.
    void signIn(const char* type) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", "3"}}}}});
    }
    // Copies the recorded requests for one exact path, in recorded order, so last() is the newest.
    // The list may be empty, so check its size before calling last().
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // The field names in the order they went on the wire.
    static QStringList order(const FakeCompanyServer::Request& r) {
        // Read from the raw body, since a map sorted by key would lose the sending order. For
        // example, "name_en=Box&description=" gives name_en, then description: a field with an
        // empty value still counts.
        QStringList names;
        for (const QByteArray& pair : r.body.split('&'))
            if (!pair.isEmpty()) names << QUrl::fromPercentEncoding(pair.split('=').value(0));
        return names;
    }
    // Types any text (Arabic too) into the field as key events.
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        for (const QChar ch : text) {
            // A line edit inserts the text carried by the event, so letters without a key code of
            // their own can be typed as well.
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Title and message must match in the same dialog. It searches everything recorded since the
    // last clear, so a test that repeats an action clears the recorder first.
    bool sawDialog(const QString& title, const QString& message) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.title == title && s.request.message == message) return true;
        return false;
    }

    std::unique_ptr<FakeCompanyServer> server;
};
