/*
 * Plays a fixed list of timed messages on one single-shot timer, then hands over to the first
 * route. onInit() takes the list and starts at index 0. runStep() does a step's work, shows its
 * message and arms the timer, whose timeout runs the next index or, after the last one,
 * navigate(). Navigation waits while StartupProgress is pending, and onClose() stops the timer so
 * that no further step follows.
 */
#include "controller/splash/splash_controller.h"

#include "controller/auth/system_login_controller.h"
#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/startup_progress.h"

#include <QDebug>

namespace {
// One value for the whole process, read each time a step arms the timer, so a change counts from
// the next step on. At 1.0 the pauses of sequence() add up to 3400 ms, at 0.1 to 340 ms.
double g_pauseScale = 1.0;
}

void SplashController::setPauseScale(double scale) { g_pauseScale = scale; }

SplashController::SplashController(QObject* parent) : Controller(parent) {
    m_stepTimer.setSingleShot(true);
}

QList<SplashController::Step> SplashController::sequence() {
    return {
        {QStringLiteral("مرحباً بك"), QStringLiteral("Welcome"), 0.0, 600, {}},
        {QStringLiteral("جاري التحضير..."), QStringLiteral("Preparing..."), 0.1, 500, {}},
        {QStringLiteral("بدء التشغيل..."), QStringLiteral("Starting..."), 0.2, 400, {}},
        {QStringLiteral("تحميل الإعدادات..."), QStringLiteral("Loading settings..."), 0.3, 500,
         [] { AppLink::loadApiUrl(); }},
        {QStringLiteral("الإعدادات جاهزة"), QStringLiteral("Settings ready"), 0.4, 300, {}},
        {QStringLiteral("تحضير الواجهة..."), QStringLiteral("Preparing interface..."), 0.8, 400, {}},
        {QStringLiteral("اللمسات الأخيرة..."), QStringLiteral("Final touches..."), 0.95, 300, {}},
        {QStringLiteral("جاهز!"), QStringLiteral("Ready!"), 1.0, 400, {}},
    };
}

void SplashController::onInit() {
    m_steps = sequence();
    runStep(0);
}

void SplashController::onClose() {
    m_stepTimer.stop();
}

void SplashController::runStep(int index) {
    if (index >= m_steps.size()) {
        navigate();
        return;
    }
    const Step& s = m_steps.at(index);
    const bool last = index == m_steps.size() - 1;
    if (s.before) {
        try {
            s.before();
        } catch (const std::exception& e) {
            // A failed step must not keep the splash on screen.
            qWarning().noquote() << "❌ Splash error:" << e.what();
            // Jumps to the closing step: with eight steps, a failure at index 3 goes on at index
            // 7, and the failed step's own message is not shown. The last step must not have work
            // that throws, or this call would repeat without end.
            runStep(m_steps.size() - 1);
            return;
        }
    }
    m_message = MyTranslation::currentLanguage() == QLatin1String("ar") ? s.ar : s.en;
    m_progress = s.progress;
    Q_EMIT messageChanged(m_message);
    Q_EMIT progressChanged(m_progress);
    Q_EMIT changed();
    // The timer is reused for each step. Without dropping the previous connection, a timeout would
    // also run the earlier steps' handlers again.
    m_stepTimer.disconnect();
    connect(&m_stepTimer, &QTimer::timeout, this, [this, index, last] {
        if (last)
            navigate();
        else
            runStep(index + 1);
    });
    // The product is cut down to whole milliseconds, so a very small scale gives 0 and the step
    // ends on the next pass of the event loop.
    m_stepTimer.start(int(s.pauseMs * g_pauseScale));
}

void SplashController::navigate() {
    // The start-up steps run while the splash shows; the first screen needs
    // them all, so a splash that is through its messages waits for them.
    StartupProgress* progress = StartupProgress::instance();
    if (progress->isPending()) {
        // Comes back through navigate() rather than going straight on, so the pending check and
        // the stored session are read afresh at that moment.
        progress->whenReady(this, [this] { navigate(); });
        return;
    }
    const QString route = nextRoute();
    Q_EMIT finished(route);
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(route);
}

QString SplashController::nextRoute() {
    Preferences& p = prefs();
    // No stored id means nobody is signed in, whatever mode or user type is still stored.
    if (p.getString(QStringLiteral("id")).isEmpty()) return QStringLiteral("/systemLogin");
    // The same landing a fresh sign-in chooses.
    return SystemLoginControllerImp::homeRoute(p.getString(QStringLiteral("mode")) == QLatin1String("online"),
                                               p.getString(QStringLiteral("userType")));
}
