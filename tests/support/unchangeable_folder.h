#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A folder no program may write while this lives, the administrator
// included (the tests run as root, whom permission bits do not stop): the
// file system's "immutable" mark, as a read-only medium or another user's
// folder refuses a program. isSet() is false where the file system or the
// user's rights give no such mark.
class UnchangeableFolder {
public:
    explicit UnchangeableFolder(const QString& folder) : m_folder(folder) { m_set = mark(true); }
    ~UnchangeableFolder() {
        if (m_set) mark(false);
    }
    UnchangeableFolder(const UnchangeableFolder&) = delete;
    UnchangeableFolder& operator=(const UnchangeableFolder&) = delete;
    bool isSet() const { return m_set; }

private:
    bool mark(bool on) const {
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    QString m_folder;
    bool m_set = false;
};
