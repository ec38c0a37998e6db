#include "core/services/sqlite_service.h"

#include "core/services/sqlite/sqlite_clock.h"
#include "core/services/sqlite/statement_cache.h"

#include "core/services/app_paths.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

#include <sqlite3.h>

using SqlRunner::console;

namespace {

// A savepoint (a unit inside another, a statement that fires triggers)
// copies every page it changes into a statement journal. Past 64 KiB (its
// default) that journal becomes a temporary file, created, written and
// deleted by each commit: a sale's lines crossed it and spent more on that
// file than on their rows. So it stays in memory, however large: a larger
// threshold is no way out, since SQLite keeps the journal in blocks of the
// threshold's size and writes each block at once when it spills, and its
// file layer writes under 128 KiB at a time; a larger block is written short
// and the statement fails as "database or disk is full", taking its whole
// unit with it (a shift's closing that marks thousands of documents again
// did). The outermost unit begins a plain transaction and journals nothing,
// so what is held is what the inner savepoints changed. Set before SQLite
// starts (static initialization, before any connection opens); a later call
// is refused by SQLite and changes nothing.
[[maybe_unused]] const bool statementJournalInMemory = [] {
    return sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1) == SQLITE_OK;
}();

// SQLite counts every allocation under one process-wide lock unless told
// not to; the report workers read side by side and would queue on it. No
// part of the program reads SQLite's memory figures or sets a heap limit.
[[maybe_unused]] const bool noMemoryStatistics = [] { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK; }();

// SQLite's 'now' is the program's clock (after the settings above, which
// SQLite takes only before it starts).
[[maybe_unused]] const bool sqliteClock = installSqliteClock();

// The one handle and the open in progress. Deliberately never destroyed: the
// SQL driver registry outlives ordinary statics and tidies up the connection
// itself at exit.
struct State {
    QMutex mutex;
    QSqlDatabase connection;  // registered once, reopened after close()
    // The thread that registered the connection; read without the lock by
    // onOwnerThread, which every kept statement asks.
    std::atomic<QThread*> owner{nullptr};
    bool open = false;
    bool opening = false;
    quint64 opens = 0;
    quint64 generation = 0;  // bumped as each open starts making a new handle
    quint64 refusedDuringOpen = 0;
    QString lastError;
    bool driverReady = false;
    std::function<QString()> hook;
    std::function<void(const QSqlDatabase&)> connectionHook;
};

State& state() {
    static State* s = new State;
    return *s;
}

// One field of the state, read under its lock.
template <typename T>
T underLock(T State::*field) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.*field;
}

const QString kDriver = QStringLiteral("QSQLITE");

QString newerVersionMessage(int found, const QString& path) {
    return QStringLiteral("قاعدة البيانات من إصدار أحدث من هذا البرنامج (إصدار المخطط %1، والمدعوم حتى %2)؛ لم تُفتح ولم يُغيَّر الملف.\n"
                          "The database was written by a newer version of NAVO (schema version %1; this program "
                          "supports up to %2). It was not opened and the file was left unchanged: %3")
        .arg(found)
        .arg(SqliteService::kVersion)
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace

void SqliteService::initializeFfi() {
    State& s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.driverReady) return;
    }
    bool ready = false;
    if (QSqlDatabase::isDriverAvailable(kDriver)) {
        const QString name = QStringLiteral("navo_sqlite_check");
        {
            QSqlDatabase check = QSqlDatabase::addDatabase(kDriver, name);
            check.setDatabaseName(QStringLiteral(":memory:"));
            if (check.open()) {
                ready = SqlRunner::scalar(check, QStringLiteral("SELECT sqlite_version()")).isValid();
                check.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (!ready) {
        console(QStringLiteral("❌ SQLite driver (QSQLITE) is not available"));
        return;
    }
    {
        QMutexLocker lock(&s.mutex);
        s.driverReady = true;
    }
    console(QStringLiteral("✅ SQLite FFI initialized for desktop"));
}

QString SqliteService::databasePath() {
    return QDir(QDir(AppPaths::localAppData()).filePath(QStringLiteral("NavoDB"))).filePath(QString::fromLatin1(kFileName));
}

namespace {
// The worker's write connection while a SqliteService::WorkerWrites stands.
thread_local QString threadWriter;
}  // namespace

QSqlDatabase SqliteService::db() {
    if (!threadWriter.isEmpty()) return QSqlDatabase::database(threadWriter, false);
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.owner && QThread::currentThread() != s.owner) {
        // Qt lets a connection be used only by the thread that made it.
        lock.unlock();
        qWarning("SqliteService::db() called off the thread that owns the database; no handle given");
        return QSqlDatabase();
    }
    if (s.open && s.connection.isOpen()) return s.connection;
    s.open = false;  // closed behind our back: open it again
    if (s.opening) {
        // Only a call made from inside the open itself gets here (an event
        // handled while the open runs). It cannot wait for an open further
        // down its own stack, and it must not see a file half created or
        // upgraded: it gets no handle, and the open goes on undisturbed.
        ++s.refusedDuringOpen;
        return QSqlDatabase();
    }
    s.opening = true;
    ++s.generation;
    const bool needDriver = !s.driverReady;
    lock.unlock();

    if (needDriver) initializeFfi();
    QString error;
    try {
        _initDB();
    } catch (const SqlRunner::Error& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        // Whatever went wrong, the next call may try again.
        error = QStringLiteral("the database could not be opened");
    }

    lock.relock();
    s.opening = false;
    if (error.isEmpty()) {
        s.open = true;
        ++s.opens;
        s.lastError.clear();
    } else {
        s.lastError = error;
    }
    return s.open ? s.connection : QSqlDatabase();
}

namespace {

// The calling thread's read-only connection, removed when the thread ends.
struct ThreadReader {
    QString name;
    quint64 generation = 0;  // the main handle's generation this reader was opened under
    void release() {
        if (name.isEmpty()) return;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(name);
        name.clear();
        generation = 0;
    }
    ~ThreadReader() { release(); }
};

thread_local ThreadReader threadReader;
std::atomic<quint64> readerCount{0};

}  // namespace

QSqlDatabase SqliteService::readConnection() {
    if (!threadWriter.isEmpty()) return db();
    {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        if (!s.owner || QThread::currentThread() == s.owner) {
            lock.unlock();
            return db();
        }
    }
    if (threadReader.name.isEmpty()) {
        threadReader.name = QStringLiteral("navo_read_%1").arg(++readerCount);
        QSqlDatabase reader = QSqlDatabase::addDatabase(kDriver, threadReader.name);
        reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        reader.setDatabaseName(databasePath());
    }
    QSqlDatabase reader = QSqlDatabase::database(threadReader.name, false);
    // The file was closed and opened again (a restore may have replaced it,
    // the data folder may have moved): read the file that is there now. A
    // long-lived worker keeps its reader from one open of the file to the next.
    const quint64 generation = connectionGeneration();
    if (reader.isOpen() && threadReader.generation != generation) reader.close();
    if (!reader.isOpen()) {
        reader.setDatabaseName(databasePath());
        if (!reader.open()) return QSqlDatabase();
        ClosedPeriodGuard::registerFunction(reader);
        threadReader.generation = generation;
    }
    return reader;
}

void SqliteService::releaseReadConnection() {
    threadReader.release();
}

bool SqliteService::onOwnerThread() {
    QThread* const owner = state().owner.load(std::memory_order_acquire);
    return !owner || QThread::currentThread() == owner;
}

namespace {
std::atomic<quint64> writerCount{0};
// The file whose writes were stopped (a later run's, or a test's, other
// file is written as usual).
QString& stoppedFile() {
    static QString* path = new QString;
    return *path;
}
QMutex stoppedFileLock;

// query_only refuses every statement that would change the file; without
// the checkpoint at close the log's pages stay out of the file's own.
void refuseWrites(const QSqlDatabase& db) {
    if (!db.isOpen()) return;
    SqlRunner::tryExec(db, QStringLiteral("PRAGMA query_only = ON"));
    if (sqlite3* h = SqliteService::rawHandle(db)) sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}
}  // namespace

sqlite3* SqliteService::rawHandle(const QSqlDatabase& db) {
    const QVariant v = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    return v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(v.constData()) : nullptr;
}

bool SqliteService::addFunction(const QSqlDatabase& db, const char* name, int args, int flags, void* data,
                                SqlFunction function) {
    sqlite3* h = rawHandle(db);
    if (!h) return false;
    // Whether the connection knows it already: a call of it compiles.
    QByteArray probe = QByteArrayLiteral("SELECT ") + name + '(';
    for (int i = 0; i < args; ++i) probe += i ? ", NULL" : "NULL";
    probe += ')';
    sqlite3_stmt* st = nullptr;
    const bool known = sqlite3_prepare_v2(h, probe.constData(), int(probe.size()), &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    return known ||
           sqlite3_create_function_v2(h, name, args, flags, data, function, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteService::stopWrites() {
    {
        QMutexLocker stopped(&stoppedFileLock);
        stoppedFile() = databasePath();
    }
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.owner && QThread::currentThread() != s.owner) return;
    if (s.open) refuseWrites(s.connection);
}

bool SqliteService::writesStopped() {
    QMutexLocker stopped(&stoppedFileLock);
    return !stoppedFile().isEmpty() && stoppedFile() == databasePath();
}

SqliteService::WorkerWrites::WorkerWrites() {
    if (writesStopped()) {
        m_error = QStringLiteral("writes to the database file were stopped: the file is damaged");
        return;
    }
    if (onOwnerThread()) {
        m_error = QStringLiteral("a worker's write connection was asked for on the interface thread");
        return;
    }
    if (!threadWriter.isEmpty()) {
        m_error = QStringLiteral("this thread already writes through its own connection");
        return;
    }
    m_name = QStringLiteral("navo_write_%1").arg(++writerCount);
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(kDriver, m_name);
        writer.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        writer.setDatabaseName(databasePath());
        if (!writer.open()) {
            m_error = SqlRunner::describe(writer.lastError());
        } else {
            ClosedPeriodGuard::install(writer);
            try {
                SqlRunner::exec(writer, QStringLiteral("PRAGMA foreign_keys = ON"));
                SqlRunner::exec(writer, QStringLiteral("PRAGMA synchronous = FULL"));
            } catch (const SqlRunner::Error& e) {
                m_error = e.message();
            }
            if (m_error.isEmpty()) threadWriter = m_name;
        }
    }
    if (!m_error.isEmpty()) {
        {
            QSqlDatabase writer = QSqlDatabase::database(m_name, false);
            if (writer.isOpen()) writer.close();
        }
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
    }
}

SqliteService::WorkerWrites::~WorkerWrites() {
    if (m_name.isEmpty()) return;
    SqlStatementCache::dropThisThreadsStatements();
    threadWriter.clear();
    {
        QSqlDatabase writer = QSqlDatabase::database(m_name, false);
        if (writer.isOpen()) writer.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool SqliteService::backupTo(const QString& path, QString* error) {
    QSqlDatabase source = db();
    if (!source.isValid() || !source.isOpen()) {
        if (error) *error = lastError();
        return false;
    }
    // VACUUM INTO runs SQLite's own copy of the pages under one read
    // transaction: a consistent file, whatever the log holds.
    try {
        SqlRunner::exec(source, QStringLiteral("VACUUM INTO ?"), {path});
        return true;
    } catch (const SqlRunner::Error& e) {
        if (error) *error = e.message();
        return false;
    }
}

bool SqliteService::isOpen() { return underLock(&State::open); }

QString SqliteService::lastError() { return underLock(&State::lastError); }

quint64 SqliteService::openCount() { return underLock(&State::opens); }

quint64 SqliteService::connectionGeneration() { return underLock(&State::generation); }

quint64 SqliteService::callsRefusedDuringOpen() { return underLock(&State::refusedDuringOpen); }

void SqliteService::setOpenHookForTesting(std::function<QString()> hook) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.hook = std::move(hook);
}

void SqliteService::setConnectionHookForTesting(std::function<void(const QSqlDatabase&)> hook) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.connectionHook = std::move(hook);
}

void SqliteService::close() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    // Asked from inside a running open (an event handled meanwhile): the open
    // is still using the connection further down this stack; leave it be.
    if (s.opening) return;
    if (s.owner && QThread::currentThread() != s.owner) return;
    if (s.connection.isValid() && s.connection.isOpen()) s.connection.close();
    s.open = false;
    console(QStringLiteral("✅ تم إغلاق قاعدة البيانات"));
}

QSqlDatabase SqliteService::_initDB() {
    State& s = state();
    console(QStringLiteral("🔄 بدء تهيئة قاعدة البيانات..."));
    try {
        std::function<QString()> hook;
        {
            QMutexLocker lock(&s.mutex);
            hook = s.hook;
            if (!s.driverReady)
                throw SqlRunner::Error(QStringLiteral("databaseFactory not initialized: the SQLite driver (QSQLITE) is not available"));
        }
        if (hook) {
            const QString injected = hook();
            if (!injected.isEmpty()) throw SqlRunner::Error(injected);
        }

        const QString folder = QDir(AppPaths::localAppData()).filePath(QStringLiteral("NavoDB"));
        if (!QFileInfo(folder).isDir()) {
            console(QStringLiteral("📁 إنشاء المجلد الآمن: ") + QDir::toNativeSeparators(folder));
            if (!QDir().mkpath(folder))
                throw SqlRunner::Error(QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(kFileName));
        console(QStringLiteral("📁 مسار قاعدة البيانات الآمن: ") + QDir::toNativeSeparators(path));
        console(QStringLiteral("🔓 فتح قاعدة البيانات..."));

        // Only the opener touches the connection while `opening` is set.
        if (!s.connection.isValid()) {
            s.connection = QSqlDatabase::addDatabase(kDriver, QString::fromLatin1(kConnectionName));
            QMutexLocker lock(&s.mutex);
            s.owner = QThread::currentThread();
        }
        // SQLite would create the file for everyone to read; its journals copy the file's permissions.
        AppPaths::prepareOwnerOnlyFile(path);
        _openAndPrepare(s.connection, path);
        console(QStringLiteral("✅ تم تهيئة قاعدة البيانات بنجاح"));
        return s.connection;
    } catch (const SqlRunner::Error& e) {
        console(QStringLiteral("❌ فشل تهيئة قاعدة البيانات: ") + e.message());
        console(QStringLiteral("Stack trace: ") + e.statement());
        throw;
    }
}

void SqliteService::_openAndPrepare(QSqlDatabase& db, const QString& path) {
    db.setDatabaseName(path);
    if (!db.open()) throw SqlRunner::Error(SqlRunner::describe(db.lastError()));
    // A file found damaged earlier in this run is read, never written.
    if (writesStopped()) refuseWrites(db);
    ClosedPeriodGuard::registerFunction(db);
    try {
        std::function<void(const QSqlDatabase&)> connectionHook;
        {
            State& s = state();
            QMutexLocker lock(&s.mutex);
            connectionHook = s.connectionHook;
        }
        if (connectionHook) connectionHook(db);
        // A new connection has foreign keys off; say so anyway, because dropping a
        // table during an upgrade must never cascade into the rows that name it.
        SqlRunner::exec(db, QStringLiteral("PRAGMA foreign_keys = OFF"));

        const int stored = SqlRunner::scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
        if (stored > kVersion) {
            // A newer program's file: relabelling it would let this program write
            // rows into a shape it does not know. Leave every byte as it is.
            const QString message = newerVersionMessage(stored, path);
            ErrorLogService::logError(QString::fromLatin1(kLogSource), message);
            throw SqlRunner::Error(message);
        }
        bool marked = false;
        if (stored != kVersion) {
            // Tables, indexes, seeds, the additions, the system marks and the
            // version: one transaction, so a new file costs one set of syncs
            // and a failure anywhere leaves the file as it was.
            SqlRunner::exec(db, QStringLiteral("BEGIN EXCLUSIVE"));
            try {
                const int version = SqlRunner::scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
                if (version > kVersion) {
                    const QString message = newerVersionMessage(version, path);
                    ErrorLogService::logError(QString::fromLatin1(kLogSource), message);
                    throw SqlRunner::Error(message);
                }
                if (version == 0) {
                    _onCreate(db, kVersion);
                } else if (version < kVersion) {
                    _onUpgrade(db, version, kVersion);
                }
                SchemaAdditions::ensure(db);
                try {
                    _markSystemAccounts(db);
                } catch (const SqlRunner::Error&) {
                    // A damaged chart must not keep the program from starting.
                }
                // The pragma takes no bound value; the number is our own constant.
                SqlRunner::exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kVersion));
                SqlRunner::exec(db, QStringLiteral("COMMIT"));
                marked = true;
            } catch (...) {
                SqlRunner::tryExec(db, QStringLiteral("ROLLBACK"));
                throw;
            }
        } else if (!SchemaAdditions::allPresent(db)) {
            // A current file made without some addition: all of them in one commit.
            const bool inTransaction = SqlRunner::tryExec(db, QStringLiteral("BEGIN IMMEDIATE"));
            SchemaAdditions::ensure(db);
            if (inTransaction && !SqlRunner::tryExec(db, QStringLiteral("COMMIT")))
                SqlRunner::tryExec(db, QStringLiteral("ROLLBACK"));
        }

        console(QStringLiteral("✅ تم فتح قاعدة البيانات بنجاح"));
        SqlRunner::exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        if (SqlRunner::scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt() != 1)
            throw SqlRunner::Error(QStringLiteral("foreign key enforcement could not be switched on"));
        if (!marked) {
            try {
                _markSystemAccounts(db);
            } catch (const SqlRunner::Error&) {
                // A damaged chart must not keep the program from starting.
            }
        }
        // Readers on workers must never wait for a writer nor hold one up: the
        // write-ahead log, switched on only once the file is known to be ours
        // and current (a refused or failed open leaves every byte as it was).
        // A commit stays fully synced, as a till needs.
        SqlRunner::scalar(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        SqlRunner::exec(db, QStringLiteral("PRAGMA synchronous = FULL"));
        // The schema is in place: this connection's refusals name the period.
        ClosedPeriodGuard::install(db);
    } catch (...) {
        db.close();
        throw;
    }
}

void SqliteService::_markSystemAccounts(QSqlDatabase& db) {
    const QStringList& codes = LocalSeeds::systemAccountCodes();
    QStringList marks;
    QVariantList values;
    for (const QString& code : codes) {
        marks.append(QStringLiteral("?"));
        values.append(code);
    }
    const QString which = QStringLiteral(" WHERE code IN (") + marks.join(QLatin1Char(',')) +
                          QStringLiteral(") AND is_system IS NOT 1");
    // Read first: on a normal day every seeded account is marked already,
    // and a read costs no write transaction and no sync.
    if (SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM accounts") + which, values).toLongLong() == 0) return;
    SqlRunner::exec(db, QStringLiteral("UPDATE accounts SET is_system = 1") + which, values);
}
