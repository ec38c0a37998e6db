/*
 * Both listings run through one template, which walks the categories in their fixed order, scans
 * the registry once for each and leaves out a category that ends up with no entries. The callers
 * differ only in the last test put to an entry.
 */
#include "favorites/favorites_groups.h"

#include "favorites/app_screens_registry.h"

namespace {

template <class Keep>
QList<FavoritesGroup> groupEntries(const QList<ScreenEntry>& registry, Keep keep) {
    QList<FavoritesGroup> out;
    for (const QString& category : ScreenRegistry::categoryOrder()) {
        FavoritesGroup g{category, {}};
        // An entry whose category is missing from categoryOrder() matches no pass, so it is not
        // listed.
        for (const ScreenEntry& e : registry)
            if (e.category == category && e.isVisible() && keep(e)) g.entries.append(e);
        if (!g.entries.isEmpty()) out.append(std::move(g));
    }
    return out;
}

}  // namespace

namespace FavoritesGroups {

QList<FavoritesGroup> grouped(const QList<ScreenEntry>& registry, const QStringList& favorites) {
    return groupEntries(registry, [&](const ScreenEntry& e) { return favorites.contains(e.id); });
}

QList<FavoritesGroup> searchable(const QList<ScreenEntry>& registry, const QString& query) {
    const QString q = query.trimmed().toLower();
    return groupEntries(registry, [&](const ScreenEntry& e) { return q.isEmpty() || e.title().toLower().contains(q); });
}

}  // namespace FavoritesGroups
