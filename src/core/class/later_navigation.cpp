#include "core/class/later_navigation.h"

#include "core/class/navigator.h"

#include <QPointer>
#include <QTimer>

namespace LaterNavigation {

namespace {

// Runs change on the navigator once the event loop is back (after delayMs),
// unless the navigator is gone by then.
void onNavigatorLater(int delayMs, std::function<void(Navigator*)> change) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(delayMs, nav, [guard, change] {
        if (guard) change(guard.data());
    });
}

}  // namespace

bool hasNavigator() { return Navigator::get() != nullptr; }

void replaceCurrentLater(const QString& route) {
    onNavigatorLater(0, [route](Navigator* nav) { nav->off(route); });
}

void replaceStackLater(const QString& route, int delayMs, std::function<void()> then) {
    if (!hasNavigator()) {
        if (then) then();
        return;
    }
    onNavigatorLater(delayMs, [route, then](Navigator* nav) {
        nav->offAllNamed(route);
        if (then) then();
    });
}

void backLater() {
    onNavigatorLater(0, [](Navigator* nav) { nav->back(); });
}

}  // namespace LaterNavigation
