#include "core/services/app_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

QString localAppData() {
    const QString env = qEnvironmentVariable("LOCALAPPDATA");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString navoDbDir() {
    const QString dir = QDir(localAppData()).filePath(QStringLiteral("NavoDB"));
    QDir().mkpath(dir);
    return dir;
}

QString preferencesFile() { return QDir(navoDbDir()).filePath(QStringLiteral("navo_preferences.ini")); }

QString documentsDir() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace AppPaths
