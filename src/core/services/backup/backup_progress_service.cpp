/*
 * Keeps the latest state of a running backup or restore and sends a copy to listeners at each
 * change. startOperation has to come first: it puts a fresh state in place, and the later updates
 * change a copy of that state and publish it. Storing is guarded by one mutex, while the signal
 * goes out after the mutex is released. The state computes its own percentage, elapsed time and
 * remaining time for display.
 */
#include "core/services/backup/backup_progress_service.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

// Clamped, so a current of 150 gives 1.0 and -5 gives 0.0.
double BackupProgress::progress() const { return std::clamp(current / 100.0, 0.0, 1.0); }

QString BackupProgress::progressPercentage() const {
    return QString::number(std::lround(progress() * 100)) + QStringLiteral("%");
}

qint64 BackupProgress::elapsedSeconds(const QDateTime& now) const { return startTime.secsTo(now); }

// Cut to whole units: 59 s stays in seconds, 119 s reads as 1 minute and 7199 s as 1 hour.
QString BackupProgress::elapsedTimeText(const QDateTime& now) const {
    const qint64 s = elapsedSeconds(now);
    if (s < 60) return QString::number(s) + translateDatabase(" ثانية", " seconds");
    if (s / 60 < 60) return QString::number(s / 60) + translateDatabase(" دقيقة", " minutes");
    return QString::number(s / 3600) + translateDatabase(" ساعة", " hours");
}

// Assumes a steady pace: 30 s spent at 25 percent gives 30 / 0.25 - 30 = 90 s left. At 0 percent
// there is nothing to divide by, hence no value.
std::optional<qint64> BackupProgress::estimatedTimeRemaining(const QDateTime& now) const {
    const double p = progress();
    if (p <= 0) return std::nullopt;
    const double s = double(elapsedSeconds(now));
    return qint64(s / p - s);
}

QString BackupProgress::estimatedTimeRemainingText(const QDateTime& now) const {
    const std::optional<qint64> r = estimatedTimeRemaining(now);
    if (!r) return translateDatabase("جاري الحساب...", "Calculating...");
    if (*r < 60) return translateDatabase("أقل من دقيقة", "Less than a minute");
    if (*r / 60 > 59) return QString::number(*r / 3600) + translateDatabase(" ساعة متبقية", " hours remaining");
    return QString::number(*r / 60) + translateDatabase(" دقيقة متبقية", " minutes remaining");
}

// A message that is set wins over both flags.
QString BackupProgress::statusMessage() const {
    if (message) return *message;
    if (hasError) return translateDatabase("فشلت العملية", "Operation failed");
    if (isCompleted) return translateDatabase("اكتملت العملية", "Operation completed");
    return translateDatabase("جاري العمل...", "Working...");
}

// Registers the type so that the signal can be queued to a listener in another thread.
BackupProgressService::BackupProgressService() { qRegisterMetaType<BackupProgress>(); }

BackupProgressService& BackupProgressService::instance() {
    static BackupProgressService s;
    return s;
}

void BackupProgressService::publish(const BackupProgress& p) {
    {
        QMutexLocker lock(&m_lock);
        m_current = p;
    }
    // Emitted outside the lock: a directly connected listener may call current(), which takes the
    // same non-recursive mutex.
    Q_EMIT progressChanged(p);
}

void BackupProgressService::startOperation(const QString& operation) {
    BackupProgress p;
    p.operation = operation;
    p.startTime = AppClock::now();
    publish(p);
}

void BackupProgressService::updateProgress(int percent, const QString& message) {
    std::optional<BackupProgress> p = current();
    // Before the first startOperation there is no state to change, so the call does nothing.
    if (!p) return;
    p->current = percent;
    p->message = message;
    p->isCompleted = false;
    p->hasError = false;
    publish(*p);
}

void BackupProgressService::completeOperation(const QString& message) {
    std::optional<BackupProgress> p = current();
    if (!p) return;
    p->current = 100;
    p->isCompleted = true;
    p->hasError = false;
    p->message = message;
    publish(*p);
}

void BackupProgressService::failOperation(const QString& message) {
    std::optional<BackupProgress> p = current();
    if (!p) return;
    // The percentage stays where it was, so the display shows how far the operation got.
    p->hasError = true;
    p->isCompleted = false;
    p->message = message;
    publish(*p);
}

std::optional<BackupProgress> BackupProgressService::current() const {
    QMutexLocker lock(&m_lock);
    return m_current;
}
