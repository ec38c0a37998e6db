/*
 * Shared base for the online item and category tests: it starts a scripted company server,
 * registers a navigator that records calls, and offers helpers for signing in, building item rows
 * and reading the request log. A test scripts replies on server, runs a controller, then inspects
 * requestsTo and nav->calls. SetUp must finish before either pointer is used, and derived fixtures
 * that override it have to call it first.
 */
#pragma once

#include "data/services/branch_manager.h"
#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/route_binding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// Remembers where a controller navigates, without pages; a list left alone on
// the stack has its route's controllers registered, as the navigator's opening does.
class OnlineItemsNavigator : public Navigator {
    Q_OBJECT
public:
    struct Call {
        QString how;
        QString route;
        QVariant args;
    };
    // The result callback is dropped, so a caller waiting for a page's result never gets one here.
    void to(const QString& n, const QVariant& a = {}, ResultCallback = {}) override { calls.append({"to", n, a}); }
    void off(const QString& n, const QVariant& a = {}) override { calls.append({"off", n, a}); }
    void offAllNamed(const QString& n, const QVariant& a = {}) override {
        calls.append({"offAll", n, a});
        // Runs after the call is recorded, so the controllers registered here already see the new
        // route as the current one.
        bindAsRoute(n);
    }
    // Records an empty route, which makes currentRoute empty after going back; no earlier route is
    // restored.
    void back(const QVariant& = {}) override { calls.append({"back", {}, {}}); }
    QString currentRoute() const override { return calls.isEmpty() ? QString() : calls.last().route; }
    QVariant arguments() const override { return {}; }
    // Holds exactly one entry, the latest route, however many pages were opened.
    QStringList stack() const override { return {currentRoute()}; }
    QList<Call> calls;
};

// The company server on the loopback, its address stored as api_url, and a
// navigator that only records.
class OnlineItemsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        nav = new OnlineItemsNavigator;
        // Replaces the navigator under its service name, so code that looks it up records into
        // nav.
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
    }
    void TearDown() override {
        // The server is released last, so it still exists while the base class tears down.
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // The signed-in user as the server knows them; userType empty leaves the
    // preference unset.
    void signIn(const QString& id, const QString& userType, const QJsonValue& branchId) {
        // Writes the local preferences and scripts the matching server replies together, so both
        // sides agree on the user. A null branchId describes a user without a branch.
        prefs().setString("id", id);
        if (!userType.isEmpty()) prefs().setString("userType", userType);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", id}, {"user_type", userType.isEmpty() ? "user" : userType},
                                                           {"branch_id", branchId}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أول"}, {"name_en", "First"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "ثاني"}, {"name_en", "Second"}}}}});
    }
    void allow(const char* permission) { prefs().setBool(permission, true); }
    // Builds one row as the item list returns it. Arabic names are the English ones with a prefix,
    // so "Tea" gives "صنف Tea". The ids are QJsonValue so that a row can carry numbers, text or
    // null.
    static QJsonObject item(const QJsonValue& id, const QString& nameEn, const QJsonValue& categoryId,
                            const QString& categoryEn, const QJsonValue& branchId, const QString& image = {}) {
        return QJsonObject{{"items_id", id},
                           {"items_name_ar", "صنف " + nameEn},
                           {"items_name_en", nameEn},
                           {"items_image", image},
                           {"categories_id", categoryId},
                           {"items_categories_id", categoryId},
                           {"categories_name_ar", "قسم " + categoryEn},
                           {"categories_name_en", categoryEn},
                           {"branch_id", branchId},
                           {"units", QJsonArray{QJsonObject{{"unit_name_ar", "حبة"}, {"unit_name_en", "Piece"},
                                                            {"unit_price", 2.5}}}},
                           {"addons", QJsonArray{}}};
    }
    // Returns copies in the order the server logged them, so first, last and mid follow the order
    // of arrival.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
    OnlineItemsNavigator* nav = nullptr;
};
