#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Where the clear intermediates of a backup or a restore live: the copy
// before it is compressed and encrypted, the decrypted and decompressed
// files of a restore, its rollback copy. One owner-only folder of its own
// per operation, inside the hidden owner-only ".navo_work" of the backups
// folder (so the finished file is renamed into place on the same disk), never
// under a backup's name; it goes when the operation ends (".navo_work" too
// once no other operation holds it), and what a killed
// program left goes at the next start (removeLeftovers).
class BackupWorkFolder {
public:
    explicit BackupWorkFolder(const QString& backupsDir);
    ~BackupWorkFolder();
    BackupWorkFolder(const BackupWorkFolder&) = delete;
    BackupWorkFolder& operator=(const BackupWorkFolder&) = delete;

    bool isValid() const;
    QString errorString() const;
    QString path() const;
    QString filePath(const QString& name) const;

    // The hidden folder of every operation's folder.
    static QString rootOf(const QString& backupsDir);
    // What a stopped program left: the operations' folders, the partial
    // copies in the backups folder and the incoming file beside the
    // database. Creates nothing.
    static void removeLeftovers(const QString& backupsDir, const QString& databasePath);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_error;
};
