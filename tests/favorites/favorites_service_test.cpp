/*
 * Exercises the saved favorites from both ends: FavoritesService keeps one list of screen ids per
 * system as JSON text in the preferences, and FavoritesGroups turns such a list, or a search text,
 * into categories of screens. The tests write through the service or straight into the
 * preferences, then compare the raw stored text, because a parsed list would hide a needless
 * rewrite. The grouping and search tests switch userType between calls and expect the next call to
 * follow. The flag false picks the local list, true the online one.
 */
#include "favorites_fixture.h"

#include "favorites/favorites_groups.h"
#include "favorites/favorites_service.h"

namespace {

class FavoritesServiceTest : public FavoritesTest {
protected:
    // Flattens the groups in group order, then entry order, so one list comparison checks both.
    // Categories are appended, not replaced: a caller that reuses its list has to clear it first.
    static QStringList idsOf(const QList<FavoritesGroup>& groups, QStringList* categories = nullptr) {
        QStringList ids;
        for (const FavoritesGroup& g : groups) {
            if (categories) categories->append(g.category);
            for (const ScreenEntry& e : g.entries) ids.append(e.id);
        }
        return ids;
    }
};

TEST_F(FavoritesServiceTest, AnAddWritesTheWholeListUnderItsSystemsKeyOnlyOnce) {
    FavoritesService::add(false, QStringLiteral("local_items_view"));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_items_view\"]");
    // An invalid value, unlike an empty list, shows that the other system's key was never written
    // at all.
    EXPECT_FALSE(onDisk(QStringLiteral("favorites_online")).isValid());
    EXPECT_TRUE(FavoritesService::getFavorites(true).isEmpty());

    // Stored in another spelling of the same list: a second add must leave
    // the text alone, not rewrite it.
    prefs().setString(QStringLiteral("favorites_local"), QStringLiteral("[ \"local_items_view\" ]"));
    FavoritesService::add(false, QStringLiteral("local_items_view"));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[ \"local_items_view\" ]");
    // Removing an id that is not in the list must not write either: a rewrite would lose the
    // blanks inside the brackets.
    FavoritesService::remove(false, QStringLiteral("local_sales_view"));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[ \"local_items_view\" ]");

    // This add does change the list, so it is written whole in compact form: the blanks go and the
    // new id lands at the end.
    FavoritesService::add(false, QStringLiteral("local_sales_view"));
    FavoritesService::add(true, QStringLiteral("online_bank_view"));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_items_view\",\"local_sales_view\"]");
    EXPECT_EQ(onDisk(QStringLiteral("favorites_online")).toString(), "[\"online_bank_view\"]");
}

TEST_F(FavoritesServiceTest, OnlyAJsonArrayCountsAndAnythingElseIsReplacedByTheFirstAdd) {
    struct Case {
        const char* name;
        QString stored;
        QStringList read;
    };
    const Case cases[] = {
        {"empty text", QString(), {}},
        {"not JSON", QStringLiteral("local_items_view"), {}},
        {"an object", QStringLiteral("{\"0\":\"local_items_view\"}"), {}},
        {"a JSON text", QStringLiteral("\"local_items_view\""), {}},
        {"an array", QStringLiteral("[\"b\",\"a\",\"b\"]"), {"b", "a", "b"}},
        {"an array of numbers", QStringLiteral("[1,2]"), {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setString(QStringLiteral("favorites_local"), c.stored);
        EXPECT_EQ(FavoritesService::getFavorites(false), c.read);
        // Only the rows that read as empty go on to the add. The new id must then stand alone, so
        // nothing of the unusable text is carried over.
        if (c.read.isEmpty()) {
            FavoritesService::add(false, QStringLiteral("local_tax_report"));
            EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"local_tax_report\"]");
        }
    }
    // Removing takes the first occurrence only.
    prefs().setString(QStringLiteral("favorites_local"), QStringLiteral("[\"b\",\"a\",\"b\"]"));
    // Index 0 goes and the later b stays. Removing every match would leave only a.
    FavoritesService::remove(false, QStringLiteral("b"));
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), "[\"a\",\"b\"]");
}

TEST_F(FavoritesServiceTest, GroupsFollowTheRegistryOrderAndHideWhatTheUserMayNotSee) {
    // The ids go in out of registry order, so insertion order cannot pass by accident: the items
    // screen is added first but expected third.
    FavoritesService::add(false, QStringLiteral("local_items_view"));
    // An id that names no screen is stored like the others and only drops out when the groups are
    // built.
    FavoritesService::add(false, QStringLiteral("no_such_screen"));
    FavoritesService::add(false, QStringLiteral("local_managers_view"));
    FavoritesService::add(false, QStringLiteral("local_tax_report"));
    FavoritesService::add(false, QStringLiteral("local_categories_view"));
    FavoritesService::add(false, QStringLiteral("local_sales_view"));
    FavoritesService::add(false, QStringLiteral("online_sales_view"));  // the other system's id
    const QString stored = onDisk(QStringLiteral("favorites_local")).toString();

    QStringList categories;
    // Seven ids are stored and five come back: the unknown one and the online one match no local
    // screen.
    EXPECT_EQ(idsOf(FavoritesGroups::grouped(allLocalScreens(), FavoritesService::getFavorites(false)), &categories),
              (QStringList{"local_sales_view", "local_categories_view", "local_items_view", "local_managers_view",
                           "local_tax_report"}));
    EXPECT_EQ(categories, (QStringList{"sales", "items", "admin", "reports"}));

    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    // Without this the four categories of the first call would still stand in front of the new
    // ones.
    categories.clear();
    EXPECT_EQ(idsOf(FavoritesGroups::grouped(allLocalScreens(), FavoritesService::getFavorites(false)), &categories),
              (QStringList{"local_sales_view", "local_categories_view", "local_items_view", "local_tax_report"}));
    EXPECT_EQ(categories, (QStringList{"sales", "items", "reports"}));
    // Nothing the cashier cannot see left the store.
    EXPECT_EQ(onDisk(QStringLiteral("favorites_local")).toString(), stored);
    // The online id above went into the local list, so the online list is still empty.
    EXPECT_TRUE(FavoritesGroups::grouped(allOnlineScreens(), FavoritesService::getFavorites(true)).isEmpty());
}

TEST_F(FavoritesServiceTest, TheDialogSearchesTrimmedLowerCasedTitlesInTheInterfaceLanguage) {
    setLanguage(QStringLiteral("en"));
    // The blanks around the text and its upper case must not matter.
    EXPECT_EQ(idsOf(FavoritesGroups::searchable(allLocalScreens(), QStringLiteral("  SALES "))),
              (QStringList{"local_sales_view", "local_returns_sales_view"}));
    // The Arabic word is part of the sales screen's Arabic title, so an empty result shows that
    // only the current language is searched.
    EXPECT_TRUE(FavoritesGroups::searchable(allLocalScreens(), QString::fromUtf8("المبيعات")).isEmpty());
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    EXPECT_TRUE(FavoritesGroups::searchable(allLocalScreens(), QStringLiteral("managers")).isEmpty());
    // A cashier has no accounting or administration screens: those groups drop out.
    QStringList categories;
    // An empty search text filters nothing, so the categories collected here are those left to a
    // cashier. The returned ids are not needed.
    idsOf(FavoritesGroups::searchable(allLocalScreens(), QString()), &categories);
    EXPECT_EQ(categories, (QStringList{"sales", "purchases", "customers", "items", "finance", "reports"}));
}

}  // namespace
