#include "core/services/backup/backup_work_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
}

BackupWorkFolder::BackupWorkFolder(const QString& backupsDir) {
    const QString root = rootOf(backupsDir);
    if (!QDir().mkpath(root) || !QFile::setPermissions(root, kOwnerOnly)) {
        m_error = QStringLiteral("cannot prepare ") + root;
        return;
    }
    m_root = root;
    // QTemporaryDir makes its folder 0700. Another operation that ended
    // just now may have taken the hidden folder away: made again, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_dir = std::make_unique<QTemporaryDir>(QDir(root).filePath(QStringLiteral("op-XXXXXX")));
        if (m_dir->isValid() || !QDir().mkpath(root) || !QFile::setPermissions(root, kOwnerOnly)) break;
    }
    if (!m_dir->isValid()) m_error = m_dir->errorString();
}

BackupWorkFolder::~BackupWorkFolder() {
    m_dir.reset();
    // The hidden folder goes with its last operation (rmdir leaves a folder
    // that still holds another's).
    if (!m_root.isEmpty()) QDir().rmdir(m_root);
}

bool BackupWorkFolder::isValid() const { return m_dir && m_dir->isValid(); }

QString BackupWorkFolder::errorString() const { return m_error; }

QString BackupWorkFolder::path() const { return isValid() ? m_dir->path() : QString(); }

QString BackupWorkFolder::filePath(const QString& name) const { return QDir(path()).filePath(name); }

QString BackupWorkFolder::rootOf(const QString& backupsDir) { return QDir(backupsDir).filePath(QStringLiteral(".navo_work")); }

void BackupWorkFolder::removeLeftovers(const QString& backupsDir, const QString& databasePath) {
    if (!backupsDir.isEmpty() && QFileInfo(backupsDir).isDir()) {
        const QString root = rootOf(backupsDir);
        if (QFileInfo(root).isDir()) QDir(root).removeRecursively();
        for (const QString& stale :
             QDir(backupsDir).entryList({QStringLiteral(".write_backup_*.partial")}, QDir::Files | QDir::Hidden))
            QFile::remove(QDir(backupsDir).filePath(stale));
        // Backups are whole files, never opened for writing: a log or index
        // file beside one is what some reader of the folder left, and would
        // only be offered or copied as if it were a backup.
        for (const QString& log : QDir(backupsDir).entryList({QStringLiteral("*-wal"), QStringLiteral("*-shm"),
                                                              QStringLiteral("*-journal")},
                                                             QDir::Files | QDir::Hidden))
            QFile::remove(QDir(backupsDir).filePath(log));
    }
    // The restored file on its way in: before its rename it is only a copy
    // of a backup.
    if (!databasePath.isEmpty()) QFile::remove(databasePath + QStringLiteral(".restoring"));
}
