#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A contains-search index for a register: an FTS5 table with the trigram
// tokenizer over some of the table's text columns, kept in step with the
// table by triggers. A B-tree index only finds what a text starts with; this
// one finds "12" inside 112 and "ahmed" inside "Mohammed Ahmed".
// SqlPagedTableModel searches through it (SqlTableQuery::ftsTable).
class FtsTrigramIndex {
public:
    static QString nameFor(const QString& table) { return table + QStringLiteral("_fts"); }

    // Creates the index and its triggers when missing and fills it from the
    // rows already there. Names come from the code (plain identifiers only);
    // keyColumn must be the table's integer primary key.
    static bool ensure(QSqlDatabase db, const QString& table, const QString& keyColumn, const QStringList& columns,
                       QString* error = nullptr);
};
