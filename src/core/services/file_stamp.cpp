/*
 * Reads a file's size and modification time, by a direct stat on Linux and through QFileInfo
 * elsewhere.
 */
#include "core/services/file_stamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

FileStamp fileStamp(const QString& path) { return fileStamp(path, QFile::encodeName(path)); }

FileStamp fileStamp(const QString& path, const QByteArray& nativePath) {
#ifdef Q_OS_LINUX
    Q_UNUSED(path);
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0) return {};
    // Seconds and nanoseconds become whole milliseconds: 5 s and 250,999,999 ns give 5250.
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000};
#else
    Q_UNUSED(nativePath);
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
#endif
}
