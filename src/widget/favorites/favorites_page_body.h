#pragma once

#include "favorites/favorites_groups.h"
#include "widget/favorites/favorites_add_dialog.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class FavoriteCardsGrid;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The content of a favorites page, the same for both systems: the stored
// favorites the user may see, grouped by category, or the empty state; and
// the add button with its dialog. The favorites are read when the page is
// set up and after each change it makes; titles and visibility are asked
// again at every redraw.
class FavoritesPageBody : public QWidget {
    Q_OBJECT
public:
    explicit FavoritesPageBody(bool online, QWidget* parent = nullptr);

    const QStringList& favorites() const { return m_favorites; }
    QList<FavoritesGroup> grouped() const;
    // Adds the entry when it is no favorite, removes it otherwise, then reads
    // the list again and redraws.
    void toggle(const ScreenEntry& entry);
    FavoritesAddDialog* openAddDialog();

    bool showsEmptyState() const { return m_emptyState; }
    QPushButton* addButton() const { return m_addButton; }
    // The card grids in display order, one per shown category.
    QList<FavoriteCardsGrid*> grids() const;
    FavoritesAddDialog* addDialog() const { return m_dialog; }

    void redraw();

private:
    QWidget* buildEmptyState();
    QWidget* buildGroups(const QList<FavoritesGroup>& groups);
    QPushButton* buildAddButton(QWidget* parent);
    const ScreenEntry* entryOf(const QString& id) const;

    bool m_online;
    QStringList m_favorites;
    QVBoxLayout* m_root;
    QWidget* m_content = nullptr;
    QPushButton* m_addButton = nullptr;
    bool m_emptyState = false;
    QPointer<FavoritesAddDialog> m_dialog;
};
