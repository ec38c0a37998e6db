#pragma once

#include <QtGlobal>

class QByteArray;
class QString;

// A file's size and modification time (milliseconds since the epoch) from
// one stat, with no local-time conversion: a QFileInfo gives the time only
// as a local QDateTime, and each conversion to or from local time asks the
// C library for the zone again (a stat of /etc/localtime on Linux). Both
// are -1 when the file is not there. Compare two stamps to see whether a
// file changed; build a QDateTime from modifiedMs only to show it.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedMs = -1;
    bool exists() const { return size >= 0; }
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// nativePath is QFile::encodeName(path), for a caller that stamps one file
// again and again.
FileStamp fileStamp(const QString& path);
FileStamp fileStamp(const QString& path, const QByteArray& nativePath);
