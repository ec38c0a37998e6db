#include "core/services/session_manager.h"

#include "core/services/my_services.h"
#include "core/services/service_registry.h"

SessionManager::SessionManager(int timeoutSeconds, QObject* parent)
    : QObject(parent), m_timeoutMs(timeoutSeconds * 1000) {
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: 45 seconds on the full timeout.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SessionManager::lockScreen);
}

SessionManager* SessionManager::get() { return Services::find<SessionManager>(); }

void SessionManager::onInit() { startSessionTimer(); }
void SessionManager::onClose() { m_timer.stop(); }

bool SessionManager::hasSession() const {
    MyServices* s = MyServices::instance();
    return s && !s->sharedPreferences().getString(QStringLiteral("id")).isEmpty();
}

bool SessionManager::isSessionLockEnabled() const {
    MyServices* s = MyServices::instance();
    return !s || s->sharedPreferences().getBool(QStringLiteral("session_lock_enabled"), true);
}

void SessionManager::startSessionTimer() {
    m_timer.stop();
    if (isSessionLockEnabled() && hasSession()) m_timer.start(m_timeoutMs);
}

void SessionManager::resetTimer() {
    if (!m_locked) startSessionTimer();
}

void SessionManager::unlock() {
    m_locked = false;
    Q_EMIT unlocked();
    startSessionTimer();
}

void SessionManager::setSessionLockEnabled(bool enabled) {
    if (MyServices* s = MyServices::instance())
        s->sharedPreferences().setBool(QStringLiteral("session_lock_enabled"), enabled);
    if (enabled)
        startSessionTimer();
    else
        m_timer.stop();
}

void SessionManager::lockScreen() {
    if (m_locked || !isSessionLockEnabled() || !hasSession()) return;
    m_locked = true;
    m_timer.stop();
    const QString mode = prefs().getString(QStringLiteral("mode")) == QLatin1String("online")
        ? QStringLiteral("online") : QStringLiteral("local");
    Q_EMIT lockScreenRequested(mode);
}
