#include "data/data_source/local/sales/register_time_sql.h"

#include "core/services/sqlite_service.h"
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <iterator>

namespace {

void registerTimeOf(sqlite3_context* context, int, sqlite3_value** args) {
    const auto reader = reinterpret_cast<RegisterTimeSql::Reader>(sqlite3_user_data(context));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const int size = sqlite3_value_bytes(args[0]);
    std::optional<qint64> at;
    if (text) {
        // A filter reads every row of its period: a time in plain ASCII is
        // widened on the stack, with no text made for it.
        char16_t wide[64];
        bool ascii = size <= int(std::size(wide));
        for (int i = 0; ascii && i < size; ++i) {
            ascii = static_cast<unsigned char>(text[i]) < 0x80;
            wide[i] = char16_t(static_cast<unsigned char>(text[i]));
        }
        at = ascii ? reader(QStringView(wide, size)) : reader(QString::fromUtf8(text, size));
    }
    if (at)
        sqlite3_result_int64(context, *at);
    else
        sqlite3_result_null(context);
}

}  // namespace

namespace RegisterTimeSql {

bool ensure(const QSqlDatabase& db, const char* name, Reader reader) {
    // Deterministic: the local time zone does not change while the program runs.
    return SqliteService::addFunction(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, reinterpret_cast<void*>(reader),
                                      &registerTimeOf);
}

void appendBounds(const QSqlDatabase& db, QStringList& where, QVariantList& values, const QString& column,
                  const char* name, Reader reader, const Bounds& bounds) {
    if (!bounds.from && !bounds.toEnd) return;
    ensure(db, name, reader);
    const QString read = QStringLiteral("%1(%2)").arg(QLatin1String(name), column);
    const QString day = QStringLiteral("yyyy-MM-dd");
    if (bounds.from) {
        where << column + QStringLiteral(" >= ?");
        values << bounds.fromDay.addDays(-2).toString(day);
    }
    if (bounds.toEnd) {
        where << column + QStringLiteral(" < ?");
        values << bounds.toEndDay.addDays(2).toString(day);
    }
    // Whole numbers: after `from` and before `toEnd` is BETWEEN from + 1
    // and toEnd - 1, which reads each time once.
    if (bounds.from && bounds.toEnd) {
        where << read + QStringLiteral(" BETWEEN ? AND ?");
        values << *bounds.from + 1 << *bounds.toEnd - 1;
    } else if (bounds.from) {
        where << read + QStringLiteral(" > ?");
        values << *bounds.from;
    } else {
        where << read + QStringLiteral(" < ?");
        values << *bounds.toEnd;
    }
}

}  // namespace RegisterTimeSql
