#pragma once

#include "core/services/sqlite/local_seeds.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

// The local system's one SQLite database, "<NavoDB>/local_navo_desktop.db".
//
// The first db() opens the file and, in one exclusive transaction, creates and
// seeds it (new file) or brings it up to kVersion (older file), together with
// the schema additions and the system-account marks, so a new file is one
// commit. A current file costs reads only: user_version, the additions in one
// read of the schema, and whether any seeded account lost its mark. Foreign keys are
// switched on only afterwards, so rebuilding a table never cascades. Every
// later call returns the same handle. A file written by a newer program
// (user_version above kVersion) is refused and left untouched.
//
// All members are static: any number of SqliteService values may exist and they
// share the one handle. The handle belongs to the thread that first opened it
// (the interface thread), as Qt requires of a connection: calls from other
// threads get no handle. The file is opened once however many callers ask; a
// call made from inside a running open (an event handled meanwhile) neither
// waits nor opens again: it gets no handle, and the open goes on.
class SqliteService {
public:
    static constexpr int kVersion = 21;
    static constexpr const char* kFileName = "local_navo_desktop.db";
    static constexpr const char* kConnectionName = "navo_local";
    static constexpr const char* kLogSource = "SqliteService";

    // Checks that the SQLite driver loads and answers. Start-up calls it once;
    // db() calls it itself when nobody has.
    static void initializeFfi();

    // The open database; an invalid QSqlDatabase when the open failed, with the
    // reason in lastError(). A failed open is tried again at the next call.
    static QSqlDatabase db();
    // A read-only connection of the calling thread to the same file, for
    // long reads on a worker (reports): opened at the thread's first call and
    // closed when the thread ends. The file runs in WAL mode, so such a read
    // never holds up a commit on the main handle, and a read transaction on
    // it sees the file as it was when it began. On the thread that owns the
    // main handle this is db(). Invalid when the file cannot be opened (the
    // main handle must have created it first).
    static QSqlDatabase readConnection();
    // Closes and removes the calling thread's read-only connection now, as
    // its end would: a long-lived worker calls it before it finishes, while
    // the program (its connection list) is surely still there.
    static void releaseReadConnection();
    // A worker thread's own read-write connection for one long write (a
    // shift's closing): while it stands, db() and readConnection() on that
    // thread give it, so the data layer's helpers write through it as they
    // would through the main handle. Foreign keys on and synchronous FULL, as
    // the main handle; a commit on the interface thread meanwhile waits for
    // the file's write lock as for any other writer. The main handle must have
    // opened the file first. Statements the helpers kept prepared on it are
    // dropped with it.
    class WorkerWrites {
    public:
        WorkerWrites();
        ~WorkerWrites();
        WorkerWrites(const WorkerWrites&) = delete;
        WorkerWrites& operator=(const WorkerWrites&) = delete;
        bool isOpen() const { return m_error.isEmpty(); }
        QString error() const { return m_error; }

    private:
        QString m_name;
        QString m_error;
    };
    // True on the thread that owns the main handle (or before any opened it).
    static bool onOwnerThread();
    // Copies the open database into the file at path through SQLite's backup
    // API (a consistent copy, also while the WAL holds recent commits).
    // False, with why in error, when it could not.
    static bool backupTo(const QString& path, QString* error = nullptr);
    static bool isOpen();
    // SQLite's own handle behind a connection of the QSQLITE driver; null
    // when it is not open.
    static sqlite3* rawHandle(const QSqlDatabase& db);
    // Gives the connection a scalar SQL function of `name` (fixed in the
    // code) taking `args` values, once: a connection that already has it is
    // left alone, because defining a function again expires every statement
    // the connection has prepared. False when it is not an open SQLite
    // connection or SQLite refused.
    using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
    static bool addFunction(const QSqlDatabase& db, const char* name, int args, int flags, void* data,
                            SqlFunction function);
    // Refuses every write to the file for the rest of this run, on every
    // connection (the main handle and the ones opened later): the program
    // found the file damaged while it was already working on it. The main
    // handle no longer folds its log into the file when it closes, so the
    // pages are left as they were found. Call on the interface thread.
    static void stopWrites();
    static bool writesStopped();
    // Why the most recent open failed; empty once an open has succeeded.
    static QString lastError();
    // Closes the handle (if any) so that the next db() opens the file afresh;
    // the restore of a backup calls it before replacing the file. Never fails.
    static void close();

    static QString databasePath();
    // Successful opens in this run: lets holders of cached statements notice a reopen.
    static quint64 openCount();
    // Changes as soon as an open starts making a new handle (before the
    // schema work of that open runs), so statements kept prepared on an
    // earlier handle are known to be stale even inside the open.
    static quint64 connectionGeneration();

    // Test seams. The hook runs at the start of every open, before the file is
    // touched; a non-empty result fails that open with it as the message.
    static void setOpenHookForTesting(std::function<QString()> hook);
    // Runs with the connection just opened, before any statement of the open
    // (tests reach the SQLite handle through it, e.g. to count commits).
    static void setConnectionHookForTesting(std::function<void(const QSqlDatabase&)> hook);
    // Calls turned away because they came from inside a running open.
    static quint64 callsRefusedDuringOpen();

private:
    static QSqlDatabase _initDB();
    static void _openAndPrepare(QSqlDatabase& db, const QString& path);
    static void _onCreate(QSqlDatabase& db, int version);
    static void _onUpgrade(QSqlDatabase& db, int oldVersion, int newVersion);
    static void _completeUpgradedShape(QSqlDatabase& db, int oldVersion);
    static void _createIndexes(QSqlDatabase& db);
    static void _seedPermissions(QSqlDatabase& db);
    static void _seedRolePermissions(QSqlDatabase& db);
    static void _seedChartAndPeriods(QSqlDatabase& db);
    static QVariantList _rp(int roleId, qint64 permissionId, const LocalSeeds::RoleFlags& flags);
    static void _markSystemAccounts(QSqlDatabase& db);
};
