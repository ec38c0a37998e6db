/*
 * Gives the online account tests a fake company server, preferences that select online mode, and a
 * fixed chart to serve. SetUp starts the server and registers its replies before a controller
 * sends anything; a test may replace a reply before the call that needs it. Afterwards the test
 * reads back the requests the server recorded.
 */
#pragma once

#include "accounts_fixture.h"
#include "core/constant/app_link.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QJsonArray>
#include <QJsonObject>

// The online chart on a loopback company server: numbers partly as text, as
// servers send them; 1200 is inactive and holds the active 1210.
class OnlineAccountsTest : public AccountsScreensTest {
protected:
    void SetUp() override {
        AccountsScreensTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so tests can use server
        // without a null check.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        serveAdministrator(*server, {{3, "ف", "B"}});
        server->replyJson("/accounts/view.php", {{"status", "success"}, {"data", chart()}});
        server->replyJson("/accounts/add.php", {{"status", "success"}});
        server->replyJson("/accounts/delete.php", {{"status", "success"}});
    }
    void TearDown() override {
        AppLink::reset();
        AccountsScreensTest::TearDown();
        // Destroyed last, so the server outlives what the base fixture tears down.
        server.reset();
    }
    // parent is a QJsonValue so that a top account can send null, and balance so that it can be
    // text such as 12.5.
    static QJsonObject account(int id, const char* code, const char* nameEn, QJsonValue parent, int level, const char* type,
                               const char* nature, int isParent, int isActive, QJsonValue balance = QJsonValue(0)) {
        return QJsonObject{{"id", id}, {"code", code}, {"name_ar", QStringLiteral("ح ") + QLatin1String(code)},
                           {"name_en", nameEn}, {"parent_id", parent}, {"level", level}, {"account_type", type},
                           {"account_nature", nature}, {"is_parent", isParent}, {"is_active", isActive},
                           {"is_system", 0}, {"current_balance", balance}};
    }
    // Ids run from 1 to 9 in order, so an account's index is its id minus one: 3000 has id 8 and
    // index 7. Tests rely on both numbers.
    static QJsonArray chart() {
        return QJsonArray{account(1, "1000", "Assets", QJsonValue::Null, 0, "asset", "debit", 1, 1),
                          account(2, "1100", "Current Assets", 1, 1, "asset", "debit", 1, 1),
                          account(3, "1110", "Cash", 2, 2, "asset", "debit", 1, 1),
                          account(4, "1111", "Main Cash", 3, 3, "asset", "debit", 0, 1, QStringLiteral("12.5")),
                          account(5, "1200", "Old Assets", 1, 1, "asset", "debit", 1, 0),
                          account(6, "1210", "Land", 5, 2, "asset", "debit", 0, 1),
                          account(7, "1300", "Closed", 1, 1, "asset", "debit", 0, 0),
                          account(8, "3000", "Equity", QJsonValue::Null, 0, "equity", "credit", 1, 1),
                          account(9, "3100", "Capital", 8, 1, "equity", "credit", 0, 1)};
    }
    // Keeps the server's order and matches the whole path. The list is empty when nothing matches,
    // so first and last need a request to exist.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
};
