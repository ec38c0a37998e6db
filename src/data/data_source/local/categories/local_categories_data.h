#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The local categories, on the one database handle. No operation catches a
// database error: it reaches the caller as SqlRunner::Error. Deleting a
// category deletes its items with their units and add-ons in the same
// statement (the database's cascades), or nothing at all when the database
// refuses (an item of it is named by a purchase-order line).
class LocalCategoriesData {
public:
    // Every column of every row, in stored order.
    QVariantList getData() const;
    // row: "name_ar", "name_en" (and any printer column). The new row id.
    qint64 addData(const QVariantMap& row) const;
    // Writes the map's columns into the row whose id is row["id"]; the number
    // of changed rows (0 when the category no longer exists).
    int editData(const QVariantMap& row) const;
    // The number of deleted rows.
    int deleteData(const QVariant& id) const;
};
