#pragma once

#include <QSqlDatabase>
#include <QStringView>

#include <optional>

// A function of the connection that reads its one text argument with a C++
// reader and gives the reader's whole number, NULL when the text does not
// read: a stored time read in SQL exactly as the C++ code reads it.
namespace TextNumberFunction {

using Reader = std::optional<qint64> (*)(QStringView text);

// Registers `name` (a fixed name from the code) on the connection, again
// harmlessly; false when the connection is not SQLite's. Deterministic: the
// reader must give one number for one text while the program runs.
bool ensure(const QSqlDatabase& db, const char* name, Reader reader);

}  // namespace TextNumberFunction
