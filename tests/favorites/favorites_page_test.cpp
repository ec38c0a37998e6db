/*
 * Works the favorites pages by mouse and keyboard and checks that the cards, the marks in the add
 * dialog and the saved lists agree. A test opens a page through the navigator, finds its body in
 * the stack's current widget, and acts on the dialog or the card grids. Changes are then read back
 * from the settings file, where the local and online lists have separate keys. Grids and pages can
 * be replaced after a change, so the tests look them up again instead of keeping old pointers.
 */
#include "favorites_fixture.h"

#include "favorites/favorites_service.h"
#include "screen/favorites/favorites_screen_local.h"
#include "screen/favorites/favorites_screen_online.h"
#include "widget/favorites/favorite_cards_grid.h"
#include "widget/favorites/favorites_add_dialog.h"
#include "widget/favorites/favorites_dialog_model.h"
#include "widget/favorites/favorites_page_body.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class FavoritesPageTest : public FavoritesTest {
protected:
    // Settles first, so the stack's current widget is the page just navigated to, then waits for
    // the window to be exposed, because the clicks and visibility checks need it on screen.
    // Returns null when there is no page, the window never shows, or the page has no favorites
    // body.
    FavoritesPageBody* openPage(bool online) {
        nav->to(online ? QStringLiteral("/onlineFavorites") : QStringLiteral("/localFavorites"));
        settle();
        QWidget* page = stack->currentWidget();
        if (!page) return nullptr;
        stack->show();
        if (!QTest::qWaitForWindowExposed(stack.get())) return nullptr;
        return page->findChild<FavoritesPageBody*>();
    }
    FavoritesAddDialog* openDialog(FavoritesPageBody* body) {
        QTest::mouseClick(body->addButton(), Qt::LeftButton);
        if (!waitFor([&] { return body->addDialog() && body->addDialog()->isVisible(); })) return nullptr;
        return body->addDialog();
    }
    // The row must be in the model as currently filtered. visualRect answers in viewport
    // coordinates, so the click goes to the list's viewport and not to the list itself. A failed
    // assertion leaves this helper only; the calling test runs on.
    void clickDialogRow(FavoritesAddDialog* d, const QString& id) {
        const int row = d->model()->rowOf(id);
        ASSERT_GE(row, 0) << id.toStdString();
        const QRect r = d->list()->visualRect(d->model()->index(row, 0));
        QTest::mouseClick(d->list()->viewport(), Qt::LeftButton, {}, r.center());
    }
    static bool markedFavorite(FavoritesAddDialog* d, const QString& id) {
        return d->model()->index(d->model()->rowOf(id), 0).data(FavoritesDialogModel::IsFavoriteRole).toBool();
    }
    // Ids in display order: grid by grid, then card by card within each grid.
    static QStringList shownIds(FavoritesPageBody* body) {
        QStringList ids;
        for (FavoriteCardsGrid* g : body->grids())
            for (const ScreenEntry& e : g->entries()) ids.append(e.id);
        return ids;
    }
};

TEST_F(FavoritesPageTest, InTheDialogSearchClickARowTwiceThenAnotherAndTheCardsFollow) {
    setLanguage(QStringLiteral("en"));
    FavoritesPageBody* body = openPage(false);
    ASSERT_TRUE(body);
    EXPECT_TRUE(stack->currentWidget()->inherits("FavoritesScreenLocal"));
    EXPECT_TRUE(body->showsEmptyState());
    EXPECT_TRUE(body->findChild<QLabel*>(QStringLiteral("favoritesEmptyText"))->isVisible());

    FavoritesAddDialog* d = openDialog(body);
    ASSERT_TRUE(d);
    // The spaces and capitals are deliberate: the search must still find the sales screens.
    QTest::keyClicks(d->searchField(), QStringLiteral(" SALES "));
    // A category title, then its two matches.
    ASSERT_EQ(d->model()->rowCount(), 3);
    EXPECT_EQ(d->model()->index(0, 0).data().toString(), "Sales");
    clickDialogRow(d, QStringLiteral("local_sales_view"));
    EXPECT_TRUE(markedFavorite(d, QStringLiteral("local_sales_view")));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_sales_view\"]");
    // The same row is a toggle: the first click adds the id, the second takes it out and leaves an
    // empty list on disk, not a missing key.
    clickDialogRow(d, QStringLiteral("local_sales_view"));
    EXPECT_FALSE(markedFavorite(d, QStringLiteral("local_sales_view")));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[]");

    // The field is not cleared first, so the search text is now " SALES zzz", which matches
    // nothing.
    QTest::keyClicks(d->searchField(), QStringLiteral("zzz"));
    EXPECT_TRUE(d->noResultsLabel()->isVisible());
    d->searchField()->clear();
    QTest::keyClicks(d->searchField(), QStringLiteral("items"));
    clickDialogRow(d, QStringLiteral("local_items_view"));
    // With the items search still in place the sales row would be filtered out, and the click
    // below needs it in the model.
    d->searchField()->clear();
    clickDialogRow(d, QStringLiteral("local_sales_view"));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_items_view\",\"local_sales_view\"]");
    // Local changes must not touch the online list, whose key has not been written at all.
    EXPECT_FALSE(onDisk(QStringLiteral("favorites_online")).isValid());
    // Closing may delete the dialog, so the wait accepts either a null pointer or a hidden dialog.
    QPointer<FavoritesAddDialog> alive(d);
    QTest::mouseClick(d->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !alive || !alive->isVisible(); }));
    settle();

    EXPECT_FALSE(body->showsEmptyState());
    // The file keeps the order of adding, items then sales, while the cards show sales first:
    // display order does not follow the saved order.
    EXPECT_EQ(shownIds(body), (QStringList{"local_sales_view", "local_items_view"}));
}

TEST_F(FavoritesPageTest, TheCardsCrossRemovesItsFavoriteAndAClickOnTheCardOpensIt) {
    FavoritesService::add(false, QStringLiteral("local_tax_report"));
    FavoritesService::add(false, QStringLiteral("local_items_view"));
    FavoritesPageBody* body = openPage(false);
    ASSERT_TRUE(body);
    // The two favorites land in two grids. The tax report was added first, yet the items grid
    // leads.
    ASSERT_EQ(body->grids().size(), 2);
    FavoriteCardsGrid* items = body->grids().first();
    ASSERT_EQ(items->entries().first().id, "local_items_view");

    // The cross shows on the card under the pointer only.
    EXPECT_EQ(items->hoveredIndex(), -1);
    const QRect cross = items->removeButtonRect(0);
    ASSERT_TRUE(items->isVisible());
    ASSERT_TRUE(items->rect().contains(cross)) << items->width() << "x" << items->height();
    // The pointer has to rest on the card before the click, since the cross is there only while
    // the card is hovered.
    QTest::mouseMove(items, cross.center());
    ASSERT_TRUE(waitFor([&] { return items->hoveredIndex() == 0; }));
    QTest::mouseClick(items, Qt::LeftButton, {}, cross.center());
    // Removing the only card of a grid removes the grid too, so the items pointer is not used past
    // this point.
    ASSERT_TRUE(waitFor([&] { return body->grids().size() == 1; }));
    settle();
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_tax_report\"]");
    EXPECT_EQ(shownIds(body), QStringList{"local_tax_report"});

    FavoriteCardsGrid* reports = body->grids().first();
    // The middle of the card, away from the cross, opens the screen; the last check shows that
    // opening it leaves the saved list as it was.
    QTest::mouseClick(reports, Qt::LeftButton, {}, reports->cardRect(0).center());
    ASSERT_TRUE(waitFor([&] { return nav->currentRoute() == QLatin1String("/localTaxReport"); }));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_tax_report\"]");
}

TEST_F(FavoritesPageTest, EachSystemsPageShowsItsOwnListToTheUsersWhoMaySeeIt) {
    FavoritesService::add(false, QStringLiteral("local_managers_view"));
    FavoritesService::add(true, QStringLiteral("online_branches_view"));
    // Both lists hold an entry, but a cashier may see neither screen, so each page must show its
    // empty state.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    FavoritesPageBody* local = openPage(false);
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->showsEmptyState());
    FavoritesPageBody* online = openPage(true);
    ASSERT_TRUE(online);
    EXPECT_TRUE(stack->currentWidget()->inherits("FavoritesScreenOnline"));
    EXPECT_TRUE(online->showsEmptyState());

    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    // The user type changed after the pages were opened, so the local page is opened anew and its
    // body looked up again. The entries hidden from the cashier are still saved and now appear.
    nav->offAllNamed(QStringLiteral("/localFavorites"));
    settle();
    local = stack->currentWidget()->findChild<FavoritesPageBody*>();
    ASSERT_TRUE(local);
    EXPECT_EQ(shownIds(local), QStringList{"local_managers_view"});
    online = openPage(true);
    EXPECT_EQ(shownIds(online), QStringList{"online_branches_view"});
}

}  // namespace
