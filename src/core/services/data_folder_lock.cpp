#include "core/services/data_folder_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

DataFolderLock::DataFolderLock(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {}

DataFolderLock::~DataFolderLock() {
    if (m_server) m_server->close();
    if (m_lock) m_lock->unlock();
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
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral("navo.lock")));
    // Only a lock whose program is gone is stale, however old it is: a shop's
    // program stays open for weeks.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    m_held = true;
    QFile::setPermissions(m_lock->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    return true;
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
