#pragma once

#include <QString>

#include <functional>

class QMessageBox;

// What the start shows when the database file fails its check: the file,
// SQLite's findings, that nothing in it was changed, and the newest local
// backup the restore would take, which the user may restore in its place
// (the damaged file is kept beside the database as the restore's safety
// copy), or another backup picked from the list. Message boxes opened
// without a nested event loop.
namespace DamagedDatabasePrompt {

// whileOpen: the damage was found after the program had opened the file
// (the check of every page runs once the first screen is up); from then on
// nothing more is written to it.
QString text(const QString& databasePath, const QString& findings, bool whileOpen = false);
// The newest local (SQLite) backup of the backups folder that passes the
// restore's own checks (BackupManager::restoreRefusal); empty when none
// does. Makes no folder.
QString latestBackup();
// Shows text with "Restore the latest backup" (when one passes),
// "Choose another backup" (when there is any local backup: the list, the
// one offered first) and "Close"; done(exit code) once the user is through:
// 1 after Close, 0 after a restore (the program is started again to open
// the restored books). A restore that fails says why and comes back here.
QMessageBox* open(const QString& text, std::function<void(int exitCode)> done);

}  // namespace DamagedDatabasePrompt
