#pragma once

#include "core/constant/app_link.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/real_window.h"

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

inline const QStringList kOneLookLanguages{QStringLiteral("ar"), QStringLiteral("en")};
inline const QList<QSize> kOneLookSizes{QSize(1366, 768), QSize(1280, 720)};

// The program's window with a signed-in administrator, in a language and at
// a size, over the local system unless told otherwise.
class OneLookEveryPaper : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
    }
    void TearDown() override {
        window.reset();
        if (server) AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    RealWindow* openWindow(const QString& lang, const QString& route, QSize size = QSize(1366, 768),
                           const QString& mode = QStringLiteral("local")) {
        window.reset();
        Services::remove<LocaleController>(true);
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        prefs().setString(QStringLiteral("mode"), mode);
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        prefs().setString(QStringLiteral("userName"), QStringLiteral("huda"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Huda"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("local_step"), QStringLiteral("2"));
        window = std::make_unique<RealWindow>(size);
        window->open(route);
        return window.get();
    }

    // Saves the window to /tmp/one_look_screens/<name>.png when NAVO_SHOTS=1.
    void shot(const QString& name) const;

    std::unique_ptr<RealWindow> window;
    std::unique_ptr<FakeCompanyServer> server;
};
