#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The keys of a row map that name one of a table's writable columns, in the
// order of that list, with their values to bind. The column names come from
// the data source's own list, never from the map's keys, so only values
// reach a statement from outside.
struct LocalRowColumns {
    QStringList columns;
    QVariantList values;

    static LocalRowColumns of(const QVariantMap& row, const QStringList& writable);
    // "INSERT INTO <table> (a, b) VALUES (?, ?)".
    QString insertSql(const QString& table) const;
    // The same, or "INSERT INTO <table> DEFAULT VALUES" when no column is
    // written, for a table whose every column has a default.
    QString insertOrDefaultSql(const QString& table) const;
    // "a = ?", "b = ?": the SET list of an UPDATE, bound by values.
    QStringList assignments() const;
};
