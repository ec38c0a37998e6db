#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "core/services/backup/backup_security_service.h"
#include "core/services/backup/backup_unsealing.h"
#include "core/services/backup/backup_work_folder.h"
#include "core/services/sqlite/database_file_check.h"

// Any bytes as a backup file picked for a restore, with or without its
// ".meta" sidecar: the restore's checks, its decryption and decompression,
// and its check that what comes out is a NAVO database, in its order.
// Input: a flags byte (1 encrypted, 2 compressed, 4 a sidecar whose length
// is the next byte), the sidecar, then the backup's bytes.
namespace FuzzTargets {

inline constexpr char kFuzzBackupPassword[] = "fuzz-backup-password";

inline void backupFile(const QByteArray& input) {
    FuzzInput::services();
    QByteArray data = input;
    const int flags = FuzzInput::pick(data, 8);
    const bool encrypted = flags & 1;
    const bool compressed = flags & 2;
    QString name = QStringLiteral("backups/navo_backup.db");
    if (compressed) name += QStringLiteral(".gz");
    if (encrypted) name += QStringLiteral(".encrypted");
    FuzzInput::remove(name + QStringLiteral(".meta"));
    if (flags & 4) {
        const int length = data.isEmpty() ? 0 : static_cast<unsigned char>(data.front());
        data.remove(0, 1);
        FuzzInput::file(name + QStringLiteral(".meta"), data.left(length));
        data.remove(0, length);
    }
    const QString path = FuzzInput::file(name, data);
    BackupSecurityService& security = BackupSecurityService::instance();
    if (!security.validateBackup(path).isValid()) return;
    const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(path);
    const BackupWorkFolder work(QFileInfo(path).absolutePath());
    if (!work.isValid()) return;
    const BackupUnsealing::Outcome plain = BackupUnsealing::unseal(
        path, encrypted || (meta && meta->value(QStringLiteral("encrypted")).toBool()),
        meta && meta->value(QStringLiteral("compressed")).toBool(), QString::fromLatin1(kFuzzBackupPassword), work,
        nullptr);
    if (!plain.error.isEmpty() || !plain.path.endsWith(QLatin1String(".db"))) return;
    if (DatabaseFileCheck::damage(plain.path, DatabaseFileCheck::Depth::Full).isEmpty())
        (void)DatabaseFileCheck::notOurs(plain.path);
}

}  // namespace FuzzTargets
