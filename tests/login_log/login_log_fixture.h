/*
 * Gives the login log tests an open database, an admin user in the preferences, helpers that write
 * and count rows, and a company server on request. Rows are written, or the server scripted,
 * before a screen or controller is opened, because opening one loads its data.
 */
#pragma once

#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

// The real database with login_log rows written the way the lock dialog
// writes them (local time, "T", milliseconds), and a company server.
class LoginLogTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(SqliteService::db().isOpen());
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        // Comes last, so the server still exists while NavoTest tears down. It is null in tests
        // that started none.
        server.reset();
    }

    // The width is fixed, so sorting these texts also sorts them by time.
    static QString logTime(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

    // A session or reason left out is stored as NULL. The ASSERT inside ends only this helper, not
    // the calling test.
    void addLog(const QString& user, const QString& status, const QString& loginDate, const QVariant& session = {},
                const QVariant& reason = {}) {
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO login_log (username, login_status, login_date, session_id, failure_reason) "
                                 "VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(user);
        q.addBindValue(status);
        q.addBindValue(loginDate);
        q.addBindValue(session);
        q.addBindValue(reason);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // Rows lie one second apart from first, all in one transaction, which spares a commit per row.
    void addLogs(int n, const QString& user, const QString& status, const QDateTime& first) {
        SqliteService::db().transaction();
        for (int i = 0; i < n; ++i) addLog(user, status, logTime(first.addSecs(i)));
        SqliteService::db().commit();
    }
    // The condition goes into the SQL as it is; 1 is true for every row. An empty table gives 0,
    // while -1 means the query returned no row.
    int rows(const QString& where = QStringLiteral("1")) const {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM login_log WHERE ") + where));
        return q.next() ? q.value(0).toInt() : -1;
    }
    void exec(const QString& sql) {
        QSqlQuery q(SqliteService::db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    FakeCompanyServer* startServer() {
        EXPECT_TRUE(startCompanyServer(server, prefs(), 600));
        return server.get();
    }

    std::unique_ptr<FakeCompanyServer> server;
};
