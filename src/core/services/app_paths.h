#pragma once

#include <QString>

// Where the installation keeps its files: the database, the error log and the
// preferences under "<local app data>/NavoDB", pictures under the user's
// documents folder. The data folder and its files are the signed-in
// account's alone: other local users can neither list nor read them.
namespace AppPaths {
// LOCALAPPDATA when set, otherwise the platform's local application data folder.
QString localAppData();
// "<localAppData>/NavoDB", created owner-only (0700) on first use; a folder
// left open by an older version is closed to other users.
QString navoDbDir();
QString preferencesFile();
QString documentsDir();
// Makes path, a file of the data folder, owner-only (0600) before anything
// is written into it: created empty when missing, tightened when present,
// and its folder likewise (0700), and so are its former versions set aside
// beside it ("<file>.replaced-*", DurableFile). Files made later by renaming
// or by SQLite beside it keep these permissions. False when it could not be
// done.
bool prepareOwnerOnlyFile(const QString& path);
}  // namespace AppPaths
