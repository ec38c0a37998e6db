#pragma once

#include <QString>

// Where the installation keeps its files: the database, the error log and the
// preferences under "<local app data>/NavoDB", pictures under the user's
// documents folder.
namespace AppPaths {
// LOCALAPPDATA when set, otherwise the platform's local application data folder.
QString localAppData();
// "<localAppData>/NavoDB", created on first use.
QString navoDbDir();
QString preferencesFile();
QString documentsDir();
}  // namespace AppPaths
