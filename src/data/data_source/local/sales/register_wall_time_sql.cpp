/*
 * Lets SQL read a created_at text as wall-clock milliseconds through InvoiceRegisterRules::wallMs.
 * ensure registers navoWallMs on the raw SQLite connection behind Qt's driver, and of writes the
 * matching call for a column. ensure must have succeeded on a connection before SQL from of runs
 * there, and the name is spelled out in both.
 */
#include "data/data_source/local/sales/register_wall_time_sql.h"

#include "core/shared/invoice_register_rules.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

void navoWallMs(sqlite3_context* context, int, sqlite3_value** args) {
    const unsigned char* text = sqlite3_value_text(args[0]);
    // SQLite gives a null pointer for a NULL value, which must not reach fromUtf8.
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const QString createdAt = QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_value_bytes(args[0]));
    const std::optional<qint64> ms = InvoiceRegisterRules::wallMs(createdAt);
    if (ms)
        sqlite3_result_int64(context, *ms);
    else
        sqlite3_result_null(context);
}

}  // namespace

namespace RegisterWallTimeSql {

bool ensure(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The handle's type name is checked before the cast below, which would otherwise misread
    // another driver's handle.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection) return false;
    // Deterministic: the local time zone does not change while the program runs.
    return sqlite3_create_function_v2(connection, "navo_wall_ms", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      &navoWallMs, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString of(const QString& column) { return QStringLiteral("navo_wall_ms(%1)").arg(column); }

}  // namespace RegisterWallTimeSql
