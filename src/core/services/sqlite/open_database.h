#pragma once

#include <QSqlDatabase>
#include <QString>

// The program's connection for a local data source that cannot work without
// it: the handle when it is open, otherwise SqlRunner::Error with why it
// could not be opened (SQLite's or the service's words, or a plain sentence
// when there are none).
namespace SqlRunner {

QSqlDatabase openDatabase();

}  // namespace SqlRunner
