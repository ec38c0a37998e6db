#pragma once

#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// Keeps the store-room controller's navigation away from real pages.
class CountTestNavigator : public Navigator {
    Q_OBJECT
public:
    void to(const QString& n, const QVariant& = {}, ResultCallback = {}) override { route = n; }
    void off(const QString& n, const QVariant& = {}) override { route = n; }
    void offAllNamed(const QString& n, const QVariant& = {}) override { route = n; }
    void back(const QVariant& = {}) override {}
    QString currentRoute() const override { return route; }
    QVariant arguments() const override { return {}; }
    QStringList stack() const override { return {route}; }
    QString route;
};

// The company server on the loopback with branches 7 and 8; signIn picks
// the user's type, the lists start empty unless a test answers otherwise.
class OnlineCountTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        Services::replaceNamed(Services::nameOf<Navigator>(), new CountTestNavigator, true);
        for (const char* p : {"/warehouse/view_categories.php", "/warehouse/view_items.php",
                              "/warehouse/view_transactions.php", "/warehouse/view_inventory_reports.php"})
            server->replyJson(p, {{"status", "success"}, {"data", QJsonArray{}}});
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    void signIn(const QString& userType) {
        prefs().setString("id", "4");
        prefs().setString("userType", userType);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "4"}, {"user_type", userType}, {"branch_id", 7}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "أول"}, {"name_en", "First"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "ثاني"}, {"name_en", "Second"}}}}});
    }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
};
