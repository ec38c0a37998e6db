/*
 * Turns the description of a summary table into its definition, the triggers that keep it in step
 * with its source, and the query that first fills it. keptTally does the work; rowTally and
 * groupedTotals only prepare its shape for the two common cases, and the small helpers write
 * expressions in which `%1` is left open for the row. The same expression is then read for NEW,
 * OLD, a row about to be replaced and the rows of the fill, so a row goes out by the same rule it
 * came in.
 */
#include "core/services/sqlite/schema_additions_tallies.h"

namespace SchemaAdditions {

namespace {

// An expression of the row `row`; a constant ("1") names no row.
QString ofRow(const QString& expression, const QString& row) {
    // The parentheses let callers put a minus before the whole expression, or SUM directly in
    // front of it.
    return QLatin1Char('(') + (expression.contains(QLatin1String("%1")) ? expression.arg(row) : expression) +
           QLatin1Char(')');
}

}  // namespace

// `watched` must name at least one column, and every column that the key, groups, condition and
// sums read. A replaceable source needs an `id` column.
AddedTable keptTally(const TallyShape& s) {
    const QString t = QLatin1String(s.table);
    const QString comma = QStringLiteral(", ");
    const auto passes = [&](const QString& row) { return s.counted.isEmpty() ? QStringLiteral("1") : ofRow(s.counted, row); };
    QStringList names{s.keyColumn}, updates;
    for (const TallyColumn& g : s.groups) names.append(g.name);
    names.append(s.count);
    for (const TallyColumn& c : s.sums) names.append(c.name);
    // Skips the key and the groups: a conflict on the key changes only the count and the sums. A
    // count of 3 meeting an excluded -1 becomes 2.
    for (const QString& n : names.mid(s.groups.size() + 1)) updates.append(QStringLiteral("%1 = %1 + excluded.%1").arg(n));
    // The row `row` in (`sign` empty) or out ("-") of its key: the trigger's
    // own row, or the one `from` reads. A row goes out as its negative added,
    // not by an UPDATE of its key's row: a null key equals no other, so only
    // an added negative nets it to nothing.
    const auto move = [&](const QString& row, const QString& sign, const QString& from = QString()) {
        QStringList values{ofRow(s.key, row)};
        for (const TallyColumn& g : s.groups) values.append(ofRow(g.of, row));
        values.append(sign + QStringLiteral("1"));
        for (const TallyColumn& c : s.sums) values.append(sign + ofRow(c.of, row));
        // A WHERE is written even when every row counts (WHERE 1): SQLite needs it after a SELECT
        // to read ON CONFLICT as the upsert and not as a join's ON.
        const QString where = (from.isEmpty() ? QStringLiteral(" WHERE ") : from + QStringLiteral(" AND ")) + passes(row);
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3%4 ON CONFLICT (%5) DO UPDATE SET %6;")
            .arg(t, names.join(comma), values.join(comma), where, s.keyColumn, updates.join(comma));
    };
    // Deletes a key's row once its last source row is out, and with it any rounding left in its
    // sums.
    const auto drop = [&](const QString& key) {
        return QStringLiteral("DELETE FROM %1 WHERE %2 = %3 AND %4 <= 0;").arg(t, s.keyColumn, key, s.count);
    };
    const QString removeOld = move(QStringLiteral("OLD"), QStringLiteral("-")) + drop(ofRow(s.key, QStringLiteral("OLD")));
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const QString replaced = QStringLiteral(" FROM %1 o WHERE o.id = NEW.id").arg(s.source);
    // Reads the old row from the source while it is still there, hence BEFORE INSERT. With no row
    // of that id the SELECT adds nothing and the key is null, which deletes nothing.
    const QString removeReplaced = move(QStringLiteral("o"), QStringLiteral("-"), replaced) +
                                   drop(QStringLiteral("(SELECT %1%2)").arg(ofRow(s.key, QStringLiteral("o")), replaced));
    QStringList changed;
    // IS NOT also sees a change to or from null, where <> would give null and the trigger would
    // not fire.
    for (const QString& c : s.watched) changed.append(QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c));
    QString whenInsert, whenDelete, whenUpdate = changed.join(QStringLiteral(" OR "));
    if (!s.counted.isEmpty()) {
        whenInsert = QStringLiteral(" WHEN ") + passes(QStringLiteral("NEW"));
        whenDelete = QStringLiteral(" WHEN ") + passes(QStringLiteral("OLD"));
        // Either side passing is enough, as each move checks its own row: a sale changed from cash
        // to deferred takes nothing out and adds 1.
        whenUpdate = QStringLiteral("(%1 OR %2) AND (%3)").arg(passes(QStringLiteral("OLD")), passes(QStringLiteral("NEW")), whenUpdate);
    }
    // The first four characters of the table name give way to the prefix: ext_sales would give
    // ext_trg_sales_insert.
    const QString prefix = s.triggerPrefix.isEmpty() ? QStringLiteral("ext_trg_") + t.mid(4) + QLatin1Char('_') : s.triggerPrefix;
    AddedTable out{s.table, s.definition};
    out.triggers = {
        {prefix + QStringLiteral("insert"),
         QStringLiteral("AFTER INSERT ON %1%2 BEGIN %3 END").arg(s.source, whenInsert, move(QStringLiteral("NEW"), QString()))},
        {prefix + QStringLiteral("delete"), QStringLiteral("AFTER DELETE ON %1%2 BEGIN %3 END").arg(s.source, whenDelete, removeOld)},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN %3 BEGIN %4 %5 END")
             .arg(s.watched.join(comma), s.source, whenUpdate, removeOld, move(QStringLiteral("NEW"), QString()))},
    };
    if (s.replaceable)
        out.triggers.insert(1, {prefix + QStringLiteral("replace"),
                                QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN %2 END").arg(s.source, removeReplaced)});
    QStringList filled{ofRow(s.key, QStringLiteral("r"))};
    for (const TallyColumn& g : s.groups) filled.append(ofRow(g.of, QStringLiteral("r")));
    filled.append(QStringLiteral("COUNT(*)"));
    for (const TallyColumn& c : s.sums) filled.append(QStringLiteral("SUM") + ofRow(c.of, QStringLiteral("r")));
    // The columns come in the order of `names`. GROUP BY 1 groups by the key, which must settle
    // the group values.
    out.fill = QStringLiteral("SELECT %1 FROM %2 r WHERE %3 GROUP BY 1").arg(filled.join(comma), s.source, passes(QStringLiteral("r")));
    return out;
}

// Adding 0.0 makes the result a real number, so a stored 5 is summed as 5.0 and a null as 0.0.
QString amountOf(const QString& column) { return QStringLiteral("COALESCE(%1.") + column + QStringLiteral(", 0) + 0.0"); }

// One row per value of `key`; the constant "1" gives a single row for the whole source. `tally`
// has no declared type, so a number or a text key is stored as it is. `columns` is the watched
// list, parted by commas.
AddedTable rowTally(const char* table, const char* source, const char* key, const char* counted, const char* columns,
                    const char* summed) {
    QStringList watched;
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(','))) watched.append(c.trimmed());
    const QString condition = QLatin1String(counted);
    // A condition of "1" is passed on as empty, which leaves the triggers without a needless WHEN.
    return keptTally({table,
                      summed ? "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0"
                             : "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0",
                      QLatin1String(source), QStringLiteral("tally"), QLatin1String(key), {},
                      condition == QLatin1String("1") ? QString() : condition, QStringLiteral("row_count"),
                      summed ? QList<TallyColumn>{{QStringLiteral("amount"), amountOf(QLatin1String(summed))}}
                             : QList<TallyColumn>{},
                      watched});
}

// quote() keeps values apart that would otherwise look alike: null gives NULL and the text NULL
// gives 'NULL' in quotes. The key is thus never null, and rows with a null group share one
// upserted row.
QString groupKey(const QList<TallyColumn>& groups) {
    QStringList parts;
    for (const TallyColumn& g : groups) parts.append(QStringLiteral("quote(") + g.of + QLatin1Char(')'));
    return parts.join(QStringLiteral(" || '|' || "));
}

// Counts every source row. The definition must have the columns group_key and row_count, whose
// names are fixed here.
AddedTable groupedTotals(const char* table, const char* definition, const char* source, const QList<TallyColumn>& groups,
                         const QList<TallyColumn>& sums, const QStringList& watched) {
    return keptTally({table, definition, QLatin1String(source), QStringLiteral("group_key"), groupKey(groups), groups,
                      QString(), QStringLiteral("row_count"), sums, watched});
}

// Puts `%1.column` in the place of the template's own `%1`, so the result still has a `%1` for
// ofRow to fill with the row.
QString storedNumberOf(const char* column) {
    return QString::fromLatin1(kStoredNumberSql).arg(QStringLiteral("%1.") + QLatin1String(column));
}

}  // namespace SchemaAdditions
