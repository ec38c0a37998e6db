#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The local users: the rows of "myadmin" on the shared database. Users are
// never removed; deleteData only deactivates. Column names written come from
// a fixed list, values are always bound.
class LocalManagersData {
public:
    // addData and editData: the user name is held by another row (active or not).
    static constexpr int kNameTaken = -1;
    // editData and deleteData: the change would leave no active administrator.
    static constexpr int kLastAdmin = -2;
    // Any call: the database refused or could not be opened.
    static constexpr int kDbError = -3;

    // Every row, active and inactive; nothing when the database fails.
    std::optional<QList<QVariantMap>> getData() const;
    // The new row's id, kNameTaken (compared exactly, case-sensitively) or kDbError.
    int addData(const QVariantMap& row) const;
    // The number of rows changed (0: no row with that id), kNameTaken,
    // kLastAdmin or kDbError. A map without "password" keeps the stored hash.
    int editData(const QVariantMap& row) const;
    // Sets is_active to 0; the number of rows changed, kLastAdmin or kDbError.
    int deleteData(const QString& id) const;

    // The columns a write may name: the table's own, never the caller's keys.
    static const QStringList& writableColumns();

private:
    // Whether the row is the only active administrator.
    static std::optional<bool> isLastActiveAdmin(const QString& id);
};
