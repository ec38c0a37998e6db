#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One program per data folder: two programs on one database would both
// write it and restore the same stored cart. The first start holds a lock
// file in the folder ("navo.lock", released by the system when the program
// dies, so a killed run never locks the next one out) and listens on a local
// socket named after the folder; a later start finds the lock taken, knocks
// on that socket (the first program then brings its window forward) and
// ends.
class DataFolderLock : public QObject {
    Q_OBJECT
public:
    explicit DataFolderLock(QString folder, QObject* parent = nullptr);
    ~DataFolderLock() override;

    // True when this program now holds the folder (or already did).
    bool claim();
    bool isHeld() const { return m_held; }
    // Asks the program that holds the folder to show its window. False when
    // it could not be reached.
    bool askHolderToShow(int timeoutMs = 1000) const;
    // The local socket's name for a folder: the same for every spelling of
    // its path, short enough for any platform's socket names.
    static QString serverName(const QString& folder);

Q_SIGNALS:
    // A later start of the program on this folder knocked.
    void showRequested();

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_held = false;
};
