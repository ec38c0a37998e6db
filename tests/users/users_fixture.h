/*
 * Lets controllers run in tests without pages, with the sign-in kept in the preferences. SetUp
 * registers a RecordingNavigator under the Navigator service name, so code that looks it up there
 * leaves its calls in a list the test can read. The helpers write and read the myadmin table by
 * plain SQL, past the controllers. A fake company server exists only in tests that call
 * startServer.
 */
#pragma once

#include "core/class/crud.h"
#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/functions/password_hash.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

// Remembers where controllers navigate, without pages.
class RecordingNavigator : public Navigator {
    Q_OBJECT
public:
    struct Call {
        QString how;  // "to", "off", "offAll", "back"
        QString route;
        QVariant args;
    };
    // The result callback is dropped, so a caller that waits for a page's result hears nothing
    // here.
    void to(const QString& name, const QVariant& args = {}, ResultCallback = {}) override { push("to", name, args); }
    void off(const QString& name, const QVariant& args = {}) override { push("off", name, args); }
    void offAllNamed(const QString& name, const QVariant& args = {}) override { push("offAll", name, args); }
    // Only the call is recorded. No history is kept, so the current route and arguments stay as
    // they were.
    void back(const QVariant& = {}) override { calls.append({"back", {}, {}}); }
    QString currentRoute() const override { return m_current; }
    QVariant arguments() const override { return m_args; }
    QStringList stack() const override { return {m_current}; }
    void setArguments(const QVariant& args) { m_args = args; }

    QList<Call> calls;

private:
    void push(const QString& how, const QString& route, const QVariant& args) {
        calls.append({how, route, args});
        m_current = route;
        m_args = args;
    }
    QString m_current;
    QVariant m_args;
};

// The real database in the test's folder, cheap password hashes, a signed-in
// administrator and a navigator that only records.
class UsersTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        PasswordHash::setCost(PasswordHash::minimumCost());
        // A closed database ends SetUp here, and GoogleTest then skips the test body, which would
        // otherwise meet a null nav.
        ASSERT_TRUE(SqliteService::db().isOpen());
        nav = new RecordingNavigator;
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        signInAs("admin");
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        // Does nothing when the test never started a server.
        server.reset();
        PasswordHash::setCost(PasswordHash::interactiveCost());
    }

    // No login takes place; the preferences are simply overwritten, so a test may call this again
    // to change the user.
    void signInAs(const QString& userType, const QString& id = QStringLiteral("1")) {
        prefs().setString(QStringLiteral("id"), id);
        prefs().setString(QStringLiteral("userType"), userType);
        prefs().setString(QStringLiteral("name"), QStringLiteral("Signed In"));
    }

    QString addUser(const QString& userName, const QString& name, const QString& type = QStringLiteral("cashier"),
                    bool active = true, const QStringList& flags = {}) {
        QString cols = QStringLiteral("user_name, name, password, user_type, is_active");
        QString marks = QStringLiteral("?, ?, ?, ?, ?");
        // Columns and marks have to grow together: one flag can_view_reports adds that column and
        // a literal 1 after the five question marks. Column names cannot be bound, so each flag
        // must be a real column of myadmin.
        for (const QString& f : flags) {
            cols += QStringLiteral(", ") + f;
            marks += QStringLiteral(", 1");
        }
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO myadmin (%1) VALUES (%2)").arg(cols, marks));
        q.addBindValue(userName);
        q.addBindValue(name);
        // The plain password follows from the user name: "boss" gets "secret-boss".
        q.addBindValue(PasswordHash::hash(QStringLiteral("secret-") + userName));
        q.addBindValue(type);
        q.addBindValue(active ? 1 : 0);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q.lastInsertId().toString();
    }

    // The condition goes into the SQL as it stands. Only the first match is returned, and no match
    // gives an empty map, whose values read as 0 or empty text.
    QVariantMap row(const QString& where) const {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM myadmin WHERE ") + where));
        QVariantMap out;
        if (!q.next()) return out;
        for (int i = 0; i < q.record().count(); ++i) out.insert(q.record().fieldName(i), q.value(i));
        return out;
    }
    int count(const QString& sql) const {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(sql));
        // -1 marks a query without a row, which a real count of 0 is not.
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The connection's count of written rows: unchanged means nothing was written.
    int totalChanges() const { return count(QStringLiteral("SELECT total_changes()")); }

    FakeCompanyServer* startServer() {
        // The fixture keeps ownership; the returned pointer is valid until TearDown.
        EXPECT_TRUE(startCompanyServer(server, prefs(), 600));
        return server.get();
    }

    QString lastTitle() const { return dialogs->lastRequest().title; }
    QString lastMessage() const { return dialogs->lastRequest().message; }

    RecordingNavigator* nav = nullptr;
    std::unique_ptr<FakeCompanyServer> server;
};
