#pragma once

#include "core/functions/app_clock.h"
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>

#include <optional>

// One state of a running backup or restore.
struct BackupProgress {
    QString operation;
    int current = 0;
    int total = 100;
    QDateTime startTime;
    bool isCompleted = false;
    bool hasError = false;
    std::optional<QString> message;

    double progress() const;
    QString progressPercentage() const;
    qint64 elapsedSeconds(const QDateTime& now = AppClock::now()) const;
    QString elapsedTimeText(const QDateTime& now = AppClock::now()) const;
    std::optional<qint64> estimatedTimeRemaining(const QDateTime& now = AppClock::now()) const;
    QString estimatedTimeRemainingText(const QDateTime& now = AppClock::now()) const;
    QString statusMessage() const;
};
Q_DECLARE_METATYPE(BackupProgress)

// Broadcasts the state of the running backup or restore. Safe to call from a
// worker: listeners on the interface thread receive each state queued.
class BackupProgressService : public QObject {
    Q_OBJECT
public:
    static BackupProgressService& instance();

    void startOperation(const QString& operation);
    void updateProgress(int percent, const QString& message);
    void completeOperation(const QString& message);
    void failOperation(const QString& message);
    std::optional<BackupProgress> current() const;

Q_SIGNALS:
    void progressChanged(const BackupProgress& progress);

private:
    BackupProgressService();
    void publish(const BackupProgress& p);
    mutable QMutex m_lock;
    std::optional<BackupProgress> m_current;
};
