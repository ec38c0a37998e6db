/*
 * Gives the item form tests a loopback company server, a selected branch and a navigator that
 * records calls in place of opening pages. SetUp registers the navigator and the branch before a
 * test creates a controller, since controllers find both through shared services and preferences.
 * Tests call signIn to script the user and the branches, act on the controller, and then read
 * nav->calls and the server's requests. Replies and recorded calls stay until they are replaced or
 * cleared, so tests with several cases reset them between rounds.
 */
#pragma once

#include "data/services/branch_manager.h"
#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "data/model/branches_model.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/route_binding.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

// Remembers where a form navigates, without pages.
class FormTrailNavigator : public Navigator {
    Q_OBJECT
public:
    // how is one of "to", "off", "offAll" or "back"; route stays empty for "back".
    struct Call {
        QString how;
        QString route;
    };
    // Arguments and the result callback are dropped, so a caller waiting for a page's result gets
    // none.
    void to(const QString& n, const QVariant& = {}, ResultCallback = {}) override { calls.append({"to", n}); }
    void off(const QString& n, const QVariant& = {}) override { calls.append({"off", n}); }
    // The list left alone has its route's controllers registered, as the navigator's opening does.
    void offAllNamed(const QString& n, const QVariant& = {}) override {
        // Recorded before the binding, so a controller created by it already sees the new route as
        // the current one.
        calls.append({"offAll", n});
        bindAsRoute(n);
    }
    void back(const QVariant& = {}) override { calls.append(Call{"back", QString()}); }
    // This is the route of the last call, not a real history: after back it is empty and does not
    // return to the earlier page.
    QString currentRoute() const override { return calls.isEmpty() ? QString() : calls.last().route; }
    QVariant arguments() const override { return args; }
    QStringList stack() const override { return {currentRoute()}; }
    QList<Call> calls;
    // Set by a test before it builds a controller that reads its arguments.
    QVariant args;
};

// The company server on the loopback (its address stored as api_url), a
// navigator that only records, and the installation's branch 3 unless a
// test clears it.
class OnlineItemFormsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        // The registry hands this navigator to the code under test. The fixture keeps a plain
        // pointer for reading the calls and does not delete it.
        nav = new FormTrailNavigator;
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        BranchesModel b;
        b.id = "3";
        b.nameAr = "أول";
        b.nameEn = "First";
        BranchManager::setSelectedBranch(b);
        // One id is a number and the other text, and the second category has no English name, so
        // both forms of a row are read.
        server->replyJson("/categories/viewcategories.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"}},
                                               QJsonObject{{"id", "9"}, {"name_ar", "حلويات"}}}}});
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // The signed-in user as the server knows them, and the company's two branches.
    void signIn(const QString& userType, const QJsonValue& branchId) {
        // The same id stands in the manager row below, so the stored user and the server's user
        // match. The branch is a JSON value, which lets a test pass a number or a text.
        prefs().setString("id", "1");
        prefs().setString("userType", userType);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"user_type", userType}, {"branch_id", branchId}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أول"}, {"name_en", "First"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "ثاني"}}}}});
    }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }
    // A small real PNG in the test's own folder.
    QString pngFile(const QString& name = QStringLiteral("pick.png")) {
        // The picture is really encoded, so code that decodes a chosen file accepts it.
        QImage img(24, 16, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        const QString path = files.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    // The pointer leads into the request passed in, so the caller must keep that request in a
    // variable while using it. A missing part gives null.
    static const FakeCompanyServer::Part* partNamed(const FakeCompanyServer::Request& r, const QString& name) {
        for (const auto& p : r.parts)
            if (p.name == name) return &p;
        return nullptr;
    }

    std::unique_ptr<FakeCompanyServer> server;
    FormTrailNavigator* nav = nullptr;
    // Deleted with the fixture object, after TearDown, so the pictures exist as long as the test
    // can use them.
    QTemporaryDir files;
};
