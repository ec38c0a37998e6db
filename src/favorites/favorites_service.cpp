/*
 * Keeps each list as one compact JSON text in the preferences. Adding and removing both read the
 * whole list, change that copy and write it back in full.
 */
#include "favorites/favorites_service.h"

#include "core/services/my_services.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

void storeFavorites(bool online, const QStringList& ids) {
    prefs().setString(FavoritesService::keyOf(online),
                      QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact)));
}

}  // namespace

QString FavoritesService::keyOf(bool online) {
    return online ? QStringLiteral("favorites_online") : QStringLiteral("favorites_local");
}

QStringList FavoritesService::getFavorites(bool online) {
    const QString text = prefs().getString(keyOf(online));
    if (text.isEmpty()) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray()) return {};
    QStringList ids;
    // Elements that are not strings are converted, not dropped: a stored 5 reads as "5" and a null
    // as an empty id.
    for (const QJsonValue& v : doc.array()) ids.append(v.toVariant().toString());
    return ids;
}

void FavoritesService::add(bool online, const QString& id) {
    QStringList ids = getFavorites(online);
    if (ids.contains(id)) return;
    ids.append(id);
    storeFavorites(online, ids);
}

void FavoritesService::remove(bool online, const QString& id) {
    QStringList ids = getFavorites(online);
    const qsizetype at = ids.indexOf(id);
    if (at < 0) return;
    // Later duplicates stay: removing "a" from a, b, a leaves b, a.
    ids.removeAt(at);
    storeFavorites(online, ids);
}
