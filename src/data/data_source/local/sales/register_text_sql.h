#pragma once

#include <QSqlDatabase>

// A register's "contains, whatever the letter case" in SQL, folded as the
// program folds letters (every alphabet, not SQLite's ASCII-only lower()):
// the connection gets navo_contains_folded(text, part), 1 when the text
// holds the part, 0 otherwise (and for a NULL text).
namespace RegisterTextSql {

// Registers the function on the connection, again harmlessly; false when
// the connection is not SQLite's.
bool ensureContainsFolded(const QSqlDatabase& db);

}  // namespace RegisterTextSql
