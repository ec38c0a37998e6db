/*
 * Gives the stock tests a scripted company server and a navigator that only records. SetUp starts
 * the server and scripts the branch list; each test then scripts stock rows and the user's record
 * through stockList and signIn, before the controller asks for them. The helpers write JSON with
 * mixed value types, numbers and text, so the tests built on them also exercise lenient reading.
 */
#pragma once

#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

// Remembers where a controller navigates, without pages.
class StockRouteRecorder : public Navigator {
    Q_OBJECT
public:
    // The three forward calls record the same thing, so a test sees route and arguments but not
    // which call was used. Result callbacks are not run.
    struct Call {
        QString route;
        QVariant args;
    };
    void to(const QString& n, const QVariant& a = {}, ResultCallback = {}) override { calls.append({n, a}); }
    void off(const QString& n, const QVariant& a = {}) override { calls.append({n, a}); }
    void offAllNamed(const QString& n, const QVariant& a = {}) override { calls.append({n, a}); }
    // Going back removes nothing, so currentRoute remains the last route opened.
    void back(const QVariant& = {}) override {}
    QString currentRoute() const override { return calls.isEmpty() ? QString() : calls.last().route; }
    QVariant arguments() const override { return {}; }
    QStringList stack() const override { return {currentRoute()}; }
    QList<Call> calls;
};

// The company server on the loopback with the stock endpoints, the user list
// and the branch list scripted by each test.
class OnlineStockTest : public NavoTest {
protected:
    static inline const QString kView = QStringLiteral("/stock/viewstock.php");
    static inline const QString kEdit = QStringLiteral("/stock/stockedit.php");
    static inline const QString kManagers = QStringLiteral("/managers/viewmanagers.php");
    static inline const QString kBranches = QStringLiteral("/branches/viewbranches.php");

    void SetUp() override {
        // The base comes first, as the lines below already use prefs() and the service registry.
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        nav = new StockRouteRecorder;
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        // Branch 2 has its id as text and branch 3 has no Arabic name, yet the controller is
        // expected to list all three.
        server->replyJson(kBranches, {{"status", "success"},
                                      {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}},
                                                          QJsonObject{{"id", "2"}, {"name_ar", "الشمال"}, {"name_en", "North"}},
                                                          QJsonObject{{"id", 3}, {"name_en", "South"}}}}});
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        // The server goes last, so it still exists while the base is being torn down.
        server.reset();
    }
    // The server's record of the signed-in user; an undefined branch leaves it out.
    void signIn(const QString& id, const QString& userType, const QJsonValue& branchId = QJsonValue::Undefined) {
        prefs().setString("id", id);
        // The id is stored as text but sent as a number, so the controller has to match across
        // types. An id that is not numeric would become 0 here.
        QJsonObject me{{"id", id.toInt()}, {"user_type", userType}};
        if (!branchId.isUndefined()) me.insert("branch_id", branchId);
        // A foreign administrator stands first in the list. A controller that took the first
        // record instead of the one with the stored id would grant a cashier every branch.
        server->replyJson(kManagers, {{"status", "success"},
                                      {"data", QJsonArray{QJsonObject{{"id", "99"}, {"user_type", "admin"}}, me}}});
    }
    static QJsonObject row(const QJsonValue& id, const QJsonValue& branch, const QJsonValue& item, const QJsonValue& qty,
                           const QString& itemAr = "صنف", const QString& branchAr = "فرع") {
        // The English names are the same in each row, so a search for "branch" would match them
        // all if that field were searched.
        return {{"id", id},
                {"branch_id", branch},
                {"items_id", item},
                {"unit_name", "حبة"},
                {"quantity", qty},
                {"last_updated", "2025-03-05 09:07:00"},
                {"branch_name_ar", branchAr},
                {"branch_name_en", "Branch"},
                {"item_name_ar", itemAr},
                {"item_name_en", "Item"},
                {"barcode", QJsonValue::Null},
                {"unit_price", "2.5"}};
    }
    void stockList(const QJsonArray& rows) { server->replyJson(kView, {{"status", "success"}, {"data", rows}}); }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        // Keeps the order in which the server lists its requests, so first() is the earliest
        // listed for that path.
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
    StockRouteRecorder* nav = nullptr;
};
