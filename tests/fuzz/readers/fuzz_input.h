#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "core/services/my_services.h"
#include "core/services/service_registry.h"

// Where a fuzz input becomes the file a reader opens: one private folder for
// the process (the fuzz program and the replay test alike), each input
// written over the last.
namespace FuzzInput {

inline QString folder() {
    static QTemporaryDir dir;
    return dir.path();
}

// name may hold a sub-folder ("NavoDB/navo_preferences.ini"); it is made.
inline QString file(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

// The program's services as at start, for readers that reach the
// preferences (a test fixture may have registered its own already).
inline void services() {
    if (MyServices::instance()) return;
    qputenv("LOCALAPPDATA", QDir(folder()).filePath(QStringLiteral("appdata")).toUtf8());
    Services::put<MyServices>((new MyServices)->init());
}

inline void remove(const QString& name) { QFile::remove(QDir(folder()).filePath(name)); }

// The input's first byte picks one of count choices; the rest is the input.
inline int pick(QByteArray& data, int count) {
    if (data.isEmpty()) return 0;
    const int choice = static_cast<unsigned char>(data.front()) % count;
    data.remove(0, 1);
    return choice;
}

}  // namespace FuzzInput
