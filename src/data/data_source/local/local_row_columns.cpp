/*
 * Turns a row map into matching lists of columns and values, then into SQL text whose marks follow
 * the same order.
 */
#include "data/data_source/local/local_row_columns.h"

LocalRowColumns LocalRowColumns::of(const QVariantMap& row, const QStringList& writable) {
    LocalRowColumns out;
    for (const QString& c : writable) {
        // Presence decides, not the value: a key holding null is still written as null, while an
        // absent key leaves its column out.
        if (!row.contains(c)) continue;
        out.columns.append(c);
        out.values.append(row.value(c));
    }
    return out;
}

// Needs at least one column, since SQLite refuses "() VALUES ()"; insertOrDefaultSql covers the
// empty case.
QString LocalRowColumns::insertSql(const QString& table) const {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QString LocalRowColumns::insertOrDefaultSql(const QString& table) const {
    return columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table) : insertSql(table);
}

QStringList LocalRowColumns::assignments() const {
    QStringList sets;
    sets.reserve(columns.size());
    for (const QString& c : columns) sets.append(c + QStringLiteral(" = ?"));
    return sets;
}
