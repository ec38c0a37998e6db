/*
 * Puts a party test online: after the base setup it starts a loopback server tied to the test's
 * preferences, switches the mode, and signs in an administrator of branch 3 whose record the
 * server also returns. Tests then script replies by path with replyJson and read what was sent
 * through requestsTo. A test that needs another user calls signInOnline again before it builds its
 * controller.
 */
#pragma once

#include "core/constant/app_link.h"
#include "parties_fixture.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

// The online system against a company server on the loopback, with the
// signed-in user known to it and two branches.
class OnlinePartiesTest : public PartiesTest {
protected:
    void SetUp() override {
        PartiesTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 2000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        signInOnline(QStringLiteral("admin"), QStringLiteral("3"));
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الثالث"}, {"name_en", "Third"}},
                                               QJsonObject{{"id", 30}, {"name_ar", "الثلاثون"}, {"name_en", "Thirtieth"}}}}});
    }
    void TearDown() override {
        AppLink::reset();
        PartiesTest::TearDown();
        // Released last, so the server object still exists while the base fixture tears down.
        server.reset();
    }
    void signInOnline(const QString& type, const QString& branch) {
        // The local sign-in and the scripted managers reply must describe the same user: id 9,
        // with equal type and branch.
        signInAs(type, QStringLiteral("9"));
        prefs().setString(QStringLiteral("branch_id"), branch);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", branch}}}}});
    }
    // The form fields of a request in the order they were sent.
    static QStringList fieldOrder(const FakeCompanyServer::Request& r) {
        QStringList keys;
        for (const auto& item : QUrlQuery(QString::fromUtf8(r.body)).queryItems()) keys << item.first;
        return keys;
    }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        // Matches the exact path and keeps the server's order. The result is empty when nothing
        // was sent, so callers wait or check the size before first().
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
};
