#include "controller/local_controller/accounts_reports/statements_read_worker.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlError>
#include <QThread>

#include <atomic>
#include <exception>

namespace StatementsReadWorker {

void run(QObject* receiver, Read read, Done done) {
    const QString path = SqliteService::databasePath();
    static std::atomic<int> connections{0};
    const QString name = QStringLiteral("navo_statements_read_%1").arg(++connections);
    QPointer<QObject> guard(receiver);
    QThread* worker = QThread::create([path, name, read = std::move(read), done = std::move(done), guard] {
        QVariant result;
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (path.isEmpty() || !db.open()) {
                error = path.isEmpty() ? QStringLiteral("the local database is not open") : SqlRunner::describe(db.lastError());
            } else {
                try {
                    result = read(db);
                } catch (const SqlRunner::Error& e) {
                    error = e.message();
                } catch (const std::exception& e) {
                    error = QString::fromUtf8(e.what());
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, result, error] {
                if (guard && done) done(result, error);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

}  // namespace StatementsReadWorker
