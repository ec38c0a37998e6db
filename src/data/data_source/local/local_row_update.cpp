/*
 * Builds one UPDATE from the caller's sets and the allowed columns found in the map, then runs it
 * on the open database.
 */
#include "data/data_source/local/local_row_update.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_database.h"

#include <QSqlQuery>

namespace LocalRowUpdate {

int byId(const QString& table, const QStringList& allowed, const QVariantMap& row, QStringList sets,
         QVariantList values) {
    for (const QString& c : allowed) {
        if (!row.contains(c)) continue;
        sets.append(c + QStringLiteral(" = ?"));
        values.append(row.value(c));
    }
    // Keeps the SET list from being empty. The id's value goes last because its mark, in the
    // WHERE, is the last one.
    sets.append(QStringLiteral("id = id"));
    values.append(row.value(QStringLiteral("id")));
    QSqlQuery q(SqlRunner::openDatabase());
    SqlRunner::runForward(q, QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, sets.join(QStringLiteral(", "))),
                          values);
    // SQLite counts matched rows even when their values stay the same, so 0 means no row has this
    // id.
    return q.numRowsAffected();
}

}  // namespace LocalRowUpdate
