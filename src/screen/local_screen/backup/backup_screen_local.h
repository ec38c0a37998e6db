/*
 * Declares the backup page and the pointers through which it is repainted. The build methods
 * create the widgets, and the refresh methods later write to them from the state of the two
 * services.
 */
#pragma once

#include "controller/backup/backup_controller.h"
#include "core/services/backup/auto_backup_service.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QStackedWidget;
class CustomDataTable;
class QFrame;

// "/localBackup": the local backups with their actions, the backup
// settings and the statistics, over the BackupController and the
// AutoBackupService that its route registers.
class BackupScreenLocal : public QWidget {
    Q_OBJECT
public:
    explicit BackupScreenLocal(QWidget* parent = nullptr);
    // Returns null once the controller has been destroyed.
    BackupController* controller() const { return m_c; }
    AutoBackupService* autoBackup() const { return m_auto; }

private:
    QWidget* buildTopActionsBar();
    QWidget* buildSettingsCard();
    QWidget* buildAutoBackupCard();
    void refreshAutoBackup();
    void refresh();
    void refreshBusy();
    void askPassword(BackupController::PasswordMode mode, BackupController::PasswordAnswer answer);
    void showInfo();
    void showSecuritySettings();
    void showStatistics();

    // Both services live outside this widget, so they are held by guarded pointers that turn null
    // when the object is deleted.
    QPointer<BackupController> m_c;
    QPointer<AutoBackupService> m_auto;
    // The widgets below belong to the Qt parent tree; these are plain pointers for updating and
    // must not be deleted here.
    QCheckBox* m_autoSwitch = nullptr;
    QLabel* m_autoStatus = nullptr;
    QLabel* m_dbType = nullptr;
    QCheckBox* m_encrypt = nullptr;
    QLabel* m_encryptNote = nullptr;
    QCheckBox* m_compress = nullptr;
    QLabel* m_count = nullptr;
    QStackedWidget* m_listStack = nullptr;
    CustomDataTable* m_table = nullptr;
    QFrame* m_busy = nullptr;
    QLabel* m_busyTitle = nullptr;
    QProgressBar* m_busyBar = nullptr;
    QLabel* m_busyText = nullptr;
};
