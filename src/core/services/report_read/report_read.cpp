/*
 * Runs a report's work inside one SQLite transaction and turns its outcome into a value or an
 * error text. The worker path opens its own connection and the direct path borrows the program's
 * handle, but both end in runInTransaction(). On the worker path a shared Result carries the
 * outcome from the work to the completion callback.
 */
#include "core/services/report_read/report_read.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <exception>
#include <memory>

namespace ReportRead {

namespace {

Result runInTransaction(QSqlDatabase& db, const Work& work) {
    Result out;
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN"))) {
        out.error = SqlRunner::describe(begin.lastError());
        return out;
    }
    try {
        out.value = work(db);
    } catch (const SqlRunner::Error& e) {
        out.error = e.message();
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
    }
    QSqlQuery end(db);
    // Reached after a failed work too, because the exceptions were caught above: the transaction
    // must end, or the program's handle used by runHere() would stay inside it.
    end.exec(QStringLiteral("COMMIT"));
    if (!out.ok()) out.value = QVariant();
    return out;
}

Result runOnOwnConnection(const QString& path, const Work& work) {
    static QAtomicInteger<quint64> serial = 0;
    // Connection names are global to the process, and adding a name already in use replaces that
    // connection. The atomic count gives two reports started together different names, such as
    // ..._1 and ..._2.
    const QString name = QStringLiteral("navo_report_read_") + QString::number(++serial);
    Result out;
    {
        // Lives in an inner block so that this handle is destroyed before removeDatabase(), which
        // needs the connection to have no users left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) out.error = SqlRunner::describe(db.lastError());
        else out = runInTransaction(db, work);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

}  // namespace

void run(QObject* receiver, Work work, std::function<void(const Result&)> done) {
    // The program's handle makes and upgrades the file; the worker only reads it.
    QSqlDatabase main = SqliteService::db();
    if (!main.isOpen()) {
        Result failed{{}, SqliteService::lastError().isEmpty() ? QStringLiteral("database not open") : SqliteService::lastError()};
        QPointer<QObject> guard(receiver);
        // Queued although the error is already known, so that done is not called from inside
        // run().
        QMetaObject::invokeMethod(
            receiver, [guard, done, failed] { if (guard && done) done(failed); }, Qt::QueuedConnection);
        return;
    }
    auto result = std::make_shared<Result>();
    const QString path = SqliteService::databasePath();
    WorkerThreads::start([path, work = std::move(work), result] { *result = runOnOwnConnection(path, work); }, receiver,
                         [result, done] {
                             if (done) done(*result);
                         });
}

Result runHere(const Work& work) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return {{}, SqliteService::lastError()};
    return runInTransaction(db, work);
}

}  // namespace ReportRead
