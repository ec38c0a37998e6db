#pragma once

#include "app/app_navigator.h"
#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "core/functions/password_hash.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/snackbar_service.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QApplication>
#include <QTest>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <ostream>

// The real root window over the test's private folders and database, with
// cheap password hashes and a recorder of transient notices.
class LoginTest : public NavoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the root window (as start-up does) and opens route.
    MyApp* openApp(const QString& route = QString());
    AppNavigator* nav() const { return app ? app->navigator() : nullptr; }
    QString route() const { return nav() ? nav()->currentRoute() : QString(); }

    // Inserts a local user and returns its id.
    QString addUser(const QString& userName, const QString& password, const QString& type = QStringLiteral("admin"),
                    bool active = true, const QString& name = QStringLiteral("User"));
    QList<QVariantMap> rows(const QString& sql) const;
    QList<QVariantMap> loginLog() const;
    QString storedHash(const QString& userName) const;

    // A fake server standing in for the vendor's cloud (cloud_api_url).
    FakeCompanyServer* startCloud();
    // A fake company server at api_url.
    FakeCompanyServer* startCompanyServer();

    // English for the whole test, the window included (it reads "lang").
    void useEnglish() {
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        setLanguage(QStringLiteral("en"));
    }

    // The text of the last recorded dialog.
    QString lastDialogMessage() const { return dialogs->lastRequest().message; }

    std::unique_ptr<MyApp> app;
    std::unique_ptr<FakeCompanyServer> cloud;
    std::unique_ptr<FakeCompanyServer> company;
    QList<SnackbarService::Notice> notices;
};
