#include "app/damaged_database_prompt.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

Qt::LayoutDirection direction() {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
}

QMessageBox* box(QMessageBox::Icon icon, const QString& name, const QString& message) {
    auto* b = new QMessageBox(icon, QStringLiteral("NAVO"), message);
    b->setObjectName(name);
    b->setAttribute(Qt::WA_DeleteOnClose);
    b->setLayoutDirection(direction());
    return b;
}

// The local (SQLite) backups of the folder, newest first; none when there
// is no folder (nothing is made).
QList<BackupInfo> localBackups() {
    QList<BackupInfo> out;
    if (!QFileInfo(BackupManager::backupFolderPath()).isDir()) return out;
    for (const BackupInfo& b : BackupManager::instance().getBackupsList())
        if (b.type == DatabaseType::sqlite) out.append(b);
    return out;
}

QString shownBackup(const QString& path) {
    return ltrIsolate(QFileInfo(path).fileName()) + QStringLiteral(" — ") +
           ltrIsolate(formatBackupDate(QFileInfo(path).lastModified()));
}

void showPrompt(const QString& message, const std::function<void(int)>& done);

// After the restore: a restored file ends the run (it is opened by the next
// start); a failed one says why and gives the choice back.
void finish(bool restored, const QString& error, const QString& message, const std::function<void(int)>& done) {
    QMessageBox* b = restored ? box(QMessageBox::Information, QStringLiteral("damagedDatabaseRestored"),
                                    translateDatabase("تمت استعادة النسخة الاحتياطية. شغّل البرنامج من جديد لفتحها.",
                                                      "The backup was restored. Start the program again to open it."))
                              : box(QMessageBox::Critical, QStringLiteral("damagedDatabaseRestoreFailed"),
                                    translateDatabase("تعذّرت استعادة النسخة الاحتياطية:\n", "The backup could not be restored:\n") +
                                        error);
    b->setStandardButtons(QMessageBox::Ok);
    QObject::connect(b, &QMessageBox::finished, b, [restored, message, done](int) {
        if (restored) {
            if (done) done(0);
            return;
        }
        showPrompt(message, done);
    });
    b->open();
}

// A local backup: its work runs here, before the program has opened anything.
void restore(const QString& backup, const QString& password, const QString& message, const std::function<void(int)>& done) {
    BackupManager::instance().restoreWithRollback(
        backup, password, {QCoreApplication::instance(), true},
        [message, done](const BackupResult& r) { finish(r.isSuccess, r.errorMessage, message, done); });
}

// The password first when the backup is encrypted; Cancel gives the
// choice back.
void restoreAsked(const QString& backup, const QString& message, const std::function<void(int)>& done) {
    if (!BackupManager::isEncryptedBackup(backup)) {
        restore(backup, QString(), message, done);
        return;
    }
    auto* ask = new QInputDialog;
    ask->setObjectName(QStringLiteral("damagedDatabasePassword"));
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setLayoutDirection(direction());
    ask->setWindowTitle(QStringLiteral("NAVO"));
    ask->setLabelText(translateDatabase("كلمة مرور النسخ الاحتياطية:", "The backups' password:"));
    ask->setTextEchoMode(QLineEdit::Password);
    QObject::connect(ask, &QInputDialog::finished, ask, [ask, backup, message, done](int result) {
        if (result != QDialog::Accepted) return showPrompt(message, done);
        restore(backup, ask->textValue(), message, done);
    });
    ask->open();
}

// The list of the folder's local backups, newest first, the one offered
// chosen; OK restores the one picked, Cancel gives the choice back.
void chooseBackup(const QList<BackupInfo>& backups, const QString& offered, const QString& message,
                  const std::function<void(int)>& done) {
    auto* pick = new QInputDialog;
    pick->setObjectName(QStringLiteral("damagedDatabaseBackupChoice"));
    pick->setAttribute(Qt::WA_DeleteOnClose);
    pick->setLayoutDirection(direction());
    pick->setWindowTitle(QStringLiteral("NAVO"));
    pick->setLabelText(translateDatabase("اختر النسخة الاحتياطية التي تُستعاد مكان الملف التالف:",
                                         "Choose the backup to restore in place of the damaged file:"));
    pick->setOption(QInputDialog::UseListViewForComboBoxItems);
    QStringList shown;
    QStringList paths;
    for (const BackupInfo& b : backups) {
        shown.append(shownBackup(b.filePath));
        paths.append(b.filePath);
    }
    pick->setComboBoxItems(shown);
    if (const qsizetype at = paths.indexOf(offered); at >= 0) pick->setTextValue(shown.at(at));
    QObject::connect(pick, &QInputDialog::finished, pick, [pick, shown, paths, message, done](int result) {
        const qsizetype at = shown.indexOf(pick->textValue());
        if (result != QDialog::Accepted || at < 0) return showPrompt(message, done);
        restoreAsked(paths.at(at), message, done);
    });
    pick->open();
}

QMessageBox* prompt(const QString& message, const std::function<void(int)>& done) {
    QMessageBox* b = box(QMessageBox::Critical, QStringLiteral("damagedDatabase"), message);
    const QList<BackupInfo> backups = localBackups();
    const QString latest = DamagedDatabasePrompt::latestBackup();
    QPushButton* restoreButton = nullptr;
    if (!latest.isEmpty()) {
        restoreButton = b->addButton(translateDatabase("استعادة آخر نسخة احتياطية", "Restore the latest backup"),
                                     QMessageBox::AcceptRole);
        restoreButton->setObjectName(QStringLiteral("restoreLatestBackup"));
    }
    QPushButton* chooseButton = nullptr;
    if (!backups.isEmpty()) {
        chooseButton = b->addButton(translateDatabase("اختيار نسخة أخرى…", "Choose another backup…"), QMessageBox::ActionRole);
        chooseButton->setObjectName(QStringLiteral("chooseBackup"));
    }
    QPushButton* close = b->addButton(translateDatabase("إغلاق", "Close"), QMessageBox::RejectRole);
    close->setObjectName(QStringLiteral("closeProgram"));
    b->setDefaultButton(close);
    QObject::connect(b, &QMessageBox::finished, b, [b, restoreButton, chooseButton, backups, latest, message, done](int) {
        if (restoreButton && b->clickedButton() == restoreButton) return restoreAsked(latest, message, done);
        if (chooseButton && b->clickedButton() == chooseButton) return chooseBackup(backups, latest, message, done);
        if (done) done(1);
    });
    b->open();
    return b;
}

void showPrompt(const QString& message, const std::function<void(int)>& done) { prompt(message, done); }

}  // namespace

namespace DamagedDatabasePrompt {

QString latestBackup() {
    // The offer is the newest backup the restore takes: one it would refuse
    // (a newer program's, cut, not ours) is passed over, not offered again
    // at every start.
    for (const BackupInfo& b : localBackups())
        if (BackupManager::instance().restoreRefusal(b.filePath).isEmpty()) return b.filePath;
    return {};
}

QString text(const QString& databasePath, const QString& findings, bool whileOpen) {
    QString t = translateDatabase("ملف قاعدة البيانات تالف:\n", "The database file is damaged:\n") + ltrIsolate(databasePath) +
                QStringLiteral("\n\n") + findings.section(QLatin1Char('\n'), 0, 2) + QStringLiteral("\n\n") +
                (whileOpen ? translateDatabase("توقّف البرنامج عن الكتابة في الملف، ولن يعمل عليه.",
                                               "The program stopped writing to the file and will not work on it.")
                           : translateDatabase("لم يُغيَّر شيء في الملف، ولن يعمل البرنامج عليه.",
                                               "Nothing in the file was changed, and the program will not work on it."));
    const QString latest = latestBackup();
    if (latest.isEmpty())
        return t + (localBackups().isEmpty()
                        ? translateDatabase("\nلا توجد نسخة احتياطية محلية لاستعادتها.", "\nThere is no local backup to restore.")
                        : translateDatabase("\nلا تصلح أي نسخة احتياطية محلية للاستعادة.",
                                            "\nNone of the local backups can be restored."));
    return t + translateDatabase("\n\nيمكن استعادة آخر نسخة احتياطية مكانه (يبقى الملف التالف بجانبه):\n",
                                 "\n\nThe latest backup can be restored in its place (the damaged file is kept beside it):\n") +
           shownBackup(latest);
}

QMessageBox* open(const QString& message, std::function<void(int)> done) { return prompt(message, done); }

}  // namespace DamagedDatabasePrompt
