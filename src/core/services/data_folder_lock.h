#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One program per data folder: two programs on one database would both
// write it and restore the same stored cart. The first start holds the
// system's exclusive lock on a file in the folder ("navo.lock", released by
// the system when the program dies, so a killed run never locks the next one
// out; nothing is written into the file, so the claim waits for no disk) and
// listens on a local socket named after the folder; a later start finds the
// lock taken, knocks on that socket (the first program then brings its
// window forward) and ends. The socket opens once the window is up (binding
// it waits on the disk): a start that knocks before then still finds the
// folder taken and ends, only the window is not brought forward.
class DataFolderLock : public QObject {
    Q_OBJECT
public:
    explicit DataFolderLock(QString folder, QObject* parent = nullptr);
    ~DataFolderLock() override;

    // What a claim found: the folder now held by this program (or already
    // was), held by another program, or one this program cannot write (a
    // read-only medium, another user's folder, one made unchangeable): the
    // books, their log and the lock live there, so nothing can start on it.
    enum class Claim { Held, HeldByAnother, NotWritable };
    Claim claimFolder();
    // Once the folder is held: opens the socket on which a later start
    // knocks (showRequested()). Again: nothing.
    void answerLaterStarts();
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
    // The open lock file's handle (a file descriptor, or a HANDLE on
    // Windows); -1 while none is held.
    qintptr m_lockHandle = -1;
    QLocalServer* m_server = nullptr;
    bool m_held = false;
};
