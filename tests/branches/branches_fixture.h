/*
 * Gives the branch tests a fake company server, a signed-in user and ready-made replies. SetUp()
 * starts the server and points the program at it. A test then scripts replies and signs in before
 * it triggers a request, since the code under test reads both at that time.
 */
#pragma once

#include "core/class/controller.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

// A company server on the loopback with its address stored as api_url, and
// a Crud that gives up on a silent server within a second.
class BranchesTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // The last argument is the request timeout in milliseconds.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 800));
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        // The server goes last, so it still exists while the base class cleans up.
        server.reset();
    }

    // Writes the preferences and nothing else; no login request is sent.
    void signIn(const QString& id, const QString& userType, const QString& name = QStringLiteral("User"),
                const QString& branchId = QString()) {
        prefs().setString(QStringLiteral("id"), id);
        prefs().setString(QStringLiteral("userType"), userType);
        prefs().setString(QStringLiteral("name"), name);
        prefs().setString(QStringLiteral("branch_id"), branchId);
    }

    static QJsonObject user(const QJsonValue& id, const QString& type, const QJsonValue& branchId) {
        QJsonObject u{{"id", id}, {"user_name", "u"}, {"name", "Someone"}, {"user_type", type}};
        // An undefined value leaves the field out altogether, while a null would be sent as null.
        if (!branchId.isUndefined()) u.insert("branch_id", branchId);
        return u;
    }
    void usersReply(const QJsonArray& users) {
        server->replyJson("/managers/viewmanagers.php", {{"status", "success"}, {"data", users}});
    }
    void branchesReply(const QJsonArray& branches) {
        server->replyJson("/branches/viewbranches.php", {{"status", "success"}, {"data", branches}});
    }
    // The id is a QJsonValue, so tests can send 2 or "2".
    static QJsonObject branch(const QJsonValue& id, const QString& ar, const QString& en) {
        return {{"id", id}, {"name_ar", ar}, {"name_en", en}, {"location_ar", "م"}, {"location_en", "L"}, {"date", "2024-01-01"}};
    }

    std::unique_ptr<FakeCompanyServer> server;
};

// The smallest host of the branch behaviour.
class BranchHost : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
};
