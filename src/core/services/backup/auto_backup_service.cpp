/*
 * Runs backups at a fixed interval while the option is on. onInit loads the stored settings and,
 * if enabled, starts a repeating timer; each tick goes to _performAutoBackup, which hands the work
 * to BackupManager and gets the result back in finishBackup. m_running spans that time so that two
 * automatic backups do not overlap. The on/off choice and the time of the last success are kept in
 * the preferences and so outlast a restart.
 */
#include "core/services/backup/auto_backup_service.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"


namespace {

const QString kEnabledKey = QStringLiteral("auto_backup_enabled");
const QString kIntervalKey = QStringLiteral("backup_interval_hours");
const QString kLastKey = QStringLiteral("last_backup_time");
const QString kSource = QStringLiteral("AutoBackupService");

// One value shared by all instances; while it is empty, the real clock and real hours apply.
std::optional<AutoBackupService::Timing>& testTiming() {
    static std::optional<AutoBackupService::Timing> t;
    return t;
}

}  // namespace

AutoBackupService::AutoBackupService(QObject* parent) : Controller(parent) {}

AutoBackupService::~AutoBackupService() { onClose(); }

void AutoBackupService::setTimingForTesting(std::optional<Timing> timing) { testTiming() = std::move(timing); }

// A test may set the hour length without a clock of its own; the application clock is then still
// used.
QDateTime AutoBackupService::now() const {
    const auto& t = testTiming();
    return t && t->now ? t->now() : AppClock::now();
}

// The length of an hour for the timer only. The times worked out for display keep counting 3600
// seconds.
qint64 AutoBackupService::hourMs() const {
    const auto& t = testTiming();
    return t ? t->hourMs : 3'600'000;
}

// The settings come first: starting needs both the enabled flag and the interval they set.
void AutoBackupService::onInit() {
    _loadSettings();
    _startAutoBackupIfEnabled();
}

void AutoBackupService::onClose() {
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
}

void AutoBackupService::_loadSettings() {
    m_enabled = prefs().getBool(kEnabledKey, false);
    m_intervalHours = prefs().getInt(kIntervalKey, 24);
    // A zero or negative interval would make a timer that fires without
    // pause: such a value counts as the default.
    if (m_intervalHours < 1) m_intervalHours = 24;
    const QString last = prefs().getString(kLastKey);
    const QDateTime at = QDateTime::fromString(last, Qt::ISODateWithMs);
    // A missing or unreadable time counts as no backup so far, which getStatusText shows with a
    // text of its own.
    m_lastBackupTime = at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
    Q_EMIT changed();
}

void AutoBackupService::_startAutoBackupIfEnabled() {
    if (m_enabled) startAutoBackup();
}

// Also serves as a restart: a timer already running is replaced, so the interval begins anew. It
// is reached from onInit too, so the message below also appears at program start while the option
// is on.
void AutoBackupService::startAutoBackup() {
    m_enabled = true;
    prefs().setBool(kEnabledKey, true);
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
    // Counted from now, not from the last backup: started at 10:00 with 24 hours, the next one is
    // due at 10:00 tomorrow.
    m_nextBackupTime = now().addSecs(qint64(m_intervalHours) * 3600);
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    // With real hours, an interval of 24 gives 86,400,000 ms.
    m_timer->setInterval(std::chrono::milliseconds(qint64(m_intervalHours) * hourMs()));
    connect(m_timer, &QTimer::timeout, this, &AutoBackupService::_performAutoBackup);
    m_timer->start();
    Q_EMIT changed();
    CustomDefaultDialogs::success(txt("1701"), txt("1702") + QStringLiteral(" ") + QString::number(m_intervalHours) +
                                                   QStringLiteral(" ") + txt("1626"));
}

// Ends only the timer. A backup already under way is not cancelled and still reports through
// finishBackup.
void AutoBackupService::stopAutoBackup() {
    m_enabled = false;
    prefs().setBool(kEnabledKey, false);
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
    m_nextBackupTime.reset();
    Q_EMIT changed();
    CustomDefaultDialogs::success(txt("1703"), txt("1704"));
}

void AutoBackupService::toggleAutoBackup() {
    if (m_enabled)
        stopAutoBackup();
    else
        startAutoBackup();
}

// Read at each tick, so a changed setting applies from the next automatic backup without a restart
// of the timer.
bool AutoBackupService::_compressionEnabled() { return prefs().getBool(QStringLiteral("backup_compression_enabled"), true); }

void AutoBackupService::_performAutoBackup() {
    // A tick that comes while the last backup still runs waits for the next.
    if (m_running) return;
    const bool compress = _compressionEnabled();
    const bool keyed = BackupSecurityService::instance().isPasswordProtected();
    // No one is there to type the password, so a protected backup depends on the stored key.
    // Without it nothing is written, rather than a backup without the password. m_running is still
    // false here, so the next tick tries again.
    if (keyed && !BackupSecurityService::instance().hasStoredKey()) {
        ErrorLogService::logError(kSource, QStringLiteral("Automatic backup skipped: a backup password is set but its "
                                                          "encryption key is missing from the secret store"));
        Q_EMIT backupFinished(false);
        return;
    }
    // Set before the manager is called, so that a result delivered before that call returns is not
    // overwritten and m_running does not stay true.
    m_running = true;
    const auto& t = testTiming();
    const BackupManager::Caller caller{this, t && t->inlineRun};
    const auto finished = [this](const BackupResult& r) { finishBackup(r.isSuccess, r.errorMessage); };
    if (keyed)
        BackupManager::instance().createStoredKeyBackup(compress, caller, finished);
    else
        BackupManager::instance().createEnhancedBackup(compress, false, QString(), caller, finished);
}

// The flag is cleared on failure too, or no later tick would start a backup. A failure leaves the
// last and next times as they were; backupFinished is sent either way.
void AutoBackupService::finishBackup(bool ok, const QString& error) {
    m_running = false;
    if (ok) {
        m_lastBackupTime = now();
        prefs().setString(kLastKey, m_lastBackupTime->toString(Qt::ISODateWithMs));
        m_nextBackupTime = m_lastBackupTime->addSecs(qint64(m_intervalHours) * 3600);
        Q_EMIT changed();
    } else {
        qInfo().noquote() << "❌ Automatic backup failed:" << error;
    }
    Q_EMIT backupFinished(ok);
}

// Shows the age in its largest fitting unit, rounded down: 45 minutes stay minutes, 150 minutes
// become 2 hours, and 50 hours become 2 days.
QString AutoBackupService::getStatusText() const {
    if (!m_enabled) return txt("1707");
    if (!m_lastBackupTime) return txt("1708");
    const qint64 minutes = m_lastBackupTime->secsTo(now()) / 60;
    const qint64 hours = minutes / 60;
    const QString since = txt("1709") + QStringLiteral(" ");
    if (minutes < 60) return since + QString::number(minutes) + QStringLiteral(" ") + txt("1625");
    if (hours > 23) return since + QString::number(hours / 24) + QStringLiteral(" ") + txt("1028");
    return since + QString::number(hours) + QStringLiteral(" ") + txt("1626");
}
