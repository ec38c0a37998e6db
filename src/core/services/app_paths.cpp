#include "core/services/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;

// Creates dir (its parents as the system makes them) owner-only, or closes
// an existing one to other users.
bool ownerOnlyFolder(const QString& dir) {
    const QFileInfo info(dir);
    if (info.isDir()) return QFile::setPermissions(dir, kOwnerFolder);
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent)) return false;
    // Created with the final permissions: no moment in which others may look in.
    return QDir(parent).mkdir(info.fileName(), kOwnerFolder) || QFileInfo(dir).isDir();
}

}  // namespace

namespace AppPaths {

QString localAppData() {
    const QString env = qEnvironmentVariable("LOCALAPPDATA");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString navoDbDir() {
    const QString dir = QDir(localAppData()).filePath(QStringLiteral("NavoDB"));
    ownerOnlyFolder(dir);
    return dir;
}

QString preferencesFile() { return QDir(navoDbDir()).filePath(QStringLiteral("navo_preferences.ini")); }

QString documentsDir() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool prepareOwnerOnlyFile(const QString& path) {
    const QFileInfo info(path);
    if (!ownerOnlyFolder(info.absolutePath())) return false;
    // Its former versions that DurableFile keeps beside it go the same way.
    const QString setAside = info.fileName() + QStringLiteral(".replaced-");
    for (const QString& name : info.absoluteDir().entryList({setAside + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (name.startsWith(setAside)) QFile::setPermissions(info.absoluteDir().filePath(name), kOwnerFile);
    if (info.exists()) return QFile::setPermissions(path, kOwnerFile);
    QFile f(path);
    // NewOnly: never truncate a file that appeared meanwhile.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile)) return true;
    return QFile::exists(path) && QFile::setPermissions(path, kOwnerFile);
}

}  // namespace AppPaths
