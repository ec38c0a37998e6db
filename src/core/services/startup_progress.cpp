/*
 * One pending flag decides whether a callback runs at once or waits for the ready signal.
 */
#include "core/services/startup_progress.h"

StartupProgress* StartupProgress::instance() {
    static StartupProgress* p = new StartupProgress;
    return p;
}

void StartupProgress::begin() { m_pending = true; }

void StartupProgress::finish() {
    if (!m_pending) return;
    // Cleared before the signal, so a callback that calls whenReady again runs immediately.
    m_pending = false;
    Q_EMIT ready();
}

void StartupProgress::whenReady(QObject* context, std::function<void()> fn) {
    if (!m_pending) {
        fn();
        return;
    }
    // Single-shot: a later begin and finish won't run fn again.
    connect(this, &StartupProgress::ready, context, std::move(fn), Qt::SingleShotConnection);
}
