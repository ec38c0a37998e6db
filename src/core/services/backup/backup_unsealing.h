#pragma once

#include <QString>

class BackupProgressService;
class BackupWorkFolder;

// A backup's way to the plain file a restore puts back: decrypted, then
// decompressed, into the restore's work folder, with each step's progress
// report and failure text in the interface's language.
namespace BackupUnsealing {

struct Outcome {
    // The plain file: the backup itself, or one in the work folder.
    QString path;
    // Set: the restore stops with this text (the progress channel has had
    // its own).
    QString error;
};
// progress: the restore's, told each step and failure; none for a check
// that runs outside a restore.
Outcome unseal(const QString& backup, bool encrypted, bool compressed, const QString& password,
               const BackupWorkFolder& work, BackupProgressService* progress);

// A restore's rollback copy as it is kept: sealed under the stored key when
// the installation is protected (the clear copy goes), else as it is. Empty
// when a protected installation has no key to seal it with: then there is
// no rollback copy, and the safety copy beside the database is what keeps
// the replaced books.
QString sealRollbackCopy(const QString& plain);
// The plain file of a restore's rollback copy, opened beside it under the
// stored key when it is sealed; empty when it cannot be.
QString openRollbackCopy(const QString& path);

// name without the first of suffixes it ends with (name + ".out" when none).
QString stripSuffix(const QString& name, const QStringList& suffixes);

}  // namespace BackupUnsealing
