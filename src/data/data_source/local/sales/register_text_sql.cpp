/*
 * Gives SQLite a function that tests whether one text contains another, ignoring case by Qt's
 * rules. ensureContainsFolded takes the raw sqlite3 handle from Qt's driver and registers
 * containsFolded on it, so SQL that uses the name must run on that same connection afterwards.
 */
#include "data/data_source/local/sales/register_text_sql.h"

#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace {

QString textOf(sqlite3_value* v) {
    const unsigned char* text = sqlite3_value_text(v);
    // The byte count is asked for after the text, because fetching the text may convert the value
    // and change its length.
    return QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_value_bytes(v));
}

void containsFolded(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    // An empty part is contained in every non-NULL text, so it gives 1.
    sqlite3_result_int(context, textOf(args[0]).contains(textOf(args[1]), Qt::CaseInsensitive) ? 1 : 0);
}

}  // namespace

namespace RegisterTextSql {

bool ensureContainsFolded(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection) return false;
    return sqlite3_create_function_v2(connection, "navo_contains_folded", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      &containsFolded, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace RegisterTextSql
