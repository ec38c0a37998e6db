#pragma once

#include <QString>

#include <functional>

class QMessageBox;

// What the start shows when the database file fails its check: the file,
// SQLite's findings, that nothing in it was changed, and the latest local
// backup, which the user may restore in its place (the damaged file is kept
// beside the database as the restore's safety copy). Message boxes opened
// without a nested event loop.
namespace DamagedDatabasePrompt {

// whileOpen: the damage was found after the program had opened the file
// (the check of every page runs once the first screen is up); from then on
// nothing more is written to it.
QString text(const QString& databasePath, const QString& findings, bool whileOpen = false);
// The newest local (SQLite) backup of the backups folder; empty when there
// is none. Makes no folder.
QString latestBackup();
// Shows text with "Restore the latest backup" (when there is one) and
// "Close"; done(exit code) once the user is through: 1 after Close or a
// failed restore, 0 after a restore (the program is started again to open
// the restored books).
QMessageBox* open(const QString& text, std::function<void(int exitCode)> done);

}  // namespace DamagedDatabasePrompt
