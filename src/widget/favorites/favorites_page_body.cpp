/*
 * Shows a user's favorite screens as groups of cards, or an invitation to add some when no group
 * is left to show. A change goes through toggle(), which writes to FavoritesService, reads the
 * list back into m_favorites and calls redraw(). redraw() then groups that list against the screen
 * registry and swaps in freshly built content. Cards and the add dialog feed their requests into
 * the same toggle(), so both paths end in the same redraw.
 */
#include "widget/favorites/favorites_page_body.h"

#include "core/localization/my_translation.h"
#include "favorites/app_screens_registry.h"
#include "favorites/favorites_service.h"
#include "widget/favorites/favorite_cards_grid.h"
#include "widget/favorites/favorites_add_dialog.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

FavoritesPageBody::FavoritesPageBody(bool online, QWidget* parent) : QWidget(parent), m_online(online) {
    setObjectName(QStringLiteral("favoritesPageBody"));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    // The list must be loaded before redraw(), which groups m_favorites as it stands.
    m_favorites = FavoritesService::getFavorites(m_online);
    redraw();
}

QList<FavoritesGroup> FavoritesPageBody::grouped() const {
    return FavoritesGroups::grouped(ScreenRegistry::screensOf(m_online), m_favorites);
}

// Gives nullptr for an id that the registry of this system does not list, so callers test the
// result before use.
const ScreenEntry* FavoritesPageBody::entryOf(const QString& id) const {
    for (const ScreenEntry& e : ScreenRegistry::screensOf(m_online))
        if (e.id == id) return &e;
    return nullptr;
}

void FavoritesPageBody::toggle(const ScreenEntry& entry) {
    if (m_favorites.contains(entry.id))
        FavoritesService::remove(m_online, entry.id);
    else
        FavoritesService::add(m_online, entry.id);
    // Reading the list back shows what the service holds after the change, not what the page
    // assumes it holds.
    m_favorites = FavoritesService::getFavorites(m_online);
    redraw();
}

FavoritesAddDialog* FavoritesPageBody::openAddDialog() {
    // m_dialog is a QPointer and turns null once the dialog object is destroyed. Until then a
    // second click gets the existing dialog back.
    if (m_dialog) return m_dialog;
    // The first call reads m_favorites when it is invoked, so the dialog sees the list as it is
    // after its own toggles.
    FavoritesAddDialog::Calls calls{[this] { return m_favorites; }, [this](const ScreenEntry& e) { toggle(e); }};
    m_dialog = FavoritesAddDialog::open(ScreenRegistry::screensOf(m_online), std::move(calls), this);
    connect(m_dialog, &QDialog::finished, this, &FavoritesPageBody::redraw);
    return m_dialog;
}

QList<FavoriteCardsGrid*> FavoritesPageBody::grids() const {
    return m_content ? m_content->findChildren<FavoriteCardsGrid*>() : QList<FavoriteCardsGrid*>();
}

void FavoritesPageBody::redraw() {
    const QList<FavoritesGroup> groups = grouped();
    m_emptyState = groups.isEmpty();
    // The replacement is built first, while the old content still stands in the layout.
    QWidget* next = m_emptyState ? buildEmptyState() : buildGroups(groups);
    if (m_content) {
        m_root->removeWidget(m_content);
        // A redraw can start inside a signal of the old content, as when a card grid asks for a
        // removal. Deleting at once would destroy the sender during its own signal, so deletion
        // waits for the event loop and the widget is hidden until then.
        m_content->deleteLater();
        m_content->hide();
    }
    m_content = next;
    m_root->addWidget(m_content);
}

QPushButton* FavoritesPageBody::buildAddButton(QWidget* parent) {
    auto* b = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18),
                              translateDatabase(QStringLiteral("إضافة شاشة"), QStringLiteral("Add Screen")), parent);
    b->setObjectName(QStringLiteral("favoritesAddButton"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 10px; "
                                    "padding: 0 18px; font-weight: bold; }")
                         .arg(KitPalette::navy.name()));
    connect(b, &QPushButton::clicked, this, [this] { openAddDialog(); });
    // Both kinds of content build their own button, so the pointer moves to the newest one before
    // the old one is deleted with its content.
    m_addButton = b;
    return b;
}

QWidget* FavoritesPageBody::buildEmptyState() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->addStretch();
    auto* star = new QLabel(w);
    star->setPixmap(AppIcons::pixmap(AppIcon::Star, KitPalette::grey, 96));
    star->setAlignment(Qt::AlignCenter);
    v->addWidget(star);
    auto* text = new QLabel(translateDatabase(QStringLiteral("أضف الشاشات التي تستخدمها كثيراً"),
                                              QStringLiteral("Add the screens you use most")),
                            w);
    text->setObjectName(QStringLiteral("favoritesEmptyText"));
    text->setAlignment(Qt::AlignCenter);
    QFont f = text->font();
    f.setPixelSize(16);
    text->setFont(f);
    text->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    v->addWidget(text);
    v->addSpacing(12);
    v->addWidget(buildAddButton(w), 0, Qt::AlignCenter);
    v->addStretch();
    return w;
}

QWidget* FavoritesPageBody::buildGroups(const QList<FavoritesGroup>& groups) {
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(scroll);
    auto* v = paddedColumn(column, 16, 0);
    v->addWidget(buildAddButton(column), 0, Qt::AlignTrailing);
    for (const FavoritesGroup& g : groups) {
        v->addSpacing(20);
        auto* title = new QLabel(categoryTitle(g.category), column);
        QFont f = title->font();
        f.setPixelSize(16);
        f.setBold(true);
        title->setFont(f);
        title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
        title->setAlignment(readingStart(title));
        v->addWidget(title);
        v->addSpacing(8);
        auto* grid = new FavoriteCardsGrid(g.entries, column);
        connect(grid, &FavoriteCardsGrid::openRequested, this, [this](const QString& id) {
            // The id is looked up again at the click, so a card whose screen is no longer listed
            // does nothing.
            if (const ScreenEntry* e = entryOf(id)) e->open();
        });
        connect(grid, &FavoriteCardsGrid::removeRequested, this, [this](const QString& id) {
            if (const ScreenEntry* e = entryOf(id)) toggle(*e);
        });
        v->addWidget(grid);
    }
    v->addStretch();
    scroll->setWidget(column);
    // The page's card shows through, as on every other page.
    scroll->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget(), which turns automatic background filling on for the widget
    // it receives.
    column->setAutoFillBackground(false);
    return scroll;
}
