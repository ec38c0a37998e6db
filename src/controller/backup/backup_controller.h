#pragma once

#include "core/class/controller.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_types.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// One row of a backup's details: a label over its value (a path keeps more
// lines before it is cut).
struct BackupDetailRow {
    QString label;
    QString value;
    bool path = false;
};
// A group of rows under its heading (none for the file's own rows).
struct BackupDetailSection {
    QString heading;
    QList<BackupDetailRow> rows;
};

// The local backup screen's state and commands. The backup core's work
// (copies, encryption, restore) runs on a worker thread; the controller asks
// for confirmations and passwords, reports outcomes and, after a restore,
// makes the user close the program.
class BackupController : public Controller {
    Q_OBJECT
public:
    enum class PasswordMode { Plain, Setup, Restore, Current, New };
    using PasswordAnswer = std::function<void(std::optional<QString>)>;
    // How the page asks for a password (a dialog); tests answer directly.
    using PasswordAsker = std::function<void(PasswordMode, PasswordAnswer)>;
    using PathPicker = std::function<void(const QString& suggested, std::function<void(QString)>)>;

    explicit BackupController(QObject* parent = nullptr);
    void onInit() override;

    // State.
    bool isLoading() const { return m_loading; }
    bool isBusy() const { return !m_busy.isEmpty(); }
    // Tells the user the backup or restore under way has not finished.
    void sayStillBusy() const;
    // "backup" or "restore" while the core works.
    QString busyOperation() const { return m_busy; }
    const QList<BackupInfo>& backups() const { return m_backups; }
    DatabaseType databaseType() const { return m_databaseType; }
    const std::optional<BackupStatistics>& statistics() const { return m_statistics; }
    bool isPasswordProtected() const { return m_passwordProtected; }
    bool compressionEnabled() const { return m_compression; }

    // Commands.
    void loadBackups();
    void loadStatistics();
    void createEnhancedBackup();
    void restoreEnhancedBackup(const BackupInfo& backup);
    void deleteBackup(const BackupInfo& backup);
    void exportBackup(const BackupInfo& backup);
    void showBackupDetails(const BackupInfo& backup);
    // What the details of a backup show, in order: the file, what its
    // sidecar says, what it holds (a server database's backup), the path.
    QList<BackupDetailSection> backupDetails(const BackupInfo& backup) const;
    void importBackup();
    void openBackupsFolder();
    void setupPassword();
    void changePassword();
    void removePassword();
    void setCompression(bool on);
    void applySmartRetention();
    void showRestartDialog();

    void setPasswordAsker(PasswordAsker asker) { m_askPassword = std::move(asker); }
    void setSavePicker(PathPicker p) { m_pickSave = std::move(p); }
    void setOpenPicker(PathPicker p) { m_pickOpen = std::move(p); }
    // How the page shows a backup's details (its sheet, with Restore and
    // Export); a plain message when not set.
    using DetailsOpener = std::function<void(const BackupInfo&, const QList<BackupDetailSection>&)>;
    void setDetailsOpener(DetailsOpener open) { m_openDetails = std::move(open); }
    // The keys the session wrote; removed before the program ends after a
    // restore, so the next start asks for a sign-in.
    void setSessionKeys(std::function<QStringList()> keys) { m_sessionKeys = std::move(keys); }
    // Ends the program (QCoreApplication::exit by default).
    void setQuitForTesting(std::function<void(int)> quit) { m_quit = std::move(quit); }
    // Runs the core's file work on the calling thread (tests that drive no
    // loop).
    void setRunInlineForTesting(bool inlineRun) { m_inline = inlineRun; }

Q_SIGNALS:
    void busyChanged();

private:
    // Starts the manager's work for this controller; done sees its answer.
    using Work = std::function<void(const BackupManager::Caller&, BackupManager::Done)>;
    void runWork(const QString& operation, const Work& work, std::function<void(BackupResult)> done);
    void reload();
    void showError(const QString& message, const QString& fallbackKey);
    void ask(PasswordMode mode, PasswordAnswer answer);
    void runRestore(const BackupInfo& backup, const QString& password);
    void setPasswordState();

    bool m_loading = false;
    QString m_busy;
    QList<BackupInfo> m_backups;
    DatabaseType m_databaseType = DatabaseType::sqlite;
    std::optional<BackupStatistics> m_statistics;
    bool m_passwordProtected = false;
    bool m_compression = true;
    bool m_inline = false;
    PasswordAsker m_askPassword;
    PathPicker m_pickSave;
    PathPicker m_pickOpen;
    DetailsOpener m_openDetails;
    std::function<QStringList()> m_sessionKeys;
    std::function<void(int)> m_quit;
};
