/*
 * Adds a fake company server to the cost-center fixture, so that online code can be run against
 * scripted answers. SetUp runs the base first, because starting the server needs its preferences,
 * and then gives the four cost-center paths a successful reply. A test replaces the reply of a
 * path when it needs another answer, and reads back what was sent through requestsTo.
 */
#pragma once

#include "core/constant/app_link.h"
#include "cost_centers_fixture.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QJsonArray>
#include <QJsonObject>

// The company server's centers on the loopback: an administrator of branch 3
// (of branches 3 and 4); 1 holds 2 and 3, 2 holds 7, 4 is an inactive root.
class OnlineCostCentersTest : public CostCentersTest {
protected:
    void SetUp() override {
        CostCentersTest::SetUp();
        // A failed assertion leaves SetUp at once, before the lines below use the server.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        serveAdministrator(*server, {{3, "ف", "B"}, {4, "ف٢", "B2"}});
        server->replyJson("/cost_centers/view.php", {{"status", "success"}, {"data", centers()}});
        server->replyJson("/cost_centers/add.php", {{"status", "success"}});
        server->replyJson("/cost_centers/edit.php", {{"status", "success"}});
        server->replyJson("/cost_centers/delete.php", {{"status", "success"}});
    }
    // The server is freed last, so it is still there while the base fixture tears down its own
    // parts.
    void TearDown() override {
        AppLink::reset();
        CostCentersTest::TearDown();
        server.reset();
    }
    // The parent is a JSON value so that a root can pass null and a child a number. The Arabic
    // name is made from the code, so C-7 becomes "م C-7".
    static QJsonObject onlineCenter(int id, const char* code, const char* nameEn, QJsonValue parent, int level, int active) {
        return QJsonObject{{"id", id},           {"branch_id", 3},       {"code", code},
                           {"name_ar", QStringLiteral("م ") + QLatin1String(code)},
                           {"name_en", nameEn},  {"parent_id", parent}, {"level", level},
                           {"manager_name", QJsonValue::Null},          {"is_active", active}};
    }
    static QJsonArray centers() {
        return QJsonArray{onlineCenter(1, "C-1", "Admin", QJsonValue::Null, 0, 1), onlineCenter(2, "C-2", "Sales", 1, 1, 1),
                          onlineCenter(3, "C-3", "Stores", 1, 1, 1), onlineCenter(7, "C-7", "Retail", 2, 2, 1),
                          onlineCenter(4, "C-4", "Old", QJsonValue::Null, 0, 0)};
    }
    // Keeps the order of arrival, so index 0 is the oldest request to that path since the last
    // clear.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    std::unique_ptr<FakeCompanyServer> server;
};
