#pragma once

#include "core/class/controller.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

// Makes a full backup every `backup_interval_hours` hours while
// `auto_backup_enabled` is on, and gives the status line of the automatic
// backup card. The local backup route registers it at its first opening and
// the registry keeps it to the end of the run, so the schedule keeps running
// after the page is left.
//
// With a backup password set, every automatic backup is encrypted under the
// key the secret store keeps for it; without that key the tick is skipped
// and the error log says why.
class AutoBackupService : public Controller {
    Q_OBJECT
public:
    explicit AutoBackupService(QObject* parent = nullptr);
    ~AutoBackupService() override;

    // Reads the settings and resumes the schedule when it is on.
    void onInit() override;
    void onClose() override;

    bool isEnabled() const { return m_enabled; }
    int intervalHours() const { return m_intervalHours; }
    std::optional<QDateTime> lastBackupTime() const { return m_lastBackupTime; }
    std::optional<QDateTime> nextBackupTime() const { return m_nextBackupTime; }
    bool isTimerRunning() const { return m_timer && m_timer->isActive(); }

    void startAutoBackup();
    void stopAutoBackup();
    void toggleAutoBackup();
    QString getStatusText() const;

    // Tests: the length of one "hour" of the schedule in ms, the clock, and
    // the backups run on the calling thread instead of a worker.
    struct Timing {
        qint64 hourMs = 3'600'000;
        std::function<QDateTime()> now;
        bool inlineRun = false;
    };
    static void setTimingForTesting(std::optional<Timing> timing);
    // Runs one tick now, as the timer would (tests).
    void tickForTesting() { _performAutoBackup(); }

Q_SIGNALS:
    // One automatic backup ended (ok: it made a file).
    void backupFinished(bool ok);

private:
    void _loadSettings();
    void _startAutoBackupIfEnabled();
    void _performAutoBackup();
    static bool _compressionEnabled();
    void finishBackup(bool ok, const QString& error);
    QDateTime now() const;
    qint64 hourMs() const;

    QPointer<QTimer> m_timer;
    bool m_enabled = false;
    int m_intervalHours = 24;
    std::optional<QDateTime> m_lastBackupTime;
    std::optional<QDateTime> m_nextBackupTime;
    bool m_running = false;
};
