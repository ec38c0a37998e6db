/*
 * Finds, loads and keeps the modules, and looks up their entry functions. resolve() tries the
 * known folders in turn the first time a module is asked for, and later calls reuse the library
 * from a table guarded by a mutex.
 */
#include "core/services/on_demand_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

namespace OnDemandModule {

namespace {

QStringList moduleFolders() {
    QString programFolder;
    if (QCoreApplication::instance()) programFolder = QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot tell the program's folder, so it is taken from the
    // running executable's link.
    if (programFolder.isEmpty()) programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (programFolder.isEmpty()) return {};
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../bin"))};
}

}  // namespace

QFunctionPointer resolve(const char* name, const char* symbol, QString* error) {
    static QMutex mutex;
    static QHash<QByteArray, QLibrary*> loaded;  // kept for the process's life
    // Held while loading too, so two threads asking for the same module at once load it once.
    const QMutexLocker lock(&mutex);
    const QByteArray key(name);
    QLibrary* library = loaded.value(key);
    if (!library) {
        QString reasons;
        for (const QString& folder : moduleFolders()) {
            auto* candidate = new QLibrary(QDir(folder).filePath(QStringLiteral("navo_") + QLatin1String(name)));
            if (candidate->load()) {
                library = candidate;
                break;
            }
            // Collected from each folder, so the error tells why every attempt failed.
            reasons += (reasons.isEmpty() ? QString() : QStringLiteral("; ")) + candidate->errorString();
            delete candidate;
        }
        if (!library) {
            if (error) *error = QStringLiteral("module navo_%1 not found: %2").arg(QLatin1String(name), reasons);
            return nullptr;
        }
        // Only a loaded module is remembered; after a failure the next call searches again.
        loaded.insert(key, library);
    }
    const QFunctionPointer f = library->resolve(symbol);
    if (!f && error) *error = QStringLiteral("module navo_%1: %2").arg(QLatin1String(name), library->errorString());
    return f;
}

}  // namespace OnDemandModule
