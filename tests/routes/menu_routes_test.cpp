/*
 * Builds the menu for each mix of system, user type and zatca flag, then asks for six frame routes
 * per system, and checks each route name against the set of names taken from appRoutes().
 */
#include "core/constant/main_menu.h"
#include "core/shared/main_layout_actions.h"
#include "routes/app_routes.h"
#include "support/navo_test.h"

#include <QSet>

namespace {

// Every place the frames can send the user to is a route the navigator knows.
TEST(MenuRoutes, EveryMenuEntryAndFrameButtonLeadsToAKnownRoute) {
    QSet<QString> known;
    for (const AppRoute& r : appRoutes()) known.insert(r.name);
    for (const AppSystem system : {AppSystem::Local, AppSystem::Online}) {
        for (const char* type : {"admin", "cashier", "accountant", "warehouse", "stock"}) {
            // 2 systems, 5 types and 2 flag values give 20 menus.
            for (const bool zatca : {false, true}) {
                for (const MenuGroup& g : MainMenu::build(system, QString::fromLatin1(type), zatca))
                    for (const MenuEntry& e : g.entries)
                        EXPECT_TRUE(known.contains(e.route)) << e.route.toStdString() << " for " << type;
            }
        }
        // These routes depend on the system alone, so they are checked once per system, outside
        // the type and flag loops.
        for (const QString& route : {MainMenu::favoritesRoute(system), MainMenu::zatcaInvoicesRoute(system),
                                     MainLayoutActions::homeRoute(system), MainLayoutActions::settingsRoute(system),
                                     MainLayoutActions::backupRoute(system), MainLayoutActions::aboutRoute(system)})
            EXPECT_TRUE(known.contains(route)) << route.toStdString();
    }
}

}  // namespace
