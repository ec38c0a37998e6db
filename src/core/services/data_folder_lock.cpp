#include "core/services/data_folder_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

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
// holds it or the file cannot be opened. The system lets the lock go with
// the handle, also when the program dies.
qintptr lockExclusively(const QString& path) {
#ifdef Q_OS_WIN
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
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
    if (fd < 0) return -1;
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

bool DataFolderLock::claim() {
    if (m_held) return true;
    QDir().mkpath(m_folder);
    const QString lockFile = QDir(m_folder).filePath(QStringLiteral("navo.lock"));
    m_lockHandle = lockExclusively(lockFile);
    if (m_lockHandle == -1) return false;
    m_held = true;
    QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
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
