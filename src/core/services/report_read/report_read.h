#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

// Reports that read much of the database run here: on a worker thread with a
// read-only connection of its own to the database file, inside one read
// transaction, so the figures of one report all come from one moment and
// the window keeps answering while they are summed (the file is in WAL mode,
// so a sale's commit does not wait for the report either).
//
//   ReportRead::run(this, [asOf](QSqlDatabase& db) { return QVariant(LocalAgingReportsHelper::customers(db, asOf)); },
//                   [this](const ReportRead::Result& r) { ... });
namespace ReportRead {

struct Result {
    QVariant value;
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

// work throws (SqlRunner::Error or any std::exception) to fail; its message
// becomes Result::error. done runs on receiver's thread, and not at all
// when receiver is gone by then.
using Work = std::function<QVariant(QSqlDatabase& db)>;
void run(QObject* receiver, Work work, std::function<void(const Result&)> done);

// The same work on the calling thread over the program's own handle, in one
// read transaction (for tests and benchmarks that time the computation).
Result runHere(const Work& work);

}  // namespace ReportRead
