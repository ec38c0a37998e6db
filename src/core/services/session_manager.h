#pragma once

#include "core/class/lifecycle.h"

#include <QObject>
#include <QTimer>

// Locks the application after a stretch without pointer activity. The timer
// runs only while somebody is signed in (a stored "id"): the sign-in, set-up
// and pending-approval pages have no way past a lock screen, which accepts
// only the signed-in user's password. The sign-in arms the timer by calling
// startSessionTimer() once it has stored the session; the main layouts'
// pointer activity arms it too.
class SessionManager : public QObject, public Lifecycle {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutSeconds = 900;

    explicit SessionManager(int timeoutSeconds = kDefaultTimeoutSeconds, QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    void startSessionTimer();
    bool isSessionLockEnabled() const;
    void resetTimer();
    void unlock();
    void setSessionLockEnabled(bool enabled);

    bool isLocked() const { return m_locked; }
    bool isTimerRunning() const { return m_timer.isActive(); }
    // -1 when no timer runs.
    int remainingMs() const { return m_timer.remainingTime(); }
    int timeoutMs() const { return m_timeoutMs; }
    // Takes effect at the next start of the timer (tests use short ones).
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    static SessionManager* get();

Q_SIGNALS:
    // The interface opens the lock screen of the given system ("online" or "local").
    void lockScreenRequested(const QString& mode);
    // The lock screen closes itself.
    void unlocked();

private:
    void lockScreen();
    bool hasSession() const;

    QTimer m_timer;
    int m_timeoutMs;
    bool m_locked = false;
};
