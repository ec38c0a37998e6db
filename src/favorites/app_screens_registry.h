#pragma once

#include "favorites/screen_entry.h"

#include <QList>
#include <QStringList>

// The catalogue of screens that can be pinned as favorites, one fixed list
// per system. Only the favorites pages read it; the menus keep their own.
namespace ScreenRegistry {

// Built at first use and kept for the run.
const QList<ScreenEntry>& allLocalScreens();
const QList<ScreenEntry>& allOnlineScreens();
const QList<ScreenEntry>& screensOf(bool online);

// "sales", "purchases", "customers", "items", "finance", "accounting",
// "admin", "reports": the order groups are shown in.
const QStringList& categoryOrder();

// The category's title in the interface language; any other text unchanged.
QString categoryTitle(const QString& categoryId);

// The entries of `screens` the signed-in user sees now, in list order.
QList<ScreenEntry> visibleEntries(const QList<ScreenEntry>& screens);

}  // namespace ScreenRegistry

// The names the favorites pages use.
using ScreenRegistry::allLocalScreens;
using ScreenRegistry::allOnlineScreens;
using ScreenRegistry::categoryTitle;
