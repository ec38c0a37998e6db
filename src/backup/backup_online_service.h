#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The company server's backups: list, create, restore, delete, download.
// Each operation sends a form post straight through the HTTP client (no
// connectivity check), waits its time limit and answers a map; it never
// fails any other way. The answer reaches `done` only while receiver lives.
//
// Restore, delete and download carry the user's name and password: only
// over https or to this machine (ServerCredential::mayCarryCredential);
// otherwise they answer the insecure-connection error and send nothing.
class BackupOnlineService {
public:
    using Done = std::function<void(const QVariantMap&)>;

    static void getBackupsList(QObject* receiver, Done done);
    static void createBackup(QObject* receiver, Done done);
    static void restoreBackup(const QString& fileName, const QString& password, const QString& userName,
                              QObject* receiver, Done done);
    static void deleteBackup(const QString& fileName, const QString& password, const QString& userName,
                             QObject* receiver, Done done);
    static void downloadBackup(const QString& fileName, const QString& password, const QString& userName,
                               QObject* receiver, Done done);

    // May the password and user name go to the server's address now?
    static bool mayCarryPassword();
    static QString insecureMessage();

    // Reads a reply body: a JSON object as it is, anything else an error map.
    static QVariantMap _decode(const QByteArray& body);
};
