#pragma once

#include "favorites/screen_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

// A category's entries as a favorites page or its add dialog lists them.
struct FavoritesGroup {
    QString category;
    QList<ScreenEntry> entries;
};

namespace FavoritesGroups {

// The favorites the signed-in user sees, by category in the fixed order and
// in registry order inside each, whatever the order they were added in.
// Ids matching no visible entry are left out (and left in the store).
QList<FavoritesGroup> grouped(const QList<ScreenEntry>& registry, const QStringList& favorites);

// What the add dialog lists: the visible entries whose title, lower-cased,
// contains the trimmed, lower-cased query (all of them for an empty one).
QList<FavoritesGroup> searchable(const QList<ScreenEntry>& registry, const QString& query);

}  // namespace FavoritesGroups
