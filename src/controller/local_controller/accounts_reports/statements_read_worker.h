#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

// Runs one read of the statements through ReportRead: on a worker thread with a read-only
// connection of its own to the local database file, so a decade's journal
// never holds up the window. done runs on the interface thread, only while
// receiver lives, with the result or why the read failed.
namespace StatementsReadWorker {

using Read = std::function<QVariant(const QSqlDatabase& db)>;
using Done = std::function<void(const QVariant& result, const QString& error)>;
void run(QObject* receiver, Read read, Done done);

}  // namespace StatementsReadWorker
