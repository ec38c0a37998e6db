/*
 * Opens a backup into a plain file for a restore, and seals or opens the restore's rollback copy.
 * In unseal, current holds the path reached so far and name the file name still to be stripped;
 * decryption moves both on before decompression reads them. The backup itself is only read, as
 * each step writes a new file in the work folder. The rollback pair shares the ".encrypted" suffix
 * as its sole mark of a sealed copy.
 */
#include "core/services/backup/backup_unsealing.h"

#include "core/localization/my_translation.h"
#include "core/services/backup/backup_file_steps.h"
#include "core/services/backup/backup_progress_service.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/backup/backup_work_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace BackupUnsealing {

QString stripSuffix(const QString& name, const QStringList& suffixes) {
    // The size test keeps a name that is nothing but a suffix from becoming empty: ".gz" gives
    // ".gz.out".
    for (const QString& s : suffixes)
        if (name.endsWith(s) && name.size() > s.size()) return name.left(name.size() - s.size());
    // The result differs from name in every case, so a step that reads and writes in the same
    // folder does not overwrite its own source.
    return name + QStringLiteral(".out");
}

Outcome unseal(const QString& backup, bool encrypted, bool compressed, const QString& password,
               const BackupWorkFolder& work, BackupProgressService* progress) {
    BackupSecurityService& security = BackupSecurityService::instance();
    // The first text goes to the progress channel, if there is one, and the second to the caller.
    const auto stop = [progress](const QString& reported, const QString& text) {
        if (progress) progress->failOperation(reported);
        return Outcome{{}, text};
    };
    const auto report = [progress](int percent, const QString& text) {
        if (progress) progress->updateProgress(percent, text);
    };
    QString current = backup;
    QString name = QFileInfo(backup).fileName();
    if (encrypted) {
        // Refused before decryptFile, which would take an empty password as a request for the
        // stored key.
        if (password.isEmpty()) {
            const QString t = translateDatabase("النسخة مشفرة وتتطلب كلمة مرور", "Backup is encrypted and requires a password");
            return stop(t, t);
        }
        report(20, translateDatabase("جاري فك تشفير النسخة...", "Decrypting backup..."));
        // "a.db.gz.enc" becomes "a.db.gz" here and "a.db" after decompression.
        name = stripSuffix(name, {QStringLiteral(".encrypted"), QStringLiteral(".enc")});
        const QString out = work.filePath(name);
        bool damaged = false;
        if (!security.decryptFile(current, out, password, nullptr, &damaged)) {
            // The password is the one set, or part of the file opened under
            // it: what fails then is the file.
            if (damaged || security.verifyPassword(password))
                return stop(translateDatabase("فشل فك التشفير - الملف تالف", "Decryption failed - the file is damaged"),
                            translateDatabase("ملف النسخة تالف (مقطوع أو معدّل) ولا يمكن فك تشفيره؛ كلمة المرور ليست السبب.",
                                              "The backup file is damaged (cut or changed) and cannot be decrypted; "
                                              "the password is not the cause."));
            return stop(translateDatabase("فشل فك التشفير - كلمة مرور خاطئة؟", "Decryption failed - wrong password?"),
                        translateDatabase("فشل فك التشفير. تأكد من كلمة المرور.", "Decryption failed. Check the password."));
        }
        current = out;
    }
    // The suffix is tested on the decrypted file too, so a .gz inside an encrypted backup is
    // unpacked even when compressed is false.
    if (compressed || current.endsWith(QLatin1String(".gz"))) {
        report(30, translateDatabase("جاري فك ضغط النسخة...", "Decompressing backup..."));
        const QString out = work.filePath(stripSuffix(name, {QStringLiteral(".gz")}));
        // Tells a gzip stream that ends early, which stops here with an error, from other
        // failures, which leave current at the file before this step.
        bool cut = false;
        if (BackupSecurityService::decompressFile(current, out, nullptr, &cut)) current = out;
        else if (cut) return Outcome{{}, BackupFileSteps::cutText()};
    }
    return Outcome{current, {}};
}

QString sealRollbackCopy(const QString& plain) {
    BackupSecurityService& security = BackupSecurityService::instance();
    if (!security.isPasswordProtected()) return plain;
    // Nobody types a password for it: the stored key seals it.
    const QString enc = plain + QStringLiteral(".encrypted");
    // The key is checked first because the empty password passed here stands for it.
    const bool sealed = security.hasStoredKey() && security.encryptFile(plain, enc, QString());
    // Runs whether or not sealing worked, so a failure returns an empty path, not plain.
    QFile::remove(plain);
    return sealed ? enc : QString();
}

QString openRollbackCopy(const QString& path) {
    if (!path.endsWith(QLatin1String(".encrypted"))) return path;
    const QString plain = stripSuffix(path, {QStringLiteral(".encrypted")});
    return BackupSecurityService::instance().decryptFile(path, plain, QString()) ? plain : QString();
}

}  // namespace BackupUnsealing
