#pragma once

#include <QString>

// Leaving a user form from inside its own save: the route change waits for
// the next turn of the event loop (or delayMs), because it deletes the form's
// controller, which is still running the save.
namespace ManagersNavigation {

// Replaces every route by route.
void replaceStackLater(const QString& route, int delayMs = 0);
// Replaces the current route by route.
void replaceCurrentLater(const QString& route);

}  // namespace ManagersNavigation
