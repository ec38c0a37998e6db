#pragma once

#include "core/constant/main_menu.h"

#include <QString>
#include <QStringList>

// What the buttons of the two main frames do. No widgets: the frames call
// these, and tests call them without a window.
namespace MainLayoutActions {

QString homeRoute(AppSystem system);
QString settingsRoute(AppSystem system);
QString backupRoute(AppSystem system);
QString aboutRoute(AppSystem system);
inline constexpr const char* kLoginRoute = "/systemLogin";

// Each pushes its route on top of the stack (the stack is not cleared).
void openHome(AppSystem system);
void openFavorites(AppSystem system);
void openSettings(AppSystem system);
void openBackup(AppSystem system);
void openAbout(AppSystem system);

// Opens a menu entry: an entry that names a permission passes the guard
// first (administrators always pass; others need the flag), otherwise the
// permission-denied dialog shows and nothing opens.
void openEntry(const MenuEntry& entry);

// The signed-in user's keys: removed when the user confirms closing the
// window, and at sign-out.
QStringList sessionKeys();
// The keys sign-out removes: the session keys and every per-user permission
// flag (every key beginning with "can_") present in the store now.
QStringList signOutKeys(const QStringList& sessionKeys);
// Asks "14"/"15" with "16"/"17"; on yes signs out.
void askSignOut(const QStringList& sessionKeys);
// Removes signOutKeys() and opens "/systemLogin" in place of every route.
void signOut(const QStringList& sessionKeys);

}  // namespace MainLayoutActions
