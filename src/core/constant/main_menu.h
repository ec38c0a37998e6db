#pragma once

#include "core/constant/app_icon.h"

#include <QList>
#include <QString>

// Which of the two systems a frame, menu or route belongs to.
enum class AppSystem { Local, Online };

// A label that is either a text key or an inline Arabic/English pair.
struct MenuLabel {
    QString key;
    QString ar;
    QString en;
    // The text in the interface language now.
    QString text() const;
};

// One item of a menu group. Opening it pushes `route` without arguments;
// `permission`, when set, is a flag the user must hold (administrators pass
// always) before the route opens.
struct MenuEntry {
    MenuLabel label;
    AppIcon icon = AppIcon::None;
    QString route;
    QString permission;
    QString text() const { return label.text(); }
};

struct MenuGroup {
    MenuLabel label;
    QList<MenuEntry> entries;
    QString text() const { return label.text(); }
};

// The menu groups of the main frames, by system, user type and the
// e-invoicing switch. Plain data: the frames draw it and MainLayoutActions
// opens an entry.
namespace MainMenu {
// userType is compared exactly ("Admin" is not an administrator).
QList<MenuGroup> build(AppSystem system, const QString& userType, bool linkZatca);
// The same for the signed-in user: preferences "userType" ("" when missing)
// and "link_zatca" (off when missing).
QList<MenuGroup> forSignedInUser(AppSystem system);

// Routes of the pages the design pushes without a route name (the favorites
// page and the e-invoice list): the navigator opens pages by name only, so
// each has a route of its own.
QString favoritesRoute(AppSystem system);
QString zatcaInvoicesRoute(AppSystem system);
}  // namespace MainMenu
