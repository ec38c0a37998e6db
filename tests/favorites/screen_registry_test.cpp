/*
 * Checks the screen catalogues of the local and the online system: how many entries a user type
 * sees, whether the two lists line up row by row, which title the language gives, and where
 * opening an entry leads. User type, country and the reports right are read from the preferences,
 * so the tests change a key and simply ask again. The opening test works on the fixture's
 * navigator and dialogs and lets pending work settle before it reads the route.
 */
#include "favorites_fixture.h"

#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "dynamic_currency_image/country_currency.h"

#include <QSet>

namespace {

class ScreenRegistryTest : public FavoritesTest {
protected:
    void signInAs(const std::optional<QString>& userType) {
        // Removing first lets an absent type mean that no key is stored, which is a separate case
        // from a stored empty text.
        prefs().remove(QStringLiteral("userType"));
        if (userType) prefs().setString(QStringLiteral("userType"), *userType);
    }
    static int visibleCount(bool online) { return int(ScreenRegistry::visibleEntries(ScreenRegistry::screensOf(online)).size()); }
    // Matching the end of the id lets one check serve both systems, whose ids differ in their
    // prefix.
    static bool zatcaVisible(bool online) {
        for (const ScreenEntry& e : ScreenRegistry::visibleEntries(ScreenRegistry::screensOf(online)))
            if (e.id.endsWith(QLatin1String("_zatca_invoices"))) return true;
        return false;
    }
};

TEST_F(ScreenRegistryTest, WhatEachUserTypeSeesAndTheSaudiE_InvoiceListOnTop) {
    struct Case {
        std::optional<QString> userType;
        int local;
        int online;
    };
    // Counts without the e-invoice list, so admin has one less than the full 41 and 42. A missing,
    // empty or differently cased type gets the same 17 as a cashier: the comparison is
    // case-sensitive, and an unmatched type falls to the smallest set.
    const Case cases[] = {
        {QStringLiteral("admin"), 40, 41},     {QStringLiteral("accountant"), 33, 33},
        {QStringLiteral("warehouse"), 18, 18}, {QStringLiteral("cashier"), 17, 17},
        {QStringLiteral("stock"), 17, 17},     {std::nullopt, 17, 17},
        {QString(), 17, 17},                   {QStringLiteral("Admin"), 17, 17},
    };
    const QString saudi = CountryCurrency::defaultRecord().toJsonText();
    // Only "SA" in a readable record shows the list; the registry reads the
    // country code alone.
    const std::pair<std::optional<QString>, int> countries[] = {
        {std::nullopt, 0},
        {CountryCurrency::all().at(1).toJsonText(), 0},
        {QStringLiteral("{\"countryCode\":\"SA\""), 0},
        {QStringLiteral("[\"SA\"]"), 0},
        {QStringLiteral("{\"countryCode\":\"sa\"}"), 0},
        {saudi, 1},
        {QStringLiteral("{\"countryCode\":\"SA\"}"), 1},
    };
    // Each country text is tried with each user type. With a Saudi record an admin reaches 41 and
    // 42, the whole catalogues, and a cashier 18 in both.
    for (const auto& [country, extra] : countries) {
        prefs().remove(QStringLiteral("selected_country"));
        if (country) prefs().setString(QStringLiteral("selected_country"), *country);
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.userType.value_or("(none)"), country.value_or("(none)")).toStdString());
            signInAs(c.userType);
            EXPECT_EQ(visibleCount(false), c.local + extra);
            EXPECT_EQ(visibleCount(true), c.online + extra);
            // The counts alone would not tell which entry came or went, so this ties the
            // difference to the e-invoice id.
            EXPECT_EQ(zatcaVisible(false), extra == 1);
        }
    }
}

TEST_F(ScreenRegistryTest, TheTwoCataloguesDifferOnlyByBranchesAndEveryRouteIsInTheTables) {
    const QList<ScreenEntry>& local = allLocalScreens();
    const QList<ScreenEntry>& online = allOnlineScreens();
    // The sizes are checked fatally because the loop below reads the local list through an index
    // of its own.
    ASSERT_EQ(local.size(), 41);
    ASSERT_EQ(online.size(), 42);
    QSet<QString> localIds, routeNames;
    for (const AppRoute& r : appRoutes()) routeNames.insert(r.name);
    for (const ScreenEntry& e : local) {
        EXPECT_TRUE(e.id.startsWith(QLatin1String("local_"))) << e.id.toStdString();
        localIds.insert(e.id);
    }
    // A set drops duplicates, so 41 here means that no local id occurs twice.
    EXPECT_EQ(localIds.size(), 41);
    int j = 0;
    for (const ScreenEntry& e : online) {
        SCOPED_TRACE(e.id.toStdString());
        // The prefix is seven characters long, and the comparison below swaps exactly those:
        // online_items_view has to become local_items_view.
        EXPECT_TRUE(e.id.startsWith(QLatin1String("online_")));
        EXPECT_TRUE(ScreenRegistry::categoryOrder().contains(e.category));
        EXPECT_TRUE(e.route.isEmpty() || routeNames.contains(e.route));
        // This entry has no local twin. Leaving before j moves on keeps the rows after it aligned.
        if (e.id == QLatin1String("online_branches_view")) continue;
        // Same row, same place, same category in both systems.
        EXPECT_EQ(QString(e.id).replace(0, 7, QStringLiteral("local_")), local.at(j).id);
        EXPECT_EQ(e.category, local.at(j).category);
        EXPECT_TRUE(local.at(j).route.isEmpty() || routeNames.contains(local.at(j).route)) << local.at(j).route.toStdString();
        ++j;
    }
    // 42 online entries less the branches one: each local row has been compared once.
    EXPECT_EQ(j, 41);
}

TEST_F(ScreenRegistryTest, TitlesFollowTheLanguageAtEveryRead) {
    // Walks the catalogue and asks for the title on each call, so nothing is kept from an earlier
    // language. An unknown id gives an empty text, which matches no expectation below.
    auto titleOf = [](const char* id) {
        for (const ScreenEntry& e : allLocalScreens())
            if (e.id == QLatin1String(id)) return e.title();
        return QString();
    };
    EXPECT_EQ(titleOf("local_sales_view"), QString::fromUtf8("فواتير المبيعات"));
    EXPECT_EQ(titleOf("local_quotes_view"), QString::fromUtf8("عروض الأسعار"));
    EXPECT_EQ(categoryTitle(QStringLiteral("accounting")), QString::fromUtf8("المحاسبة"));
    EXPECT_EQ(categoryTitle(QStringLiteral("items")), QString::fromUtf8("الأصناف والمخزون"));
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(titleOf("local_sales_view"), "Sales Invoices");
    EXPECT_EQ(titleOf("local_quotes_view"), "Price Quotes");
    EXPECT_EQ(titleOf("local_zatca_invoices"), "ZATCA Invoices");
    EXPECT_EQ(categoryTitle(QStringLiteral("accounting")), "Accounting");
    EXPECT_EQ(categoryTitle(QStringLiteral("admin")), "Administration");
    // A key without a title of its own comes back unchanged.
    EXPECT_EQ(categoryTitle(QStringLiteral("favorites")), "favorites");
}

TEST_F(ScreenRegistryTest, OpeningGoesByRouteByE_InvoicePageOrThroughTheReportsRight) {
    nav->to(QStringLiteral("/start"));
    // Opens the entry with this id and returns the route reached once things settle. If opening is
    // refused, that is the route from before the call.
    auto open = [&](bool online, const char* id) {
        for (const ScreenEntry& e : ScreenRegistry::screensOf(online))
            if (e.id == QLatin1String(id)) e.open();
        settle();
        return nav->currentRoute();
    };
    EXPECT_EQ(open(false, "local_items_view"), "/localItemsView");
    EXPECT_EQ(open(true, "online_zatca_invoices"), "/onlineZatcaInvoices");

    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    // The openings above left another page on show. A refusal can only be seen as the route
    // staying at a known place.
    nav->offAllNamed(QStringLiteral("/start"));
    EXPECT_EQ(open(false, "local_financial_reports"), "/start");
    EXPECT_EQ(dialogs->count(), 1);  // permission denied
    // The right alone is enough: the user is still a cashier.
    prefs().setBool(QStringLiteral("can_view_reports"), true);
    EXPECT_EQ(open(false, "local_financial_reports"), "/localFinancialReportsView");
    prefs().setBool(QStringLiteral("can_view_reports"), false);
    // The right is off again, yet an admin gets through, and the dialog count stays at the one
    // earlier refusal.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    EXPECT_EQ(open(true, "online_financial_reports"), "/onlineFinancialReportsView");
    EXPECT_EQ(dialogs->count(), 1);
}

}  // namespace
