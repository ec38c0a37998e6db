#pragma once

#include <QString>

#include <functional>

// Leaving a company form from inside its own save: every route change waits
// for the event loop (the change deletes the form's controller, which is
// still running the save), and nothing here touches that controller.
namespace CompanyInfoNavigation {

// Replaces the current route by route.
void replaceCurrentLater(const QString& route);
// After delayMs replaces every route by route, then runs then (the view
// controller's reload).
void replaceStackLater(const QString& route, int delayMs, std::function<void()> then = {});
// Closes the current route once the event loop is back.
void backLater();

}  // namespace CompanyInfoNavigation
