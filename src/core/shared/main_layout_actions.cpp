/*
 * Turns the main frames' buttons into route changes, and clears the user's stored keys at
 * sign-out. Each open function picks the route for the given system and hands it to one shared
 * push. Sign-out runs from the question to signOut, which collects the keys, removes them and then
 * replaces the whole route stack.
 */
#include "core/shared/main_layout_actions.h"

#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"

namespace {

// Anything other than Local takes the online text.
QString bySystem(AppSystem system, const char* local, const char* online) {
    return QString::fromLatin1(system == AppSystem::Local ? local : online);
}

void push(const QString& route) {
    // An empty route is ignored, and so is any route while there is no navigator.
    if (route.isEmpty()) return;
    if (Navigator* n = Navigator::get()) n->to(route);
}

}  // namespace

namespace MainLayoutActions {

QString homeRoute(AppSystem s) { return bySystem(s, "/localHome", "/onlineHome"); }
QString settingsRoute(AppSystem s) { return bySystem(s, "/localSettings", "/onlineSettings"); }
QString backupRoute(AppSystem s) { return bySystem(s, "/localBackup", "/onlineBackup"); }
QString aboutRoute(AppSystem s) { return bySystem(s, "/localAboutPage", "/onlineAboutPage"); }

void openHome(AppSystem s) { push(homeRoute(s)); }
void openFavorites(AppSystem s) { push(MainMenu::favoritesRoute(s)); }
void openSettings(AppSystem s) { push(settingsRoute(s)); }
void openBackup(AppSystem s) { push(backupRoute(s)); }
void openAbout(AppSystem s) { push(aboutRoute(s)); }

void openEntry(const MenuEntry& entry) {
    // An entry without a permission skips the guard; a refused one returns before the route is
    // pushed.
    if (!entry.permission.isEmpty() && !PermissionService::guard(PermissionService::can(entry.permission))) return;
    push(entry.route);
}

QStringList sessionKeys() {
    return {QStringLiteral("id"), QStringLiteral("userName"), QStringLiteral("name"),
            QStringLiteral("userType"), QStringLiteral("local_step"), QStringLiteral("online_step")};
}

QStringList signOutKeys(const QStringList& sessionKeys) {
    // Starts from the caller's keys in their order; the contains test below keeps a flag already
    // listed from being added twice.
    QStringList keys = sessionKeys;
    // A flag left behind would be read as the next user's right until that
    // user's sign-in happens to write the same flag again, and the two
    // systems write different sets of flags.
    for (const QString& k : prefs().keys())
        if (k.startsWith(QLatin1String("can_")) && !keys.contains(k)) keys.append(k);
    return keys;
}

void askSignOut(const QStringList& sessionKeys) {
    // The list is captured by value, so the answer does not depend on the caller's list still
    // existing. The permission flags are looked up only after a yes, inside signOut.
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"), [sessionKeys](bool yes) {
        if (yes) signOut(sessionKeys);
    }, QStringLiteral("logout"));
}

void signOut(const QStringList& sessionKeys) {
    Preferences& p = prefs();
    // The key list is complete before the first removal, so the loop never walks the store it is
    // changing. Keys go before the login route opens, and go even without a navigator.
    for (const QString& k : signOutKeys(sessionKeys)) p.remove(k);
    if (Navigator* n = Navigator::get()) n->offAllNamed(QString::fromLatin1(kLoginRoute));
}

}  // namespace MainLayoutActions
