#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// Where a lazily paged kit table reads: names fixed in the code, never taken
// from input (the model refuses anything that is not a plain identifier).
struct SqlTableQuery {
    QString table{};
    // A unique integer column with an index (ideally the rowid alias): pages
    // follow it, so the 500th page costs what the first does.
    QString keyColumn = QStringLiteral("id");
    // Read after the key, in this order, for the row builder.
    QStringList columns{};
    // What a search looks in; the columns when empty.
    QStringList searchColumns{};
    bool newestFirst = false;
    // A fixed condition written in the code (never from input) with its
    // values bound in order, ANDed to every page; empty for none.
    QString where{};
    QVariantList whereValues{};

    QStringList searched() const { return searchColumns.isEmpty() ? columns : searchColumns; }
};
