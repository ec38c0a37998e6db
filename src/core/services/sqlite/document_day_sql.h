#pragma once

#include <QString>

// The shop's day ("yyyy-MM-dd") of a document's stored time, in SQL: the day
// DocumentTime reads (data/domain/document_time). A plain local text ("date
// T time", "date time", a day alone) is its first ten characters; a text with
// a zone ("Z", "+03:00") is moved to the shop's zone first, so
// "2025-02-28T22:30:00Z" is 1 March in Riyadh and "2025-03-01T01:00:00+03:00"
// stays 1 March (a zone is a text's last "Z" or "+hh:mm" / "-hh:mm", found
// by position: a list of a decade's rows reads it for each). It stands on
// the ground floor because the closed periods' triggers are part of the
// schema: the macros give a literal for a table of literals, the column an
// SQL expression fixed in the code.
#define NAVO_DOCUMENT_ZONED_SQL(column)                                                                     \
    "(length(" column ") > 10 AND (substr(" column ", -1) IN ('Z', 'z') OR substr(" column ", -6, 1) IN ('+', " \
    "'-')))"
#define NAVO_DOCUMENT_DAY_SQL(column)                                                                           \
    "(CASE WHEN " NAVO_DOCUMENT_ZONED_SQL(column) " THEN date(" column ", 'localtime') ELSE substr(" column \
    ", 1, 10) END)"

namespace DocumentDaySql {

// The day of the time in `column`.
inline QString of(const QString& column) { return QStringLiteral(NAVO_DOCUMENT_DAY_SQL("%1")).arg(column); }

// The hour ("00" to "23") of the shop's clock the time in `column` was taken at.
inline QString hourOf(const QString& column) {
    return QStringLiteral("(CASE WHEN " NAVO_DOCUMENT_ZONED_SQL("%1") " THEN strftime('%H', %1, 'localtime') "
                          "ELSE strftime('%H', %1) END)")
        .arg(column);
}

}  // namespace DocumentDaySql
