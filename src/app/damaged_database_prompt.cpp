#include "app/damaged_database_prompt.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"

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

void finish(bool restored, const QString& error, const std::function<void(int)>& done) {
    QMessageBox* b = restored ? box(QMessageBox::Information, QStringLiteral("damagedDatabaseRestored"),
                                    translateDatabase("تمت استعادة آخر نسخة احتياطية. شغّل البرنامج من جديد لفتحها.",
                                                      "The latest backup was restored. Start the program again to open it."))
                              : box(QMessageBox::Critical, QStringLiteral("damagedDatabaseRestoreFailed"),
                                    translateDatabase("تعذّرت استعادة النسخة الاحتياطية:\n", "The backup could not be restored:\n") +
                                        error);
    b->setStandardButtons(QMessageBox::Ok);
    QObject::connect(b, &QMessageBox::finished, b, [restored, done](int) {
        if (done) done(restored ? 0 : 1);
    });
    b->open();
}

// A local backup: its work runs here, before the program has opened anything.
void restore(const QString& backup, const QString& password, const std::function<void(int)>& done) {
    BackupManager::instance().restoreWithRollback(backup, password, {QCoreApplication::instance(), true},
                                                  [done](const BackupResult& r) { finish(r.isSuccess, r.errorMessage, done); });
}

bool isEncrypted(const QString& path) {
    return path.endsWith(QLatin1String(".encrypted")) || path.endsWith(QLatin1String(".enc")) ||
           BackupSecurityService::isEncryptedFile(path);
}

}  // namespace

namespace DamagedDatabasePrompt {

QString latestBackup() {
    if (!QFileInfo(BackupManager::backupFolderPath()).isDir()) return {};
    for (const BackupInfo& b : BackupManager::instance().getBackupsList())
        if (b.type == DatabaseType::sqlite) return b.filePath;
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
        return t + translateDatabase("\nلا توجد نسخة احتياطية محلية لاستعادتها.", "\nThere is no local backup to restore.");
    return t + translateDatabase("\n\nيمكن استعادة آخر نسخة احتياطية مكانه (يبقى الملف التالف بجانبه):\n",
                                 "\n\nThe latest backup can be restored in its place (the damaged file is kept beside it):\n") +
           ltrIsolate(QFileInfo(latest).fileName()) + QStringLiteral(" — ") +
           ltrIsolate(formatBackupDate(QFileInfo(latest).lastModified()));
}

QMessageBox* open(const QString& message, std::function<void(int)> done) {
    QMessageBox* b = box(QMessageBox::Critical, QStringLiteral("damagedDatabase"), message);
    const QString latest = latestBackup();
    QPushButton* restoreButton = nullptr;
    if (!latest.isEmpty()) {
        restoreButton = b->addButton(translateDatabase("استعادة آخر نسخة احتياطية", "Restore the latest backup"),
                                     QMessageBox::AcceptRole);
        restoreButton->setObjectName(QStringLiteral("restoreLatestBackup"));
    }
    QPushButton* close = b->addButton(translateDatabase("إغلاق", "Close"), QMessageBox::RejectRole);
    close->setObjectName(QStringLiteral("closeProgram"));
    b->setDefaultButton(close);
    QObject::connect(b, &QMessageBox::finished, b, [b, restoreButton, latest, done](int) {
        if (!restoreButton || b->clickedButton() != restoreButton) {
            if (done) done(1);
            return;
        }
        if (!isEncrypted(latest)) {
            restore(latest, QString(), done);
            return;
        }
        auto* ask = new QInputDialog;
        ask->setObjectName(QStringLiteral("damagedDatabasePassword"));
        ask->setAttribute(Qt::WA_DeleteOnClose);
        ask->setLayoutDirection(direction());
        ask->setWindowTitle(QStringLiteral("NAVO"));
        ask->setLabelText(translateDatabase("كلمة مرور النسخ الاحتياطية:", "The backups' password:"));
        ask->setTextEchoMode(QLineEdit::Password);
        QObject::connect(ask, &QInputDialog::finished, ask, [ask, latest, done](int result) {
            if (result != QDialog::Accepted) {
                if (done) done(1);
                return;
            }
            restore(latest, ask->textValue(), done);
        });
        ask->open();
    });
    b->open();
    return b;
}

}  // namespace DamagedDatabasePrompt
