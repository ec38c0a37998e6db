/*
 * Gives each test a process state of its own and takes it down afterwards. SetUp() points the
 * environment at a temporary directory before it builds the services, and TearDown() drops
 * services and database before the old environment returns and the directory is removed. The
 * registry, the database handle and the environment belong to the whole process, so both orders
 * matter.
 */
#include "support/navo_test.h"

#include "core/class/secure_http_client.h"
#include "core/localization/my_translation.h"
#include "core/services/app_paths.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

void NavoTest::SetUp() {
    m_tmp = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_tmp->isValid());
    m_oldLocal = qgetenv("LOCALAPPDATA");
    m_oldHome = qgetenv("HOME");
    qputenv("LOCALAPPDATA", m_tmp->filePath(QStringLiteral("appdata")).toUtf8());
    qputenv("HOME", m_tmp->filePath(QStringLiteral("home")).toUtf8());
    // The database handle is process-wide: never let one test see another's file.
    if (SqliteService::isOpen()) SqliteService::close();
    Services::reset();
    ErrorLogService::resetPath();
    SecureHttpClient::reset();
    Services::put<MyServices>((new MyServices)->init());
    setLanguage(QStringLiteral("ar"));
    dialogs = new RecordingDialogs;
    Services::putNamed(Services::nameOf<DialogPresenter>(), dialogs, true);
}

void NavoTest::TearDown() {
    Services::reset();
    if (SqliteService::isOpen()) SqliteService::close();
    ErrorLogService::resetPath();
    SecureHttpClient::reset();
    // The registry has been emptied by now, so the presenter must not be reached through this
    // pointer any more.
    dialogs = nullptr;
    qputenv("LOCALAPPDATA", m_oldLocal);
    qputenv("HOME", m_oldHome);
    m_tmp.reset();
}

QString NavoTest::navoDbDir() const { return AppPaths::navoDbDir(); }

Preferences& NavoTest::prefs() { return MyServices::instance()->sharedPreferences(); }

void NavoTest::setLanguage(const QString& lang) {
    MyServices::instance()->lang = lang;
    MyTranslation::setCurrentLanguage(lang);
    QGuiApplication::setLayoutDirection(lang == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

bool NavoTest::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    // Under the sanitizers the default 4000 ms become 16000.
    timeoutMs = testTimeLimit(timeoutMs);
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs) return false;
        // Waiting here runs the event loop, so the signals and timers that the condition depends
        // on are delivered between two checks.
        QTest::qWait(10);
    }
    return true;
}
