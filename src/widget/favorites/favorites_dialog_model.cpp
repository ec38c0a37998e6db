/*
 * Flattens groups of screens into one list of rows, each group's title followed by its entries,
 * and serves them to the view by role. Favorite marks are fixed when setContent runs, so a change
 * shows only after it is called again.
 */
#include "widget/favorites/favorites_dialog_model.h"

#include "favorites/app_screens_registry.h"

void FavoritesDialogModel::setContent(const QList<FavoritesGroup>& groups, const QStringList& favorites) {
    beginResetModel();
    m_rows.clear();
    for (const FavoritesGroup& g : groups) {
        // Groups of 3 and 2 entries give 7 rows, with the second title at row 4. The empty id
        // marks a title as belonging to no screen.
        m_rows.append(Row{true, categoryTitle(g.category), {}, 0, false});
        for (const ScreenEntry& e : g.entries)
            m_rows.append(Row{false, e.title(), e.id, int(e.icon), favorites.contains(e.id)});
    }
    endResetModel();
}

int FavoritesDialogModel::rowOf(const QString& id) const {
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_rows.at(i).header && m_rows.at(i).id == id) return i;
    return -1;
}

int FavoritesDialogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant FavoritesDialogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return r.text;
    case IsHeaderRole: return r.header;
    case IsFavoriteRole: return r.favorite;
    case EntryIdRole: return r.id;
    case IconRole: return r.icon;
    default: return {};
    }
}

Qt::ItemFlags FavoritesDialogModel::flags(const QModelIndex& index) const {
    // Entries are enabled but not selectable, so a click leaves no selection behind.
    if (!index.isValid() || index.row() >= m_rows.size() || m_rows.at(index.row()).header) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled;
}
