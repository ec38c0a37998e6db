#pragma once

#include <QString>
#include <QStringList>

// The two favorites lists of the installation, one per system, kept as JSON
// arrays of screen ids in `favorites_local` and `favorites_online`. Every
// call reads the stored list anew, so consecutive changes act on what is
// stored, and ids this user may not see are written back untouched.
class FavoritesService {
public:
    static QString keyOf(bool online);

    // Missing, empty or unreadable text, or JSON that is not an array, gives
    // an empty list.
    static QStringList getFavorites(bool online);
    // Appends id unless it is already there; writes nothing when it is.
    static void add(bool online, const QString& id);
    // Removes the first occurrence of id; writes nothing when there is none.
    static void remove(bool online, const QString& id);
};
