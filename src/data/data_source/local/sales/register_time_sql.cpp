/*
 * Turns a register's date bounds into WHERE conditions and their bound values. appendBounds
 * registers the reader function first, then adds coarse text conditions on the bare column and an
 * exact condition on the reader's number. Conditions and values are appended in step, because the
 * placeholders are matched by position.
 */
#include "data/data_source/local/sales/register_time_sql.h"

#include "core/services/sqlite/text_number_function.h"

#include <QVariant>

namespace RegisterTimeSql {

bool ensure(const QSqlDatabase& db, const char* name, Reader reader) {
    return TextNumberFunction::ensure(db, name, reader);
}

void appendBounds(const QSqlDatabase& db, QStringList& where, QVariantList& values, const QString& column,
                  const char* name, Reader reader, const Bounds& bounds) {
    if (!bounds.from && !bounds.toEnd) return;
    ensure(db, name, reader);
    const QString read = QStringLiteral("%1(%2)").arg(QLatin1String(name), column);
    const QString day = QStringLiteral("yyyy-MM-dd");
    if (bounds.from) {
        where << column + QStringLiteral(" >= ?");
        // From 2024-03-10 the text bound is '2024-03-08'. fromDay must be a valid date whenever
        // from is set, or this text is empty.
        values << bounds.fromDay.addDays(-2).toString(day);
    }
    if (bounds.toEnd) {
        where << column + QStringLiteral(" < ?");
        // toEndDay is already the day after the last one wanted: 2024-03-11 gives "<
        // '2024-03-13'".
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
