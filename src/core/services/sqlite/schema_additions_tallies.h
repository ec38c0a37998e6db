#pragma once

#include "core/services/sqlite/schema_additions.h"

#include <QList>
#include <QString>
#include <QStringList>

// The shape every kept tally of the added tables is built from, and the
// pieces its callers share.
namespace SchemaAdditions {

// A column of a kept tally: its name and what it holds, an expression of
// the row `%1` of the rows it is kept for.
struct TallyColumn {
    QString name;
    QString of;
};

// What every kept tally is: the rows of `source` that pass `counted` (a
// condition on the row `%1`; empty: every row), counted (in the column
// `count`) and summed (`sums`) by `key` (an expression of the row `%1`, in
// the column `keyColumn`), with `groups` stored beside the key; `definition`
// lists the key, the groups, the count and the sums in that order. Kept by
// triggers on the rows (added, replaced, deleted, or changed in a column of
// `watched`) inside the writer's transaction; a key whose rows are all gone
// leaves the table.
struct TallyShape {
    const char* table;
    const char* definition;
    QString source;
    QString keyColumn;
    QString key;
    QList<TallyColumn> groups;
    QString counted;
    QString count;
    QList<TallyColumn> sums;
    QStringList watched;
    QString triggerPrefix = {};  // empty: "ext_trg_" and the table's name after "ext_"
    // Whether a row of `source` may be replaced by an INSERT OR REPLACE on
    // its `id`. A source written by upserts has none: its BEFORE INSERT
    // trigger would fire on the update path too and take the row out twice.
    bool replaceable = true;
};

AddedTable keptTally(const TallyShape& s);

// An amount as the tallies sum it: a missing value counts 0.
QString amountOf(const QString& column);

// The rows of `source` that pass `counted` (a condition on the row `%1`),
// counted by `key` (an expression of the row `%1`): a table of tally,
// row_count (and, with `summed`, amount: the column's sum, a missing value
// as 0) kept by triggers on the rows (added, replaced, deleted, or changed
// in a column of `columns`).
AddedTable rowTally(const char* table, const char* source, const char* key, const char* counted, const char* columns,
                    const char* summed = nullptr);

// The key of a row by the values of `groups`, each quoted: two groups are
// one key only when every value is the same value of the same type.
QString groupKey(const QList<TallyColumn>& groups);

// The rows of `source` counted (row_count) and summed (`sums`) by the values
// of `groups` (keyed together by group_key): a list's count and sums under
// filters on those values read a row per group, not every row. `definition`
// lists group_key, the groups, row_count and the sums in that order. Kept by
// triggers on the rows (added, replaced, deleted, or changed in a column of
// `watched`).
AddedTable groupedTotals(const char* table, const char* definition, const char* source, const QList<TallyColumn>& groups,
                         const QList<TallyColumn>& sums, const QStringList& watched);

// A stored amount as the lists read it, for the row `%1`'s column `column`.
QString storedNumberOf(const char* column);

}  // namespace SchemaAdditions
