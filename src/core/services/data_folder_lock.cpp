#include "core/services/data_folder_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// Opens the lock file (made owner-only when new) and takes the system's
// exclusive lock on it without waiting: the handle, or -1 when another
// holds it or the file cannot be opened (*notWritable then). The system
// lets the lock go with the handle, also when the program dies.
qintptr lockExclusively(const QString& path, bool* notWritable) {
    *notWritable = false;
#ifdef Q_OS_WIN
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        *notWritable = GetLastError() != ERROR_SHARING_VIOLATION;
        return -1;
    }
    OVERLAPPED whole = {};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        CloseHandle(h);
        return -1;
    }
    return reinterpret_cast<qintptr>(h);
#else
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // The lock file can be neither made nor opened for writing: the
        // folder (or the file) is not this program's to write.
        *notWritable = true;
        return -1;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#endif
}

// Whether a new file can be made in the folder, as the books' log and every
// saved file need: tried, since the permission bits do not tell (an
// administrator passes them, a read-only medium or an unchangeable folder
// refuses everyone).
bool canMakeFilesIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".navo_write_probe-XXXXXX")));
    return probe.open();
}

void unlockAndClose(qintptr handle) {
#ifdef Q_OS_WIN
    CloseHandle(reinterpret_cast<HANDLE>(handle));
#else
    ::close(int(handle));
#endif
}

}  // namespace

DataFolderLock::DataFolderLock(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {}

DataFolderLock::~DataFolderLock() {
    if (m_server) m_server->close();
    if (m_lockHandle != -1) unlockAndClose(m_lockHandle);
}

QString DataFolderLock::serverName(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical).toUtf8();
    return QStringLiteral("navo-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

DataFolderLock::Claim DataFolderLock::claimFolder() {
    if (m_held) return Claim::Held;
    if (!QDir().mkpath(m_folder)) return Claim::NotWritable;
    const QString lockFile = QDir(m_folder).filePath(QStringLiteral("navo.lock"));
    bool notWritable = false;
    m_lockHandle = lockExclusively(lockFile, &notWritable);
    if (m_lockHandle == -1) return notWritable ? Claim::NotWritable : Claim::HeldByAnother;
    if (!canMakeFilesIn(m_folder)) {
        unlockAndClose(m_lockHandle);
        m_lockHandle = -1;
        return Claim::NotWritable;
    }
    m_held = true;
    QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return Claim::Held;
}

void DataFolderLock::answerLaterStarts() {
    if (!m_held || m_server) return;
    const QString name = serverName(m_folder);
    // A socket a killed run left behind answers nobody: the lock is ours, so
    // it is free to take.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            s->disconnectFromServer();
            Q_EMIT showRequested();
        }
    });
    m_server->listen(name);
}

bool DataFolderLock::askHolderToShow(int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write("show\n");
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}
