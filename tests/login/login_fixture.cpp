/*
 * Builds the surroundings that the login tests share: services, a root window, local users and
 * fake servers. SetUp lowers the cost of password hashing and records notices; TearDown takes the
 * window away before the servers it may talk to and restores the global settings. The helpers
 * write straight to the database and the preferences, so a server or a preference must be set up
 * before openApp if the window is to see it at start.
 */
#include "login/login_fixture.h"

#include "controller/devices/pending_approval_controller.h"
#include "core/constant/app_link.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void LoginTest::SetUp() {
    NavoTest::SetUp();
    PasswordHash::setCost(PasswordHash::minimumCost());
    Services::put<SessionManager>(new SessionManager);
    auto* snackbar = Services::put<SnackbarService>(new SnackbarService, true);
    // The snackbar service is also the context object, so the connection ends with it.
    QObject::connect(snackbar, &SnackbarService::noticeRequested, snackbar,
                     [this](const SnackbarService::Notice& n) { notices.append(n); });
}

void LoginTest::TearDown() {
    app.reset();
    cloud.reset();
    company.reset();
    PendingApprovalController::setDefaultIntervals(0, 0);
    AppLink::reset();
    NavoTest::TearDown();
    // The cost is a process-wide setting and would otherwise carry over into later tests.
    PasswordHash::setCost(PasswordHash::interactiveCost());
}

// The bindings are registered before the window is built. Activating and exposing it lets
// simulated keys reach its fields. The fixture keeps ownership of the returned window; an empty
// route leaves it without a start.
MyApp* LoginTest::openApp(const QString& route) {
    InitialBindings::dependencies();
    app = std::make_unique<MyApp>();
    app->resize(1100, 760);
    app->show();
    QApplication::setActiveWindow(app.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    if (!route.isEmpty()) app->start(route);
    return app.get();
}

// The password is given in plain text and stored as a hash. Every user gets can_update_stock 1 and
// can_view_reports 0, whatever the type. A failed insert marks the test as failed but does not
// stop it.
QString LoginTest::addUser(const QString& userName, const QString& password, const QString& type, bool active,
                           const QString& name) {
    QSqlQuery q(SqliteService::db());
    q.prepare(QStringLiteral("INSERT INTO myadmin (user_name, name, password, user_type, is_active, can_update_stock, "
                             "can_view_reports) VALUES (?, ?, ?, ?, ?, 1, 0)"));
    q.addBindValue(userName);
    q.addBindValue(name);
    q.addBindValue(PasswordHash::hash(password));
    q.addBindValue(type);
    q.addBindValue(active ? 1 : 0);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.lastInsertId().toString();
}

// Maps column names to values, one map per row. A statement without a result, such as the DELETE
// some tests use, gives an empty list.
QList<QVariantMap> LoginTest::rows(const QString& sql) const {
    QList<QVariantMap> out;
    QSqlQuery q(SqliteService::db());
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i) row.insert(q.record().fieldName(i), q.value(i));
        out.append(row);
    }
    return out;
}

QList<QVariantMap> LoginTest::loginLog() const { return rows(QStringLiteral("SELECT * FROM login_log ORDER BY id")); }

// An empty result means either that the query failed or that there is no such user.
QString LoginTest::storedHash(const QString& userName) const {
    QSqlQuery q(SqliteService::db());
    q.prepare(QStringLiteral("SELECT password FROM myadmin WHERE user_name = ?"));
    q.addBindValue(userName);
    if (!q.exec() || !q.next()) return {};
    return q.value(0).toString();
}

FakeCompanyServer* LoginTest::startCloud() {
    cloud = std::make_unique<FakeCompanyServer>();
    EXPECT_TRUE(cloud->listen());
    prefs().setString(QStringLiteral("cloud_api_url"), cloud->baseUrl());
    return cloud.get();
}

FakeCompanyServer* LoginTest::startCompanyServer() {
    company = std::make_unique<FakeCompanyServer>();
    EXPECT_TRUE(company->listen());
    prefs().setString(QStringLiteral("api_url"), company->baseUrl());
    // The address is loaded after it was stored; in the other order AppLink would keep the
    // previous one.
    AppLink::loadApiUrl();
    return company.get();
}

